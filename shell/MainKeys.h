#pragma once

#include "shell/HeldKeys.h"
#include "shell/KeyMap.h"

#include <functional>

class QKeyEvent;
class TImageButton;
class TPlaySession;
class TWaysMenu;

// The main window's keys: the buttons' keys and letters (by their letters
// on every layout that types Latin ones), the cards' keys by their places,
// the arrows and the pick keys for the keyboard's frame, T for the
// statistics and the ways' F-keys. A held key acts once; only the arrows
// repeat.
class TMainKeys {
public:
  TMainKeys(std::function<TImageButton*(TButtonKey)> button, TPlaySession& session, TWaysMenu& ways, std::function<void()> statistics);

  // Whether the key was the window's (a key it does not know goes on to
  // the widget's default handling).
  bool Press(const QKeyEvent& event);
  bool Release(const QKeyEvent& event);
  // The window lost the keyboard: the keys held are let go there.
  void LetGo() { Held.LetGo(); }
  THeldKeys& HeldKeys() { return Held; }

private:
  bool IsMenuKey(int key) const;

  std::function<TImageButton*(TButtonKey)> Button;
  TPlaySession& Session;
  TWaysMenu& Ways;
  std::function<void()> Statistics;
  THeldKeys Held;
};
