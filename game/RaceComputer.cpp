/*
 * Turns a level's mean seconds into one drawn wait, and lifetime figures into a player's own pace;
 * both results are clamped to fixed ranges.
 */
#include "game/RaceComputer.h"

#include <algorithm>
#include <cmath>

int ComputerWaitMs(double meanSeconds, int setsOnTable, TRandom& random)
{
  const double sets = std::max(1, setsOnTable);
  const double spread = 0.6 + 0.8 * random.Below(1001) / 1000.0;
  // For example, a 12 s mean, 11 SETs on the table and a spread of 1.0 give 12000 × sqrt(5.5 / 11)
  // ≈ 8485 ms.
  const double ms = meanSeconds * 1000.0 * std::sqrt(AverageTableSets / sets) * spread;
  return static_cast<int>(std::lround(std::clamp(ms, 500.0, 600000.0)));
}

double OwnPaceSeconds(long long secondsPlayed, long long setsTaken)
{
  // Ten SETs tell a pace; a pace beyond the slowest level is the slowest.
  constexpr long long EnoughSets = 10;
  constexpr double MiddlePace = 12;
  if (setsTaken < EnoughSets || secondsPlayed <= 0)
    return MiddlePace;
  // For example, 600 s over 20 SETs gives 30 s per SET, while 50 s over 30 SETs gives 1.67, which
  // is raised to 2.
  return std::clamp(static_cast<double>(secondsPlayed) / static_cast<double>(setsTaken), 2.0, 60.0);
}
