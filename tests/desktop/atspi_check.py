"""Reads the real window through the AT-SPI bus, as a screen reader does.

Runs inside a session bus of its own on a virtual X server (see
atspi_check.sh): turns accessibility on the way a desktop does, starts the
program with a profile of known inputs and waits until its accessible tree
shows every expected name, role and text, or reports what differs.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

SKIP = 77
PATIENCE_SECONDS = 120

# Name, text and whether the field is read-only (the seven results are).
EXPECTED_FIELDS = [
    ("Betrag in €:", "12345,67", False),
    ("Laufzeit in Monaten:", "48", False),
    ("Jahreszinssatz in %:", "8,25", False),
    ("1. Rate zu €:", "341,04", True),
    ("Anzahl Folgeraten", "47", True),
    ("Folgeraten zu je €:", "342,10", True),
    ("Gesamtbelatung/-ertrag in €:", "16419,74", True),
    ("Effektiver Jahreszins in %:", "15,97", True),
    ("Zinsbelastung/-ertrag in €:", "4074,07", True),
    ("Dies entspricht ", "33,00", True),
]
# The banner panel starts with the default banner and then shows the one
# banner of the list that atspi_check.sh writes: its name follows.
BANNER_CAPTION = "Ein Banner zum Vorlesen"
EXPECTED_VISIBLE_LINKS = {"http://www.example.org/", "muster.example.org", BANNER_CAPTION}


def turn_accessibility_on():
    """Sets the flag a desktop sets when assistive technology runs."""
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 30000, None)
    except GLib.Error as error:
        print(f"SKIP: the accessibility bus does not answer: {error.message}")
        sys.exit(SKIP)


def window_of(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name and app.get_child_count() > 0:
            return app.get_child_at_index(0)
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def differences(window):
    """What the tree shows that differs from what a screen reader should read."""
    found = []
    fields = []
    links = set()
    for node in descendants(window):
        role = node.get_role()
        if role == Atspi.Role.TEXT:
            read_only = node.get_state_set().contains(Atspi.StateType.READ_ONLY)
            fields.append((node.get_name(), text_of(node), read_only))
        elif role == Atspi.Role.LINK and node.get_state_set().contains(Atspi.StateType.VISIBLE):
            links.add(node.get_name())
    if fields != EXPECTED_FIELDS:
        found.append(f"fields (name, text, read-only): {fields}")
    if links != EXPECTED_VISIBLE_LINKS:
        found.append(f"visible links: {sorted(links)}")
    return found


def main():
    quorbel, work = sys.argv[1], sys.argv[2]
    config = os.path.join(work, "config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Quorbel.INI"), "w", encoding="utf-8") as profile:
        profile.write("[MAIN]\nBETRAG=12345,67\nLAUFZEIT=48\nJAHRESZINS=8,25\n")
    turn_accessibility_on()

    env = dict(os.environ, XDG_CONFIG_HOME=config, LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    program = subprocess.Popen([quorbel], env=env)
    try:
        found = ["the window never appeared on the accessibility bus"]
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline and program.poll() is None:
            window = window_of(os.path.basename(quorbel))
            if window is not None:
                found = differences(window)
                if not found:
                    break
            time.sleep(0.25)
        if program.poll() is not None:
            found.append(f"the program ended with exit code {program.returncode}")
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait()
    for line in found:
        print(f"FEHLER: {line}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
