/*
 * Implements the base way: each player step goes straight to the table's TGame, and the game's
 * questions go to the window's TPlayQuestions, with the game's own messages worded first by
 * MessageText. DealGame is the deal path shared by the derived ways. It sets the source's replay
 * start and the deal rule, presses Start on the game, and judges whether a deal happened by
 * whether the source's position moved. Keep sends each ended game to the stats store and, for a
 * finished game, to the review when the store asks for it.
 */
#include "ways/PlayWay.h"

#include "game/Game.h"
#include "game/Random.h"
#include "scores/GameReview.h"
#include "scores/StatsStore.h"
#include "ways/PlayQuestions.h"

TPlayWay::TPlayWay(const TWayPlace& place)
  : Place(place)
{
}

TPlayWay::~TPlayWay() = default;

bool TPlayWay::DealGame(const TDealRule& rule, std::optional<std::uint64_t> from)
{
  // A new game draws its deck from the source; a game kept (the player
  // answered No) draws nothing, and the source and the rule stay as they
  // were.
  TDealSource& source = Place.Source;
  // Saved first so that a declined deal can put back both the source's replay and the game's rule
  // exactly as they were.
  const std::optional<TPcgRandom> kept = source.Replay;
  const TDealRule keptRule = Place.Game.DealRule();
  source.Replay = from ? std::optional<TPcgRandom>(TPcgRandom::AtPosition(*from)) : std::nullopt;
  Place.Game.SetDealRule(rule);
  // The position before Start is what DealtAt later reports; an unchanged position after Start
  // means it drew no deck.
  const std::uint64_t before = source.Position();
  Place.Game.StartBtnClick();
  if (source.Position() == before) {
    source.Replay = kept;
    Place.Game.SetDealRule(keptRule);
    return false;
  }
  Dealt = before;
  return true;
}

void TPlayWay::Press(std::optional<TSlot> slot)
{
  Place.Game.MouseDown(slot);
}

void TPlayWay::Hover(std::optional<TSlot> slot)
{
  Place.Game.MouseMove(slot);
}

void TPlayWay::Mix()
{
  Place.Game.MixBtnClick();
}

void TPlayWay::TipDown()
{
  Place.Game.TipBtnMouseDown();
}

void TPlayWay::TipUp()
{
  Place.Game.TipBtnMouseUp();
}

void TPlayWay::Pause()
{
  Place.Game.PauseBtnClick();
}

void TPlayWay::Tick()
{
  Place.Game.Timer1Timer();
}

TWayShows TPlayWay::Shows() const
{
  return { QCoreApplication::translate("Tmainform", "Score:"), QString(), QString() };
}

QString TPlayWay::MessageText(TGameMessage message)
{
  switch (message) {
  case gmNoMoreSet:
    return QCoreApplication::translate("MainTexts", "No more SET possible.\rYou are at the end.");
  case gmNoSetOnTable:
    return QCoreApplication::translate("MainTexts", "No SET in the deck. Shall I mix up the deck?");
  }
  return QString();
}

int TPlayWay::ShowCode(int code)
{
  return Place.Questions.ShowCode(code);
}

int TPlayWay::ShowText(int code, TGameMessage message)
{
  return Place.Questions.ShowText(code, MessageText(message));
}

void TPlayWay::EnterHighScore(int score)
{
  Place.Questions.EnterHighScore(score, BestList());
}

void TPlayWay::Keep(const TGameReview& game)
{
  // A deal played again enters no lifetime figure; played to its end it
  // becomes the last game.
  if (game.Replayed)
    Place.Stats.KeepLast(game);
  else
    Place.Stats.Add(game);
  if (game.Finished() && Place.Stats.ShowReview())
    Place.Questions.ShowReview(game);
}
