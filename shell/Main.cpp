#include "shell/Main.h"

#include "assets/Artwork.h"
#include "assets/DlgRes.h"
#include "board/Board.h"
#include "board/BoardWidget.h"
#include "board/QtCanvas.h"
#include "scores/StatsStore.h"
#include "scores/StoredKeys.h"
#include "scores/TextScrambler.h"
#include "scores/highscor.h"
#include "shell/Application.h"
#include "shell/BoardAccessible.h"
#include "shell/BoardReader.h"
#include "shell/ButtonBar.h"
#include "shell/DataFolder.h"
#include "shell/DealCodeDlg.h"
#include "shell/ErrorReporter.h"
#include "shell/Help.h"
#include "shell/Info.h"
#include "shell/MainKeys.h"
#include "shell/KeyboardServer.h"
#include "shell/MainTexts.h"
#include "shell/Options.h"
#include "shell/PlaySession.h"
#include "shell/ReviewDlg.h"
#include "shell/RulePictures.h"
#include "shell/Settings.h"
#include "shell/StatsDlg.h"
#include "shell/Tongdlg.h"
#include "shell/Version.h"
#include "shell/WayStrip.h"
#include "shell/WaysMenu.h"
#include "shell/WindowAccessible.h"
#include "shell/YesNo.h"
#include "sound/FreedMemory.h"
#include "sound/Music.h"
#include "toolkit/BitmapList.h"
#include "toolkit/FormKeeper.h"
#include "toolkit/ImageButton.h"
#include "toolkit/OpeningEffect.h"
#include "toolkit/ShapeHint.h"
#include "ways/PlayWay.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QKeySequence>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int DesignWidth = 701;
constexpr int DesignHeight = 401;
// How long the first start's balloon stays unless a click or key ends it.
constexpr int FirstPointerMs = 15000;
} // namespace

Tmainform::Tmainform(const TDlgResources& resources, TAudioBackend& audio, std::uint64_t seed)
  : QWidget(nullptr)
  , ini(QStringLiteral("Mollberg"), QStringLiteral("Trivolo/V2"))
  , Settings(std::make_unique<TSettings>(ini, State))
  , Stats(std::make_unique<TStatsStore>(ini))
  , Scrambler(std::make_unique<TTextScrambler>())
  , Music(std::make_unique<TMusicBox>(audio, State))
  , DlgResources(resources)
  , Bmps(std::make_unique<TBitmapList>(LoadBmps()))
  , box(new TBoardWidget(this))
  , Canvas(box->MakeCanvas(*Bmps))
  , Pictures(std::make_unique<TRulePictures>(*Bmps, resources))
  , Bar(std::make_unique<TButtonBar>(this, resources, Bmps.get(), DesignWidth))
  , Session(std::make_unique<TPlaySession>(*Canvas, State, audio, *Stats, Dialogs, seed))
  , Strip(std::make_unique<TWayStrip>(this))
  , Timer(new QTimer(this))
  , ShapeHint1(new TShapeHint(this))
  , FormKeeper1(std::make_unique<TFormKeeper>(*this, ini, StoredKey::Common, StoredKey::Placement))
  , Errors(std::make_unique<TErrorReporter>(State))
{
  setObjectName(QStringLiteral("mainform"));
  InstallWindowRoles();
  TBoardAccessible::Install();
  setWindowIcon(ProgramIcon());
  setPalette(QPalette(QColor(192, 192, 192)));
  resize(DesignWidth, DesignHeight);
  box->setGeometry(rect());
  // Errors wait for the language question and speak the game's language;
  // the music's go to the game's own message box (see SetDialogs).
  ini.OnError = [this](const QString& text) { Errors->Report(text, false); };
  Music->OnError = [this](const QString& text) { Errors->Report(text, true); };
  if (auto* application = dynamic_cast<TApplication*>(QCoreApplication::instance()))
    application->OnError = [this](const QString& text) { Errors->Report(text, false); };

  // The ways to play stand apart from the bar, behind one button at the
  // foot of the strip left of the cards (see PlaceBoardSide).
  Ways = new TWaysMenu(this, ButtonOf(bkWays), *Session);
  Keys = std::make_unique<TMainKeys>([this](TButtonKey key) { return ButtonOf(key); }, *Session, *Ways, [this] { StatsShow(); });

  connect(box, &TBoardWidget::Resized, this, &Tmainform::Resize);
  connect(Timer, &QTimer::timeout, this, &Tmainform::Timer1Timer);
  connect(ButtonOf(bkMix), &TImageButton::OnClick, this, [this] {
    Music->KeepAlive(); // before the cards are mixed, as at the tick
    Session->MixBtnClick();
  });
  connect(ButtonOf(bkStart), &TImageButton::OnClick, Session.get(), &TPlaySession::StartBtnClick);
  connect(ButtonOf(bkPause), &TImageButton::OnClick, Session.get(), &TPlaySession::PauseBtnClick);
  connect(ButtonOf(bkHighScore), &TImageButton::OnClick, this, &Tmainform::HighScoreBtnClick);
  connect(ButtonOf(bkTip), &TImageButton::OnMouseDown, Session.get(), &TPlaySession::TipBtnMouseDown);
  connect(ButtonOf(bkTip), &TImageButton::OnMouseUp, Session.get(), &TPlaySession::TipBtnMouseUp);
  connect(ButtonOf(bkOptions), &TImageButton::OnClick, this, &Tmainform::OptionBtnClick);
  connect(ButtonOf(bkInfo), &TImageButton::OnClick, this, &Tmainform::InfoBtnClick);
  connect(ButtonOf(bkRules), &TImageButton::OnClick, this, &Tmainform::RulesBtnClick);
  connect(ButtonOf(bkExit), &TImageButton::OnClick, this, &QWidget::close);
  connect(ButtonOf(bkWays), &TImageButton::OnClick, Ways, &TWaysMenu::Open);
  connect(Ways, &TWaysMenu::CodeAsked, this, &Tmainform::PlayDealByCode);

  setFocusPolicy(Qt::StrongFocus);
  AskForRepeatsWithoutReleases();
  WireSession();
  FormCreate();
  Timer->start(1000);
}

