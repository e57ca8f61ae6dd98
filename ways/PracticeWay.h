#pragma once

#include "ways/PlayWay.h"

// The game dealt as a normal one and never scored: the header shows the
// seconds played, hints and Mixes cost nothing, the strip says how many SETs
// lie on the table, every wrong pick is explained, it ends with a message of
// its own, and nothing of it is kept.
class TPracticeWay final : public TPlayWay {
  Q_DECLARE_TR_FUNCTIONS(TPracticeWay)

public:
  using TPlayWay::TPlayWay;
  bool Deal(std::optional<std::uint64_t> from) override;
  void Tick() override;
  TWayShows Shows() const override;
  std::optional<int> Figure() const override { return Seconds; }
  bool ExplainsWrongPicks(bool) const override { return true; }
  int ShowCode(int code) override;
  int ShowText(int code, TGameMessage message) override;
  void EnterHighScore(int) override { }
  void Keep(const TGameReview&) override { }

  // The end's message: all cards taken, or cards left with no SET.
  static QString OverText(bool allTaken, int cardsLeft, const QString& clock);

private:
  int Over(bool allTaken);
  int Seconds = 0; // played, not the Mixes' penalties
};
