#pragma once

#include "shell/KeyMap.h"

#include <array>

class QWidget;
class TBitmapList;
class TDlgResources;
class TImageButton;

// The main window's buttons: the bar's five on the left (Mix, Start, Pause,
// the best, the hint), its four on the right (options, information, rules,
// quit), each 50 pixels on a 52-pixel pitch, and the ways' button that
// stands left of the cards.
class TButtonBar {
public:
  TButtonBar(QWidget* window, const TDlgResources& resources, const TBitmapList* bmps, int designWidth);

  TImageButton* Of(TButtonKey key) const { return Buttons[static_cast<std::size_t>(key)]; }
  // The right-hand group keeps its distance from the window's right edge.
  void Place(int width);
  // Each button's hint, and its key for assistive technology.
  void Word();

private:
  std::array<TImageButton*, bkWays + 1> Buttons {};
};
