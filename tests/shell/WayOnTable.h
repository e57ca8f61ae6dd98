/*
 * Tells tests which way a session plays by casting its current way to the asked type; a failed
 * cast gives null, so each helper doubles as a yes-or-no check.
 */
#pragma once

#include "game/Puzzle.h"
#include "shell/PlaySession.h"
#include "ways/PracticeWay.h"
#include "ways/PuzzleWay.h"
#include "ways/ReplayWay.h"

// What the tests ask of the way on a session's table.
template <typename TWay> const TWay* WayOnTable(const TPlaySession& session)
{
  return dynamic_cast<const TWay*>(&session.Way());
}

inline bool Practising(const TPlaySession& session)
{
  return WayOnTable<TPracticeWay>(session) != nullptr;
}

inline bool Replaying(const TPlaySession& session)
{
  return WayOnTable<TReplayWay>(session) != nullptr;
}

inline const TPuzzle* PuzzleOnTable(const TPlaySession& session)
{
  const TPuzzleWay* way = WayOnTable<TPuzzleWay>(session);
  // Null means another way is on the table.
  return way ? &way->Rules() : nullptr;
}