Tmainform::~Tmainform()
{
  if (!Destroyed)
    Destroy();
}

// The end of the window: on this platform a closed main window is gone for
// good, so what the window does when it is destroyed happens at its close.
// Otherwise an open rules window would keep the program running.
void Tmainform::Destroy()
{
  Destroyed = true;
  FormKeeper1->SavePlacement();
  FormDestroy();
}

void Tmainform::WireSession()
{
  TPlaySession* session = Session.get();
  // The way's words first, then the reader tells what changed.
  connect(session, &TPlaySession::ScoreChanged, this, &Tmainform::WordScoreStrip);
  connect(session, &TPlaySession::WayChanged, this, &Tmainform::ApplyTexts);
  Reader = TBoardReader::Following(box, *session, State);
  connect(box, &TBoardWidget::MouseDown, session, &TPlaySession::BoardMouseDown);
  connect(box, &TBoardWidget::MouseMove, session, &TPlaySession::BoardMouseMove);
  connect(session, &TPlaySession::KeyFrameDrawn, box, &TBoardWidget::SetKeyCursor);
  connect(session, &TPlaySession::ScoreLabelMoved, this, [this](int left) { Strip->MoveLabel(left); });
}

void Tmainform::SetDialogs(const TWindowDialogs& dialogs)
{
  Dialogs = dialogs;
  Errors->GameBox = [this, box = QPointer<TYesNoDlg>(dialogs.YesNoDlg)](const QString& text) {
    if (!box || box->isVisible() || !isVisible())
      return false;
    box->ShowText(mcOwnText, text);
    return true;
  };
  if (Dialogs.OptionDlg) {
    TOptionDlg* options = Dialogs.OptionDlg;
    connect(options, &TOptionDlg::LanguageChosen, this, &Tmainform::SetLanguage);
    connect(options, &TOptionDlg::SoundChosen, this, [this](bool on) { State.SoundOn = on; });
    connect(options, &TOptionDlg::DetectorChosen, this, [this](bool on) { State.DetectorOn = on; });
    connect(options, &TOptionDlg::BackgroundChosen, this, [this](int mode) {
      State.BackMode = mode;
      Session->RepaintBoard();
      ApplyTexts();
    });
    connect(options, &TOptionDlg::PaletteChosen, this, [this](int palette) {
      State.Palette = palette;
      Session->RepaintBoard();
      HelpSystem->Refresh();
    });
  }
  if (Dialogs.InfoDlg)
    connect(Dialogs.InfoDlg, &TInfoDlg::StatsAsked, this, &Tmainform::StatsShow);
  if (Dialogs.TongueDlg)
    connect(Dialogs.TongueDlg, &TTongueDlg::Answered, this, &Tmainform::SetLanguage);
}

