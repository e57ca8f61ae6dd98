// The puzzle of the day as a player meets it in the window.
#include "game/DailyPuzzle.h"
#include "game/Puzzle.h"
#include "shell/BoardReader.h"
#include "tests/game/GameFixture.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/WayOnTable.h"

#include <QLabel>
#include <QMenu>

namespace {

const QDate Day(2026, 12, 11);

class TPuzzleWindowTest : public TShellTest {
protected:
  void Begin()
  {
    Write("tongue", "0");
    Start();
    Session().Today = [] { return Day; };
  }
  // Presses the cards of a SET (or any three cards) on the table.
  void Pick(const TCardSet& cards)
  {
    for (const TSlot& slot : SlotsOfCards(Session().Record(), cards))
      Session().PressSlot(slot);
  }
  const TPuzzle& Puzzle() { return *PuzzleOnTable(Session()); }
  QString Daily(const char* key) { return Settings.ReadString(QStringLiteral("daily"), QString::fromLatin1(key), QStringLiteral("-")); }
};

TEST_F(TPuzzleWindowTest, TheDaysPuzzleIsFoundSetBySetAndKeptForTheDay)
{
  Begin();
  const TBoardReader* reader = TBoardReader::Of(Box());
  auto* menu = Main().findChild<QMenu*>("WaysMenu");
  ASSERT_NE(menu, nullptr);
  const QStringList entries = MenuEntries(menu);
  EXPECT_TRUE(entries.contains("Puzzle of the day\tF6")) << entries.join('|').toStdString();

  // F6 during a game asks the question Start asks; the day's cards lie.
  {
    TModalAnswerer yes([](QWidget* dialog) { Press(dialog, Qt::Key_Y); });
    QTest::keyClick(&Main(), Qt::Key_F6);
    EXPECT_EQ(yes.Seen, 1);
  }
  ASSERT_NE(PuzzleOnTable(Session()), nullptr);
  const TDailyPuzzle day = DailyPuzzle(2026, 12, 11);
  EXPECT_EQ(TableOf(Session().Record()), std::vector<int>(day.Table.begin(), day.Table.end()));
  EXPECT_EQ(Score()->text(), "Puzzle, seconds:");
  EXPECT_EQ(SetsOnTable()->text(), "SETs found: 0 of 8");
  const std::vector<TCardSet> sets = Puzzle().Sets();

  // A SET found stays on the table and counts; found again it is told.
  Pick(sets[2]);
  EXPECT_EQ(SetsOnTable()->text(), "SETs found: 1 of 8");
  EXPECT_EQ(TableOf(Session().Record()), std::vector<int>(day.Table.begin(), day.Table.end()));
  Pick(sets[2]);
  EXPECT_EQ(SetsOnTable()->text(), "SETs found: 1 of 8\nThat SET is found already.");
  EXPECT_TRUE(reader->Description().startsWith("Puzzle of the day, time: 0:00, SETs found: 1 of 8. That SET is found already."))
    << reader->Description().toStdString();
  // A wrong pick is explained, with the detector off too.
  State().DetectorOn = false;
  Pick({ 14, 2, 65 });
  EXPECT_TRUE(reader->Description().contains("Not a SET")) << reader->Description().toStdString();
  Pick({ 14, 2, 65 });
  // F7 shows a SET found, named for the screen reader.
  QTest::keyClick(&Main(), Qt::Key_F7);
  EXPECT_EQ(SetsOnTable()->text(), "SET 1 of 1 found");
  int marked = 0;
  for (const auto& column : Session().Record().Picked)
    marked += static_cast<int>(std::count(column.begin(), column.end(), true));
  EXPECT_EQ(marked, 3);
  EXPECT_TRUE(reader->Description().contains("SET 1 of 1 found: ")) << reader->Description().toStdString();
  // The hint shows a SET not found and counts.
  Session().TipBtnMouseDown();
  Session().TipBtnMouseUp();
  EXPECT_EQ(Puzzle().Hints(), 1);

  // Start leaves it without a question; its day is kept and comes back.
  {
    TModalAnswerer none([](QWidget* dialog) { Press(dialog, Qt::Key_N); });
    Click(Button(bkStart));
    EXPECT_EQ(none.Seen, 0);
  }
  EXPECT_EQ(PuzzleOnTable(Session()), nullptr);
  EXPECT_EQ(Daily("date"), "2026-12-11");
  EXPECT_EQ(Daily("found"), QStringLiteral("%1.%2.%3").arg(sets[2][0]).arg(sets[2][1]).arg(sets[2][2]));
  EXPECT_EQ(Daily("hints"), "1");
  {
    TModalAnswerer yes([](QWidget* dialog) { Press(dialog, Qt::Key_Y); });
    Session().Choose(TWayId::Puzzle);
  }
  EXPECT_EQ(Puzzle().Found(), std::vector<TCardSet> { sets[2] });

  // The eighth SET ends it with its time and hints, and counts the day.
  QString said;
  {
    TModalAnswerer ok([&said](QWidget* dialog) {
      const auto* label = dialog->findChild<QLabel*>();
      said = label ? label->text() : QString();
      Press(dialog, Qt::Key_Return);
    });
    for (const TCardSet& set : sets)
      Pick(set);
    EXPECT_EQ(ok.Seen, 1);
  }
  EXPECT_TRUE(Puzzle().Solved());
  EXPECT_TRUE(said.startsWith("Puzzle of the day solved: all 8 SETs in ")) << said.toStdString();
  EXPECT_TRUE(said.endsWith("Hints: 1, days in a row: 1.")) << said.toStdString();
  EXPECT_EQ(Daily("solved"), "1");
  EXPECT_EQ(Daily("run"), "1");
  EXPECT_EQ(Daily("lastsolved"), "2026-12-11");
  // The next day is another puzzle.
  Session().Today = [] { return Day.addDays(1); };
  Session().Choose(TWayId::Puzzle);
  EXPECT_TRUE(Puzzle().Found().empty());
  const TDailyPuzzle next = DailyPuzzle(2026, 12, 12);
  EXPECT_EQ(TableOf(Session().Record()), std::vector<int>(next.Table.begin(), next.Table.end()));
}

TEST_F(TPuzzleWindowTest, APlayerWhoNeverOpensItKeepsNoPuzzleSection)
{
  Begin();
  Session().Abandon();
  Forms.reset();
  QFile file(Settings.FileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("[daily]"));
}

} // namespace
