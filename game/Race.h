#pragma once

#include "game/GameHost.h"
#include "game/GameRecord.h"
#include "game/Random.h"
#include "game/SetFinder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What a step of a race came to.
enum TRaceStep {
  rsNone,
  rsPicked, // a card picked or dropped
  rsTaken, // a SET taken by a player
  rsWrong, // three cards that are no SET: the side's count falls, its picks lock
  rsLocked, // a press while the side's picks are locked
  rsComputerMarks, // the computer shows the SET it is about to take
  rsComputerTook,
  rsOver,
};

// A SET taken in a race: by which side, when, which cards.
struct TRaceTake {
  int Side = 0;
  int Ms = 0;
  TCardSet Cards {};
};

struct TRaceRules {
  // The SETs that win at once; 0 for the whole deck.
  int Goal = 0;
  // The computer's mean wait in seconds for an average table; none for a
  // second player at the keyboard.
  std::optional<double> ComputerSeconds;
};

// The rules of a race between two sides at one table, played on a game's
// record so that the board shows it: the first side (the player), and the
// second (a second player or the computer). Three picked cards that form a
// SET are taken at once and their places filled from the deck; three that
// are not cost their side one SET (never below none) and lock its picks for
// three seconds. A table without a SET is mixed back into the deck by
// itself, free. The computer waits after every change of the table, marks
// the SET it chose for a moment and takes it. Time runs by Advance; the
// race's own generator draws the mixes and the computer's waits and
// choices, so the same seed races the same way.
class TRace {
public:
  static constexpr int Sides = 2;
  static constexpr int LockMs = 3000;
  static constexpr int MarkMs = 800;
  static constexpr std::uint8_t SideMark[Sides] = { rmFirst, rmSecond };

  TRace(TGameHost& host, TGameRecord& record, const TRaceRules& rules, std::uint64_t seed);

  // The race begins on the table as dealt.
  void Begin();
  TRaceStep Press(int side, std::optional<TSlot> slot);
  // Time passes (not while paused or over): locks run out and the computer
  // acts. What the last thing that happened came to.
  TRaceStep Advance(int ms);
  void Pause();

  int Sets(int side) const { return Count[static_cast<std::size_t>(side)]; }
  int LockLeftMs(int side) const { return Lock[static_cast<std::size_t>(side)]; }
  int Ms() const { return Elapsed; }
  bool Over() const { return Rec.GameState == gsOver; }
  bool HasComputer() const { return Rules.ComputerSeconds.has_value(); }
  const TRaceRules& RulesOf() const { return Rules; }
  const std::vector<TRaceTake>& Takes() const { return Taken; }
  // The table was mixed by itself since the last take.
  bool Mixed() const { return MixedSinceTake; }
  // The computer's SET while it shows it.
  std::optional<TCardSet> ComputerShows() const;
  // How long the computer waits now (tests and benchmarks look).
  int ComputerWaitLeftMs() const { return ComputerWait; }

private:
  std::vector<TSlot> PicksOf(int side) const;
  void Mark(TSlot slot, int side, bool on);
  void DropPicks(int side);
  TRaceStep Take(int side, const std::array<TSlot, 3>& slots);
  // Fills the taken places from the deck, mixes a table without a SET and
  // ends the race when nothing is left to take or a side reached the goal.
  TRaceStep AfterTake();
  void MixTable();
  bool TableHasSet() const;
  void TableChanged();
  std::optional<std::array<TSlot, 3>> SlotsOf(const TCardSet& cards) const;

  TGameHost& Host;
  TGameRecord& Rec;
  TRaceRules Rules;
  TPcgRandom Random;
  std::array<int, Sides> Count {};
  std::array<int, Sides> Lock {};
  std::vector<TRaceTake> Taken;
  int Elapsed = 0;
  bool MixedSinceTake = false;
  // The computer: waiting for ComputerWait ms, then showing Chosen for
  // MarkLeft ms.
  int ComputerWait = 0;
  std::optional<TCardSet> Chosen;
  int MarkLeft = 0;
};
