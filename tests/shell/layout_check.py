#!/usr/bin/python3
"""Presses the letter commands as physical keys under a keyboard layout and
reads through AT-SPI what they did.

Started by layout_check.sh with the program running in English. Under a
Cyrillic layout the keys are pressed by the Cyrillic letters they type
(xdotool finds the key that types each); under German and French layouts
by the Latin letters themselves, wherever those layouts put them.

  layout_check.py LAYOUT
"""
import subprocess
import sys
import time

import pyatspi

# The keysym that each command's key types under the layout.
RUSSIAN = {"m": "Cyrillic_softsign", "o": "Cyrillic_shcha", "t": "Cyrillic_ie", "j": "Cyrillic_o",
           "y": "Cyrillic_en", "n": "Cyrillic_te", "q": "Cyrillic_shorti"}
LAYOUT = sys.argv[1]


class Failure(Exception):
    pass


def press(letter, modifier=""):
    name = RUSSIAN[letter] if LAYOUT == "ru" else letter
    subprocess.run(["xdotool", "key", "--delay", "40", modifier + name], check=True)
    time.sleep(0.1)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
    time.sleep(0.1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "trivolo":
            return app
    return None


def wait_for(what, test, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = test()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def dialog(name):
    def find():
        app = application()
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window.getRole() == pyatspi.ROLE_DIALOG and window.name == name and showing(window):
                return window
        return None
    return wait_for(f'the dialog "{name}" (layout {LAYOUT})', find)


def gone(window):
    wait_for(f'"{window.name}" to close (layout {LAYOUT})', lambda: not showing(window))


def main_window_active():
    def find():
        for i in range(application().childCount):
            window = application().getChildAtIndex(i)
            if window.getRole() == pyatspi.ROLE_FRAME and window.getState().contains(pyatspi.STATE_ACTIVE):
                return window
        return None
    return wait_for("the main window to take the keyboard", find, 5)


def play():
    wait_for("the program on the accessibility bus", application, 20)
    main_window_active()
    press("m")  # mixes: counted in the statistics at quit
    press("o")
    options = dialog("Options:")
    key(*["Tab"] * 6, "space")  # to OK
    gone(options)
    main_window_active()
    press("t")
    stats = dialog("Statistics")
    key("Escape")
    gone(stats)
    main_window_active()
    # F2 asks before it gives up the game: N keeps it, Y gives it up.
    key("F2")
    asked = dialog("Trivolo")
    press("n")
    gone(asked)
    main_window_active()
    key("F2")
    asked = dialog("Trivolo")
    press("y")
    gone(asked)
    main_window_active()
    press("q", "ctrl+")
    asked = dialog("Trivolo")
    press("j")


def main():
    try:
        play()
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    print(f"the letter commands act under the {LAYOUT} layout")
    return 0


if __name__ == "__main__":
    sys.exit(main())
