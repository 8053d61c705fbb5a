#!/usr/bin/python3
"""The book's page as the desktop sees it, on a real X display (Xvfb) with its own session and accessibility
buses: an AT-SPI client finds the main menu, opens the book by pressing its button as a screen reader does,
finds the page's four lines as their Unicode text, in order, among the reader's children, and after Ctrl+C
another program (xclip) pastes the same four lines.

The title is the demo title with supplication 1's text replaced by four known lines (made with zerbin-text).
Exits 77 (skipped) when a tool is missing, naming it.

  book_page_desktop.py ZERBIN ZERBIN_TEXT DEMO_TITLE [--dump DIR]
  (--dump writes the accessible trees of the main menu and of the reader, and the pasted text, into DIR)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

SKIP = 77
PAGE = [
    "الحَمْدُ لِلَّهِ رَبِّ العالَمِين",
    "وَصَلَّى اللهُ عَلى مُحَمَّدٍ",
    "سَنَةَ 1420، «قالَ»",
    "إِلهي أَنْتَ الرَّحِيمُ؟",
]
EXPECTED = [unicodedata.normalize("NFC", line) for line in PAGE]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIP)


def need_tools():
    """Skips unless every tool is there (the client library is only looked for: it is loaded once the buses run)."""
    for tool in ("Xvfb", "xwininfo", "dbus-daemon", "xclip"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.path.exists(BUS_LAUNCHER):
        skip("at-spi2-core (" + BUS_LAUNCHER + ") is not installed")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError) as e:
        skip("the AT-SPI client library (python3-gi, gir1.2-atspi-2.0) is missing: " + str(e))


def until(what, check, seconds=60.0):
    """Polls check() until it gives a value; fails naming what did not come."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def make_title(demo, text_tool, where):
    """The demo title with supplication 1's text replaced: everything linked, Data/101.dat written."""
    demo = os.path.abspath(demo)
    title = os.path.join(where, "title")
    os.makedirs(os.path.join(title, "Data"))
    for name in os.listdir(demo):
        if name != "Data":
            os.symlink(os.path.join(demo, name), os.path.join(title, name))
    data = os.path.join(demo, "Data")
    for name in os.listdir(data):
        if name != "101.dat":
            os.symlink(os.path.join(data, name), os.path.join(title, "Data", name))
    hex_lines = subprocess.run([text_tool, "from-unicode"], input="\n".join(PAGE) + "\n", text=True,
                               stdout=subprocess.PIPE, check=True).stdout.split()
    with open(os.path.join(title, "Data", "101.dat"), "wb") as f:
        f.write(b"".join(bytes.fromhex(h) + b"\r\n" for h in hex_lines))
    return title


def start_display(env):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        raise AssertionError("Xvfb gave no display")
    env["DISPLAY"] = ":" + display
    # The display answers a client before the title is started on it (it is told apart from the title's failure).
    until("a client's connection to Xvfb's display :" + display,
          lambda: subprocess.run(["xwininfo", "-root"], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL).returncode == 0, seconds=20)
    return xvfb


def start_session_bus(env, where):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                            "--address=unix:path=" + os.path.join(where, "session-bus")],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    return bus


def accessibility_bus_address():
    """The accessibility bus's address as its launcher gives it on the session bus, or None before it runs."""
    from gi.repository import Gio, GLib
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
        return reply.unpack()[0] or None
    except GLib.Error:
        return None


