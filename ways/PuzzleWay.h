#pragma once

#include "game/Puzzle.h"
#include "ways/PlayWay.h"

#include <QTimer>

#include <optional>

// The puzzle of the day: sixteen cards with eight SETs, the same for every
// player on a date. Found SETs stay on the table and are counted in the
// strip, a SET found before is told, the hint shows one not found yet, and
// F7 shows the ones found in turn. Its progress is kept for its day when a
// SET is found and when it leaves the table; it is left without a question.
class TPuzzleWay final : public TPlayWay {
public:
  explicit TPuzzleWay(const TWayPlace& place);

  bool Deal(std::optional<std::uint64_t> from) override;
  bool StaysWhenChosenAgain() const override;
  bool AsksBeforeLeaving() const override { return false; }
  void Leave() override;

  void Press(std::optional<TSlot> slot) override;
  void Mix() override { }
  void TipDown() override;
  void TipUp() override;
  void Tick() override;

  TWayShows Shows() const override;
  std::optional<int> Figure() const override { return Puzzle->Seconds(); }
  bool ExplainsWrongPicks(bool) const override { return true; }
  std::vector<TWayAction> Actions() const override;
  void Act(int key) override;

  bool Accounted() const override { return false; }
  void Quit() override { KeepDay(); }

  const TPuzzle& Rules() const { return *Puzzle; }
  // The message when the eighth SET is found.
  static QString SolvedText(const QString& time, int hints, int run);

private:
  void KeepDay();
  void ShowFound();
  void HideFound();

  std::optional<TPuzzle> Puzzle;
  QDate Day;
  TPuzzleStep Step = psNone;
  std::optional<std::size_t> FoundShown;
  QTimer FoundTimer;
};
