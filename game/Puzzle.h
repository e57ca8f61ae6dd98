#pragma once

#include "game/DailyPuzzle.h"
#include "game/GameHost.h"
#include "game/GameRecord.h"
#include "game/SetFinder.h"

#include <optional>
#include <vector>

// What a step in the puzzle came to.
enum TPuzzleStep { psNone, psFound, psFoundBefore, psWrong, psSolved };

// The rules of the puzzle of the day, played on a game's record so that the
// board shows it as it shows a game: a SET found stays on the table and its
// picks drop, nothing is dealt, the clock counts the seconds played, and the
// hint shows a SET not found yet. What the player sees and hears goes out
// through the game's host.
class TPuzzle {
public:
  TPuzzle(TGameHost& host, TGameRecord& record);

  // Lays the puzzle's cards out, with what was found of it before.
  void Begin(const TDailyPuzzle& puzzle, const std::vector<TCardSet>& found, int seconds, int hints);

  TPuzzleStep MouseDown(std::optional<TSlot> slot);
  void TipBtnMouseDown();
  void TipBtnMouseUp() { HideMarks(); }
  // Marks the cards of a SET found before, as the hint marks its SET, until
  // HideMarks; presses wait meanwhile.
  void ShowFound(std::size_t index);
  void HideMarks();
  void Timer1Timer();

  // The eight SETs, and the ones found in the order found.
  const std::vector<TCardSet>& Sets() const { return AllSets; }
  const std::vector<TCardSet>& Found() const { return FoundSets; }
  int Seconds() const { return SecondsPlayed; }
  int Hints() const { return HintCount; }
  bool Solved() const { return FoundSets.size() == AllSets.size(); }

private:
  std::optional<TSlot> SlotOfCard(int card) const;
  void DropPicks();
  TPuzzleStep TakeSet();
  bool WasFound(const TCardSet& set) const;
  void Mark(const TCardSet& set);

  TGameHost& Host;
  TGameRecord& Rec;
  std::vector<TCardSet> AllSets;
  std::vector<TCardSet> FoundSets;
  int SecondsPlayed = 0;
  int HintCount = 0;
  bool MarksShown = false;
};
