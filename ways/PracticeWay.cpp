/*
 * Plays the full deck unscored, with its own clock of seconds and its own end message. Tick keeps
 * Seconds apart from the game's clock. ShowCode and ShowText catch the won case and the
 * no-more-SET case and send both to Over, which reports the cards left and the time.
 */
#include "ways/PracticeWay.h"

#include "game/CardCode.h"
#include "game/Game.h"
#include "game/SetFinder.h"
#include "ways/PlayQuestions.h"

bool TPracticeWay::Deal(std::optional<std::uint64_t> from)
{
  return DealGame(TDealRule::Full(), from);
}

void TPracticeWay::Tick()
{
  // The clock counts the seconds played, not the penalties a Mix puts on
  // the game's clock.
  const std::int32_t before = Place.Game.Record().TimeTicks;
  Place.Game.Timer1Timer();
  // A tick that moves the game's clock by anything other than one is not counted, and the header
  // is redrawn only when Seconds changes.
  if (Place.Game.Record().TimeTicks == before + 1) {
    ++Seconds;
    Place.Host.DrawScore();
  }
}

TWayShows TPracticeWay::Shows() const
{
  const int sets = SetsOnTable(Place.Game.Record());
  return { QCoreApplication::translate("Tmainform", "Practice, seconds:"),
    QCoreApplication::translate("Tmainform", "SETs on the table: %1").arg(sets),
    QCoreApplication::translate("Tmainform", "Practice, time played: %1, SETs on the table: %2").arg(Place.Clock(Seconds)).arg(sets) };
}

int TPracticeWay::ShowCode(int code)
{
  return code == mcGameWon ? Over(true) : TPlayWay::ShowCode(code);
}

int TPracticeWay::ShowText(int code, TGameMessage message)
{
  return message == gmNoMoreSet ? Over(false) : TPlayWay::ShowText(code, message);
}

int TPracticeWay::Over(bool allTaken)
{
  // Cards left are the rule's card count minus those taken; for the full deck with 75 taken, 81 -
  // 75 = 6.
  return Place.Questions.ShowText(mcOwnText,
    OverText(allTaken, Place.Game.DealRule().Count - Place.Game.Record().TakenCount, Place.Clock(Seconds)));
}

QString TPracticeWay::OverText(bool allTaken, int cardsLeft, const QString& clock)
{
  if (allTaken)
    return QCoreApplication::translate("MainTexts", "Practice over: all cards taken in %1.").arg(clock);
  return QCoreApplication::translate("MainTexts", "Practice over: no SET left, %n cards still in play.\rTime: %1.", nullptr, cardsLeft).arg(clock);
}