void Tmainform::FormCreate()
{
  State.ProgramDir = DataFolder(QCoreApplication::applicationDirPath());
  State.UserMusicDir = UserDataFolder() + QStringLiteral("/music");
  Scrambler->Init(QString(), 0); // the default alphabet and key
  State.FirstShow = true;
  setWindowTitle(QStringLiteral("Trivolo " TRIVOLO_VERSION));
  InstallHelp();
  ini.CheckFile();
  Settings->Read();
  UseLanguage(State.Language());
  Session->Resize(width(), height());
  Session->NewGame();
  ApplyTexts();
}

void Tmainform::InstallHelp()
{
  HelpSystem = THelpSystem::ForProgram(State.ProgramDir);
  HelpSystem->OnError = [this](const QString& text) { Errors->Report(text, false); };
  HelpSystem->Pictures = [this](const QString& topic, QTextDocument& document, qreal density) {
    return Pictures->Expand(topic, document, State.EasyColours(), density);
  };
}

void Tmainform::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  setFocus(); // the keys go to the window, not to a button
  if (!State.FirstShow)
    return;
  FormKeeper1->RestorePlacement();
  TOpeningEffect::Play(QCursor::pos(), frameGeometry());
  // The music is looked for at the first tick, which plays it, once the
  // window and its opening effect are on the screen: loading the soundfont
  // and opening the sound device do not hold them up.
  // Ask once the window is on the screen, not from inside its show event.
  QMetaObject::invokeMethod(this, &Tmainform::FormShow, Qt::QueuedConnection);
}

void Tmainform::FormShow()
{
  if (!State.FirstShow)
    return;
  State.FirstShow = false;
  // Another copy may have chosen a language since the window was made; an
  // answer to the question speaks through SetLanguage.
  Settings->ReadTongue();
  const TLanguage before = LanguageInUse();
  UseLanguage(State.Language());
  if (State.Tongue == -1 && Dialogs.TongueDlg) {
    Dialogs.TongueDlg->Ask(DesktopLanguage(SystemLanguages()));
    PointTheWay();
  } else if (LanguageInUse() != before)
    ApplyTexts();
  Errors->LanguageKnown();
}

void Tmainform::PointTheWay()
{
  // A new player's first look: where the rules are, and the practice game.
  ShapeHint1->Point(ButtonOf(bkRules),
    tr("New here? The rules show the SETs in pictures, and a practice game (%1) counts no points.")
      .arg(QKeySequence(WayEntry(TWayId::Practice).Key).toString(QKeySequence::NativeText)),
    FirstPointerMs);
}

void Tmainform::closeEvent(QCloseEvent* event)
{
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  // The settings, the placement and a game left unfinished are stored in
  // one step.
  ini.BeginUpdate();
  Session->Abandon();
  Leave();
  event->accept();
  Destroy();
  ini.EndUpdate();
}

bool Tmainform::CloseQuery()
{
  return Dialogs.ShowCode(mcReallyQuit) == mrYes;
}

void Tmainform::Leave()
{
  Timer->stop();
  HelpSystem->Quit();
  Settings->Write();
}

void Tmainform::FormDestroy()
{
  if (!HelpSystem)
    return;
  HelpSystem->CloseAll();
  HelpSystem.reset();
}

void Tmainform::resizeEvent(QResizeEvent*)
{
  box->setGeometry(rect());
}

void Tmainform::Resize(int width, int height)
{
  Session->Resize(width, height);
  Bar->Place(width);
  PlaceBoardSide();
  Session->RepaintBoard();
}

