#pragma once

#include "ways/PlayWay.h"

// The beginner's deck: the 27 solid cards (one attribute fewer to
// compare), twelve of them on the top three rows of the table. Any ten of
// these cards hold a SET, so no Mix is ever needed and the Mix button does
// nothing. Scored as the normal game, with its own fifteen best and
// figures in a section of its own.
class TBeginnerWay final : public TPlayWay {
  Q_DECLARE_TR_FUNCTIONS(TBeginnerWay)

public:
  using TPlayWay::TPlayWay;
  bool Deal(std::optional<std::uint64_t> from) override;
  void Mix() override { }
  QString MixHint() const override;
  TWayShows Shows() const override;
  TScoreList BestList() const override;
  void Keep(const TGameReview& game) override;

  // Where its list and figures are kept.
  static QString Section();
  // The 27 solid cards on the top three rows.
  static TDealRule Rule();
};
