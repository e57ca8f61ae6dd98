/*
 * Answers the play session's questions by passing them to whichever dialogs are attached. Each
 * method checks its pointer first, so with no dialog attached ShowCode and ShowText return mrNo
 * and the other two do nothing.
 */
#include "shell/WindowDialogs.h"

#include "game/GameHost.h"
#include "scores/highscor.h"
#include "shell/ReviewDlg.h"
#include "shell/YesNo.h"

int TWindowDialogs::ShowCode(int code)
{
  return YesNoDlg ? YesNoDlg->ShowCode(code) : mrNo;
}

int TWindowDialogs::ShowText(int code, const QString& text)
{
  return YesNoDlg ? YesNoDlg->ShowText(code, text) : mrNo;
}

void TWindowDialogs::EnterHighScore(int score, const TScoreList& list)
{
  if (HighscoreDlg)
    HighscoreDlg->ShowList(list, score, false);
}

void TWindowDialogs::ShowReview(const TGameReview& game)
{
  if (ReviewDlg)
    ReviewDlg->ShowModal(game);
}
