// The puzzle of the day: its table by date, and its rules.
#include "game/DailyPuzzle.h"
#include "game/Puzzle.h"
#include "tests/game/GameFixture.h"

namespace {

// Every player gets the same cards on a date, in every later version.
TEST(DailyPuzzle, ADateGivesItsKnownTable)
{
  const TDailyPuzzle puzzle = DailyPuzzle(2026, 12, 11);
  EXPECT_EQ(std::vector<int>(puzzle.Table.begin(), puzzle.Table.end()),
    (std::vector<int> { 14, 2, 65, 6, 26, 17, 7, 57, 67, 3, 21, 20, 13, 72, 8, 56 }));
  EXPECT_EQ(puzzle.Tries, 26);
}

TEST(DailyPuzzle, EveryDayOfAYearHasEightSetsAndItsOwnCards)
{
  std::vector<std::array<int, SlotCount>> tables;
  int mostTries = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 28; ++day) {
      const TDailyPuzzle puzzle = DailyPuzzle(2027, month, day);
      TGameRecord rec;
      for (int p = 0; p < SlotCount; ++p)
        rec.Table[SlotOfPosition(p).Col][SlotOfPosition(p).Row] = puzzle.Table[static_cast<std::size_t>(p)];
      EXPECT_EQ(SetsOfTable(rec).size(), 8u) << month << "/" << day;
      mostTries = std::max(mostTries, puzzle.Tries);
      tables.push_back(puzzle.Table);
    }
  std::sort(tables.begin(), tables.end());
  EXPECT_EQ(std::unique(tables.begin(), tables.end()), tables.end());
  EXPECT_LT(mostTries, 100);
}

class TPuzzleTest : public ::testing::Test {
protected:
  TRecordingHost Host;
  TGameRecord Rec;
  TPuzzle Puzzle { Host, Rec };
  TDailyPuzzle Day = DailyPuzzle(2026, 12, 11);

  void Pick(const TCardSet& cards)
  {
    for (const TSlot& slot : SlotsOfCards(Rec, cards))
      Last = Puzzle.MouseDown(slot);
  }
  TPuzzleStep Last = psNone;
};

TEST_F(TPuzzleTest, FoundSetsStayAndTheEighthSolvesIt)
{
  Puzzle.Begin(Day, {}, 0, 0);
  const std::vector<TCardSet> sets = Puzzle.Sets();
  ASSERT_EQ(sets.size(), 8u);
  Host.Take();
  Pick(sets[0]);
  EXPECT_EQ(Last, psFound);
  EXPECT_EQ(Rec.PickCount, 0);
  EXPECT_EQ(TableOf(Rec), std::vector<int>(Day.Table.begin(), Day.Table.end())); // nothing dealt
  const TCalls calls = Host.Take();
  EXPECT_EQ(calls.back(), "PlayEffect 3");
  // The same SET again is told, not counted.
  Pick(sets[0]);
  EXPECT_EQ(Last, psFoundBefore);
  EXPECT_EQ(Puzzle.Found().size(), 1u);
  for (std::size_t i = 1; i < sets.size(); ++i)
    Pick(sets[i]);
  EXPECT_EQ(Last, psSolved);
  EXPECT_TRUE(Puzzle.Solved());
  EXPECT_EQ(Rec.GameState, gsOver);
  EXPECT_EQ(Host.Take().back(), "PlayEffect 1");
  Pick(sets[1]); // a solved puzzle takes no more picks
  EXPECT_EQ(Rec.PickCount, 0);
}

TEST_F(TPuzzleTest, AWrongPickStaysPickedWithItsMatch)
{
  Puzzle.Begin(Day, {}, 0, 0);
  // 14, 2 and 65 in the first row: not a SET on this table.
  Pick({ 14, 2, 65 });
  ASSERT_FALSE(IsSet(14, 2, 65));
  EXPECT_EQ(Last, psWrong);
  EXPECT_EQ(Rec.PickCount, 3);
  std::array<std::int32_t, 4> match {};
  ComputeMatch(14, 2, 65, match);
  EXPECT_EQ(Rec.AttrMatch, match);
}

TEST_F(TPuzzleTest, TheHintShowsASetNotFoundAndCounts)
{
  Puzzle.Begin(Day, {}, 0, 0);
  const std::vector<TCardSet> sets = Puzzle.Sets();
  Puzzle.Begin(Day, { sets[0], sets[2] }, 40, 1);
  Puzzle.TipBtnMouseDown();
  std::vector<int> marked;
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rec.Picked[col][row])
        marked.push_back(Rec.Table[col][row]);
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, std::vector<int>(sets[1].begin(), sets[1].end()));
  EXPECT_EQ(Puzzle.Hints(), 2);
  // A press while the hint shows is no pick.
  Pick(sets[1]);
  EXPECT_EQ(Puzzle.Found().size(), 2u);
  Puzzle.TipBtnMouseUp();
  EXPECT_EQ(Rec.PickCount, 0);
  Pick(sets[1]);
  EXPECT_EQ(Puzzle.Found().size(), 3u);
}

TEST_F(TPuzzleTest, BeginsFromWhatWasFoundAndKeepsOnlyTheDaysSets)
{
  Puzzle.Begin(Day, {}, 0, 0);
  const std::vector<TCardSet> sets = Puzzle.Sets();
  // Not a SET of this table, a SET twice, a negative clock: dropped.
  Puzzle.Begin(Day, { sets[3], { 1, 2, 3 }, sets[3], sets[5] }, -5, -1);
  EXPECT_EQ(Puzzle.Found(), (std::vector<TCardSet> { sets[3], sets[5] }));
  EXPECT_EQ(Puzzle.Seconds(), 0);
  EXPECT_EQ(Puzzle.Hints(), 0);
  // The clock runs from the first pick, as a game's does.
  Puzzle.Timer1Timer();
  EXPECT_EQ(Puzzle.Seconds(), 0);
  Puzzle.MouseDown(std::nullopt);
  Puzzle.Timer1Timer();
  EXPECT_EQ(Puzzle.Seconds(), 1);
  // A puzzle found whole before shows as solved.
  Puzzle.Begin(Day, sets, 300, 0);
  EXPECT_EQ(Rec.GameState, gsOver);
}

} // namespace
