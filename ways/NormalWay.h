#pragma once

#include "ways/PlayWay.h"

// The game as Trivolo has always dealt it: the 81 cards, sixteen on the
// table, the score, the fifteen best and the lifetime figures.
class TNormalWay final : public TPlayWay {
public:
  using TPlayWay::TPlayWay;
  bool Deal(std::optional<std::uint64_t> from) override;
};
