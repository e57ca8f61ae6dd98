/*
 * Shows one finished game's review in a panel of fixed size: a two-column grid of white plain-text
 * figures, the three cards of the slowest SET painted as one picture with that SET's time under
 * it, the deal's code in a row that can be copied, and a chart of each SET's time below. The
 * constructor lays out every label once and keys the figures by name in Figures. SetReview then
 * fills them all from a TGameReview, giving each label its own text as its accessible name, so
 * that screen readers read what is shown. It can be called again for every new review.
 */
#include "shell/ReviewPanel.h"

#include "board/Board.h"
#include "board/QtCanvas.h"
#include "scores/GameReview.h"
#include "shell/CardNames.h"
#include "shell/Language.h"
#include "shell/MainTexts.h"
#include "shell/ReviewChart.h"

#include <QLabel>
#include <QLocale>

namespace {
// The square cell of each card in the slowest-SET picture; three side by side make it 156 wide.
constexpr int CardCell = 52;
// Row r of the figures starts at y = 4 + 19·r, so the deal's row 5 runs from 99 to 118.
constexpr int RowHeight = 19;

QFont FigureFont()
{
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(14);
  return font;
}
} // namespace

TReviewPanel::TReviewPanel(QWidget* parent, const TBitmapList& bitmaps)
  : QWidget(parent)
  , Bitmaps(bitmaps)
{
  setObjectName(QStringLiteral("ReviewPanel"));
  resize(Width, Height);
  // Made in the order in which screen readers read them.
  for (const auto& [name, column, row] : { std::tuple { "score", 0, 0 }, { "time", 0, 1 }, { "sets", 0, 2 }, { "average", 0, 3 },
         { "left", 0, 4 }, { "split10", 1, 0 }, { "split20", 1, 1 }, { "hints", 1, 2 }, { "mixes", 1, 3 }, { "ending", 1, 4 } })
    Figures[QString::fromLatin1(name)] = Figure(name, column, row);
  Cards = new QLabel(this);
  SlowestText = new QLabel(this);
  Chart = new TReviewChart(this);
  Cards->setObjectName(QStringLiteral("slowestCards"));
  // The picture spans x 404 to 560, just right of the deal row, which ends at 400.
  Cards->setGeometry(404, 4, 3 * CardCell, CardCell);
  SlowestText->setObjectName(QStringLiteral("slowest"));
  // The label starts at 4 + 52 + 4 = 60, under the cards. It is 20 px wider than them and shares
  // their centre: 394 + 88 = 404 + 78 = 482.
  SlowestText->setGeometry(394, 4 + CardCell + 4, 176, RowHeight);
  SlowestText->setFont(FigureFont());
  SlowestText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  SlowestText->setTextFormat(Qt::PlainText);
  SlowestText->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  // The deal's code in a row of its own under the figures, to be copied and
  // played again; the chart below it.
  DealText = Figure("deal", 0, 5);
  // 2 · 196 − 4 = 388 wide, from x 12 to 400, so the deal's code spans both figure columns.
  DealText->resize(2 * 196 - 4, RowHeight);
  MakeCopyable(DealText);
  // 6 · 19 + 12 = 126 puts the chart below the deal's row, which ends at 118; the chart takes the
  // rest of the panel's height.
  Chart->setGeometry(0, 6 * RowHeight + 12, Width, Height - 6 * RowHeight - 12);
}

// Column 0 starts at x 12 and column 1 at 208; each is 192 wide, which leaves 4 px between them.
// The caller stores the label where it wants it.
QLabel* TReviewPanel::Figure(const char* name, int column, int row)
{
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(12 + 196 * column, 4 + RowHeight * row, 192, RowHeight);
  label->setFont(FigureFont());
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return label;
}

// Negative seconds show as 0:00. Under an hour the minutes are not padded, so 75 gives "1:15";
// from an hour on, 3725 gives "1:02:05".
QString TReviewPanel::Clock(int seconds)
{
  seconds = std::max(0, seconds);
  if (seconds >= 3600)
    return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The number is first formatted with a '.' and one decimal, then the point is swapped for the one
// of the language in use: 12.34 gives "12.3", or "12,3" where the comma is the decimal point.
QString TReviewPanel::Decimal(double seconds)
{
  QString text = QString::number(seconds, 'f', 1);
  return text.replace(QLatin1Char('.'), QLocale(LanguageCode(LanguageInUse())).decimalPoint());
}

void TReviewPanel::SetReview(const TGameReview& review, bool easyColours)
{
  // The time at which the given count of SETs was reached, or a dash when the review has no such
  // split.
  const auto split = [&](int sets) {
    const std::optional<int> at = review.SplitAt(sets);
    return at ? Clock(*at) : QStringLiteral("–");
  };
  const auto set = [this](const char* name, const QString& text) {
    QLabel* label = Figures.at(QString::fromLatin1(name));
    label->setText(text);
    label->setAccessibleName(text);
  };
  set("score", tr("Score: %1").arg(review.Score));
  set("time", tr("Time: %1").arg(Clock(review.Seconds)));
  set("sets", tr("SETs: %1").arg(review.Sets.size()));
  set("average", tr("Average: %1 s per SET").arg(Decimal(review.AverageSeconds())));
  set("left", tr("Cards left: %1").arg(review.CardsLeft));
  set("split10", tr("10 SETs after %1").arg(split(10)));
  set("split20", tr("20 SETs after %1").arg(split(20)));
  set("hints", tr("Hints: %1").arg(review.Hints));
  set("mixes", tr("Mixes: %1").arg(review.Mixes));
  set("ending", review.Ending == geWon ? tr("All cards taken")
                                       : tr("No SET left"));

  // An index into both Sets and SetSeconds. With no slowest SET, the time text, the picture and
  // the cards' accessible name are all left empty.
  const std::optional<std::size_t> slowest = review.Slowest();
  const QString slowestText = slowest ? tr("Slowest SET: %1 s").arg(review.SetSeconds()[*slowest]) : QString();
  SlowestText->setText(slowestText);
  SlowestText->setAccessibleName(slowestText);
  // DrawSlowest looks up the slowest SET again by itself, and clears the picture when there is
  // none.
  DrawSlowest(review, easyColours);
  QStringList cards;
  if (slowest)
    for (const int code : review.Sets[*slowest].Cards)
      cards << CardName(code, easyColours);
  Cards->setAccessibleName(cards.join(QStringLiteral(", ")));
  // A review without a deal leaves the row empty.
  const QString deal = review.Deal ? DealLine(*review.Deal, review.WayLetter) : QString();
  DealText->setText(deal);
  DealText->setAccessibleName(deal);
  Chart->SetGame(review.SetSeconds(), review.BreakEvenSeconds());
}

void TReviewPanel::DrawSlowest(const TGameReview& review, bool easyColours)
{
  const std::optional<std::size_t> slowest = review.Slowest();
  if (!slowest) {
    Cards->clear();
    return;
  }
  // The image is allocated in device pixels (156 × 52 times the ratio) but keeps a logical size of
  // 156 × 52, so the cards stay sharp on high-density screens. The transparent fill lets the
  // panel's background show around them.
  const qreal ratio = devicePixelRatioF();
  QImage image(QSize(3 * CardCell, CardCell) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  TQtCanvas canvas(image, Bitmaps);
  for (int i = 0; i < 3; ++i)
    DrawCard(canvas, TCellRect { i * CardCell, 0, CardCell }, review.Sets[*slowest].Cards[static_cast<std::size_t>(i)], false, easyColours);
  Cards->setPixmap(QPixmap::fromImage(image));
}
