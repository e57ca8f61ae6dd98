#pragma once

#include "game/DealRule.h"
#include "game/GameHost.h"
#include "game/GameRecord.h"
#include "scores/ScoreList.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TDealSource;
class TGame;
class TPlayQuestions;
class TStatsStore;
struct TGameReview;

// What a way plays on and with, as the play session lends it: the table's
// game, the session as the game's host (it paints, sounds and words the
// game's own messages), the window's questions, the stores, the one random
// source and the words that the shell owns.
struct TWayPlace {
  TGame& Game;
  TGameHost& Host;
  TPlayQuestions& Questions;
  TStatsStore& Stats;
  TDealSource& Source;
  std::function<QString(int card)> CardName;
  std::function<QString(int seconds)> Clock;
  std::function<QDate()> Today;
};

// What the window shows of a way in words: the header's label, the line in
// the strip left of the cards (empty: none), and what screen readers hear
// in the score's place (empty: the score).
struct TWayShows {
  QString Label;
  QString Strip;
  QString Spoken;
};

// A command that the way on the table offers beside the player's steps,
// with its key (a Qt key); the ways' list shows it.
struct TWayAction {
  QString Text;
  int Key = 0;
  bool Enabled = true;
};

// One way to play: what it deals, what a pick comes to, what the window
// shows of it, how it ends and what it keeps. The play session holds the
// way on the table and hands it every step; a way plays the table's game
// (TGame) or rules of its own on the game's record, which the board shows.
// The defaults are the normal game's.
class TPlayWay {
  Q_DECLARE_TR_FUNCTIONS(TPlayWay)

public:
  explicit TPlayWay(const TWayPlace& place);
  virtual ~TPlayWay();
  TPlayWay(const TPlayWay&) = delete;
  TPlayWay& operator=(const TPlayWay&) = delete;

  // Deals this way's game on the table, from where the one generator
  // stands or, for a deal played again, from where that deal began; a game
  // under way is given up only after the question. Whether it dealt (No
  // keeps the game on the table).
  virtual bool Deal(std::optional<std::uint64_t> from) = 0;
  // Whether a game of this way under way is given up only after the
  // question; one that is not (the puzzle) keeps its progress and leaves.
  virtual bool AsksBeforeLeaving() const { return true; }
  virtual void Leave() { }
  // Whether choosing the way again while it is on the table leaves it as it
  // is (the day's puzzle stays on its day).
  virtual bool StaysWhenChosenAgain() const { return false; }

  // The player's steps.
  virtual void Press(std::optional<TSlot> slot);
  virtual void Hover(std::optional<TSlot> slot);
  virtual void Mix();
  virtual void TipDown();
  virtual void TipUp();
  virtual void Pause();
  virtual void Tick();

  virtual TWayShows Shows() const;
  // The figure in the score's place; none for the score.
  virtual std::optional<int> Figure() const { return std::nullopt; }
  // Whether a pick of three that is no SET is explained in the strip.
  virtual bool ExplainsWrongPicks(bool detectorOn) const { return detectorOn; }
  // The Mix button's hint while the way is on the table; empty: its own.
  virtual QString MixHint() const { return QString(); }
  virtual std::vector<TWayAction> Actions() const { return {}; }
  virtual void Act(int /*key*/) { }

  // The game's questions and its end, as the session passes them on.
  virtual int ShowCode(int code);
  virtual int ShowText(int code, TGameMessage message);
  virtual void EnterHighScore(int score);
  // The list that the trophy shows and a result enters.
  virtual TScoreList BestList() const { return TScoreList(); }

  // Whether the session's recorder accounts the way's games.
  virtual bool Accounted() const { return true; }
  // A game of the way that ended, played to its end or left (a deal played
  // again comes marked so).
  virtual void Keep(const TGameReview& game);
  // The program ends with the way on the table.
  virtual void Quit() { }

  // Where the one generator stood when the game on the table was dealt;
  // none for a game dealt otherwise.
  std::optional<std::uint64_t> DealtAt() const { return Dealt; }
  // The program's first game is dealt without a question, from there.
  void DealtFirst(std::uint64_t position) { Dealt = position; }

  // The game's own message, worded.
  static QString MessageText(TGameMessage message);

protected:
  // Deals the table's game by a rule, as Start does (after its question):
  // whether it dealt.
  bool DealGame(const TDealRule& rule, std::optional<std::uint64_t> from);

  TWayPlace Place;
  std::optional<std::uint64_t> Dealt;
};
