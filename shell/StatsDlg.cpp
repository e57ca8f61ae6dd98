/*
 * Builds and shows a modal statistics dialog: a panel of lifetime figures, a second panel with the
 * last finished game's review, a reset check box and an OK button. The constructor creates one
 * label per figure and per way section and files each in Figures under its object name. Fill,
 * which ShowModal runs before exec, reads the store afresh and writes every text into the label
 * stored under the same name, so the two sets of names must stay in step. Clicking OK resets the
 * store only when the box is checked and Confirm is set and agrees, and closes the dialog with 1
 * in every case.
 */
#include "shell/StatsDlg.h"

#include "assets/DlgRes.h"
#include "scores/StatsStore.h"
#include "shell/ReviewPanel.h"
#include "shell/ShellState.h"
#include "toolkit/BackPanel.h"
#include "toolkit/ImageButton.h"
#include "ways/WayList.h"

#include <QCheckBox>
#include <QLabel>

namespace {
// The lifetime figures' panel: two columns, the games' counts and the
// bests, each a figure to a row; under them a row for each way that keeps
// figures of its own.
constexpr int FigureRows = 6;
constexpr int LifetimeTop = 48;
int WayRows()
{
  return static_cast<int>(WaySections().size());
}
int LastTop()
{
  // The last game's panel starts 3 pixels below the lifetime panel, which is 13 pixels plus 19 per
  // row high. With two way sections: 48 + 13 + 19 * (6 + 2) + 3 = 216.
  return LifetimeTop + 13 + 19 * (FigureRows + WayRows()) + 3;
}
// What grew with the rows, below the figures.
int Grown()
{
  // The dialog's height, the reset row and the OK button all move down by this amount. With no way
  // sections it is 178 - 140 = 38, and with two it is 216 - 140 = 76.
  return LastTop() - 140;
}
} // namespace

TStatsDlg::TStatsDlg(QWidget* mainform, const TDlgResources& resources, const TBitmapList& bitmaps, const TShellState& state, TStatsStore& stats)
  : TFramedDialog(mainform, resources.DialogArt(), 600, 489 + Grown())
  , State(state)
  , Stats(stats)
{
  setObjectName(QStringLiteral("StatsDlg"));
  Title = TitlePanel(12, 12, 576);
  // This height must match the one used in LastTop, or the two panels overlap or leave a gap.
  TBackPanel* lifetime = InnerPanel(12, LifetimeTop, 576, 13 + 19 * (FigureRows + WayRows()));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(14);
  // Each name becomes a label's key in Figures, and Fill looks these keys up, so a name renamed
  // here must be renamed in Fill's table too.
  const char* names[2][FigureRows] = { { "played", "abandoned", "sets", "seconds", "hints", "mixes" },
    { "bestscore", "fastest", "bestpace", "puzzles", "puzzlebest", "puzzlerun" } };
  const int lefts[2] = { 12, 294 };
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < FigureRows; ++row) {
      // Rows are 19 pixels apart from y 6; the two 270-pixel columns start at x 12 and x 294.
      QLabel* label = WhiteLabel(lifetime, QRect(lefts[column], 6 + 19 * row, 270, 19), font, Qt::AlignLeft | Qt::AlignVCenter);
      label->setObjectName(QString::fromLatin1(names[column][row]));
      Figures[label->objectName()] = label;
    }
  // Way rows continue below the six figure rows and span both columns; each is keyed by its
  // section name.
  int row = FigureRows;
  for (const QString& section : WaySections()) {
    QLabel* label = WhiteLabel(lifetime, QRect(12, 6 + 19 * row++, 552, 19), font, Qt::AlignLeft | Qt::AlignVCenter);
    label->setObjectName(section);
    Figures[section] = label;
  }
  // The height is a 24-pixel title row, then the review panel, then a 4-pixel margin.
  TBackPanel* last = InnerPanel(12, LastTop(), 576, 24 + TReviewPanel::Height + 4);
  QFont bold = font;
  bold.setBold(true);
  LastTitle = WhiteLabel(last, QRect(12, 4, 552, 19), bold, Qt::AlignLeft | Qt::AlignVCenter);
  LastTitle->setObjectName(QStringLiteral("lasttitle"));
  Panel = new TReviewPanel(last, bitmaps);
  Panel->move(0, 24);
  ResetBox = CheckRow(12, 440 + Grown(), 300, QStringLiteral("resetcheck"), ResetLabel);
  OkBtn = FaceButton(Back, "OkBtn", 538, 427 + Grown());
  connect(OkBtn, &TImageButton::OnClick, this, &TStatsDlg::OkBtnClick);
  SetKeyAnswers(1, 1);
  SetTabOrder({ OkBtn, ResetBox });
}

