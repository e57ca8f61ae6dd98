/*
 * Runs the daily puzzle on the shared TGameRecord. Begin resets the record, copies the day's cards
 * position by position, and keeps only those stored finds that are among the puzzle's SETs and not
 * repeated. MouseDown toggles picks, and a third pick calls TakeSet, which judges the trio, drops
 * the picks and records a new SET, ending the game once every SET is found. TipBtnMouseDown and
 * ShowFound both highlight a SET through Mark, which reuses Picked and sets MarksShown so presses
 * wait until HideMarks. Cards never leave the table, so a SET can be picked again, and a repeat
 * only returns psFoundBefore.
 */
#include "game/Puzzle.h"

#include "game/CardCode.h"

#include <algorithm>

TPuzzle::TPuzzle(TGameHost& host, TGameRecord& record)
  : Host(host)
  , Rec(record)
{
}

void TPuzzle::Begin(const TDailyPuzzle& puzzle, const std::vector<TCardSet>& found, int seconds, int hints)
{
  // Replacing the record whole clears picks, marks and state left from any earlier game. TimeTicks
  // is then zeroed rather than left at its default of -11.
  Rec = TGameRecord();
  Rec.TimeTicks = 0;
  for (int p = 0; p < SlotCount; ++p) {
    const TSlot s = SlotOfPosition(p);
    Rec.Table[s.Col][s.Row] = puzzle.Table[static_cast<std::size_t>(p)];
  }
  AllSets = puzzle.Sets;
  FoundSets.clear();
  // Unknown SETs and duplicates are dropped, so FoundSets stays a repeat-free subset of AllSets.
  // Solved relies on this because it only compares sizes.
  for (const TCardSet& set : found)
    if (std::find(AllSets.begin(), AllSets.end(), set) != AllSets.end() && !WasFound(set))
      FoundSets.push_back(set);
  // Negative stored figures count as zero.
  SecondsPlayed = std::max(0, seconds);
  HintCount = std::max(0, hints);
  MarksShown = false;
  // A puzzle that is already whole opens as over, so presses and the tip do nothing.
  Rec.GameState = Solved() ? gsOver : gsRunning;
  Host.RepaintBoard();
  Host.DrawScore();
}

bool TPuzzle::WasFound(const TCardSet& set) const
{
  return std::find(FoundSets.begin(), FoundSets.end(), set) != FoundSets.end();
}

// Returns the first slot holding the card, scanning column by column, or nullopt if the card is
// not on the table.
std::optional<TSlot> TPuzzle::SlotOfCard(int card) const
{
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rec.Table[col][row] == card)
        return TSlot { col, row };
  return std::nullopt;
}

void TPuzzle::DropPicks()
{
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rec.Picked[col][row]) {
        Rec.Picked[col][row] = false;
        Host.RedrawSlot(col, row);
      }
  Rec.PickCount = 0;
}

TPuzzleStep TPuzzle::MouseDown(std::optional<TSlot> slot)
{
  // A press on a paused puzzle only resumes it, and the slot is not picked.
  if (Rec.GameState == gsPaused) {
    Rec.GameState = gsRunning;
    Host.RepaintBoard();
    return psNone;
  }
  // The hint's marks are no picks: a press while they show waits for them.
  if (Rec.GameState == gsOver || MarksShown)
    return psNone;
  Rec.ClockRunning = true;
  // Any press on the running puzzle starts the clock, even one that misses every card.
  if (!slot || Rec.Table[slot->Col][slot->Row] == 0)
    return psNone;
  const int col = slot->Col;
  const int row = slot->Row;
  Rec.HoverCol = -1;
  Rec.HoverRow = -1;
  Host.ClearDetector();
  // Unpicking is always allowed, but a fourth pick is refused while three are held.
  if (Rec.Picked[col][row])
    --Rec.PickCount;
  else if (Rec.PickCount == 3)
    return psNone;
  else
    ++Rec.PickCount;
  Rec.Picked[col][row] = !Rec.Picked[col][row];
  Host.PlayEffect(Rec.Picked[col][row] ? efPick : efUnpick);
  Host.RedrawSlot(col, row);
  return Rec.PickCount == 3 ? TakeSet() : psNone;
}

TPuzzleStep TPuzzle::TakeSet()
{
  TCardSet set {};
  std::size_t n = 0;
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rec.Picked[col][row] && n < set.size())
        set[n++] = Rec.Table[col][row];
  Rec.AttrMatch = {};
  // A wrong trio keeps its picks, so the player unpicks the cards one by one.
  if (!ComputeMatch(set[0], set[1], set[2], Rec.AttrMatch)) {
    Host.PlayEffect(efNotASet);
    return psWrong;
  }
  // Sorting yields the same TCardSet whatever the pick order, which the comparisons with AllSets
  // and FoundSets need.
  std::sort(set.begin(), set.end());
  DropPicks();
  if (WasFound(set)) {
    Host.PlayEffect(efUnpick);
    return psFoundBefore;
  }
  FoundSets.push_back(set);
  Host.DrawScore();
  if (!Solved()) {
    Host.PlayEffect(efSetTaken);
    return psFound;
  }
  Rec.GameState = gsOver;
  Host.PlayEffect(efGameWon);
  return psSolved;
}

void TPuzzle::TipBtnMouseDown()
{
  if (Rec.GameState != gsRunning)
    return;
  Rec.ClockRunning = true;
  DropPicks();
  // The hint shows the first SET in AllSets that is not found yet. With all SETs found it returns
  // early, and HintCount does not grow.
  const auto unfound = std::find_if(AllSets.begin(), AllSets.end(), [this](const TCardSet& set) { return !WasFound(set); });
  if (unfound == AllSets.end())
    return;
  Mark(*unfound);
  ++HintCount;
  Host.DrawScore();
}

void TPuzzle::Mark(const TCardSet& set)
{
  // Cards that are not on the table are skipped.
  for (const int card : set)
    if (const std::optional<TSlot> s = SlotOfCard(card)) {
      Rec.Picked[s->Col][s->Row] = true;
      Host.RedrawSlot(s->Col, s->Row);
    }
  MarksShown = true;
}

void TPuzzle::ShowFound(std::size_t index)
{
  // An index outside FoundSets is ignored.
  if (Rec.GameState == gsPaused || index >= FoundSets.size())
    return;
  DropPicks();
  Mark(FoundSets[index]);
}

void TPuzzle::HideMarks()
{
  if (!MarksShown)
    return;
  MarksShown = false;
  DropPicks();
}

void TPuzzle::Timer1Timer()
{
  // Seconds count only while the puzzle runs and a press or the tip has started the clock.
  if (Rec.GameState == gsRunning && Rec.ClockRunning) {
    ++SecondsPlayed;
    Host.DrawScore();
  }
}
