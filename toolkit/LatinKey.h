#pragma once

class QKeyEvent;

// The key a press stands for when letters name commands: the typed letter
// where it is a Latin one (a German or French keyboard keeps its letters
// where they are printed); where the layout types a letter of another
// script (Cyrillic, Greek ...), the Latin letter of the key's place on a US
// keyboard, so that the commands work on every layout. Every other key as
// it is.
int LatinKey(const QKeyEvent& event);

// The same from a key and its scan code (X11 and Wayland: the evdev code
// + 8; 0 where none is known).
int LatinKey(int key, unsigned scanCode);
