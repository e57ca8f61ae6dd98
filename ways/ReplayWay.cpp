/*
 * Wraps another way and forwards most steps to it, dealing it from a fixed position and marking
 * each kept game as replayed.
 */
#include "ways/ReplayWay.h"

#include "scores/GameReview.h"

TReplayWay::TReplayWay(const TWayPlace& place, std::unique_ptr<TPlayWay> way, std::uint64_t deal)
  : TPlayWay(place)
  , Way(std::move(way))
  , Position(deal)
{
}

bool TReplayWay::Deal(std::optional<std::uint64_t>)
{
  if (!Way->Deal(Position))
    return false;
  Dealt = Way->DealtAt();
  return true;
}

void TReplayWay::Keep(const TGameReview& game)
{
  TGameReview again = game;
  again.Replayed = true;
  Way->Keep(again);
}
