#!/usr/bin/python3
"""Runs the title on damaged copies of the demo title and reports what happened.

For one kind of content file (or all), each damage is applied to a copy of the demo title (hard links, the
damaged file written afresh so the original stays intact): missing, empty, truncated, garbled, oversized, a
FIFO in its place, and for some kinds a directory, a device or a loop of symbolic links; a book text line with
1 800 glossary marks (as many as a line the title reads can hold). The kind "picture-entries" damages pictures inside the picture library (every picture
missing, undecodable, or declaring 8192 x 8192 in its header; the main menu's background alone), and the kind
"installed-copy" damages the per-user copy of the library (a damaged or foreign copy of the same size, a half
copy left behind, a disk too small for the copy). On each copy the title runs the walk script (every screen
opened, its main action done) with the fake media backend (or --media), and `zerbin-content check` checks the
copy. The longest step of the walk (the time between two answers of the drive protocol) is measured.

  damage_title.py --zerbin Z --checker C --title DIR --work DIR [--kind K ...] [--matrix FILE] [--media M]
  damage_title.py --list

Fails (exit 1) when the title crashed or hung, when a missing file the walk needs was not named in a message,
when a damaged picture or special file went unsaid, when the checker did not name a missing, emptied or
special file, or when an installed copy other than the title's own bytes was kept. The matrix (kind x damage
-> outcome, the check's verdict, the longest step and what the user was told) is printed and, with --matrix,
written as tab-separated rows.
"""

import argparse
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time

DAMAGES = ["missing", "empty", "truncated", "garbled", "oversized", "fifo"]
# Special files in a content file's place, tried on a few kinds (each reader opens files the same way).
SPECIAL = ["directory", "device", "symlink-loop"]
SPECIAL_KINDS = {"book-text", "music", "pictures", "glyph-font", "sayings-texts", "captions"}
# Files the title may go without that it still names when something else stands in their place.
TOLD_WHEN_SPECIAL = {"glyph-font", "captions"}
PICTURE_DAMAGES = ["missing-all", "garbled-all", "bomb-all", "menu-missing", "menu-bomb"]
COPY_DAMAGES = ["damaged", "foreign", "half-copy", "full-disk"]
OVERSIZE = 16 * 1024 * 1024
# Glossary marks on one book line: as many as fit a line the title still reads (16 KB; 20 000 marks make a
# line it refuses as damaged). The book cuts the line to its row and lays out the marks that are left.
MARKS = 1800
# The largest line file and longest line the title reads (content/line_file.h); larger is refused as damaged.
FILE_LIMIT, LINE_LIMIT = 2 * 1024 * 1024, 16 * 1024
# Kinds that are line files: each is also tried at those limits.
LINE_KINDS = {"book-text", "markers", "commentary", "english", "book-titles", "word-index", "subject-index",
              "page-index", "glossary", "sayings-titles", "sayings-texts", "map-captions", "questions", "audio-list"}

# kind: (files relative to the title, required). A required file the walk reads must be named in a message
# when it is missing, and `zerbin-content check` must name it when it is missing or empty. The others may be
# absent by design: a missing commentary or translation leaves its pane blank, a missing font or pointer file
# is passed over (the system's font and pointer stand in), a missing captions table leaves the buttons named by
# their control names.
KINDS = {
    "book-text": (["Data/100.dat", "Data/101.dat"], True),
    "recitation": (["Data/201.dat"], True),
    "markers": (["Data/301.dat"], True),
    "commentary": (["Data/401.dat"], False),
    "english": (["Data/700.dat", "Data/701.dat"], False),
    "book-titles": (["Data/184.dat"], True),
    "word-index": (["Data/185.dat", "Data/186.dat"], True),
    "subject-index": (["Data/190.dat", "Data/193.dat"], True),
    "page-index": (["Data/399.dat"], True),
    "glossary": (["Data/189.dat"], True),
    "sayings-titles": (["Data/286.dat"], True),
    "sayings-texts": (["Data/386.dat", "Data/486.dat"], True),
    "map-captions": (["Data/397.dat"], True),
    "questions": (["Data/197.dat", "Data/198.dat"], True),
    "audio-list": (["Data/199.dat"], True),
    "music": (["Data/695.dat"], True),
    "album-video": (["Data/200.dat"], True),
    "pictures": (["Data/496.dat"], True),
    "cursor": (["Zerbin.cur"], False),
    "glyph-font": (["TolvaneT.ttf"], False),
    "captions": (["captions.tsv"], False),
    "picture-entries": (["Data/496.dat"], True),
    "installed-copy": (["Data/496.dat"], False),
}


