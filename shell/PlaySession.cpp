#include "shell/PlaySession.h"

#include "board/Board.h"
#include "game/CardCode.h"
#include "game/DealCode.h"
#include "game/Game.h"
#include "scores/StatsStore.h"
#include "shell/CardNames.h"
#include "shell/ReviewPanel.h"
#include "shell/ShellState.h"
#include "sound/Audio.h"
#include "ways/PlayQuestions.h"
#include "ways/PlayWay.h"
#include "ways/ReplayWay.h"

#include <algorithm>

template <typename TStep>
void TPlaySession::Play(TStep step)
{
  ++Playing;
  step();
  --Playing;
  Recorded();
}

TPlaySession::TPlaySession(TCanvas& canvas, const TShellState& state, TAudioBackend& audio, TStatsStore& stats,
  TPlayQuestions& questions, std::uint64_t seed)
  : State(state)
  , Audio(audio)
  , Stats(stats)
  , Questions(questions)
  , Random(seed)
  , Game(std::make_unique<TGame>(*this, Source))
  , Board(std::make_unique<TBoard>(canvas, *Game, state))
  , OnTable(WayEntry(TWayId::Normal).Make(Place()))
{
}

TPlaySession::~TPlaySession() = default;

TWayPlace TPlaySession::Place()
{
  return { *Game, *this, Questions, Stats, Source, [this](int card) { return CardName(card, State.EasyColours()); },
    [](int seconds) { return TReviewPanel::Clock(seconds); }, [this] { return Today(); } };
}

const TGameRecord& TPlaySession::Record() const
{
  return Game->Record();
}

QRect TPlaySession::CellRect(TSlot slot) const
{
  const TCellRect cell = ::CellRect(Board->Layout(), slot);
  return QRect(cell.Left, cell.Top, cell.Size, cell.Size);
}

std::optional<QString> TPlaySession::DealCode() const
{
  const std::optional<std::uint64_t> dealt = OnTable->DealtAt();
  if (!dealt)
    return std::nullopt;
  return QString::fromStdString(DealCodeText(*dealt, WayEntry(OnTableId).Prefix));
}

void TPlaySession::NewGame()
{
  LastDealt = { TWayId::Normal, Random.Position() };
  OnTable->DealtFirst(LastDealt.Position);
  Game->NewGame();
  Recorder.Observe(Game->Record(), State.DetectorOn, Game->DealRule().Count);
}

void TPlaySession::Resize(int width, int height)
{
  Board->Resize(width, height);
  if (KeyFrameSlot)
    ShowKeyFrame(*KeyFrameSlot);
}

void TPlaySession::BoardMouseDown(int x, int y)
{
  Press(Board->PointToSlot(x, y));
}

void TPlaySession::Press(std::optional<TSlot> slot)
{
  Play([&] { OnTable->Press(slot); });
}

void TPlaySession::BoardMouseMove(int x, int y)
{
  HideKeyFrame();
  OnTable->Hover(Board->PointToSlot(x, y));
}

void TPlaySession::PressSlot(TSlot slot)
{
  Press(slot);
}

void TPlaySession::CardKey(TSlot slot)
{
  ShowKeyFrame(slot);
  Press(slot);
}

void TPlaySession::MoveKeyFrame(int columns, int rows)
{
  // Shown first where it was, or on the top-left card; then moved, stopping
  // at the edges. With two cards picked it drives the SET detector as the
  // pointer does.
  TSlot slot = KeyFrameSlot.value_or(TSlot {});
  if (KeyFrameSlot) {
    slot.Col = std::clamp(slot.Col + columns, 0, GridSize - 1);
    slot.Row = std::clamp(slot.Row + rows, 0, GridSize - 1);
  }
  ShowKeyFrame(slot);
  OnTable->Hover(slot);
}

void TPlaySession::PickKeyFrame()
{
  if (!KeyFrameSlot)
    MoveKeyFrame(0, 0);
  else
    Press(*KeyFrameSlot);
}

void TPlaySession::ShowKeyFrame(TSlot slot)
{
  KeyFrameSlot = slot;
  // Hidden with the cards during a pause.
  emit KeyFrameDrawn(Game->Record().GameState == gsPaused ? QRect() : CellRect(slot));
  emit KeyFrameMoved(slot);
}

void TPlaySession::HideKeyFrame()
{
  KeyFrameSlot.reset();
  emit KeyFrameDrawn(QRect());
  emit KeyFrameHidden();
}

void TPlaySession::MixBtnClick()
{
  Play([this] { OnTable->Mix(); });
}

void TPlaySession::StartBtnClick()
{
  Choose(Rocket);
}

void TPlaySession::Choose(TWayId id)
{
  const TWayEntry& entry = WayEntry(id);
  if (!entry.Make)
    return;
  if (id == OnTableId && OnTable->StaysWhenChosenAgain())
    return;
  PutOnTable(entry.Make(Place()), id, std::nullopt);
}

void TPlaySession::PlayDealAgain()
{
  PlayDeal(LastDealt.Way, LastDealt.Position);
}

void TPlaySession::PlayDeal(TWayId id, std::uint64_t deal)
{
  const TWayEntry& entry = WayEntry(id);
  if (!entry.Make)
    return;
  PutOnTable(std::make_unique<TReplayWay>(Place(), entry.Make(Place()), deal), id, deal);
}

