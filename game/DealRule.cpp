/*
 * Builds the full rule: cards 1..CardCount in order, and every table place held.
 */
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
