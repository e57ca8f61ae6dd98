#pragma once

#include "game/Random.h"

#include <array>

// How long the computer looks at a table before it takes a SET, in
// milliseconds. Each level has a mean for a table with an average number of
// SETs; a table with fewer SETs takes longer to search and one with more is
// quicker (the wait goes with the square root of average / SETs), and each
// wait varies between 0.6 and 1.4 times that, drawn from the race's own
// generator.
constexpr int ComputerLevels = 5;
constexpr std::array<double, ComputerLevels> ComputerLevelSeconds { 30, 20, 12, 8, 5 };
// The SET count the waits are scaled to: the race benchmark measures the
// tables the computer waits at (6.3 SETs on average) and this figure makes
// the mean wait over them the level's figure.
constexpr double AverageTableSets = 5.5;

int ComputerWaitMs(double meanSeconds, int setsOnTable, TRandom& random);

// The mean for "my own pace": the player's seconds per SET from the
// lifetime figures, or a middle pace while there are too few SETs to tell.
double OwnPaceSeconds(long long secondsPlayed, long long setsTaken);