def damages_of(kind):
    if kind == "picture-entries":
        return PICTURE_DAMAGES
    if kind == "installed-copy":
        return COPY_DAMAGES
    extra = SPECIAL if kind in SPECIAL_KINDS else []
    return (DAMAGES + extra + (["at-limits"] if kind in LINE_KINDS else []) +
            (["marks"] if kind == "book-text" else []))

# Damages zerbin-content check is known to pass over, with the reason; they are shown in the matrix and
# reported, not failed.
CHECKER_GAPS = {
    ("word-index", "empty"): "an empty word list with an empty link file is consistent to the checker",
}


def jpeg_resources(module: bytes):
    """(name, name offset, data offset, size) of every JPEG resource of a PE resource module."""
    pe = struct.unpack_from("<I", module, 0x3C)[0]
    sections, optional = struct.unpack_from("<H", module, pe + 6)[0], struct.unpack_from("<H", module, pe + 20)[0]
    opt = pe + 24
    directories = 96 if struct.unpack_from("<H", module, opt)[0] == 0x10B else 112
    root = struct.unpack_from("<I", module, opt + directories + 16)[0]
    table = [struct.unpack_from("<IIII", module, opt + optional + 40 * i + 8) for i in range(sections)]

    def offset(rva):
        for vsize, va, rawsize, raw in table:
            if va <= rva < va + max(vsize, rawsize):
                return raw + rva - va
        raise ValueError(rva)

    def entries(at):
        base = offset(root + at)
        count = sum(struct.unpack_from("<HH", module, base + 12))
        return [struct.unpack_from("<II", module, base + 16 + 8 * i) for i in range(count)]

    def name(at):
        o = offset(root + at)
        n = struct.unpack_from("<H", module, o)[0]
        return module[o + 2:o + 2 + 2 * n].decode("utf-16-le"), o + 2

    out = []
    for type_name, type_dir in entries(0):
        if not type_name & 0x80000000 or name(type_name & 0x7FFFFFFF)[0].upper() != "JPEG":
            continue
        for entry_name, entry_dir in entries(type_dir & 0x7FFFFFFF):
            text, name_at = name(entry_name & 0x7FFFFFFF)
            lang = entries(entry_dir & 0x7FFFFFFF)[0][1]
            rva, size = struct.unpack_from("<II", module, offset(root + lang))
            out.append((text, name_at, offset(rva), size))
    return out


