#include "ways/BeginnerWay.h"

#include "game/Game.h"
#include "scores/GameReview.h"
#include "scores/StatsStore.h"
#include "ways/PlayQuestions.h"
#include "ways/WayList.h"

TDealRule TBeginnerWay::Rule()
{
  // Every card of one fill: colour, shape and number make the 27 cards,
  // any ten of which hold a SET, so that twelve always do.
  constexpr int Solid = 1;
  TDealRule rule;
  for (int card = 1; card <= CardCount; ++card)
    if (AttrDigit(card, adFill) == Solid)
      rule.Cards[static_cast<std::size_t>(rule.Count++)] = card;
  for (auto& column : rule.Places)
    for (int row = 0; row < GridSize; ++row)
      column[static_cast<std::size_t>(row)] = row < GridSize - 1;
  return rule;
}

bool TBeginnerWay::Deal(std::optional<std::uint64_t> from)
{
  return DealGame(Rule(), from);
}

QString TBeginnerWay::MixHint() const
{
  return tr("No Mix is needed: twelve of these cards always hold a SET.");
}

TWayShows TBeginnerWay::Shows() const
{
  // The score as in the normal game; the strip and the reader name the deck.
  TWayShows shows = TPlayWay::Shows();
  shows.Strip = WayName(WayEntry(TWayId::Beginner));
  shows.Spoken = tr("Beginner's deck, score: %1").arg(Place.Game.ComputeScore());
  return shows;
}

QString TBeginnerWay::Section()
{
  return QString::fromLatin1(WayEntry(TWayId::Beginner).Section);
}

TScoreList TBeginnerWay::BestList() const
{
  // Titled with the deck's name alone: a longer title would not fit the
  // list's header in every language.
  return { Section(), WayName(WayEntry(TWayId::Beginner)) };
}

void TBeginnerWay::Keep(const TGameReview& game)
{
  // A deal played again counts nowhere.
  if (!game.Replayed)
    Place.Stats.AddToSection(Section(), game);
  if (game.Finished() && Place.Stats.ShowReview())
    Place.Questions.ShowReview(game);
}
