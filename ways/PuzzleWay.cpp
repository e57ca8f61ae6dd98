/*
 * Runs the day's puzzle on a TPuzzle built over the game's record, in place of TGame's own rules.
 * Deal loads the date's puzzle and the progress saved for it, and each found SET, Leave and Quit
 * write that progress back through KeepDay. F7 shows the found SETs in turn. A shown SET is hidden
 * again by a single-shot timer or by the next press, hint or leave. The shown index and the last
 * step feed the strip and reader text built in Shows.
 */
#include "ways/PuzzleWay.h"

#include "game/DailyPuzzle.h"
#include "game/Game.h"
#include "scores/StatsStore.h"
#include "ways/PlayQuestions.h"

#include <QStringList>

namespace {
// How long a SET found shows when asked for.
constexpr int FoundShowMs = 2500;
} // namespace

TPuzzleWay::TPuzzleWay(const TWayPlace& place)
  : TPlayWay(place)
{
  // Single-shot, so that each F7 shows a SET for one fixed time and then hides it once.
  FoundTimer.setSingleShot(true);
  FoundTimer.callOnTimeout([this] { HideFound(); });
}

bool TPuzzleWay::Deal(std::optional<std::uint64_t>)
{
  // As Start: nothing during a pause, and a game under way only after Yes.
  const TGameRecord& record = Place.Game.Record();
  if (record.GameState == gsPaused || (record.GameState == gsRunning && Place.Questions.ShowCode(mcGiveUpGame) == mrNo))
    return false;
  Day = Place.Today();
  const TDailyPuzzle puzzle = DailyPuzzle(Day.year(), Day.month(), Day.day());
  // Earlier progress of the same date resumes: the SETs found, the seconds and the hints.
  const TDailyProgress progress = Place.Stats.Daily().Progress(Day, puzzle.Sets);
  // emplace replaces any earlier puzzle, so dealing again rebuilds it from the stored progress.
  Puzzle.emplace(Place.Host, Place.Game.Record());
  Puzzle->Begin(puzzle, progress.Found, progress.Seconds, progress.Hints);
  return true;
}

bool TPuzzleWay::StaysWhenChosenAgain() const
{
  // A puzzle dealt on an earlier date is dealt anew when the way is chosen after the date has
  // changed.
  return Day == Place.Today();
}

void TPuzzleWay::Leave()
{
  HideFound();
  KeepDay();
}

void TPuzzleWay::KeepDay()
{
  Place.Stats.Daily().Keep(Day, Puzzle->Sets(), TDailyProgress { Puzzle->Found(), Puzzle->Seconds(), Puzzle->Hints() });
}

void TPuzzleWay::Press(std::optional<TSlot> slot)
{
  HideFound();
  Step = Puzzle->MouseDown(slot);
  // Progress is stored as soon as a SET is found, not only when the way leaves the table.
  if (Step == psFound || Step == psSolved)
    KeepDay();
  // Said in the strip (the count, a SET found before) and to the reader.
  Place.Host.DrawScore();
  if (Step == psSolved)
    Place.Questions.ShowText(mcOwnText, SolvedText(Place.Clock(Puzzle->Seconds()), Puzzle->Hints(), Place.Stats.Daily().Figures(Day).Run));
}

void TPuzzleWay::TipDown()
{
  HideFound();
  Puzzle->TipBtnMouseDown();
}

void TPuzzleWay::TipUp()
{
  Puzzle->TipBtnMouseUp();
}

void TPuzzleWay::Tick()
{
  Puzzle->Timer1Timer();
}

TWayShows TPuzzleWay::Shows() const
{
  // The strip's count and the reader's line: a SET found before is told, a
  // SET found shown again is named.
  const int found = static_cast<int>(Puzzle->Found().size());
  const int all = static_cast<int>(Puzzle->Sets().size());
  QString count = QCoreApplication::translate("Tmainform", "SETs found: %1 of %2").arg(found).arg(all);
  QString line = QCoreApplication::translate("Tmainform", "Puzzle of the day, time: %1, SETs found: %2 of %3")
                   .arg(Place.Clock(Puzzle->Seconds()))
                   .arg(found)
                   .arg(all);
  if (FoundShown) {
    QStringList names;
    for (const int card : Puzzle->Found()[*FoundShown])
      names << Place.CardName(card);
    count = QCoreApplication::translate("Tmainform", "SET %1 of the %n found", nullptr, found).arg(*FoundShown + 1);
    line += QStringLiteral(". ") + count + QStringLiteral(": ") + names.join(QStringLiteral(", "));
  } else if (Step == psFoundBefore) {
    const QString again = QCoreApplication::translate("Tmainform", "That SET is found already.");
    count += QLatin1Char('\n') + again;
    line += QStringLiteral(". ") + again;
  }
  return { QCoreApplication::translate("Tmainform", "Puzzle, seconds:"), count, line };
}

std::vector<TWayAction> TPuzzleWay::Actions() const
{
  return { { QCoreApplication::translate("Tmainform", "Show the SETs found"), Qt::Key_F7, !Puzzle->Found().empty() } };
}

void TPuzzleWay::Act(int key)
{
  if (key == Qt::Key_F7)
    ShowFound();
}

void TPuzzleWay::ShowFound()
{
  if (Puzzle->Found().empty() || Place.Game.Record().GameState == gsPaused)
    return;
  // Cycles through the found SETs: with three found it shows 0, 1, 2 and then 0 again, and a fresh
  // showing starts at the first.
  FoundShown = FoundShown ? (*FoundShown + 1) % Puzzle->Found().size() : 0;
  Puzzle->ShowFound(*FoundShown);
  FoundTimer.start(FoundShowMs);
  Place.Host.DrawScore();
}

void TPuzzleWay::HideFound()
{
  FoundTimer.stop();
  // Nothing was shown, so the marks and the score are left untouched; the stop above still cancels
  // any pending hide.
  if (!FoundShown)
    return;
  FoundShown.reset();
  Puzzle->HideMarks();
  Place.Host.DrawScore();
}

QString TPuzzleWay::SolvedText(const QString& time, int hints, int run)
{
  return QCoreApplication::translate("MainTexts", "Puzzle of the day solved: all 8 SETs in %1.\rHints: %2, days in a row: %3.")
    .arg(time)
    .arg(hints)
    .arg(run);
}