void TPlaySession::PutOnTable(std::unique_ptr<TPlayWay> next, TWayId id, std::optional<std::uint64_t> from)
{
  // A way left without a question keeps its progress, and the next game is
  // dealt without one and accounted afresh.
  if (!OnTable->AsksBeforeLeaving()) {
    OnTable->Leave();
    Game->Record().GameState = gsOver;
    Recorder = TGameRecorder();
  }
  const bool replay = from.has_value();
  Play([&] {
    if (!next->Deal(from))
      return;
    // A way with an account of its own (the puzzle) counts the game it
    // took the table from as left now.
    if (!next->Accounted() && OnTable->Accounted())
      if (const std::optional<TGameReview> left = Recorder.Abandon())
        OnTable->Keep(*left);
    Before = std::exchange(OnTable, std::move(next));
    BeforeId = std::exchange(OnTableId, id);
    if (!replay && WayEntry(id).Repeated)
      Rocket = id;
    // A way whose codes have no letter of their own (the practice game) is
    // dealt again as the normal game.
    if (const std::optional<std::uint64_t> dealt = OnTable->DealtAt())
      LastDealt = { WayOfPrefix(WayEntry(id).Prefix).value_or(TWayId::Normal), *dealt };
    if (WrongPick.Remembered()) {
      WrongPick.Forget();
      emit WrongPickSaid(QString());
    }
    emit WayChanged();
    DrawScore();
  });
}

void TPlaySession::Act(int key)
{
  OnTable->Act(key);
}

void TPlaySession::PauseBtnClick()
{
  Play([this] { OnTable->Pause(); });
}

void TPlaySession::TipBtnMouseDown()
{
  Play([this] { OnTable->TipDown(); });
}

void TPlaySession::TipBtnMouseUp()
{
  OnTable->TipUp();
}

void TPlaySession::Timer1Timer()
{
  Play([this] { OnTable->Tick(); });
}

void TPlaySession::Abandon()
{
  if (!OnTable->Accounted()) {
    OnTable->Quit();
    return;
  }
  if (const std::optional<TGameReview> left = Recorder.Abandon())
    OnTable->Keep(*left);
}

void TPlaySession::Recorded()
{
  // A way with an account of its own is no concern of the recorder's.
  if (!OnTable->Accounted()) {
    Before.reset();
    return;
  }
  Recorder.Observe(Game->Record(), State.DetectorOn, Game->DealRule().Count);
  // A tick inside the end's messages waits for the step that ended it.
  if (Playing > 0)
    return;
  const std::optional<TGameReview> ended = Recorder.TakeEnded();
  // What ended is the game before the latest deal (left for it) or the game
  // on the table (played to its end).
  const std::unique_ptr<TPlayWay> before = std::move(Before);
  TPlayWay& kind = before ? *before : *OnTable;
  if (!ended)
    return;
  TGameReview game = *ended;
  game.Deal = kind.DealtAt();
  game.WayLetter = WayEntry(before ? BeforeId : OnTableId).Prefix;
  kind.Keep(game);
}

void TPlaySession::RedrawSlot(int col, int row)
{
  Board->RedrawSlot(col, row);
  emit SlotChanged(TSlot { col, row });
  KeepWrongPick();
}

void TPlaySession::KeepWrongPick()
{
  if (!WrongPick.Remembered())
    return;
  const TGameRecord& record = Game->Record();
  if (WrongPick.Holds(record) && OnTable->ExplainsWrongPicks(State.DetectorOn)) {
    if (record.GameState == gsRunning)
      Board->ShowVerdict(WrongPick.Match());
    return;
  }
  WrongPick.Forget();
  emit WrongPickSaid(QString());
  if (record.GameState == gsRunning)
    Board->ClearDetector();
}

void TPlaySession::RepaintBoard()
{
  Board->Paint();
  emit ScoreLabelMoved(Board->ScoreLabelLeft());
  if (KeyFrameSlot)
    ShowKeyFrame(*KeyFrameSlot);
  KeepWrongPick();
  emit BoardChanged();
}

void TPlaySession::DrawScore()
{
  Board->ShowFigure(OnTable->Figure());
  Board->DrawScore();
  emit ScoreLabelMoved(Board->ScoreLabelLeft());
  emit ScoreChanged();
}

void TPlaySession::ShowDetector()
{
  Board->ShowDetector();
}

void TPlaySession::ClearDetector()
{
  Board->ClearDetector();
  KeepWrongPick();
}

void TPlaySession::PlayEffect(int effect)
{
  // A refused pick: where the way explains it, the strip tells why.
  if (effect == efNotASet && OnTable->ExplainsWrongPicks(State.DetectorOn)) {
    WrongPick.Noticed(Game->Record());
    emit WrongPickSaid(TWrongPick::Said(WrongPick.Match()));
    KeepWrongPick();
  }
  if (!State.SoundOn || effect < 1 || effect > EffectCount || !Audio.EffectsAvailable())
    return;
  Audio.PlayEffect(effect - 1);
}

int TPlaySession::ShowCode(int code)
{
  return OnTable->ShowCode(code);
}

int TPlaySession::ShowText(int code, TGameMessage message)
{
  return OnTable->ShowText(code, message);
}

void TPlaySession::EnterHighScore(int score)
{
  OnTable->EnterHighScore(score);
}

bool TPlaySession::DetectorOn() const
{
  return State.DetectorOn;
}
