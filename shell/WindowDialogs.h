#pragma once

#include "ways/PlayQuestions.h"

class TDealCodeDlg;
class THighscoreDlg;
class TInfoDlg;
class TOptionDlg;
class TReviewDlg;
class TStatsDlg;
class TTongueDlg;
class TYesNoDlg;

// The main window's dialogs, created after it and attached to it; they ask
// the game's questions for the play session. A dialog not attached answers
// No and shows nothing.
struct TWindowDialogs final : public TPlayQuestions {
  TOptionDlg* OptionDlg = nullptr;
  TYesNoDlg* YesNoDlg = nullptr;
  TTongueDlg* TongueDlg = nullptr;
  THighscoreDlg* HighscoreDlg = nullptr;
  TInfoDlg* InfoDlg = nullptr;
  TReviewDlg* ReviewDlg = nullptr;
  TStatsDlg* StatsDlg = nullptr;
  TDealCodeDlg* DealCodeDlg = nullptr;

  int ShowCode(int code) override;
  int ShowText(int code, const QString& text) override;
  void EnterHighScore(int score, const TScoreList& list) override;
  void ShowReview(const TGameReview& game) override;
};
