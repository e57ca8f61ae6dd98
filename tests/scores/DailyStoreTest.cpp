// The puzzle of the day in the settings: the day's progress and the figures.
#include "game/DailyPuzzle.h"
#include "scores/DailyStore.h"
#include "scores/StoredKeys.h"
#include "toolkit/IniCtrl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Members are built in the order they are declared, so Name exists before Ini opens the settings
// under it, and Ini exists before Store is given it.
class TDailyStoreTest : public ::testing::Test {
protected:
  // A fresh UUID for each test means each test reads and writes a settings file that no other test
  // touches.
  const QString Name = QUuid::createUuid().toString(QUuid::Id128);
  TIniCtrl Ini { QStringLiteral("TrivoloTest"), Name };
  TDailyStore Store { Ini };
  const QDate Day { 2026, 12, 11 };
  std::vector<TCardSet> Sets;

  void SetUp() override
  {
    // The day's eight SETs are handed to every Keep and Progress call. The assertion stops the
    // test before Sets[4] to Sets[7] could be read out of range.
    Sets = DailyPuzzle(2026, 12, 11).Sets;
    ASSERT_EQ(Sets.size(), 8u);
  }
  void TearDown() override { QFile::remove(Ini.FileName()); }
  // A SET is written as its three card numbers joined by dots, so cards 3, 17 and 40 give
  // "3.17.40". The hand-edited file below stores its "found" key in this same form.
  QString Text(const TCardSet& set) { return QStringLiteral("%1.%2.%3").arg(set[0]).arg(set[1]).arg(set[2]); }
  // A solved day is all eight SETs found, with the given seconds and no hints.
  void Solve(const QDate& day, int seconds) { Store.Keep(day, Sets, TDailyProgress { Sets, seconds, 0 }); }
};

TEST_F(TDailyStoreTest, TheDaysProgressIsKeptAndADamagedOrOldSectionIsAFreshDay)
{
  Store.Keep(Day, Sets, TDailyProgress { { Sets[4], Sets[1] }, 75, 2 });
  TDailyProgress read = Store.Progress(Day, Sets);
  // The read keeps the order in which the SETs were kept, Sets[4] before Sets[1].
  EXPECT_EQ(read.Found, (std::vector<TCardSet> { Sets[4], Sets[1] }));
  EXPECT_EQ(read.Seconds, 75);
  EXPECT_EQ(read.Hints, 2);
  EXPECT_TRUE(Store.Progress(Day.addDays(1), Sets).Found.empty());

  // In each case a valid day with one SET is kept first and then one key is overwritten. Any
  // damaged key makes the whole section read as a fresh day, not as a partly read one.
  const QString good = Text(Sets[0]);
  const struct {
    const char* Key;
    QString Value;
  } damaged[] = {
    { "date", "2026-13-11" }, { "date", "" }, { "seconds", "-4" }, { "seconds", "12x" }, { "hints", "" },
    { "found", good + " 1.2.3" }, { "found", good + " " + good }, { "found", good + " 4.5" }, { "found", "<b>" + good + "</b>" },
  };
  for (const auto& [key, value] : damaged) {
    Store.Keep(Day, Sets, TDailyProgress { { Sets[0] }, 10, 0 });
    Ini.WriteString(StoredKey::Daily, QString::fromLatin1(key), value);
    read = Store.Progress(Day, Sets);
    EXPECT_TRUE(read.Found.empty()) << key << "=" << value.toStdString();
    EXPECT_EQ(read.Seconds, 0) << key;
    // The file is removed so that the next case starts from nothing.
    QFile::remove(Ini.FileName());
  }
}

