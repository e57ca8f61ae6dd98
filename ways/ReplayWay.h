#pragma once

#include "ways/PlayWay.h"

#include <memory>

// A deal played again, or one given by its code: the way it was dealt in,
// dealt from where that deal began. It enters no list of the best, its
// games come to the way marked as played again, and the one generator does
// not move meanwhile.
class TReplayWay final : public TPlayWay {
public:
  TReplayWay(const TWayPlace& place, std::unique_ptr<TPlayWay> way, std::uint64_t deal);

  bool Deal(std::optional<std::uint64_t> from) override;
  bool AsksBeforeLeaving() const override { return Way->AsksBeforeLeaving(); }
  void Leave() override { Way->Leave(); }
  void Press(std::optional<TSlot> slot) override { Way->Press(slot); }
  void Hover(std::optional<TSlot> slot) override { Way->Hover(slot); }
  void Mix() override { Way->Mix(); }
  void TipDown() override { Way->TipDown(); }
  void TipUp() override { Way->TipUp(); }
  void Pause() override { Way->Pause(); }
  void Tick() override { Way->Tick(); }
  TWayShows Shows() const override { return Way->Shows(); }
  std::optional<int> Figure() const override { return Way->Figure(); }
  bool ExplainsWrongPicks(bool detectorOn) const override { return Way->ExplainsWrongPicks(detectorOn); }
  QString MixHint() const override { return Way->MixHint(); }
  int ShowCode(int code) override { return Way->ShowCode(code); }
  int ShowText(int code, TGameMessage message) override { return Way->ShowText(code, message); }
  void EnterHighScore(int) override { }
  TScoreList BestList() const override { return Way->BestList(); }
  bool Accounted() const override { return Way->Accounted(); }
  void Keep(const TGameReview& game) override;
  void Quit() override { Way->Quit(); }

private:
  std::unique_ptr<TPlayWay> Way;
  std::uint64_t Position;
};
