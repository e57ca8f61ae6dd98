/*
 * Deals the normal game from the full rule through DealGame.
 */
#include "ways/NormalWay.h"

bool TNormalWay::Deal(std::optional<std::uint64_t> from)
{
  return DealGame(TDealRule::Full(), from);
}
