/*
 * Two sides race on the shared record, each side's picks kept as its own bit in Rec.Marks so both
 * sides can pick the same card. Press toggles a side's mark; at three marks the cards are either
 * taken through Take, which refills their places and calls AfterTake, or rejected, which lowers
 * the side's count and sets a LockMs lock. Advance drives time: it wears locks down and, when a
 * computer plays, counts down ComputerWait, then marks a chosen SET as side 1 for MarkMs and takes
 * it. Each change of the table goes through TableChanged, which clears the computer's choice and
 * draws a new wait from the race's generator.
 */
#include "game/Race.h"

#include "game/CardCode.h"
#include "game/RaceComputer.h"

#include <algorithm>

TRace::TRace(TGameHost& host, TGameRecord& record, const TRaceRules& rules, std::uint64_t seed)
  : Host(host)
  , Rec(record)
  , Rules(rules)
  , Random(seed)
{
}

void TRace::Begin()
{
  // Only picks and marks are cleared; the table, the deck and the counts stay as dealt.
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row) {
      Rec.Picked[col][row] = false;
      Rec.Marks[col][row] = 0;
    }
  Rec.PickCount = 0;
  Rec.GameState = gsRunning;
  Rec.ClockRunning = true;
  if (!TableHasSet())
    MixTable();
  TableChanged();
  Host.RepaintBoard();
}

std::vector<TSlot> TRace::PicksOf(int side) const
{
  std::vector<TSlot> picks;
  // Positions run along the rows, so picks come back in row order.
  for (int p = 0; p < SlotCount; ++p) {
    const TSlot s = SlotOfPosition(p);
    if (Rec.Marks[s.Col][s.Row] & SideMark[side])
      picks.push_back(s);
  }
  return picks;
}

void TRace::Mark(TSlot slot, int side, bool on)
{
  std::uint8_t& marks = Rec.Marks[slot.Col][slot.Row];
  const std::uint8_t before = marks;
  marks = on ? static_cast<std::uint8_t>(marks | SideMark[side]) : static_cast<std::uint8_t>(marks & ~SideMark[side]);
  // The slot is redrawn only when the side's bit actually changed.
  if (marks != before)
    Host.RedrawSlot(slot.Col, slot.Row);
}

void TRace::DropPicks(int side)
{
  for (const TSlot& slot : PicksOf(side))
    Mark(slot, side, false);
}

TRaceStep TRace::Press(int side, std::optional<TSlot> slot)
{
  if (Rec.GameState == gsPaused) {
    // A press on a paused race resumes it through Pause's toggle.
    Pause();
    return rsNone;
  }
  if (Rec.GameState == gsOver || !slot || Rec.Table[slot->Col][slot->Row] == 0)
    return rsNone;
  // A locked side's press is refused before any mark changes.
  if (Lock[static_cast<std::size_t>(side)] > 0)
    return rsLocked;
  const bool picked = Rec.Marks[slot->Col][slot->Row] & SideMark[side];
  Mark(*slot, side, !picked);
  Host.PlayEffect(picked ? efUnpick : efPick);
  const std::vector<TSlot> picks = PicksOf(side);
  if (picks.size() < 3)
    return rsPicked;
  const std::array<TSlot, 3> slots { picks[0], picks[1], picks[2] };
  if (IsSet(Rec.Table[slots[0].Col][slots[0].Row], Rec.Table[slots[1].Col][slots[1].Row], Rec.Table[slots[2].Col][slots[2].Row]))
    return Take(side, slots);
  // A wrong pick costs a SET and locks the side's picks for a while.
  DropPicks(side);
  int& count = Count[static_cast<std::size_t>(side)];
  // For example, a count of 0 stays at 0 after a wrong pick, while a count of 4 falls to 3.
  count = std::max(0, count - 1);
  Lock[static_cast<std::size_t>(side)] = LockMs;
  Host.PlayEffect(efNotASet);
  Host.DrawScore();
  return rsWrong;
}

TRaceStep TRace::Take(int side, const std::array<TSlot, 3>& slots)
{
  TCardSet cards {};
  for (std::size_t i = 0; i < 3; ++i)
    cards[i] = Rec.Table[slots[i].Col][slots[i].Row];
  std::sort(cards.begin(), cards.end());
  // Each take records its side, the elapsed milliseconds and the cards in sorted order.
  Taken.push_back({ side, Elapsed, cards });
  ++Count[static_cast<std::size_t>(side)];
  // TakenCount counts cards, three for each SET.
  Rec.TakenCount += 3;
  // The places filled from the deck's top; every mark on them goes, the
  // other side's picks too.
  for (const TSlot& s : slots) {
    Rec.Marks[s.Col][s.Row] = 0;
    Rec.Table[s.Col][s.Row] = 0;
    // The deck's top card sits at index DeckCount; once the deck is empty, the place stays 0.
    if (Rec.DeckCount > 0) {
      Rec.Table[s.Col][s.Row] = Rec.Deck[static_cast<std::size_t>(Rec.DeckCount)];
      --Rec.DeckCount;
    }
    Host.RedrawSlot(s.Col, s.Row);
  }
  MixedSinceTake = false;
  const TRaceStep after = AfterTake();
  Host.DrawScore();
  if (after == rsOver)
    return rsOver;
  Host.PlayEffect(efSetTaken);
  return rsTaken;
}

