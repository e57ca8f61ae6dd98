#pragma once

#include "game/GameRecord.h"
#include "game/SetFinder.h"

#include <array>
#include <vector>

// The puzzle of the day: sixteen cards that hold exactly eight SETs, the
// same for everyone on the same calendar date. The rule: a PCG32 generator
// (see Random.h) seeded with the date as the number YYYYMMDD deals games as
// a new game does (81 cards, 10000 swaps of two positions 1..81, then the
// slots filled column by column from the deck's top), one after another
// from the same generator, until a table holds exactly eight SETs.
struct TDailyPuzzle {
  // The cards in slot positions 0..15, row by row (SlotOfPosition).
  std::array<int, SlotCount> Table {};
  // Its eight SETs.
  std::vector<TCardSet> Sets;
  // How many tables were dealt to find it.
  int Tries = 0;
};

constexpr int DailySetCount = 8;

TDailyPuzzle DailyPuzzle(int year, int month, int day);
