#include "ways/BeginnerWay.h"

#include "scores/GameReview.h"
#include "scores/StatsStore.h"
#include "ways/PlayQuestions.h"
#include "ways/WayList.h"

bool TBeginnerWay::Deal(std::optional<std::uint64_t> from)
{
  return DealGame(TDealRule::Beginner(), from);
}

QString TBeginnerWay::MixHint() const
{
  return tr("No Mix is needed: twelve of these cards always hold a SET.");
}

QString TBeginnerWay::Section()
{
  return QString::fromLatin1(WayEntry(TWayId::Beginner).Section);
}

TScoreList TBeginnerWay::BestList() const
{
  return { Section(), tr("Beginner's deck: the best") };
}

void TBeginnerWay::Keep(const TGameReview& game)
{
  // A deal played again counts nowhere.
  if (!game.Replayed)
    Place.Stats.AddToSection(Section(), game);
  if (game.Finished() && Place.Stats.ShowReview())
    Place.Questions.ShowReview(game);
}
