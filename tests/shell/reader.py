"""What the checks that play the program from outside share: keys typed
through the X server (xdotool), the program read through AT-SPI as a
screen reader reads it, the events a reader hears, and the cards' names in
each language, taken from the translation files the program speaks by.
"""
import re
import subprocess
import time
import xml.etree.ElementTree as ET

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "30", name], check=True)
        time.sleep(0.05)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def pump():
    """Hands the events that arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def walk(node, depth=0):
    if node is None or depth > 14:
        return
    yield node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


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
        pump()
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
    """The open dialog of that name."""
    def find():
        app = application()
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window.getRole() == pyatspi.ROLE_DIALOG and window.name == name and showing(window):
                return window
        return None
    return wait_for(f'the dialog "{name}"', find)


def open_dialog():
    app = application()
    return next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                 if w.getRole() == pyatspi.ROLE_DIALOG and showing(w)), None)


def gone(window):
    wait_for(f'"{window.name}" to close', lambda: not showing(window))


def labels(window):
    return [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL]


def focused(window):
    def find():
        for node in walk(window):
            if node is not window and node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None
    return wait_for(f'a focused control in "{window.name}"', find, 5)


def main_window():
    return wait_for("the main window", lambda: next(
        (n for n in walk(application()) if n.getRole() == pyatspi.ROLE_FRAME and n.name.startswith("Trivolo")), None))


def keyboard_back():
    """Waits until the main window has the keyboard again: a compositor may
    give it back a moment after a dialog closes. Without a window manager
    nobody gives it the keyboard at the start; the player's click does, and
    here the X server's focus call (as a window manager makes it)."""
    frame = main_window()
    active = lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)
    try:
        wait_for("the main window to take the keyboard", active, 3)
    except Failure:
        subprocess.run(["xdotool", "search", "--name", "^Trivolo V", "windowfocus"], check=False)
        try:
            wait_for("the main window to take the keyboard", active, 2)
        except Failure:
            pass


def table(name):
    def find():
        for node in walk(application()):
            if node.getRole() == pyatspi.ROLE_LIST and node.name == name and node.childCount == 16:
                return node
        return None
    return wait_for("the table", find)


def cards(board):
    return [board.getChildAtIndex(i).name for i in range(16)]


class Heard:
    """The events a screen reader hears of the program: a changed name or
    description, and what it changed to; and what took the focus (a popup
    list is found only so)."""

    def __init__(self):
        self.events = []
        self.focused = []
        pyatspi.Registry.registerEventListener(
            self.hear, "object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:state-changed:focused", "focus:")

    def hear(self, event):
        if event.type.startswith("object:state-changed:focused") or event.type.startswith("focus"):
            if event.detail1 or event.type.startswith("focus"):
                self.focused.append(event.source)
        else:
            # The event names the object; a reader reads what it says now.
            try:
                said = event.source.description if event.type.endswith("description") else event.source.name
            except Exception:
                said = None
            self.events.append((event.type, event.source_role, said))

    def said(self, text):
        """How often a name or description became that text."""
        pump()
        return sum(1 for _, _, data in self.events if data == text)


# The cards' phrases and the adjectives that go into them, as the program
# words a card (number, shape, then colour and fill put in).
NUMBERS = ("one", "two", "three")
SHAPES = (("square", "squares"), ("circle", "circles"), ("triangle", "triangles"))
COLOURS = ("blue", "green", "red")
FILLS = ("empty", "solid", "hatched")


def text_of(element):
    """An element's text, with a control character written as a byte element
    (a line break, <byte value="xd"/>) read as that character."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value")[1:], 16)))
        else:
            parts.append(text_of(child))
        parts.append(child.tail or "")
    return "".join(parts)


def translations(path):
    """(context, source, comment) -> translation of a translation file;
    none for English, which speaks its sources."""
    found = {}
    if path is None:
        return found
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            comment = message.findtext("comment") or ""
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            text = [text_of(f) for f in forms] if forms else text_of(translation)
            found[(name, source, comment)] = text
    return found


def tr(texts, context, source, comment=""):
    return texts.get((context, source, comment), source)


def card_names(texts):
    """Every card's name in the language, with its four attributes."""
    names = {}
    for number, word in enumerate(NUMBERS):
        for shape, nouns in enumerate(SHAPES):
            noun = nouns[0] if number == 0 else nouns[1]
            phrase = f"{word} %1 %2 {noun}"
            place = f"{word} {noun}"
            for colour, colour_word in enumerate(COLOURS):
                for fill, fill_word in enumerate(FILLS):
                    name = tr(texts, "CardNames", phrase).replace("%1", tr(texts, "CardNames", colour_word, place), 1)
                    name = name.replace("%2", tr(texts, "CardNames", fill_word, place), 1)
                    names[name] = (number, shape, colour, fill)
    return names


def sets_among(names, known):
    """The SETs among the cards named, as triples of their places."""
    parsed = {i: known[n] for i, n in enumerate(names) if n in known}
    places = sorted(parsed)
    found = []
    for a in range(len(places)):
        for b in range(a + 1, len(places)):
            for c in range(b + 1, len(places)):
                triple = (places[a], places[b], places[c])
                if all(len({parsed[i][k] for i in triple}) != 2 for k in range(4)):
                    found.append(triple)
    return found


def plural(form, count, language):
    """The numerus form for a count, in the languages the checks play."""
    if not isinstance(form, list):
        return form
    if language == "ru":
        if count % 10 == 1 and count % 100 != 11:
            return form[0]
        if 2 <= count % 10 <= 4 and not 12 <= count % 100 <= 14:
            return form[1]
        return form[2]
    return form[0] if count == 1 else form[1]


def regex_of(text):
    """A translated text with its %1, %2 ... as groups of digits."""
    return re.compile("^" + re.sub(r"%(\d|n)", r"(-?\\d+)", re.escape(text).replace(r"\%", "%")) + "$")
