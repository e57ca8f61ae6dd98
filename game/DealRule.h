#pragma once

#include "game/CardCode.h"
#include "game/GameRecord.h"

#include <array>
#include <cstdint>

// What a game is dealt from and where: the cards that make its deck, in
// their order before the shuffle, and the places of the table that hold a
// card. The full rule is every card 1..81 and every place.
struct TDealRule {
  std::array<std::int32_t, CardCount> Cards {};
  int Count = 0;
  std::array<std::array<bool, GridSize>, GridSize> Places {};

  static TDealRule Full();

  bool Holds(int col, int row) const { return Places[col][row]; }
  friend bool operator==(const TDealRule&, const TDealRule&) = default;
};
