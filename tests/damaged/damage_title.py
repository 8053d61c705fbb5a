#!/usr/bin/python3
"""Runs the title on damaged copies of the demo title and reports what happened.

For one kind of content file (or all), each damage (missing, empty, truncated, garbled, oversized) is applied to
a copy of the demo title (hard links, the damaged file written afresh so the original stays intact). On each
copy the title runs the walk script (every screen opened, its main action done) with the fake media backend,
and `zerbin-content check` checks the copy.

  damage_title.py --zerbin Z --checker C --title DIR --work DIR [--kind K ...] [--matrix FILE]
  damage_title.py --list

Fails (exit 1) when the title crashed or hung, when a missing file the walk needs was not named in a message,
or when the checker did not name a missing or emptied file. The matrix (kind x damage -> outcome) is printed
and, with --matrix, written as tab-separated rows.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys

DAMAGES = ["missing", "empty", "truncated", "garbled", "oversized"]
OVERSIZE = 16 * 1024 * 1024

# kind: (files relative to the title, required). A required file the walk reads must be named in a message
# when it is missing, and `zerbin-content check` must name it when it is missing or empty. The others may be
# absent by design: a missing commentary or translation leaves its pane blank, a missing font or pointer file
# is passed over (the system's font and pointer stand in).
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
}

# Damages zerbin-content check is known to pass over, with the reason; they are shown in the matrix and
# reported, not failed.
CHECKER_GAPS = {
    ("word-index", "empty"): "an empty word list with an empty link file is consistent to the checker",
}


def damaged_bytes(original: bytes, damage: str, seed: str) -> bytes:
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
        if damage != "missing":
            with open(path, "wb") as f:
                f.write(damaged_bytes(original, damage, rel + damage))


def run_title(zerbin: str, script: str, copy: str, xdg: str, timeout: int):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=xdg)
    try:
        p = subprocess.run([zerbin, "--data", copy, "--media", "fake", "--drive", script], env=env,
                           capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return {"outcome": "hang"}
    answers = []
    for line in p.stdout.decode("utf-8", "replace").splitlines():
        try:
            answers.append(json.loads(line))
        except json.JSONDecodeError:
            pass
    # A message is a "zerbin: " line and the lines that continue it (a message may span several).
    messages = []
    for l in p.stderr.decode("utf-8", "replace").splitlines():
        if l.startswith("zerbin: "):
            messages.append(l[len("zerbin: "):])
        elif messages and not l.startswith(("QStandardPaths", "qt.", "Qt")):
            messages[-1] += " " + l
    screens = [a for a in answers if a.get("cmd", "").startswith("wait-screen")]
    result = {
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
        p = subprocess.run([checker, "check", copy], capture_output=True, timeout=300)
    except subprocess.TimeoutExpired:
        return {"named": False, "line": False, "first": "zerbin-content check hung"}
    out = p.stdout.decode("utf-8", "replace").splitlines() + p.stderr.decode("utf-8", "replace").splitlines()
    named = [l for l in out if any(rel in l for rel in files)]
    with_line = [l for l in named if len(l.split(":")) > 2 and l.split(":")[1].strip().isdigit()]
    return {"named": bool(named), "line": bool(with_line), "first": named[0] if named else ""}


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
    ap.add_argument("--matrix")
    ap.add_argument("--timeout", type=int, default=180)
    args = ap.parse_args()
    if args.list:
        print(" ".join(KINDS))
        return 0
    if not (args.zerbin and args.checker and args.title and args.work):
        ap.error("--zerbin, --checker, --title and --work are needed")

    rows, faults = [], []
    for kind in args.kind or list(KINDS):
        files, required = KINDS[kind]
        for damage in DAMAGES:
            copy = os.path.join(args.work, kind + "-" + damage)
            make_copy(args.title, copy, files, damage)
            r = run_title(args.zerbin, args.script, copy, copy + "-xdg", args.timeout)
            c = run_checker(args.checker, copy, files)
            shutil.rmtree(copy, ignore_errors=True)
            shutil.rmtree(copy + "-xdg", ignore_errors=True)

            named = names_file(r.get("messages", []), files)
            outcome = r["outcome"]
            if outcome not in ("hang",) and not outcome.startswith("crash"):
                outcome += ", %d/%d screens" % (r["screens"], r["walk"])
                if r["messages"]:
                    outcome += ", message names the file" if named else ", message: " + r["messages"][0][:60]
            check = ("check names it" + (" with line" if c["line"] else "")) if c["named"] else "check silent"
            rows.append((kind, damage, outcome, check, c["first"]))

            where = "%s/%s" % (kind, damage)
            if r["outcome"] == "hang" or r["outcome"].startswith("crash"):
                faults.append("%s: the title %s" % (where, r["outcome"]))
            if damage == "missing" and required and not named:
                faults.append("%s: no message names the missing file" % where)
            if damage in ("missing", "empty") and required and not c["named"] and (kind, damage) not in CHECKER_GAPS:
                faults.append("%s: zerbin-content check does not name the file" % where)

    for row in rows:
        print("%-15s %-10s %-62s %s" % row[:4])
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