def damaged_library(original: bytes, damage: str) -> bytes:
    """The picture library with pictures damaged inside it; the module itself stays sound."""
    data = bytearray(original)
    only = "S098" if damage.startswith("menu-") else None
    for name, name_at, at, size in jpeg_resources(original):
        if only and name.upper() != only:
            continue
        if "missing" in damage:
            data[name_at] = ord("X")  # "S098" becomes "X098": the library no longer holds it
        elif "garbled" in damage:
            # The header kept, the coded data overwritten: the decoder starts, then fails.
            for i in range(at + size // 4, at + size):
                data[i] = 0x55
        elif "bomb" in damage:
            # The frame header declares 8192 x 8192 (256 MB decoded) in a file of the same small size.
            sof = max(original.find(b"\xff\xc0", at, at + size), original.find(b"\xff\xc2", at, at + size))
            struct.pack_into(">HH", data, sof + 5, 8192, 8192)
    return bytes(data)


def marked_line(original: bytes) -> bytes:
    """A book text with a first line of MARKS glossary terms (display order: the reading order mirrored)."""
    reading = b"".join(b"$1$\xc7\xe1#\xe3 " for _ in range(MARKS))
    return reading[::-1] + b"\r\n" + original


def at_limits(seed: str) -> bytes:
    """A text file as large as a title's may be, of lines as long as a title's may be (all just within)."""
    rng = random.Random(seed)
    words = [bytes(rng.randrange(0xC1, 0xFB) for _ in range(rng.randrange(2, 9))) for _ in range(200)]
    line = b""
    while len(line) < LINE_LIMIT - 12:
        line += words[rng.randrange(len(words))] + b" "
    count = (FILE_LIMIT - 1) // (len(line) + 2)
    return (line + b"\r\n") * count


def damaged_bytes(original: bytes, damage: str, seed: str) -> bytes:
    if damage == "at-limits":
        return at_limits(seed)
    if damage == "marks":
        return marked_line(original)
    if damage in PICTURE_DAMAGES:
        return damaged_library(original, damage)
    if damage == "empty":
        return b""
    if damage == "truncated":
        return original[: len(original) // 2]
    rng = random.Random(seed)
    if damage == "garbled":
        data = bytearray(original)
        # Every eighth byte replaced, often by a byte the record formats give a meaning to.
        special = b"\0\r\n$#/-:. \xff"
        for i in range(0, len(data), 8):
            data[i] = special[rng.randrange(len(special))] if rng.random() < 0.5 else rng.randrange(256)
        return bytes(data)
    if damage == "oversized":
        # The file many times over, then one line without an end.
        copies = max(1, OVERSIZE // max(len(original), 1))
        return original * copies + bytes(rng.randrange(33, 127) for _ in range(4096)) * 256
    raise ValueError(damage)


def make_copy(title: str, dest: str, files, damage: str):
    """Hard-links the title into dest, then writes the damaged files afresh (never through the link)."""
    shutil.rmtree(dest, ignore_errors=True)
    shutil.copytree(title, dest, copy_function=os.link)
    for rel in files:
        path = os.path.join(dest, rel)
        with open(path, "rb") as f:
            original = f.read()
        os.unlink(path)
        if damage == "missing":
            continue
        if damage == "fifo":
            os.mkfifo(path)
        elif damage == "directory":
            os.mkdir(path)
        elif damage == "device":
            os.symlink("/dev/zero", path)
        elif damage == "symlink-loop":
            os.symlink(path + ".loop", path)
            os.symlink(path, path + ".loop")
        else:
            with open(path, "wb") as f:
                f.write(damaged_bytes(original, damage, rel + damage))


def mounted_small_disk(where: str) -> bool:
    """A 4 MB tmpfs at `where` (smaller than the picture library); False when mounting is not allowed."""
    os.makedirs(where, exist_ok=True)
    r = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", where], capture_output=True)
    return r.returncode == 0


def prepare_copy(title: str, xdg: str, damage: str):
    """The per-user copy of the library as a damaged run finds it. Returns False when it cannot be set up."""
    place = os.path.join(xdg, "zerbin")
    if damage == "full-disk":
        shutil.rmtree(xdg, ignore_errors=True)
        return mounted_small_disk(place)
    os.makedirs(place, exist_ok=True)
    with open(os.path.join(title, "Data", "496.dat"), "rb") as f:
        library = f.read()
    copy = os.path.join(place, "ZPic.dll")
    if damage == "half-copy":
        with open(copy + ".part", "wb") as f:
            f.write(library[: len(library) // 2])
        return True
    if damage == "damaged":
        data = bytearray(library)
        data[0x3C] ^= 0x7F  # the PE header offset spoiled
    else:  # foreign: another title's library of the very same size (its pictures other)
        data = bytearray(damaged_library(library, "garbled-all"))
    with open(copy, "wb") as f:
        f.write(data)
    future = time.time() + 3600  # newer than the title's file, as a copy made later would be
    os.utime(copy, (future, future))
    return True


def check_copy(title: str, xdg: str, damage: str):
    """What is wrong with the per-user copy after the run (empty: nothing)."""
    place = os.path.join(xdg, "zerbin")
    copy = os.path.join(place, "ZPic.dll")
    if os.path.exists(copy + ".part"):
        return "a half copy was left behind"
    if damage == "full-disk":
        return "a copy was left on the full disk" if os.path.exists(copy) else ""
    if not os.path.exists(copy):
        return "no copy was made"
    with open(copy, "rb") as a, open(os.path.join(title, "Data", "496.dat"), "rb") as b:
        return "" if a.read() == b.read() else "a copy other than the title's library was kept"


class Run:
    """The title's exit status, its answers with the time each arrived, and its standard error."""

    def __init__(self, argv, env, timeout):
        self.returncode, self.answers, self.stderr, self.hung = None, [], b"", False
        err = tempfile.TemporaryFile()
        try:
            p = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=err)
            deadline = time.monotonic() + timeout
            last = time.monotonic()
            for line in p.stdout:
                now = time.monotonic()
                try:
                    self.answers.append((json.loads(line), now - last))
                except json.JSONDecodeError:
                    pass
                last = now
                if now > deadline:
                    break
            try:
                self.returncode = p.wait(timeout=max(1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
                self.hung = True
            err.seek(0)
            self.stderr = err.read()
        finally:
            err.close()


# The persons quiz's timer shakes the screen, an animation that runs synchronously by design (some 100 ms on
# the undamaged title too); the longest step is also given without it.
SHAKE = "tick TimerTmr"


def longest_step(answers, leave_out=()):
    """The longest time between two answers, and its command (timed waits, and waits for a screen that never
    came, which are the script's own time, are left out)."""
    def timed(a):
        cmd = a.get("cmd", "")
        if cmd.startswith(("sleep", "wait-idle")) or cmd in leave_out:
            return False
        return a.get("ok") or not cmd.startswith("wait-screen")
    steps = [(t, a.get("cmd", "")) for a, t in answers[1:] if timed(a)]
    return max(steps) if steps else (0.0, "")


def run_title(zerbin: str, script: str, copy: str, xdg: str, timeout: int, media: str = "fake"):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=xdg)
    run = Run([zerbin, "--data", copy, "--media", media, "--drive", script], env, timeout)
    if run.hung:
        return {"outcome": "hang"}
    p = run
    answers = [a for a, _ in run.answers]
    step = longest_step(run.answers)
    other = longest_step(run.answers, (SHAKE,))
    # A message is a "zerbin: " line and the lines that continue it (a message may span several).
    messages = []
    for l in p.stderr.decode("utf-8", "replace").splitlines():
        if l.startswith("zerbin: "):
            messages.append(l[len("zerbin: "):])
        elif messages and not l.startswith(("QStandardPaths", "qt.", "Qt")):
            messages[-1] += " " + l
    screens = [a for a in answers if a.get("cmd", "").startswith("wait-screen")]
    result = {
        "step": step,
        "other": other,
        "rc": p.returncode,
        "failed": sum(1 for a in answers if not a.get("ok")),
        "screens": sum(1 for a in screens if a.get("ok")),
        "walk": sum(1 for l in open(script) if l.startswith("wait-screen")),
        "messages": messages,
    }
    if p.returncode < 0 or p.returncode not in (0, 1):
        result["outcome"] = "crash (%d)" % p.returncode
    elif not answers:
        result["outcome"] = "refused to start"
    elif result["failed"] == 0 and not messages:
        result["outcome"] = "ok"
    else:
        result["outcome"] = "goes on"
    return result


def run_checker(checker: str, copy: str, files):
    try:
        p = subprocess.run([checker, "check", copy], capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return {"named": False, "line": False, "first": "zerbin-content check hung", "hung": True}
    out = p.stdout.decode("utf-8", "replace").splitlines() + p.stderr.decode("utf-8", "replace").splitlines()
    named = [l for l in out if any(rel in l for rel in files) and not l.startswith("cost:")]
    with_line = [l for l in named if len(l.split(":")) > 2 and l.split(":")[1].strip().isdigit()]
    return {"named": bool(named), "line": bool(with_line), "first": named[0] if named else ""}


def told(messages, copy):
    """What the user was told: the first message (the damaged copy's folder written TITLE), and how many."""
    if not messages:
        return ""
    first = messages[0].replace("\t", " ").replace(copy, "TITLE")
    first = first if len(first) <= 160 else first[:157] + "..."
    return first + ("" if len(messages) == 1 else " (+%d more)" % (len(messages) - 1))


def names_file(messages, files):
    return any(os.path.basename(rel) in m for m in messages for rel in files)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", action="store_true", help="print the kinds and stop")
    ap.add_argument("--zerbin")
    ap.add_argument("--checker")
    ap.add_argument("--title")
    ap.add_argument("--work")
    ap.add_argument("--script", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "walk.drive"))
    ap.add_argument("--kind", action="append", choices=sorted(KINDS))
    ap.add_argument("--damage", action="append", help="only these damages")
    ap.add_argument("--matrix")
    ap.add_argument("--timeout", type=int, default=180)
    ap.add_argument("--media", default="fake", choices=["fake", "null", "mpv"])
    args = ap.parse_args()
    if args.list:
        print(" ".join(KINDS))
        return 0
    if not (args.zerbin and args.checker and args.title and args.work):
        ap.error("--zerbin, --checker, --title and --work are needed")

    rows, faults = [], []
    for kind in args.kind or list(KINDS):
        files, required = KINDS[kind]
        for damage in [d for d in damages_of(kind) if not args.damage or d in args.damage]:
            copy = os.path.join(args.work, kind + "-" + damage)
            xdg = copy + "-xdg"
            shutil.rmtree(xdg, ignore_errors=True)
            where = "%s/%s" % (kind, damage)
            if kind == "installed-copy":
                make_copy(args.title, copy, [], damage)
                if not prepare_copy(args.title, xdg, damage):
                    rows.append((kind, damage, "skipped (no small disk can be mounted here)", "-", "", "-", ""))
                    shutil.rmtree(copy, ignore_errors=True)
                    continue
            else:
                make_copy(args.title, copy, files, damage)
            r = run_title(args.zerbin, args.script, copy, xdg, args.timeout, args.media)
            c = run_checker(args.checker, copy, files) if kind != "installed-copy" else None
            copy_fault = check_copy(args.title, xdg, damage) if kind == "installed-copy" else ""
            if damage == "full-disk":
                subprocess.run(["umount", os.path.join(xdg, "zerbin")], capture_output=True)
            shutil.rmtree(copy, ignore_errors=True)
            shutil.rmtree(xdg, ignore_errors=True)

            named = names_file(r.get("messages", []), files)
            outcome = r["outcome"]
            if outcome not in ("hang",) and not outcome.startswith("crash"):
                outcome += ", %d/%d screens" % (r["screens"], r["walk"])
                if r["messages"]:
                    outcome += ", message names the file" if named else ", message: " + r["messages"][0][:60]
            if copy_fault:
                outcome += ", " + copy_fault
            if c is None:
                check = "-"
            else:
                check = ("check names it" + (" with line" if c["line"] else "")) if c["named"] else "check silent"
            step = "-"
            if "step" in r:
                step = "%.0f ms (%s)" % (r["step"][0] * 1000, r["step"][1])
                if r["step"][1] == SHAKE:
                    step += ", else %.0f ms (%s)" % (r["other"][0] * 1000, r["other"][1])
            rows.append((kind, damage, outcome, check, c["first"] if c else "", step, told(r.get("messages", []), copy)))

            if r["outcome"] == "hang" or r["outcome"].startswith("crash"):
                faults.append("%s: the title %s" % (where, r["outcome"]))
            if c and c.get("hung"):
                faults.append("%s: zerbin-content check hung" % where)
            if damage == "missing" and required and not named:
                faults.append("%s: no message names the missing file" % where)
            special = damage in ["fifo"] + SPECIAL
            if special and (required or kind in TOLD_WHEN_SPECIAL) and not named:
                faults.append("%s: no message names the special file" % where)
            if special and r.get("messages") and any("missing" in m or "no such" in m for m in r["messages"]
                                                     if names_file([m], files)):
                faults.append("%s: the special file is called missing" % where)
            if kind == "picture-entries" and not named:
                faults.append("%s: the damaged pictures go unsaid" % where)
            if kind == "picture-entries" and r.get("screens", 0) < r.get("walk", 1):
                faults.append("%s: a screen of the walk was not reached" % where)
            if kind == "installed-copy" and (copy_fault or r.get("messages") or r.get("screens", 0) < r.get("walk", 1)):
                faults.append("%s: %s" % (where, copy_fault or "the walk did not run cleanly on the title's library"))
            checked = damage in ("missing", "empty") or special or kind == "picture-entries"
            if c and checked and required and not c["named"] and (kind, damage) not in CHECKER_GAPS:
                faults.append("%s: zerbin-content check does not name the file" % where)

    for row in rows:
        print("%-15s %-12s %-62s %-20s %s" % (row[0], row[1], row[2], row[3], row[5]))
    if args.matrix:
        os.makedirs(os.path.dirname(os.path.abspath(args.matrix)), exist_ok=True)
        with open(args.matrix, "w") as f:
            for row in rows:
                f.write("\t".join(row) + "\n")
    for fault in faults:
        print("FAULT " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
