#include "game/DealRule.h"

TDealRule TDealRule::Full()
{
  TDealRule rule;
  for (int card = 1; card <= CardCount; ++card)
    rule.Cards[static_cast<std::size_t>(rule.Count++)] = card;
  for (auto& column : rule.Places)
    column.fill(true);
  return rule;
}

TDealRule TDealRule::Beginner()
{
  // Every card of one fill: colour, shape and number make the 27 cards,
  // any ten of which hold a SET, so that twelve always do.
  constexpr int Solid = 1;
  TDealRule rule;
  for (int card = 1; card <= CardCount; ++card)
    if (AttrDigit(card, adFill) == Solid)
      rule.Cards[static_cast<std::size_t>(rule.Count++)] = card;
  for (auto& column : rule.Places)
    for (int row = 0; row < GridSize; ++row)
      column[static_cast<std::size_t>(row)] = row < GridSize - 1;
  return rule;
}
