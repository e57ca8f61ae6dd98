#!/usr/bin/python3
"""A slow screen reader: registers for focus and state events as a screen
reader does, then reads none of them for a while, as a reader busy speaking
does. Started by held_key_check.sh; it sleeps until it is killed.

  slow_reader.py READY_FILE
"""
import sys
import time

import pyatspi


def heard(event):
    pass


pyatspi.Registry.registerEventListener(heard, "focus:", "object:state-changed")
with open(sys.argv[1], "w") as ready:
    ready.write("listening\n")
# The listeners stay registered; their events wait unread on the bus.
while True:
    time.sleep(60)
