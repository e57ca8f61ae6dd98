/*
 * Paints the rules' example pictures and splices them into the HTML of a rules topic. Expand looks
 * for each marker comment in the topic and, only where one is present, replaces it with its
 * group's HTML: the SET examples, the beginner's deck, a worked score, or the button bar. Each
 * group adds its images to the QTextDocument as resources under a "pictures:" URL, and the img
 * tags point to them. Cards are drawn with DrawCard on a TQtCanvas over a transparent surface
 * sized for the given density. The score's figures come from ComputeScore itself, and last of all
 * Expand keeps only the colour names of the palette in use.
 */
#include "shell/RulePictures.h"

#include "assets/DlgRes.h"
#include "board/Board.h"
#include "board/QtCanvas.h"
#include "game/CardCode.h"
#include "game/GameRecord.h"
#include "shell/CardNames.h"
#include "shell/MainTexts.h"

#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace {

// Three cards make pictures 216 logical pixels wide and 72 high.
constexpr int CardCell = 72; // a card's cell in the pictures, margins included
// The horizontal step from one button to the next in the bar: a 50 px face and 6 px of space.
constexpr int FacePitch = 56;
// The extra space that separates the bar's second group of buttons from the first.
constexpr int GroupGap = 24;
// The height of the key's label drawn under each button face.
constexpr int KeyLine = 18;

// A card from its four attributes: colour, shape, fill, number (0..2 each).
constexpr int Card(int colour, int shape, int fill, int number)
{
  // Codes run from 1 to 81. For example, Card(0, 0, 0, 0) is 1, Card(2, 1, 1, 0) is 1 + 2 + 3 + 9
  // = 15, and Card(2, 2, 2, 2) is 81.
  return 1 + colour + 3 * shape + 9 * fill + 27 * number;
}

// Four SETs, then four non-SETs. Each non-SET breaks only on the attribute its name gives, with
// two cards alike and one different; in "no-number" the numbers are 2, 2 and 0. The names become
// the images' resource names.
const TRuleExample SetExamples[] = {
  { "set-1", QT_TRANSLATE_NOOP("TRulePictures", "A SET: only the colour differs, everything else is alike."),
    { Card(0, 0, 0, 0), Card(1, 0, 0, 0), Card(2, 0, 0, 0) } },
  { "set-2", QT_TRANSLATE_NOOP("TRulePictures", "A SET: colour and number differ, shape and fill are alike."),
    { Card(0, 1, 1, 0), Card(1, 1, 1, 1), Card(2, 1, 1, 2) } },
  { "set-3", QT_TRANSLATE_NOOP("TRulePictures", "A SET: colour, shape and fill differ, the number is alike."),
    { Card(2, 0, 1, 1), Card(0, 1, 2, 1), Card(1, 2, 0, 1) } },
  { "set-4", QT_TRANSLATE_NOOP("TRulePictures", "A SET: all four attributes differ."),
    { Card(2, 2, 1, 0), Card(1, 1, 2, 1), Card(0, 0, 0, 2) } },
  { "no-colour", QT_TRANSLATE_NOOP("TRulePictures", "No SET: two cards have the same colour, the third has another."),
    { Card(2, 1, 0, 0), Card(2, 1, 0, 1), Card(0, 1, 0, 2) } },
  { "no-shape", QT_TRANSLATE_NOOP("TRulePictures", "No SET: two cards have the same shape, the third has another."),
    { Card(0, 2, 1, 1), Card(1, 2, 1, 1), Card(2, 0, 1, 1) } },
  { "no-fill", QT_TRANSLATE_NOOP("TRulePictures", "No SET: two cards have the same fill, the third has another."),
    { Card(1, 0, 2, 0), Card(1, 1, 2, 0), Card(1, 2, 0, 0) } },
  { "no-number", QT_TRANSLATE_NOOP("TRulePictures", "No SET: two cards have the same number of symbols, the third has another."),
    { Card(0, 1, 0, 2), Card(1, 2, 1, 2), Card(2, 0, 2, 0) } },
};

// The beginner's deck: a SET of its cards, all solid, and three that are
// none.
const TRuleExample BeginnerSets[] = {
  { "beginner-set", QT_TRANSLATE_NOOP("TRulePictures", "A SET of the beginner's deck: every card is solid; colour, shape and number differ."),
    { Card(0, 0, 1, 0), Card(1, 1, 1, 1), Card(2, 2, 1, 2) } },
  { "beginner-no-set", QT_TRANSLATE_NOOP("TRulePictures", "No SET: two cards have the same number of symbols, the third has another."),
    { Card(0, 1, 1, 0), Card(1, 1, 1, 0), Card(2, 1, 1, 1) } },
};

// The worked example: two attributes alike (shape, fill), two different.
constexpr int ScoreCodes[3] = { Card(0, 1, 1, 0), Card(1, 1, 1, 1), Card(2, 1, 1, 2) };

