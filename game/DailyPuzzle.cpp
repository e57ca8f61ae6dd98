#include "game/DailyPuzzle.h"

#include "game/Game.h"
#include "game/Random.h"
#include "game/SetFinder.h"
#include "game/SilentHost.h"

TDailyPuzzle DailyPuzzle(int year, int month, int day)
{
  TPcgRandom random(static_cast<std::uint64_t>(year) * 10000 + static_cast<std::uint64_t>(month) * 100 + static_cast<std::uint64_t>(day));
  TSilentHost host;
  TGame game(host, random);
  TDailyPuzzle puzzle;
  // About one table in six holds eight SETs; the first of a date comes
  // within a few dozen deals.
  do {
    game.NewGame();
    ++puzzle.Tries;
  } while (SetsOnTable(game.Record()) != DailySetCount);
  for (int p = 0; p < SlotCount; ++p) {
    const TSlot s = SlotOfPosition(p);
    puzzle.Table[static_cast<std::size_t>(p)] = game.Record().Table[s.Col][s.Row];
  }
  puzzle.Sets = SetsOfTable(game.Record());
  return puzzle;
}