void Tmainform::PlaceBoardSide()
{
  // The strip left of the cards holds the detector's panel at its top (five
  // panel sizes high); the way's line goes under it and the ways' button to
  // the foot of the cards, centred in the strip.
  const TBoardLayout& lay = Session->BoardOf().Layout();
  const int strip = lay.GridLeft;
  const int gridBottom = lay.GridTop + 4 * lay.CellSize;
  TImageButton* ways = ButtonOf(bkWays);
  ways->move(std::max(0, (strip - ways->width()) / 2), gridBottom - ways->height() - lay.CellSize / 6);
  Strip->Place(lay);
}

void Tmainform::WordScoreStrip()
{
  // The header's label, the strip's line and what the reader hears: what
  // the way on the table says.
  const TWayShows shows = Session->Way().Shows();
  if (Strip->Word(shows.Label, shows.Strip))
    PlaceBoardSide();
  Reader->SetWayLine(shows.Spoken);
}

void Tmainform::Timer1Timer()
{
  // The music first: a piece that has ended starts again before the game
  // counts the second.
  StartMusic();
  Music->KeepAlive();
  Session->Timer1Timer();
}

void Tmainform::StartMusic()
{
  if (MusicStarted)
    return;
  MusicStarted = true;
  Music->Start();
  ReleaseFreedMemory();
}

void Tmainform::keyPressEvent(QKeyEvent* event)
{
  if (!Keys->Press(*event))
    QWidget::keyPressEvent(event);
}

void Tmainform::keyReleaseEvent(QKeyEvent* event)
{
  if (!Keys->Release(*event))
    QWidget::keyReleaseEvent(event);
}

bool Tmainform::event(QEvent* event)
{
  // Keys held here are let go where the keyboard went: to a dialog, or to
  // another program's window.
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
    Keys->LetGo();
  return QWidget::event(event);
}

TImageButton* Tmainform::ButtonOf(TButtonKey key) const
{
  return Bar->Of(key);
}

void Tmainform::ApplyTexts()
{
  Bar->Word();
  // The way on the table may have a word of its own for the Mix button.
  if (const QString mix = Session->Way().MixHint(); !mix.isEmpty())
    ButtonOf(bkMix)->SetHint(mix);
  Ways->Reword();
  Strip->Label->setText(QString());
  Session->DrawScore();
}

void Tmainform::SetLanguage(TLanguage language)
{
  State.SetLanguage(language);
  // The open dialogs hear of it through their LanguageChange event; the
  // window words itself here, once.
  UseLanguage(language);
  ApplyTexts();
  // The rules on show turn to the new language's.
  if (HelpSystem && HelpSystem->Viewer() && HelpSystem->Viewer()->isVisible())
    HelpSystem->ShowContext(HelpContext(language));
}

void Tmainform::HighScoreBtnClick()
{
  // The list of the way on the table.
  if (Dialogs.HighscoreDlg)
    Dialogs.HighscoreDlg->ShowList(Session->Way().BestList(), 0, true);
}

void Tmainform::OptionBtnClick()
{
  StartMusic(); // the options tell which piece plays
  if (Dialogs.OptionDlg)
    Dialogs.OptionDlg->ShowModal();
}

void Tmainform::InfoBtnClick()
{
  // During a game the information tells its deal's code.
  if (Dialogs.InfoDlg)
    Dialogs.InfoDlg->ShowModal(Session->Record().GameState == gsOver ? std::nullopt : Session->DealCode());
}

void Tmainform::PlayDealByCode()
{
  if (!Dialogs.DealCodeDlg)
    return;
  if (const std::optional<TDealCodeDlg::TChosen> chosen = Dialogs.DealCodeDlg->Ask())
    Session->PlayDeal(chosen->Way, chosen->Deal);
}

void Tmainform::StatsShow()
{
  if (Dialogs.StatsDlg)
    Dialogs.StatsDlg->ShowModal();
}

void Tmainform::RulesBtnClick()
{
  if (HelpSystem)
    HelpSystem->ShowContext(HelpContext(State.Language()));
}
