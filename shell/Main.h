#pragma once

#include "game/Random.h"
#include "shell/KeyMap.h"
#include "shell/WindowDialogs.h"
#include "shell/ShellState.h"
#include "toolkit/IniCtrl.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QTimer;
class TAudioBackend;
class TBitmapList;
class TBoardReader;
class TBoardWidget;
class TButtonBar;
class TDlgResources;
class TDealCodeDlg;
class TErrorReporter;
class TFormKeeper;
class TMainKeys;
class THelpSystem;
class THighscoreDlg;
class TInfoDlg;
class TImageButton;
class TMusicBox;
class TOptionDlg;
class TPlaySession;
class TQtCanvas;
class TReviewDlg;
class TRulePictures;
class TSettings;
class TShapeHint;
class TStatsDlg;
class TStatsStore;
class TTextScrambler;
class TTongueDlg;
class TWayStrip;
class TWaysMenu;
class TYesNoDlg;

// The main window: the board, the button bar and the score's label laid
// out, the keys, the settings, the music, the rules and the texts. The game
// being played is its play session's, which it hands every click, key and
// tick, and whose questions its dialogs ask. The dialogs are created after
// it and attached with SetDialogs, the one place where the window listens
// to them.
class Tmainform final : public QWidget {
  Q_OBJECT

public:
  // The game's random source is seeded from the clock unless a seed is given.
  Tmainform(const TDlgResources& resources, TAudioBackend& audio, std::uint64_t seed = TPcgRandom::ClockSeed());
  ~Tmainform() override;

  void SetDialogs(const TWindowDialogs& dialogs);

  void ApplyTexts();
  // The player's language: kept in the state and spoken at once by every
  // window.
  void SetLanguage(TLanguage language);


protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

private:
  // The dialogs are handed the state, the store and the scrambler where
  // they are made; the shell's tests reach the session, the buttons and
  // the options as a player would have set them.
  friend class TForms;
  friend class TShellTest;

  TShellState State;
  TIniCtrl ini;
  std::unique_ptr<TSettings> Settings;
  // The figures of the games played.
  std::unique_ptr<TStatsStore> Stats;
  // The program's one scrambler of the stored high-score rows.
  std::unique_ptr<TTextScrambler> Scrambler;

  void FormCreate();
  void InstallHelp();
  void FormShow();
  // The balloon of the first start: the rules and the practice game.
  void PointTheWay();
  bool CloseQuery();
  void Leave();
  void FormDestroy();
  void Destroy();
  void Resize(int width, int height);
  void Timer1Timer();
  void StartMusic();
  void HighScoreBtnClick();
  void OptionBtnClick();
  void InfoBtnClick();
  void RulesBtnClick();
  void StatsShow();
  // Asks for a deal's code and deals it.
  void PlayDealByCode();
  // The button that a TButtonKey stands for.
  TImageButton* ButtonOf(TButtonKey key) const;
  // The board's picture and its reader follow the session.
  void WireSession();
  // The score's label, the strip's line and the screen reader's, as the
  // way on the table words them.
  void WordScoreStrip();
  // The way's line and the ways' button, left of the cards.
  void PlaceBoardSide();

  // The ways to play's list, behind their button.
  TWaysMenu* Ways;
  std::unique_ptr<TMusicBox> Music;
  const TDlgResources& DlgResources;
  std::unique_ptr<THelpSystem> HelpSystem;
  TWindowDialogs Dialogs;
  std::unique_ptr<TBitmapList> Bmps;
  TBoardWidget* box;
  std::unique_ptr<TQtCanvas> Canvas;
  std::unique_ptr<TRulePictures> Pictures;
  std::unique_ptr<TButtonBar> Bar;
  std::unique_ptr<TPlaySession> Session;
  // The score's label and the way's line beside the board.
  std::unique_ptr<TWayStrip> Strip;
  QTimer* Timer;
  TShapeHint* ShapeHint1;
  std::unique_ptr<TFormKeeper> FormKeeper1;
  std::unique_ptr<TBoardReader> Reader;
  std::unique_ptr<TMainKeys> Keys;
  std::unique_ptr<TErrorReporter> Errors;
  bool MusicStarted = false;
  bool Destroyed = false;
};
