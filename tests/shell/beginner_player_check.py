#!/usr/bin/python3
"""Plays the beginner's deck by keys alone and reads it as a screen reader.

Started by beginner_player_check.sh with the program running in the
language given, on settings that hold nothing but the language. Every
action is a key typed through the X server; every look goes through AT-SPI.
It opens the ways' list and reads it, deals the beginner's deck with its
key, reads the table (twelve cards, all solid, on the top three rows) and
plays it to its end, enters a name in the deck's own list, reads the
statistics' row of the deck; then refuses a wrong deal code twice, and
once more after the code dialog is opened again, hearing each refusal as
new; and quits.

  beginner_player_check.py LANGUAGE TRANSLATIONS_FILE
"""
import os
import re
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reader import (Failure, Heard, card_names, cards, check, dialog, focused, gone, key, keyboard_back, labels,
                    open_dialog, plural, regex_of, sets_among, table, tr, translations, typed, wait_for, walk,
                    application, pump)

LANGUAGE = sys.argv[1]
TEXTS = translations(sys.argv[2] if len(sys.argv) > 2 and os.path.exists(sys.argv[2]) else None)
KNOWN = card_names(TEXTS)
# The keys of the table's sixteen places, row by row.
SLOT_KEYS = "1234qwerasdfzxcv"

# What the player hears, as the program words it in the language; the
# deck's line and the refusal are spelt out, the rest read from the
# translations.
SPELT = {
    "en": ("Beginner's deck, score: ", "That is no deal code. A code has 14 letters and digits, like 63YVM-6W1AZ-T7TF."),
    "de": ("Einsteigerdeck, Punkte: ",
           "Das ist kein Code für ein Blatt. Ein Code hat 14 Buchstaben und Ziffern, etwa 63YVM-6W1AZ-T7TF."),
    "ru": ("Колода для новичков, очки: ", "Это не код расклада. В коде 14 букв и цифр, например 63YVM-6W1AZ-T7TF."),
}
LINE, REFUSAL = SPELT[LANGUAGE]
DECK = tr(TEXTS, "TWayList", "Beginner's deck")
EMPTY = tr(TEXTS, "CardNames", "empty", "no card")
WAYS = [tr(TEXTS, "TWayList", name) for name in
        ("Normal game", "Practice game", "Beginner's deck", "Play this deal again", "Play a deal by its code…",
         "Puzzle of the day")]
ENDS = [tr(TEXTS, "MainTexts", "No more SET possible.\rYou are at the end.").replace("\r", "\n"),
        tr(TEXTS, "TYesNoDlg", "Hurrah, you did it!")]


def score(board):
    found = re.match(re.escape(LINE) + r"(-?\d+)", board.description)
    check(found, f"the board says {board.description!r}")
    return int(found.group(1))


def read_ways_list(heard):
    """F10 opens the list on its first entry: every way by name, with its
    key, as the reader finds them from the entry with the focus."""
    keyboard_back()
    key("F10")
    entry = wait_for("an entry of the ways' list", lambda: next(
        (n for n in reversed(heard.focused) if n.getRole() == pyatspi.ROLE_MENU_ITEM), None))
    menu = entry.parent
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    entries = [(item.name, item.queryAction().getKeyBinding(0)) for item in items if item.getRole() == pyatspi.ROLE_MENU_ITEM]
    print(f"the ways' list ({menu.name!r}) reads:", entries)
    check(entry.name == WAYS[0], f"the list opens on {entry.name!r}")
    check([name for name, _ in entries] == WAYS, "the ways' list")
    check(dict(entries)[DECK] == "F8", f"the deck's entry names its key as {dict(entries)[DECK]!r}")
    key("Escape")
    wait_for("the list to close", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING))


