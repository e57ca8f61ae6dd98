#pragma once

#include "game/SetFinder.h"

#include <QDate>
#include <QStringList>

#include <optional>

#include <vector>

class TIniCtrl;
class TIniText;

// What was found of one day's puzzle.
struct TDailyProgress {
  std::vector<TCardSet> Found;
  int Seconds = 0;
  int Hints = 0;
};

// The days' puzzles solved: how many, the best time (0 for none yet), the
// days in a row up to today or yesterday, and the most ever in a row.
struct TDailyFigures {
  int Solved = 0;
  int BestSeconds = 0;
  int Run = 0;
  int LongestRun = 0;
};

// The puzzle of the day in the settings, in a section of its own that is
// written once a puzzle is played. Every change is made to the values as
// stored at that moment, under the settings lock, so that two copies of the
// program playing the same day lose nothing of each other's.
class TDailyStore {
public:
  explicit TDailyStore(TIniCtrl& ini);

  // What was found of the day's puzzle, whose SETs are given. Another day's
  // section, or one that does not read whole, is a fresh day.
  TDailyProgress Progress(const QDate& day, const std::vector<TCardSet>& sets) const;
  // Keeps the day's progress together with what another copy stored for the
  // same day: the SETs of both, the longer time, the more hints. The first
  // time the day's puzzle is whole it counts in the figures.
  void Keep(const QDate& day, const std::vector<TCardSet>& sets, const TDailyProgress& progress);
  TDailyFigures Figures(const QDate& today) const;
  // Removes the figures (the day's progress stays), inside an edit.
  static void ResetFigures(TIniText& text);
  static QStringList FigureKeys();

private:
  std::optional<QString> Stored(const QString& key) const;

  TIniCtrl& Ini;
};