// The points that cards taken and bonus units bring, worked out by the
// game's own score (less what a game has before its first SET).
int PointsOf(int taken, int bonus)
{
  // The score of an empty record is subtracted, so whatever a game scores before its first SET is
  // left out. PointsOf(1, 0) is then the worth of one card.
  TGameRecord record;
  const int start = ComputeScore(record);
  record.TakenCount = taken;
  record.BonusSum = bonus;
  return ComputeScore(record) - start;
}

QImage Surface(int width, int height, qreal density)
{
  // Rounding up keeps fractional densities covering the whole logical size: 216 at 1.1 gives
  // 237.6, so 238 pixels.
  QImage image(static_cast<int>(std::ceil(width * density)), static_cast<int>(std::ceil(height * density)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(density);
  image.fill(Qt::transparent);
  return image;
}

QString Escaped(const QString& text)
{
  // Used for the alt attributes as well as the visible text, so quotes and angle brackets in a
  // translation cannot break the img tag.
  return text.toHtmlEscaped();
}

} // namespace

TRulePictures::TRulePictures(const TBitmapList& bmps, const TDlgResources& resources)
  : Bmps(bmps)
  , Resources(resources)
{
}

std::span<const TRuleExample> TRulePictures::Examples()
{
  return SetExamples;
}

std::span<const TRuleExample> TRulePictures::BeginnerExamples()
{
  return BeginnerSets;
}

QImage TRulePictures::Cards(const int (&codes)[3], bool easyColours, qreal density) const
{
  QImage image = Surface(3 * CardCell, CardCell, density);
  TQtCanvas canvas(image, Bmps);
  for (int i = 0; i < 3; ++i)
    DrawCard(canvas, TCellRect { i * CardCell, 0, CardCell }, codes[i], false, easyColours);
  return image;
}

// Bar entries of groups 0 and 1 fill the first row, at i · 56, plus 24 for group 1: OptionBtn (i =
// 5) sits at 304. The one group 2 entry, WaysBtn (i = 9), goes to the second row at (9 − 9) · 56 =
// 0. The image is 9 · 56 + 24 = 528 by 2 · 72 = 144.
QImage TRulePictures::ButtonBar(qreal density) const
{
  // The bar's two groups as the window shows them; under them the ways'
  // button that stands left of the cards. Two rows keep the picture
  // narrower than the rules' window.
  static const struct {
    const char* Name;
    TButtonKey Key;
    int Group;
  } Bar[] = { { "MixBtn", bkMix, 0 }, { "StartBtn", bkStart, 0 }, { "PauseBtn", bkPause, 0 }, { "HighScoreBtn", bkHighScore, 0 },
    { "TipBtn", bkTip, 0 }, { "OptionBtn", bkOptions, 1 }, { "InfoBtn", bkInfo, 1 }, { "RulesBtn", bkRules, 1 },
    { "ExitBtn", bkExit, 1 }, { "WaysBtn", bkWays, 2 } };
  constexpr int BarButtons = 9;
  constexpr int RowHeight = 50 + KeyLine + 4;
  QImage image = Surface(BarButtons * FacePitch + GroupGap, 2 * RowHeight, density);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (int i = 0; i < static_cast<int>(std::size(Bar)); ++i) {
    const TButtonFaces& faces = FacesOf(Bar[i].Name);
    // A face is taken from the board's bitmaps or from the dialog resources' button list, as its
    // List says.
    const TBitmapList& list = faces.List == flBmps ? Bmps : Resources.btns;
    const bool side = Bar[i].Group == 2;
    const int left = side ? (i - BarButtons) * FacePitch : i * FacePitch + Bar[i].Group * GroupGap;
    const int top = side ? RowHeight : 0;
    const QImage face = KeyedOut(list.Bitmap(faces.Up, density), list.TransparentColor(faces.Up));
    painter.drawImage(QRectF(left, top, 50, 50), face);
    // The label's 56 px box starts 3 px left of the 50 px face, so both are centred on left + 25.
    painter.drawText(QRectF(left - 3, top + 52, 56, KeyLine), Qt::AlignCenter, ButtonKeyLabel(Bar[i].Key));
  }
  return image;
}

QString TRulePictures::Example(QTextDocument& document, const QString& name, const QImage& image, const QString& text,
  const int (&codes)[3], bool easyColours) const
{
  // The img tag refers to this URL; the QTextDocument resolves it to the image added just below.
  const QUrl url(QStringLiteral("pictures:%1").arg(name));
  document.addResource(QTextDocument::ImageResource, url, image);
  QStringList cards;
  for (const int code : codes)
    cards << CardName(code, easyColours);
  const QString named = tr("The cards: %1.").arg(cards.join(QStringLiteral(", ")));
  // The width and height are the logical size, so the document shows the image at the same size
  // whatever density it was drawn for.
  const QSizeF size = image.deviceIndependentSize();
  // The names of the cards appear both as the alt text and as a small line under the example's own
  // text.
  return QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"><br>%5<br><small>%6</small></p>\n")
    .arg(url.toString())
    .arg(size.width())
    .arg(size.height())
    .arg(Escaped(named), Escaped(text), Escaped(named));
}