void TStatsDlg::ShowModal()
{
  // The box is unchecked at each opening, so a check left from an earlier showing can never reset
  // the store.
  ResetBox->setChecked(false);
  Fill();
  exec();
}

void TStatsDlg::Fill()
{
  const TLifetimeStats figures = Stats.Lifetime();
  const TDailyFigures puzzles = Stats.Daily().Figures(QDate::currentDate());
  // The dash stands in for a best that does not exist yet: no best score while Played is 0, and no
  // time while the stored seconds are 0.
  const QString none = QStringLiteral("–");
  // BestPace is stored in tenths of a second, so a stored 123 is passed on as 12.3.
  const QString texts[][2] = {
    { QStringLiteral("played"), tr("Played to the end: %1").arg(figures.Played) },
    { QStringLiteral("abandoned"), tr("Abandoned: %1").arg(figures.Abandoned) },
    { QStringLiteral("sets"), tr("SETs: %1").arg(figures.Sets) },
    { QStringLiteral("seconds"), tr("Time played: %1").arg(TReviewPanel::Clock(figures.Seconds)) },
    { QStringLiteral("bestscore"), tr("Best score: %1").arg(figures.Played > 0 ? QString::number(figures.BestScore) : none) },
    { QStringLiteral("fastest"), tr("Fastest game: %1").arg(figures.Fastest > 0 ? TReviewPanel::Clock(figures.Fastest) : none) },
    { QStringLiteral("bestpace"), tr("Best average: %1 s per SET")
                                    .arg(figures.BestPace > 0 ? TReviewPanel::Decimal(figures.BestPace / 10.0) : none) },
    { QStringLiteral("hints"), tr("Hints: %1").arg(figures.Hints) },
    { QStringLiteral("mixes"), tr("Mixes: %1").arg(figures.Mixes) },
    { QStringLiteral("puzzles"), tr("Puzzles solved: %1").arg(puzzles.Solved) },
    { QStringLiteral("puzzlebest"), tr("Best puzzle: %1").arg(puzzles.BestSeconds > 0 ? TReviewPanel::Clock(puzzles.BestSeconds) : none) },
    { QStringLiteral("puzzlerun"), tr("Days in a row: %1 (best %2)").arg(puzzles.Run).arg(puzzles.LongestRun) },
  };
  std::vector<std::pair<QString, QString>> rows;
  for (const auto& text : texts)
    rows.emplace_back(text[0], text[1]);
  // Only entries with a Section get a row, and each such Section must be one of WaySections, since
  // those are the only way labels the constructor made.
  for (const TWayEntry& entry : WayList())
    if (entry.Section) {
      const TLifetimeStats way = Stats.LifetimeOf(QString::fromLatin1(entry.Section));
      // The %n form chooses singular or plural from way.Played.
      rows.emplace_back(QString::fromLatin1(entry.Section),
        tr("%1: %n games played to the end, best score %2", nullptr, way.Played)
          .arg(WayName(entry), way.Played > 0 ? QString::number(way.BestScore) : none));
    }
  QStringList spoken;
  // Each text is also set as the label's accessible name and gathered into one summary, in row
  // order.
  for (const auto& [name, text] : rows) {
    Figures.at(name)->setText(text);
    Figures.at(name)->setAccessibleName(text);
    spoken << text;
  }

  Title->setText(tr("Statistics"));
  ResetLabel->setText(tr("reset statistics"));
  ResetBox->setAccessibleName(ResetLabel->text());
  OkBtn->SetHint(tr("Back to game"), false);
  const std::optional<TGameReview> lastGame = Stats.LastGame();
  // There are three titles: no finished game, a replayed deal, or an ordinary game.
  LastTitle->setText(!lastGame            ? tr("Last game: none played to its end yet")
      : lastGame->Replayed ? tr("Last game, a deal played again")
                           : tr("Last game"));
  LastTitle->setAccessibleName(LastTitle->text());
  // The review panel is hidden when there is no last game, leaving only the title.
  Panel->setVisible(lastGame.has_value());
  if (lastGame)
    Panel->SetReview(*lastGame, State.EasyColours());
  SetSpoken(Title->text(), spoken.join(QStringLiteral(", ")));
}

void TStatsDlg::OkBtnClick()
{
  // If Confirm is unset, a checked box still resets nothing.
  if (ResetBox->isChecked() && Confirm && Confirm(tr("Delete all statistics?")))
    Stats.Reset(WaySections());
  done(1);
}