def describe(node, depth, out):
    from gi.repository import Atspi
    states = node.get_state_set()
    if depth > 0 and not states.contains(Atspi.StateType.SHOWING):
        return
    line = "  " * depth + "[" + node.get_role_name() + "] " + repr(node.get_name())
    if node.get_description():
        line += " (" + node.get_description() + ")"
    if states.contains(Atspi.StateType.FOCUSED):
        line += " focused"
    if states.contains(Atspi.StateType.SELECTED):
        line += " selected"
    out.append(line)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            describe(child, depth + 1, out)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    zerbin, text_tool, demo = sys.argv[1:4]
    dump = sys.argv[sys.argv.index("--dump") + 1] if "--dump" in sys.argv else None
    need_tools()

    where = tempfile.mkdtemp(prefix="zerbin-desktop-")
    env = dict(os.environ)
    env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "XDG_DATA_HOME": os.path.join(where, "xdg"), "XDG_RUNTIME_DIR": where,
                "NO_AT_BRIDGE": "0"})
    env.pop("AT_SPI_BUS_ADDRESS", None)
    procs = []
    zerbin_proc = None
    try:
        title = make_title(demo, text_tool, where)
        procs.append(start_display(env))
        procs.append(start_session_bus(env, where))
        procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # The client below talks to the same buses.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        from gi.repository import Atspi
        # The title looks for the accessibility bus once, as it starts: on a loaded machine the launcher may not
        # have taken its name yet, and the title would then never be seen.
        until("the accessibility bus", accessibility_bus_address)
        script = os.path.join(where, "book.drive")
        with open(script, "w") as f:
            # This client opens the book from the main menu; the title stays open (the last command) until
            # the client has read it and ends it.
            f.write("wait-screen 7\nkey Esc\nwait-screen 3\nwait-screen 2 120000\n"
                    "move ZerbinLbl2\nkey Ctrl+C\nsleep 120000\n")
        answers = open(os.path.join(where, "drive.out"), "w")
        errors = open(os.path.join(where, "zerbin.err"), "w")
        zerbin_proc = subprocess.Popen([zerbin, "--data", title, "--window", "--media", "fake", "--drive", script],
                                       env=env, stdout=answers, stderr=errors)
        procs.append(zerbin_proc)

        def app():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a and a.get_name() == "Zerbin":
                    return a
            return None

        def showing(node):
            return node.get_state_set().contains(Atspi.StateType.SHOWING)

        def screen(name):
            a = app()
            window = a.get_child_at_index(0) if a and a.get_child_count() else None
            if not window:
                return None
            for i in range(window.get_child_count()):
                s = window.get_child_at_index(i)
                if s and showing(s) and s.get_description() == name:
                    return s
            return None

        menu = until("the main menu on the accessibility bus", lambda: screen("Main menu"))
        if dump:
            tree = []
            describe(menu, 0, tree)
            with open(os.path.join(dump, "main_menu_tree.txt"), "w") as f:
                f.write("\n".join(tree) + "\n")
        def book_button():
            for i in range(menu.get_child_count()):
                c = menu.get_child_at_index(i)
                if c and c.get_role() == Atspi.Role.PUSH_BUTTON and c.get_description() == "The Book":
                    return c
            return None

        Atspi.Action.do_action(until("the book's button in the main menu", book_button), 0)
        # With the pointer on the page (not on the commentary pane), Ctrl+C is the reader's last key before it
        # waits: the lines are on the clipboard once it answered.
        until("the reader's copy", lambda: "key Ctrl+C" in open(os.path.join(where, "drive.out")).read())

        def page_lines():
            reader = screen("The Book")
            if not reader:
                return None
            lines = []
            for i in range(reader.get_child_count()):
                c = reader.get_child_at_index(i)
                if c and showing(c) and c.get_role() == Atspi.Role.LABEL and c.get_name() in EXPECTED:
                    lines.append(c.get_name())
            return lines if len(lines) >= len(EXPECTED) else None

        lines = until("the page's four lines", page_lines)
        failures = []
        if lines != EXPECTED:
            failures.append("the reader's lines are %r, expected %r" % (lines, EXPECTED))
        # Both the clipboard (a paste) and the primary selection (a middle click, xclip's default).
        for selection in ("clipboard", "primary"):
            pasted = subprocess.run(["xclip", "-o", "-selection", selection], env=env, stdout=subprocess.PIPE,
                                    timeout=10).stdout.decode("utf-8")
            if pasted != "\n".join(EXPECTED):
                failures.append("xclip pasted %r from the %s, expected %r" % (pasted, selection, "\n".join(EXPECTED)))
        if dump:
            tree = []
            describe(screen("The Book"), 0, tree)
            with open(os.path.join(dump, "book_reader_tree.txt"), "w") as f:
                f.write("\n".join(tree) + "\n")
            with open(os.path.join(dump, "xclip_paste.txt"), "w") as f:
                f.write(pasted + "\n")
        for f in failures:
            print("FAILED: " + f)
        if not failures:
            print("the page's four lines read through AT-SPI and pasted by xclip as Unicode")
        return 1 if failures else 0
    except AssertionError:
        # What the title had answered by then tells where it stood.
        if zerbin_proc is not None and zerbin_proc.poll() is not None:
            print("the title had ended with status %d" % zerbin_proc.returncode)
        for what, name in (("answers", "drive.out"), ("messages", "zerbin.err")):
            if os.path.exists(os.path.join(where, name)):
                print("the title's %s so far:\n%s" % (what, open(os.path.join(where, name)).read()))
        raise
    finally:
        for p in reversed(procs):
            p.terminate()
        for p in reversed(procs):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(where, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