TEST_F(TDailyStoreTest, SolvedDaysCountOnceAndMakeRuns)
{
  Solve(Day, 300);
  // The repeat adds nothing to Solved and does not lower the best time either: BestSeconds below
  // is 250 from the next day, not this 200.
  Solve(Day, 200); // the same day again counts no more
  Solve(Day.addDays(1), 250);
  Solve(Day.addDays(2), 400);
  TDailyFigures figures = Store.Figures(Day.addDays(2));
  EXPECT_EQ(figures.Solved, 3);
  EXPECT_EQ(figures.BestSeconds, 250);
  EXPECT_EQ(figures.Run, 3);
  EXPECT_EQ(figures.LongestRun, 3);
  // Still running tomorrow; gone the day after, the longest stays.
  EXPECT_EQ(Store.Figures(Day.addDays(3)).Run, 3);
  // The last solve was on day 2. Day 3 still counts the run of 3, and day 4, with day 3 unsolved,
  // breaks it.
  EXPECT_EQ(Store.Figures(Day.addDays(4)).Run, 0);
  Solve(Day.addDays(5), 500);
  figures = Store.Figures(Day.addDays(5));
  EXPECT_EQ(figures.Run, 1);
  EXPECT_EQ(figures.LongestRun, 3);
  EXPECT_EQ(figures.Solved, 4);
  // Damaged figures read as none.
  Ini.WriteString(StoredKey::Daily, StoredKey::DailySolved, "many");
  Ini.WriteString(StoredKey::Daily, StoredKey::DailyLastSolved, "yesterday");
  figures = Store.Figures(Day.addDays(5));
  EXPECT_EQ(figures.Solved, 0);
  EXPECT_EQ(figures.Run, 0);
}

// A file edited by hand (byte-order mark, CR line ends) gives its day; a
// SET kept then changes only the daily section.
TEST_F(TDailyStoreTest, AHandEditedFileGivesItsDay)
{
  QFile file(Ini.FileName());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A byte-order mark, CR LF line ends and a common section written by hand, ahead of a daily
  // section holding one found SET.
  file.write("\xEF\xBB\xBF[common]\r\ntongue=1\r\n[daily]\r\ndate=2026-12-11\r\nfound=" + Text(Sets[6]).toUtf8()
    + "\r\nseconds=61\r\nhints=0\r\n");
  file.close();
  EXPECT_EQ(Store.Progress(Day, Sets).Found, std::vector<TCardSet> { Sets[6] });
  Store.Keep(Day, Sets, TDailyProgress { { Sets[0] }, 70, 0 });
  // Keep merges with what is stored: the SET from the file stays first, although the progress
  // passed in held only Sets[0].
  EXPECT_EQ(Store.Progress(Day, Sets).Found, (std::vector<TCardSet> { Sets[6], Sets[0] }));
  // The common section comes through the daily write unchanged.
  EXPECT_EQ(Ini.ReadString(StoredKey::Common, StoredKey::Tongue, "-"), "1");
}

// Two copies playing the same day on one file each keep what they found.
TEST_F(TDailyStoreTest, TwoCopiesKeepingTheSameDayLoseNothing)
{
  // Each copy opens its own TIniCtrl on the same name and keeps every second SET, growing its list
  // by one each time. Starting at 0 gives 0, 2, 4, 6; starting at 1 gives 1, 3, 5, 7. The seconds
  // kept are i times 10.
  const auto keep = [this](std::size_t first) {
    TIniCtrl ini(QStringLiteral("TrivoloTest"), Name);
    TDailyStore store(ini);
    std::vector<TCardSet> found;
    for (std::size_t i = first; i < Sets.size(); i += 2) {
      found.push_back(Sets[i]);
      store.Keep(Day, Sets, TDailyProgress { found, static_cast<int>(i) * 10, 0 });
    }
  };
  const pid_t other = fork();
  if (other == 0) {
    keep(1);
    // _exit ends the child at once, without running atexit handlers or static destructors, so it
    // goes no further into the test program.
    _exit(0);
  }
  keep(0);
  int status = -1;
  waitpid(other, &status, 0);
  // A raw waitpid status of 0 means the child exited normally with code 0.
  EXPECT_EQ(status, 0);
  const TDailyProgress read = Store.Progress(Day, Sets);
  EXPECT_EQ(read.Found.size(), 8u);
  // 70 is what the child kept with its last SET, at index 7.
  EXPECT_EQ(read.Seconds, 70);
  EXPECT_EQ(Store.Figures(Day).Solved, 1);
}

} // namespace