def play_deck():
    board = table(tr(TEXTS, "TBoardAccessible", "Table", "the board, for screen readers"))
    keyboard_back()
    key("F8")
    # A game dealt is given up after Start's question, which Enter answers.
    asked = wait_for("the question or the deck", lambda: open_dialog() or board.description.startswith(LINE))
    if asked is not True:
        print("before the deck is dealt the program asks:", repr(asked.description))
        key("Return")
        gone(asked)
    wait_for("the beginner's deck", lambda: board.description.startswith(LINE))
    print("the board says:", board.description)
    taken = 0
    while True:
        names = cards(board)
        placed = [i for i, n in enumerate(names) if n in KNOWN]
        check(all(i < 12 for i in placed), f"a card below the top three rows: {names}")
        check(all(KNOWN[names[i]][3] == 1 for i in placed), f"a card that is not solid: {names}")
        check(all(n in KNOWN or n == EMPTY for n in names), f"a name not read as a card: {names}")
        if taken == 0:
            check(len(placed) == 12, f"{len(placed)} cards dealt: {names}")
        sets = sets_among(names, KNOWN)
        check(sets, f"no SET on the table while the game runs: {names}")
        key(*(SLOT_KEYS[i] for i in sets[0]))
        taken += 1
        ended = wait_for(f"the SET {sets[0]} taken", lambda: open_dialog() or (cards(board) != names and "taken"), 5)
        if ended != "taken":
            return board, taken, ended
        check(taken < 9, "nine SETs taken and the game goes on")


def enter_name(final):
    entry = dialog(DECK)
    check(focused(entry).name == tr(TEXTS, "THighscoreDlg", "Your name"), "the name box has the focus")
    key("ctrl+a")
    typed("Keys")
    key("Tab", "space")
    gone(entry)
    review = dialog(tr(TEXTS, "TReviewDlg", "Your game"))
    check(tr(TEXTS, "TReviewPanel", "Score: %1").replace("%1", str(final)) in labels(review), "the review's score")
    key("Escape")
    gone(review)


def read_statistics(final):
    keyboard_back()
    key("t")
    stats = dialog(tr(TEXTS, "TStatsDlg", "Statistics"))
    row = plural(tr(TEXTS, "TStatsDlg", "%1: %n games played to the end, best score %2"), 1, LANGUAGE)
    expected = row.replace("%1", DECK).replace("%n", "1").replace("%2", str(final))
    read = labels(stats)
    print("the statistics read:", [n for n in read if n.startswith(DECK)])
    check(expected in read, f"the statistics lack {expected!r}")
    key("Escape")
    gone(stats)


def refuse_codes(heard):
    """A wrong code refused twice, and again after the dialog is opened
    anew: each refusal is heard as new, and the dialog opens with none."""
    title = tr(TEXTS, "TDealCodeDlg", "Play a deal by its code")
    for opening in range(2):
        keyboard_back()
        key("F5")
        codes = dialog(title)
        box = focused(codes)
        check(REFUSAL not in labels(codes) and box.description == "", f"opening {opening + 1} shows an old refusal")
        for attempt in range(2 - opening):
            before = heard.said(REFUSAL)
            key("ctrl+a")
            typed("no code" if attempt == 0 else "J-63YVM-6W1AZ-T7TG")
            key("Return")
            wait_for(f"refusal {attempt + 1} heard", lambda: heard.said(REFUSAL) > before, 5)
            check(REFUSAL in labels(codes), "the refusal is not read on the dialog")
            check(focused(codes).description == REFUSAL, "the code box does not carry the refusal")
            print(f"opening {opening + 1}, refusal {attempt + 1} heard:", heard.said(REFUSAL) - before, "events")
        key("Escape")
        gone(codes)


def play():
    heard = Heard()
    wait_for("the program on the accessibility bus", application, 20)
    table(tr(TEXTS, "TBoardAccessible", "Table", "the board, for screen readers"))
    read_ways_list(heard)
    board, taken, ended = play_deck()
    print(f"{taken} SETs taken by keys; the program says: {ended.description!r}")
    check(ended.description in ENDS, "the end of the game")
    final = score(board)
    key("Return")
    gone(ended)
    enter_name(final)
    read_statistics(final)
    refuse_codes(heard)
    keyboard_back()
    key("ctrl+q")
    asked = dialog("Trivolo")
    key("Return")
    gone(asked)


def main():
    try:
        play()
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    print(f"the beginner's deck played by keys alone ({LANGUAGE})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