QString TRulePictures::Sets(QTextDocument& document, bool easyColours, qreal density) const
{
  QString html;
  // The Texts were marked with QT_TRANSLATE_NOOP in the TRulePictures context, so tr here finds
  // their translations.
  for (const TRuleExample& example : SetExamples)
    html += Example(document, QString::fromLatin1(example.Name), Cards(example.Codes, easyColours, density), tr(example.Text),
      example.Codes, easyColours);
  return html;
}

QString TRulePictures::Beginner(QTextDocument& document, bool easyColours, qreal density) const
{
  QString html;
  for (const TRuleExample& example : BeginnerSets)
    html += Example(document, QString::fromLatin1(example.Name), Cards(example.Codes, easyColours, density), tr(example.Text),
      example.Codes, easyColours);
  return html;
}

QString TRulePictures::Score(QTextDocument& document, bool easyColours, qreal density) const
{
  // Each worth is derived from the game's score, not written down: one card, one bonus unit, three
  // cards.
  const int card = PointsOf(1, 0);
  const int unit = PointsOf(0, 1);
  const int cards = PointsOf(3, 0);
  // Two attributes alike count one unit each, two different two each.
  const int alike = 2 * unit;
  // With two attributes alike at one unit each and two different at two units each, the bonus is 2
  // + 4 = 6 units. BonusSum therefore gets 6, and 12 when the detector is off.
  const int different = 2 * 2 * unit;
  const int bonus = alike + different;
  QString html = Example(document, QStringLiteral("score"), Cards(ScoreCodes, easyColours, density),
    tr("Worked out: shape and fill are alike, colour and number differ."), ScoreCodes, easyColours);
  // In each line, %1 is the worth of one item and %n the total, which also chooses the plural
  // form.
  const QString lines[] = {
    tr("3 cards × %1 = %n points", nullptr, cards).arg(card),
    tr("2 attributes alike × %1 = %n points", nullptr, alike).arg(unit),
    tr("2 attributes different × %1 = %n points", nullptr, different).arg(2 * unit),
    tr("With the SET detector on: %1 + %2 = %n points", nullptr, PointsOf(3, bonus / unit)).arg(cards).arg(bonus),
    tr("With the SET detector off the bonus counts twice: %1 + 2 × %2 = %n points", nullptr, PointsOf(3, 2 * bonus / unit)).arg(cards).arg(bonus),
  };
  html += QStringLiteral("<ul>\n");
  for (const QString& line : lines)
    html += QStringLiteral("<li>%1</li>\n").arg(Escaped(line));
  return html + QStringLiteral("</ul>\n");
}

QString TRulePictures::Buttons(QTextDocument& document, qreal density) const
{
  const QUrl url(QStringLiteral("pictures:buttons"));
  const QImage bar = ButtonBar(density);
  document.addResource(QTextDocument::ImageResource, url, bar);
  const QString text = tr("The buttons, each with its key: the bar above the cards, left and right, then the button of the ways to play left of the cards.");
  const QSizeF size = bar.deviceIndependentSize();
  // The same text, inserted through %4, serves as both the alt text and the caption.
  return QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"><br>%4</p>\n")
    .arg(url.toString())
    .arg(size.width())
    .arg(size.height())
    .arg(Escaped(text));
}

QString TRulePictures::Expand(const QString& topic, QTextDocument& document, bool easyColours, qreal density) const
{
  QString html = topic;
  const struct {
    const char* Mark;
    std::function<QString()> Make;
  } groups[] = {
    { "<!--pictures:sets-->", [&] { return Sets(document, easyColours, density); } },
    { "<!--pictures:score-->", [&] { return Score(document, easyColours, density); } },
    { "<!--pictures:buttons-->", [&] { return Buttons(document, density); } },
    { "<!--pictures:beginner-->", [&] { return Beginner(document, easyColours, density); } },
  };
  // A group is built only when its marker is present, so pictures that no topic asks for are never
  // painted. Every occurrence of a marker gets the same HTML.
  for (const auto& group : groups) {
    const QString mark = QString::fromLatin1(group.Mark);
    if (html.contains(mark))
      html.replace(mark, group.Make());
  }
  // The colours are named as the cards show them: the topic names both
  // palettes' colours, the one not in use is left out.
  static const QRegularExpression colours(
    QStringLiteral("<!--colours:standard-->(.*)<!--colours:easy-->(.*)<!--colours:end-->"), QRegularExpression::InvertedGreedinessOption);
  // The inverted greediness makes each .* lazy, so every standard/easy/end block is reduced on its
  // own: \1 keeps the standard names and \2 the easy ones. Without DotMatchesEverythingOption a
  // block has to lie within one line.
  html.replace(colours, easyColours ? QStringLiteral("\\2") : QStringLiteral("\\1"));
  return html;
}
