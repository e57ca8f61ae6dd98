#pragma once

#include "game/GameHost.h"
#include "game/GameRecord.h"
#include "game/Random.h"
#include "scores/GameRecorder.h"
#include "shell/WrongPick.h"
#include "ways/WayList.h"

#include <QDate>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TAudioBackend;
class TBoard;
class TCanvas;
class TGame;
class TPlayQuestions;
class TPlayWay;
struct TShellState;
class TStatsStore;
struct TWayPlace;

// One game's life, from the deal to the end: the random source, the table's
// game, the board it is painted on, the account of it, the reason of a
// refused pick, the keyboard's frame over the cards, and the way to play on
// the table, which rules the game's steps, its words and what it keeps. The
// session carries out what the game asks of its host: it paints through the
// board, sounds through the audio layer, passes the game's questions to the
// way, and tells the window and the screen reader what changed by its
// signals. The window hands it every step of the player's.
class TPlaySession final : public QObject, public TGameHost {
  Q_OBJECT

public:
  TPlaySession(TCanvas& canvas, const TShellState& state, TAudioBackend& audio, TStatsStore& stats, TPlayQuestions& questions,
    std::uint64_t seed);
  ~TPlaySession() override;

  TGame& GameOf() { return *Game; }
  const TGameRecord& Record() const;
  TBoard& BoardOf() { return *Board; }
  // The way on the table: what the window shows of it comes from there.
  const TPlayWay& Way() const { return *OnTable; }
  // Where the random source stood when the game on the table was dealt
  // (or, for a game dealt otherwise, the last one): with the same steps it
  // deals the same game again.
  std::uint64_t Deal() const { return LastDealt.Position; }
  // The code of the game on the table, its way's letter before it; none
  // for a game without one.
  std::optional<QString> DealCode() const;
  // The game being played, as accounted so far.
  const TGameReview& Account() const { return Recorder.Current(); }

  // A card's cell on the board, in the board's coordinates.
  QRect CellRect(TSlot slot) const;

  // The first game, dealt once the board has its size and the options
  // are read.
  void NewGame();
  void Resize(int width, int height);

  // The player's steps.
  void BoardMouseDown(int x, int y);
  void BoardMouseMove(int x, int y);
  void PressSlot(TSlot slot); // a screen reader's press on a card
  void CardKey(TSlot slot);
  void MoveKeyFrame(int columns, int rows);
  void PickKeyFrame();
  void MixBtnClick();
  // Deals the way last chosen that the rocket deals again (the normal game
  // unless another was chosen), after the question when a game runs.
  void StartBtnClick();
  void PauseBtnClick();
  void TipBtnMouseDown();
  void TipBtnMouseUp();
  void Timer1Timer();
  // A way from the list, dealt after the same question as Start.
  void Choose(TWayId way);
  // The deal on the table or the last one, dealt anew from where it began
  // in its way; or a deal given by its code. After the same question as
  // Start; the game enters no list and no lifetime figure, and the one
  // generator deals on as if it had not been.
  void PlayDealAgain();
  void PlayDeal(TWayId way, std::uint64_t deal);
  // A command that the way on the table offers (by its key).
  void Act(int key);
  // The calendar day; tests set their own.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };
  // The program ends: a game begun and not ended counts as abandoned, and
  // the way keeps what it keeps.
  void Abandon();

  // The outward calls of the game.
  void RedrawSlot(int col, int row) override;
  void RepaintBoard() override;
  void DrawScore() override;
  void ShowDetector() override;
  void ClearDetector() override;
  void PlayEffect(int effect) override;
  int ShowCode(int code) override;
  int ShowText(int code, TGameMessage message) override;
  void EnterHighScore(int score) override;
  bool DetectorOn() const override;

signals:
  void SlotChanged(TSlot slot);
  void ScoreChanged();
  // The whole board was drawn anew (a pause hides the cards, a new game).
  void BoardChanged();
  // Another way took the table.
  void WayChanged();
  // Where the score's label belongs, after the score was drawn.
  void ScoreLabelMoved(int left);
  // Why the three picked cards are no SET; empty once they are not.
  void WrongPickSaid(const QString& text);
  // The keyboard's frame: drawn around a card's cell (an empty cell while
  // it is gone or a pause hides the cards); on a slot, or on none.
  void KeyFrameDrawn(const QRect& cell);
  void KeyFrameMoved(TSlot slot);
  void KeyFrameHidden();

private:
  // Hands a step to the way, then lets the recorder look at what it did.
  template <typename TStep> void Play(TStep step);
  // The recorder looks at the game; a game that has ended since is kept by
  // its way, once the step that ended it (with its messages and the
  // high-score entry) is over.
  void Recorded();
  void ShowKeyFrame(TSlot slot);
  void HideKeyFrame();
  // The reason of a refused pick stays in the strip while its three cards
  // stay picked, and goes with them.
  void KeepWrongPick();
  void Press(std::optional<TSlot> slot);
  TWayPlace Place();
  // Deals the next way on the table (after the question, when the game on
  // the table asks it): the way chosen from the list, or one that plays a
  // deal again.
  void PutOnTable(std::unique_ptr<TPlayWay> next, TWayId id, std::optional<std::uint64_t> from);

  const TShellState& State;
  TAudioBackend& Audio;
  TStatsStore& Stats;
  TPlayQuestions& Questions;
  TPcgRandom Random;
  TDealSource Source { Random };
  std::unique_ptr<TGame> Game;
  std::unique_ptr<TBoard> Board;
  TGameRecorder Recorder;
  TWrongPick WrongPick;
  std::optional<TSlot> KeyFrameSlot;
  int Playing = 0; // steps of the game under way
  std::unique_ptr<TPlayWay> OnTable;
  TWayId OnTableId = TWayId::Normal;
  // The way before the latest deal, while the recorder may still report its
  // game; set by a deal, cleared once looked at.
  std::unique_ptr<TPlayWay> Before;
  TWayId BeforeId = TWayId::Normal;
  // What the rocket deals.
  TWayId Rocket = TWayId::Normal;
  // The last game dealt with a code: its way and where the source stood.
  struct TDealt {
    TWayId Way = TWayId::Normal;
    std::uint64_t Position = 0;
  };
  TDealt LastDealt;
};
