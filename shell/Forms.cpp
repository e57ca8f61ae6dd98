/*
 * Owns the main window and every dialog as members. Each dialog is built over the main window with
 * the state it shares. The window then gets pointers to all of them at once.
 */
#include "shell/Forms.h"

#include "game/GameHost.h"
#include "scores/StatsStore.h"
#include "scores/TextScrambler.h"
#include "sound/Music.h"
#include "toolkit/BitmapList.h"

TForms::TForms(const TDlgResources& resources, TAudioBackend& audio, std::uint64_t seed)
  : mainform(resources, audio, seed)
  , OptionDlg(&mainform, resources, mainform.State, *mainform.Music)
  , YesNoDlg(&mainform, resources, mainform.State)
  , TongueDlg(&mainform, resources)
  , HighscoreDlg(&mainform, resources, mainform.ini, *mainform.Scrambler)
  , InfoDlg(&mainform, resources, mainform.State)
  , ReviewDlg(&mainform, resources, *mainform.Bmps, mainform.State, *mainform.Stats)
  , StatsDlg(&mainform, resources, *mainform.Bmps, mainform.State, *mainform.Stats)
  , DealCodeDlg(&mainform, resources)
{
  // The statistics dialog asks its questions through the shared yes/no dialog; only a Yes answer
  // confirms.
  StatsDlg.Confirm = [this](const QString& question) { return YesNoDlg.ShowText(mcOwnQuestion, question) == mrYes; };
  TWindowDialogs dialogs;
  dialogs.OptionDlg = &OptionDlg;
  dialogs.YesNoDlg = &YesNoDlg;
  dialogs.TongueDlg = &TongueDlg;
  dialogs.HighscoreDlg = &HighscoreDlg;
  dialogs.InfoDlg = &InfoDlg;
  dialogs.ReviewDlg = &ReviewDlg;
  dialogs.StatsDlg = &StatsDlg;
  dialogs.DealCodeDlg = &DealCodeDlg;
  mainform.SetDialogs(dialogs);
}