TRaceStep TRace::AfterTake()
{
  // A Goal of 0 means there is no goal. Otherwise the race ends as soon as either side reaches the
  // goal, e.g. with Goal 5 and counts {5, 3}.
  const bool goal = Rules.Goal > 0 && *std::max_element(Count.begin(), Count.end()) >= Rules.Goal;
  // A mix is tried only while the deck has cards; if the table still has no SET afterwards, the
  // race ends.
  if (!goal && !TableHasSet() && Rec.DeckCount > 0)
    MixTable();
  if (goal || !TableHasSet()) {
    Rec.GameState = gsOver;
    // Clearing the choice and every side's marks leaves the final board with no picks.
    Chosen.reset();
    for (int side = 0; side < Sides; ++side)
      DropPicks(side);
    return rsOver;
  }
  TableChanged();
  return rsNone;
}

void TRace::MixTable()
{
  // The table's cards go back into the deck, which is shuffled and dealt
  // anew, until the table holds a SET or the deck can give no other table.
  for (int round = 0; round < 100 && !TableHasSet() && Rec.DeckCount > 0; ++round) {
    for (int col = 0; col < GridSize; ++col)
      for (int row = 0; row < GridSize; ++row)
        if (Rec.Table[col][row] != 0) {
          Rec.Deck[static_cast<std::size_t>(++Rec.DeckCount)] = Rec.Table[col][row];
          Rec.Table[col][row] = 0;
          Rec.Marks[col][row] = 0;
        }
    // Each position i, from the top down, is swapped with position 1 + Random.Below(i).
    for (int i = Rec.DeckCount; i > 1; --i)
      std::swap(Rec.Deck[static_cast<std::size_t>(i)], Rec.Deck[static_cast<std::size_t>(1 + Random.Below(i))]);
    for (int col = 0; col < GridSize; ++col)
      for (int row = 0; row < GridSize && Rec.DeckCount > 0; ++row) {
        Rec.Table[col][row] = Rec.Deck[static_cast<std::size_t>(Rec.DeckCount)];
        --Rec.DeckCount;
      }
  }
  // The flag is set even when the loop ran no round.
  MixedSinceTake = true;
  Host.RepaintBoard();
}

bool TRace::TableHasSet() const
{
  return !SetsOfTable(Rec).empty();
}

void TRace::TableChanged()
{
  // The computer drops what it showed and starts looking at the new table.
  Chosen.reset();
  // Setting MarkLeft to 0 makes ComputerShows report nothing.
  MarkLeft = 0;
  // Only side 1's marks are dropped, and only when a computer plays; a second player at the
  // keyboard keeps their picks.
  if (Rules.ComputerSeconds)
    DropPicks(1);
  if (Rules.ComputerSeconds)
    ComputerWait = ComputerWaitMs(*Rules.ComputerSeconds, static_cast<int>(SetsOfTable(Rec).size()), Random);
}

// Looks up each card's first slot by position, returning nullopt as soon as one card is off the
// table.
std::optional<std::array<TSlot, 3>> TRace::SlotsOf(const TCardSet& cards) const
{
  std::array<TSlot, 3> slots {};
  for (std::size_t i = 0; i < 3; ++i) {
    bool found = false;
    for (int p = 0; p < SlotCount && !found; ++p) {
      const TSlot s = SlotOfPosition(p);
      if (Rec.Table[s.Col][s.Row] == cards[i]) {
        slots[i] = s;
        found = true;
      }
    }
    if (!found)
      return std::nullopt;
  }
  return slots;
}

std::optional<TCardSet> TRace::ComputerShows() const
{
  return MarkLeft > 0 ? Chosen : std::nullopt;
}

TRaceStep TRace::Advance(int ms)
{
  // A non-positive step, or a race that is paused or over, changes nothing, not even Elapsed.
  if (Rec.GameState != gsRunning || ms <= 0)
    return rsNone;
  Elapsed += ms;
  TRaceStep step = rsNone;
  for (int& lock : Lock)
    lock = std::max(0, lock - ms);
  if (!Rules.ComputerSeconds)
    return step;
  if (Chosen && !SlotsOf(*Chosen))
    TableChanged(); // a card of its SET went meanwhile
  if (!Chosen) {
    // The wait counts down only while nothing is chosen. When it runs out, a random SET of the
    // current table is chosen.
    ComputerWait -= ms;
    if (ComputerWait > 0)
      return step;
    const std::vector<TCardSet> sets = SetsOfTable(Rec);
    if (sets.empty())
      return step;
    Chosen = sets[static_cast<std::size_t>(Random.Below(static_cast<int>(sets.size())))];
    MarkLeft = MarkMs;
    // The SET was just drawn from the current table, so all three of its slots are found.
    const std::array<TSlot, 3> slots = *SlotsOf(*Chosen);
    for (const TSlot& s : slots)
      Mark(s, 1, true);
    return rsComputerMarks;
  }
  // After MarkMs of showing, the computer takes the SET as side 1.
  MarkLeft -= ms;
  if (MarkLeft > 0)
    return step;
  // The check at the top of this call has already made sure the chosen cards are still on the
  // table.
  const std::array<TSlot, 3> slots = *SlotsOf(*Chosen);
  Chosen.reset();
  const TRaceStep took = Take(1, slots);
  // An ending take passes through as rsOver; any other take reports the computer's take.
  return took == rsOver ? rsOver : rsComputerTook;
}

void TRace::Pause()
{
  if (Rec.GameState == gsOver)
    return;
  // A race that is over stays over; otherwise running and paused swap.
  Rec.GameState = Rec.GameState == gsPaused ? gsRunning : gsPaused;
  Host.RepaintBoard();
}
