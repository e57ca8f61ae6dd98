#include "game/Race.h"
#include "game/RaceComputer.h"
#include "tests/game/GameFixture.h"

#include <cmath>

namespace {

// A race on a table laid by the test: two SETs at positions 0, 1, 2 and
// 14, 3, 5 among set-free cards.
class TRaceTest : public TGameTest {
protected:
  std::optional<TRace> Race;

  void Begin(const TRaceRules& rules, int deckCount = 65, std::uint64_t seed = 7)
  {
    auto cards = SetFreeCards();
    cards[2] = ThirdCard(cards[0], cards[1]);
    cards[5] = ThirdCard(cards[14], cards[3]);
    LayTable(cards, deckCount);
    Race.emplace(Host, Rec, rules, seed);
    Race->Begin();
    Host.Take();
  }
  TRaceStep Pick(int side, std::initializer_list<int> positions)
  {
    TRaceStep step = rsNone;
    for (const int p : positions)
      step = Race->Press(side, Slot(p));
    return step;
  }
  bool Marked(int p, int side) const { return Rec.Marks[Slot(p).Col][Slot(p).Row] & TRace::SideMark[side]; }
  int Card(int p) const { return Rec.Table[Slot(p).Col][Slot(p).Row]; }
};

TEST_F(TRaceTest, ASetIsTakenAtOnceAndAWrongPickCostsASetAndLocksThePicks)
{
  Begin({});
  const int top = Rec.Deck[static_cast<std::size_t>(Rec.DeckCount)];
  // The second side picks a card of the first side's SET: it drops with
  // the take.
  EXPECT_EQ(Pick(1, { 1, 7 }), rsPicked);
  EXPECT_EQ(Pick(0, { 0, 1, 2 }), rsTaken);
  EXPECT_EQ(Race->Sets(0), 1);
  EXPECT_EQ(Card(0), top) << "the places are filled from the deck's top";
  EXPECT_FALSE(Marked(1, 1));
  EXPECT_TRUE(Marked(7, 1)) << "a pick elsewhere stays";
  EXPECT_EQ(Race->Takes().size(), 1u);
  EXPECT_EQ(Rec.DeckCount, 62);

  // Three cards that are no SET: the count never falls below none, and the
  // side's picks lock for three seconds.
  EXPECT_EQ(Pick(1, { 8, 9 }), rsWrong);
  EXPECT_EQ(Race->Sets(1), 0);
  EXPECT_FALSE(Marked(7, 1) || Marked(8, 1) || Marked(9, 1));
  EXPECT_EQ(Race->LockLeftMs(1), TRace::LockMs);
  EXPECT_EQ(Race->Press(1, Slot(3)), rsLocked);
  EXPECT_FALSE(Marked(3, 1));
  // The other side plays on meanwhile; a wrong pick takes its SET off.
  EXPECT_EQ(Pick(0, { 8, 9, 10 }), rsWrong);
  EXPECT_EQ(Race->Sets(0), 0);
  Race->Advance(TRace::LockMs - 1);
  EXPECT_EQ(Race->Press(1, Slot(3)), rsLocked);
  Race->Advance(1);
  EXPECT_EQ(Pick(1, { 14, 3, 5 }), rsTaken);
  EXPECT_EQ(Race->Sets(1), 1);
  EXPECT_EQ(Race->Takes().back().Side, 1);
  EXPECT_EQ(Race->Takes().back().Ms, TRace::LockMs);
}

TEST_F(TRaceTest, ATableWithoutASetIsMixedFreeAndTheRaceEndsAtTheGoalOrWithTheDeck)
{
  // Thirteen set-free cards and a SET of three others; the deck's top
  // holds the other three set-free cards, so that the take leaves sixteen
  // cards without a SET: the table is mixed back by itself.
  const std::array<int, 16> free = SetFreeCards();
  std::array<int, 16> cards {};
  std::copy(free.begin(), free.begin() + 13, cards.begin());
  cards[13] = 79;
  cards[14] = 80;
  cards[15] = 81;
  LayTable(cards);
  for (int i = 0; i < 3; ++i) {
    auto* deck = &Rec.Deck[1];
    std::iter_swap(std::find(deck, deck + Rec.DeckCount, free[static_cast<std::size_t>(13 + i)]), deck + Rec.DeckCount - 1 - i);
  }
  Race.emplace(Host, Rec, TRaceRules {}, 7);
  Race->Begin();
  EXPECT_FALSE(Race->Mixed());
  EXPECT_EQ(Pick(0, { 13, 14, 15 }), rsTaken);
  EXPECT_TRUE(Race->Mixed());
  EXPECT_TRUE(FirstSetOnTable(Rec).has_value());
  EXPECT_EQ(Race->Sets(0), 1) << "the mix is free";
  int held = Rec.DeckCount;
  for (const int card : TableOf(Rec))
    held += card != 0;
  EXPECT_EQ(held, 81 - 3) << "no card lost or doubled by the mix";

  // The goal reached ends it at once.
  Begin({ 2, std::nullopt });
  Pick(0, { 0, 1, 2 });
  EXPECT_EQ(Pick(0, { 14, 3, 5 }), rsOver);
  EXPECT_TRUE(Race->Over());

  // No deck and no SET left: over.
  Begin({}, 0);
  Pick(0, { 0, 1, 2 });
  EXPECT_EQ(Pick(1, { 14, 3, 5 }), rsOver);
  EXPECT_EQ(Race->Sets(0), 1);
  EXPECT_EQ(Race->Sets(1), 1);
  EXPECT_EQ(Race->Press(0, Slot(4)), rsNone);
}

TEST_F(TRaceTest, TheComputerWaitsShowsItsSetThenTakesItAndAPauseFreezesIt)
{
  Begin({ 0, 5.0 });
  const int wait = Race->ComputerWaitLeftMs();
  // 0.6 to 1.4 times 5 s * sqrt(average / SETs on the table).
  const double mean = 5000 * std::sqrt(AverageTableSets / static_cast<double>(SetsOfTable(Rec).size()));
  EXPECT_GE(wait, std::lround(0.6 * mean) - 1);
  EXPECT_LE(wait, std::lround(1.4 * mean) + 1);

  Race->Pause();
  EXPECT_EQ(Race->Advance(100000), rsNone);
  EXPECT_EQ(Race->ComputerWaitLeftMs(), wait) << "a pause freezes it";
  Race->Press(0, Slot(4)); // a press goes on
  EXPECT_EQ(Rec.GameState, gsRunning);
  EXPECT_FALSE(Marked(4, 0)) << "the press that ends the pause picks nothing";

  EXPECT_EQ(Race->Advance(wait - 1), rsNone);
  EXPECT_EQ(Race->Advance(1), rsComputerMarks);
  const std::optional<TCardSet> shown = Race->ComputerShows();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(SlotsOfCards(Rec, *shown).size(), 3u);
  for (const TSlot& s : SlotsOfCards(Rec, *shown))
    EXPECT_TRUE(Rec.Marks[s.Col][s.Row] & rmSecond);
  EXPECT_EQ(Race->Advance(TRace::MarkMs - 1), rsNone);
  EXPECT_EQ(Race->Advance(1), rsComputerTook);
  EXPECT_EQ(Race->Sets(1), 1);
  EXPECT_EQ(Race->Takes().back().Cards, *shown);
  EXPECT_FALSE(Race->ComputerShows().has_value());
  EXPECT_GT(Race->ComputerWaitLeftMs(), 0) << "it looks at the new table";
}

TEST_F(TRaceTest, APlayersTakeWhileTheComputerShowsItsSetStopsIt)
{
  Begin({ 0, 5.0 });
  while (Race->Advance(50) != rsComputerMarks) {
  }
  const TCardSet shown = *Race->ComputerShows();
  // The player takes the other SET.
  const bool first = Card(0) == shown[0] || Card(1) == shown[0] || Card(2) == shown[0];
  EXPECT_EQ(first ? Pick(0, { 14, 3, 5 }) : Pick(0, { 0, 1, 2 }), rsTaken);
  EXPECT_FALSE(Race->ComputerShows().has_value());
  for (int p = 0; p < SlotCount; ++p)
    EXPECT_FALSE(Marked(p, 1)) << "its marks went with its SET, at " << p;
  EXPECT_EQ(Race->Sets(1), 0);
}

// The same seed and the same steps race the same way, the computer's waits,
// choices and the mixes included.
TEST_F(TRaceTest, TheSameSeedRacesTheSameWay)
{
  const auto race = [this](std::uint64_t seed) {
    Begin({ 0, 3.0 }, 65, seed);
    int steps = 0;
    while (!Race->Over() && steps++ < 100000)
      Race->Advance(100);
    std::vector<std::pair<int, TCardSet>> takes;
    for (const TRaceTake& take : Race->Takes())
      takes.emplace_back(take.Ms, take.Cards);
    return takes;
  };
  const auto first = race(11);
  EXPECT_TRUE(Race->Over());
  EXPECT_GE(first.size(), 20u) << "the computer alone takes the deck";
  EXPECT_EQ(race(11), first);
  EXPECT_NE(race(12), first);
}

TEST(RaceComputer, OwnPaceComesFromTheLifetimeFiguresWithAMiddleFallback)
{
  EXPECT_DOUBLE_EQ(OwnPaceSeconds(0, 0), 12);
  EXPECT_DOUBLE_EQ(OwnPaceSeconds(900, 9), 12) << "too few SETs to tell";
  EXPECT_DOUBLE_EQ(OwnPaceSeconds(900, 100), 9);
  EXPECT_DOUBLE_EQ(OwnPaceSeconds(100000, 10), 60) << "no slower than a minute";
  EXPECT_DOUBLE_EQ(OwnPaceSeconds(-5, 100), 12) << "a damaged figure";
}

} // namespace
