// The computer's pace in a race: its mean wait per level over many
// simulated races, against the level's target, and the cost of a race.
#include "game/Game.h"
#include "game/Race.h"
#include "game/RaceComputer.h"
#include "game/SilentHost.h"

#include <benchmark/benchmark.h>

namespace {

struct TRaceFigures {
  double WaitMs = 0; // summed waits
  double Waits = 0;
  double Sets = 0; // summed SETs of the tables it waited at
};

// A race the computer runs alone through the whole deck: the time between
// its takes, less the moment it shows each SET, is its wait.
void RunRace(double seconds, std::uint64_t seed, TRaceFigures& figures)
{
  TSilentHost host;
  TPcgRandom random(seed);
  TGame game(host, random);
  game.NewGame();
  TRace race(host, game.Record(), TRaceRules { 0, seconds }, seed);
  race.Begin();
  int last = 0;
  figures.Sets += static_cast<double>(SetsOfTable(game.Record()).size());
  while (!race.Over()) {
    const std::size_t before = race.Takes().size();
    race.Advance(50);
    if (race.Takes().size() == before)
      continue;
    figures.WaitMs += race.Takes().back().Ms - last - TRace::MarkMs;
    figures.Waits += 1;
    last = race.Takes().back().Ms;
    if (!race.Over())
      figures.Sets += static_cast<double>(SetsOfTable(game.Record()).size());
  }
}

void ComputerWait(benchmark::State& state)
{
  const int level = static_cast<int>(state.range(0));
  const double target = ComputerLevelSeconds[static_cast<std::size_t>(level - 1)];
  TRaceFigures figures;
  std::uint64_t seed = 1;
  for (auto _ : state)
    RunRace(target, seed++, figures);
  const double mean = figures.WaitMs / figures.Waits / 1000.0;
  state.counters["level"] = level;
  state.counters["target_s"] = target;
  state.counters["mean_wait_s"] = mean;
  state.counters["ratio"] = mean / target;
  state.counters["table_sets"] = figures.Sets / figures.Waits;
  state.counters["races"] = static_cast<double>(seed - 1);
}
BENCHMARK(ComputerWait)->DenseRange(1, ComputerLevels)->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace
