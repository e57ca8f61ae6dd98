/*
 * Runs one game on its TGameRecord and reports every visible change through Host. NewGame fills
 * Deck from the deal rule, shuffles it and deals each held place from the deck's top,
 * Deck[DeckCount], downward. Deck positions start at 1. Board events and buttons change the
 * record. A third pick is checked through ComputeMatch, and a SET is dealt over from the deck and
 * scored. The game ends when all of the rule's cards are taken or no SET remains on the table.
 */
#include "game/Game.h"

#include "game/CardCode.h"
#include "game/Random.h"

#include <algorithm>

namespace {
constexpr int StartTicks = -11;
constexpr int MixPenaltyTicks = 100;
// Mixing is refused once the deck holds 16 cards or fewer.
constexpr int MixNeedsMoreThan = 16;
} // namespace

TGame::TGame(TGameHost& host, TRandom& random)
  : Host(host)
  , Random(random)
{
}

void TGame::Shuffle(int count)
{
  // Both positions fall in 1..count, so the swaps only touch Deck[1..count].
  for (int swap = 0; swap < ShuffleSwaps; ++swap) {
    const int i = 1 + Random.Below(count);
    const int j = 1 + Random.Below(count);
    std::swap(Rec.Deck[i], Rec.Deck[j]);
  }
}

void TGame::NewGame()
{
  for (int i = 1; i <= Rule.Count; ++i)
    Rec.Deck[i] = Rule.Cards[static_cast<std::size_t>(i - 1)];
  Shuffle(Rule.Count);
  Rec.TimeTicks = StartTicks;
  Rec.DeckCount = Rule.Count;
  Rec.TakenCount = 0;
  Rec.BonusSum = 0;
  Rec.TipCount = 0;
  HintShown = false;
  // Places the rule leaves out are cleared, so no card from an earlier game stays there.
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rule.Holds(col, row))
        DealSlot(col, row);
      else
        ClearSlot(col, row);
  // Hint marks do not count in PickCount; start clean whatever was shown.
  Rec.PickCount = 0;
  Rec.GameState = gsRunning;
  Rec.ClockRunning = false;
  Rec.HoverCol = -1;
  Rec.HoverRow = -1;
}

void TGame::DealSlot(int col, int row)
{
  Rec.Table[col][row] = 0;
  // Dealing over a picked slot drops its pick too, keeping PickCount equal to the number of picked
  // slots.
  if (Rec.Picked[col][row]) {
    Rec.Picked[col][row] = false;
    --Rec.PickCount;
  }
  // An empty deck leaves the slot as a hole (code 0).
  if (Rec.DeckCount > 0) {
    Rec.Table[col][row] = Rec.Deck[Rec.DeckCount];
    --Rec.DeckCount;
    Host.DrawScore();
  }
}

void TGame::ClearSlot(int col, int row)
{
  Rec.Table[col][row] = 0;
  Rec.Picked[col][row] = false;
}

bool TGame::PickedFormSet()
{
  if (Rec.PickCount < 3)
    return false;
  // AttrMatch is filled here by ComputeMatch, and TakeSet sums it into the bonus.
  Rec.AttrMatch = {};
  const std::array<TSlot, 3> slots = PickedSlots().Slots;
  const auto card = [&](std::size_t i) { return Rec.Table[slots[i].Col][slots[i].Row]; };
  return ComputeMatch(card(0), card(1), card(2), Rec.AttrMatch);
}

bool TGame::TableHasSet() const
{
  // Only the answer matters, so look for the completing third card of each
  // pair instead of walking all ordered triples.
  std::array<bool, CardCount + 1> onTable {};
  std::array<int, SlotCount> cards {};
  int count = 0;
  for (int p = 0; p < SlotCount; ++p) {
    const TSlot s = SlotOfPosition(p);
    const int card = Rec.Table[s.Col][s.Row];
    if (card != 0) {
      onTable[card] = true;
      cards[count++] = card;
    }
  }
  // Sixteen cards give 120 pairs; the check stops at the first pair whose third card is on the
  // table.
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (onTable[ThirdCard(cards[i], cards[j])])
        return true;
  return false;
}

std::int32_t TGame::ComputeScore() const
{
  return ::ComputeScore(Rec);
}

TGame::TPicked TGame::PickedSlots() const
{
  TPicked picked;
  for (int col = 0; col < GridSize && picked.Count < 3; ++col)
    for (int row = 0; row < GridSize && picked.Count < 3; ++row)
      if (Rec.Picked[col][row])
        picked.Slots[static_cast<std::size_t>(picked.Count++)] = TSlot { col, row };
  return picked;
}

void TGame::DropPicks()
{
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rec.Picked[col][row]) {
        Rec.Picked[col][row] = false;
        Host.RedrawSlot(col, row);
      }
  Rec.PickCount = 0;
}

void TGame::ResetHover()
{
  Rec.HoverCol = -1;
  Rec.HoverRow = -1;
}

void TGame::MouseDown(std::optional<TSlot> slot)
{
  // A press while paused only resumes the game; it picks nothing.
  if (Rec.GameState == gsPaused) {
    Rec.GameState = gsRunning;
    Host.RepaintBoard();
    return;
  }
  // The hint's marks are no picks: a press while they show waits for them.
  if (Rec.GameState == gsOver || HintShown)
    return;
  // The clock starts on the first press, even one outside the grid or on a hole.
  Rec.ClockRunning = true;
  if (!slot || Rec.Table[slot->Col][slot->Row] == 0)
    return;

  const int col = slot->Col;
  const int row = slot->Row;
  ResetHover();
  Host.ClearDetector();
  // Unpicking is always allowed, but a fourth pick is refused. Three picks that are no SET stay
  // picked until one is dropped.
  if (Rec.Picked[col][row])
    --Rec.PickCount;
  else if (Rec.PickCount == 3)
    return;
  else
    ++Rec.PickCount;

  Rec.Picked[col][row] = !Rec.Picked[col][row];
  Host.PlayEffect(Rec.Picked[col][row] ? efPick : efUnpick);
  Host.RedrawSlot(col, row);

  if (Rec.PickCount == 3) {
    if (PickedFormSet())
      TakeSet();
    else
      Host.PlayEffect(efNotASet);
  }
}

void TGame::TakeSet()
{
  const std::array<TSlot, 3> slots = PickedSlots().Slots;
  for (const TSlot& s : slots) {
    DealSlot(s.Col, s.Row);
    Host.RedrawSlot(s.Col, s.Row);
  }
  Rec.TakenCount += 3;
  int bonus = 0;
  for (const std::int32_t match : Rec.AttrMatch)
    bonus += match;
  // With the detector on, the bonus counts once, otherwise twice: an AttrMatch sum of 3 adds 3 or
  // 6.
  Rec.BonusSum += Host.DetectorOn() ? bonus : 2 * bonus;
  Host.DrawScore();

  // Taking every card of the rule wins; otherwise the game goes on only while the table still
  // holds a SET.
  if (Rec.TakenCount == Rule.Count) {
    Rec.GameState = gsOver;
    Host.PlayEffect(efGameWon);
    Host.ShowCode(mcGameWon);
    EndOfGame();
  } else if (TableHasSet()) {
    Host.PlayEffect(efSetTaken);
  } else {
    Rec.GameState = gsOver;
    Host.PlayEffect(efGameOver);
    Host.ShowText(mcOwnText, gmNoMoreSet);
    EndOfGame();
  }
}

void TGame::EndOfGame()
{
  const std::int32_t score = ComputeScore();
  // Only a positive score is offered to the high-score list.
  if (score > 0)
    Host.EnterHighScore(score);
}

void TGame::Timer1Timer()
{
  if (Rec.GameState == gsRunning && Rec.ClockRunning) {
    ++Rec.TimeTicks;
    Host.DrawScore();
  }
}

void TGame::MixBtnClick()
{
  if (Rec.GameState != gsRunning || Rec.DeckCount <= MixNeedsMoreThan)
    return;
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rec.Table[col][row] != 0) {
        // Each table card goes back onto the deck's top, and then the whole deck is reshuffled.
        ++Rec.DeckCount;
        Rec.Deck[Rec.DeckCount] = Rec.Table[col][row];
        Rec.Table[col][row] = 0;
        Rec.Picked[col][row] = false;
        Host.RedrawSlot(col, row);
      }
  Rec.PickCount = 0;
  Shuffle(Rec.DeckCount);
  // Mixing costs MixPenaltyTicks of time.
  Rec.TimeTicks += MixPenaltyTicks;
  // Only the places the rule holds are dealt again.
  for (int col = 0; col < GridSize; ++col)
    for (int row = 0; row < GridSize; ++row)
      if (Rule.Holds(col, row)) {
        DealSlot(col, row);
        Host.RedrawSlot(col, row);
      }
  Host.DrawScore();
  Host.ClearDetector();
  ResetHover();
}

void TGame::PauseBtnClick()
{
  if (Rec.GameState == gsOver)
    return;
  // A game that is over cannot be paused; otherwise the state toggles between running and paused.
  Rec.GameState = Rec.GameState == gsRunning ? gsPaused : gsRunning;
  Host.RepaintBoard();
}

void TGame::StartBtnClick()
{
  if (Rec.GameState == gsPaused)
    return;
  // Starting over during a running game asks first, and a No answer keeps the game.
  if (Rec.GameState == gsRunning && Host.ShowCode(mcGiveUpGame) == mrNo)
    return;
  NewGame();
  Host.RepaintBoard();
}
