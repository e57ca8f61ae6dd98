#include "shell/ButtonBar.h"

#include "assets/DlgRes.h"
#include "shell/MainTexts.h"
#include "toolkit/ImageButton.h"

namespace {

constexpr int ButtonTop = 4;
// Each button's face and place: a left edge from the left, or (right)
// as a distance from the right edge, the last 2 pixels from it.
const struct {
  TButtonKey Key;
  const char* Name;
  int Left;
  bool Right;
} Places[] = {
  { bkMix, "MixBtn", 4, false },
  { bkStart, "StartBtn", 56, false },
  { bkPause, "PauseBtn", 108, false },
  { bkHighScore, "HighScoreBtn", 160, false },
  { bkTip, "TipBtn", 212, false },
  { bkOptions, "OptionBtn", 208, true },
  { bkInfo, "InfoBtn", 156, true },
  { bkRules, "RulesBtn", 104, true },
  { bkExit, "ExitBtn", 52, true },
  // Placed by the window, left of the cards.
  { bkWays, "WaysBtn", 0, false },
};

} // namespace

TButtonBar::TButtonBar(QWidget* window, const TDlgResources& resources, const TBitmapList* bmps, int designWidth)
{
  for (const auto& place : Places)
    Buttons[static_cast<std::size_t>(place.Key)] =
      resources.FaceButton(window, place.Name, place.Right ? designWidth - place.Left : place.Left, ButtonTop, bmps);
  Of(bkMix)->SetFaceStyle(sbCenter);
}

void TButtonBar::Place(int width)
{
  for (const auto& place : Places)
    if (place.Right)
      Of(place.Key)->move(width - place.Left, ButtonTop);
}

void TButtonBar::Word()
{
  for (const auto& place : Places) {
    Of(place.Key)->SetHint(ButtonHint(place.Key));
    Of(place.Key)->setAccessibleDescription(ButtonKeyText(place.Key));
  }
}
