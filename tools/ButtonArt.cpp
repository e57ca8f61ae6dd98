// The faces of the image buttons, the dialog backgrounds, the emblem and the
// icon, drawn as vector art: rounded tiles with a thick black border and a
// bold motif with black outlines.
#include "tools/BoardArt.h"
#include "tools/ButtonArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

using TMotif = std::function<void(QPainter&)>;

const QColor BlueTile(58, 104, 214);
const QColor OrangeTile(244, 146, 36);
constexpr QRgb MotifWhite = qRgb(254, 254, 254);
// Face sets this pen before each motif; motifs that switch pens set it back before drawing
// outlined shapes.
const QPen Outline(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// A 50 x 50 face (times the scale): a rounded tile in the tile colour with
// the motif, turned by the given angle, on the key colour outside.
QImage Face(int scale, const QColor& tile, const TMotif& motif, double turn = 0, QRgb outside = qRgb(255, 255, 255))
{
  // Painting is scaled so every motif draws in 50-unit coordinates: scale 2 makes a 100 x 100
  // image.
  const int n = 50 * scale;
  QImage face(n, n, QImage::Format_RGB32);
  face.fill(outside);
  QPainter painter(&face);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 3.5-wide border, centred on the 46-unit square, reaches from 0.25 to 49.75.
  painter.setPen(QPen(Qt::black, 3.5));
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(2, 2, 46, 46), 10, 10);
  // The clip is set before the turn, so it stays an upright 40 x 40 square inside the border at
  // any angle.
  painter.setClipRect(QRect(5, 5, 40, 40));
  // These three steps turn the motif about the tile's centre (25, 25).
  painter.translate(25, 25);
  painter.rotate(turn);
  painter.translate(-25, -25);
  painter.setPen(Outline);
  // A null motif leaves a plain tile, which is how Blank gets one.
  if (motif)
    motif(painter);
  // Ending the painter finishes drawing before the pixel passes. The first pass changes only exact
  // pure white, so antialiased edges keep their shades; it also turns a white outside to the off
  // shade, and the mask pass puts that back.
  painter.end();
  // Pure white is the buttons' transparent colour: white inside the tile is
  // drawn a shade off it, so that it does not turn see-through.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (face.pixel(x, y) == qRgb(255, 255, 255))
        face.setPixel(x, y, MotifWhite);
  // Keep the area outside the rounded corners exactly the key colour.
  QImage mask(n, n, QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter shape(&mask);
  shape.scale(scale, scale);
  // Aliased, so the mask holds only black and white pixels and the cut along the corners is hard.
  shape.setRenderHint(QPainter::Antialiasing, false);
  shape.setPen(Qt::NoPen);
  shape.setBrush(Qt::black);
  // The black rounded rectangle, 0.5 to 49.5 with radius 11, covers the tile and nearly all of its
  // border; every pixel left white is outside it and is set to exactly the outside colour, which
  // trims the border's antialiased fringe.
  shape.drawRoundedRect(QRectF(0.5, 0.5, 49, 49), 11, 11);
  shape.end();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (mask.pixel(x, y) == qRgb(255, 255, 255))
        face.setPixel(x, y, outside);
  return face;
}

// Greys every pixel except pure white into the range 70 to 197: black 0 gives 70 and the motif
// white 254 gives 197, so the grey face is flatter and darker while a white outside stays pure
// white.
QImage Grey(const QImage& face)
{
  QImage grey = face;
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) {
      const QRgb p = grey.pixel(x, y);
      if (p == qRgb(255, 255, 255))
        continue;
      const int v = std::min(254, 70 + qGray(p) / 2);
      grey.setPixel(x, y, qRgb(v, v, v));
    }
  return grey;
}

// Traces the spiral r = 1.25 t from the centre in steps of 0.1 up to t = 4.2 pi, reaching a radius
// of about 16.5, inside the 20-unit clip.
void Spiral(QPainter& p)
{
  QPainterPath path;
  path.moveTo(25, 25);
  for (double t = 0; t < 4.2 * M_PI; t += 0.1)
    path.lineTo(25 + 1.25 * t * std::cos(t), 25 + 1.25 * t * std::sin(t));
  p.setBrush(Qt::NoBrush);
  // Three strokes, widest first, stack into a black-edged red line with a blue core.
  p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(230, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(120, 180, 255), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
}

void Rocket(QPainter& p)
{
  p.setBrush(QColor(255, 210, 30));
  // Flame and fins come before the body, so the body covers their inner ends.
  p.drawPolygon(QPolygonF({ { 21, 36 }, { 25, 46 }, { 29, 36 } }));
  p.setBrush(QColor(230, 30, 30));
  p.drawPolygon(QPolygonF({ { 17, 38 }, { 20, 28 }, { 20, 38 } }));
  p.drawPolygon(QPolygonF({ { 33, 38 }, { 30, 28 }, { 30, 38 } }));
  QPainterPath body;
  body.moveTo(25, 6);
  body.cubicTo(33, 14, 32, 28, 30, 37);
  body.lineTo(20, 37);
  body.cubicTo(18, 28, 17, 14, 25, 6);
  p.setBrush(Qt::white);
  p.drawPath(body);
  p.setBrush(QColor(230, 30, 30));
  QPainterPath nose;
  nose.addRect(QRectF(0, 0, 50, 15));
  // Intersecting the body with the strip above y 15 paints only the tip red, along the body's own
  // curves.
  p.drawPath(body.intersected(nose));
  p.setBrush(QColor(90, 170, 255));
  p.drawEllipse(QPointF(25, 21), 3, 3);
}

void Cup(QPainter& p, bool steam)
{
  p.setBrush(Qt::white);
  // Saucer and handle come first, so the cup drawn over them hides part of the handle.
  p.drawEllipse(QRectF(8, 33, 34, 9));
  p.drawEllipse(QRectF(31, 22, 9, 9));
  QPainterPath cup;
  cup.moveTo(13, 20);
  cup.lineTo(35, 20);
  cup.cubicTo(35, 32, 31, 37, 24, 37);
  cup.cubicTo(17, 37, 13, 32, 13, 20);
  p.drawPath(cup);
  p.setBrush(QColor(120, 70, 30));
  // The coffee's surface is an ellipse across the cup's rim at y 20.
  p.drawEllipse(QRectF(13, 18, 22, 5));
  if (steam) {
    p.setBrush(Qt::NoBrush);
    // The steam is three white curves at x 19, 25 and 31, with no black outline.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int x : { 19, 25, 31 }) {
      QPainterPath wave;
      wave.moveTo(x, 16);
      wave.cubicTo(x - 3, 13, x + 3, 10, x, 6);
      p.drawPath(wave);
    }
  }
}

void Trophy(QPainter& p)
{
  const QColor gold(250, 200, 40);
  p.setBrush(Qt::NoBrush);
  // Each handle ring is a 5-wide black stroke under a 2.5-wide gold one, which leaves 1.25 units
  // of black on each side.
  p.setPen(QPen(Qt::black, 5));
  p.drawEllipse(QRectF(8, 12, 10, 11));
  p.drawEllipse(QRectF(32, 12, 10, 11));
  p.setPen(QPen(gold, 2.5));
  p.drawEllipse(QRectF(8, 12, 10, 11));
  p.drawEllipse(QRectF(32, 12, 10, 11));
  // The Outline pen comes back for the bowl and foot after the ring pens replaced it.
  p.setPen(Outline);
  p.setBrush(gold);
  QPainterPath bowl;
  bowl.moveTo(13, 9);
  bowl.lineTo(37, 9);
  bowl.cubicTo(37, 24, 31, 30, 25, 30);
  bowl.cubicTo(19, 30, 13, 24, 13, 9);
  p.drawPath(bowl);
  p.drawRect(QRectF(22, 30, 6, 6));
  p.drawRect(QRectF(16, 36, 18, 6));
  p.setPen(QPen(QColor(255, 245, 180), 2));
  p.drawLine(QPointF(18, 13), QPointF(19, 22));
}

void Tick(QPainter& p)
{
  const QPolygonF tick({ { 10, 26 }, { 21, 37 }, { 40, 12 } });
  p.setBrush(Qt::NoBrush);
  // The 10-wide black stroke under the 6-wide green one leaves a 2-unit black rim; round caps and
  // joins carry the rim round the ends and the corner.
  p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick);
  p.setPen(QPen(QColor(40, 200, 60), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick);
}

void Cross(QPainter& p)
{
  // Uses the same layering as Tick: the black pen strokes both diagonals, then the narrower red
  // pen runs over them.
  for (const QPen& pen : { QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap), QPen(QColor(230, 30, 30), 6, Qt::SolidLine, Qt::RoundCap) }) {
    p.setPen(pen);
    p.drawLine(QPointF(13, 13), QPointF(37, 37));
    p.drawLine(QPointF(37, 13), QPointF(13, 37));
  }
}

void Flag(QPainter& p, QRectF r, const std::vector<QColor>& bands, bool vertical)
{
  const int n = static_cast<int>(bands.size());
  // Bands are filled with no pen, so no lines show between them; the outline goes on last, over
  // all of them.
  p.setPen(Qt::NoPen);
  // Band i of n starts i/n of the way along: three bands in a 13-high flag start 0, 4.33 and 8.67
  // down.
  for (int i = 0; i < n; ++i) {
    p.setBrush(bands[static_cast<std::size_t>(i)]);
    if (vertical)
      p.drawRect(QRectF(r.x() + r.width() * i / n, r.y(), r.width() / n, r.height()));
    else
      p.drawRect(QRectF(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n));
  }
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

void SwissFlag(QPainter& p, QRectF r)
{
  Flag(p, r, { QColor(220, 0, 0) }, false);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The white cross has fixed 10 x 3 arms, centred on r whatever its size.
  const QPointF c = r.center();
  p.drawRect(QRectF(c.x() - 1.5, c.y() - 5, 3, 10));
  p.drawRect(QRectF(c.x() - 5, c.y() - 1.5, 10, 3));
}

void UsFlag(QPainter& p, QRectF r)
{
  std::vector<QColor> stripes;
  // Seven stripes, red at the even indices, so the first and the last are red.
  for (int i = 0; i < 7; ++i)
    stripes.push_back(i % 2 ? Qt::white : QColor(200, 20, 40));
  Flag(p, r, stripes, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 40, 120));
  // The blue canton covers the top-left 45 per cent of the width and 55 per cent of the height.
  p.drawRect(QRectF(r.x(), r.y(), r.width() * 0.45, r.height() * 0.55));
}

void UkFlag(QPainter& p, QRectF r)
{
  Flag(p, r, { QColor(20, 40, 130) }, false);
  // The clip keeps the wide strokes from reaching past the flag; save and restore drop it again
  // for later drawing.
  p.save();
  p.setClipRect(r);
  p.setPen(QPen(Qt::white, 3.5));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  p.setPen(QPen(QColor(210, 20, 40), 1.5));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  // The upright cross goes over the diagonals, white 5 then red 2.5, so its white edges cut across
  // them.
  p.setPen(QPen(Qt::white, 5));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.setPen(QPen(QColor(210, 20, 40), 2.5));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.restore();
}

void GermanFlags(QPainter& p, bool rearranged)
{
  // The second variant moves the top flag to the right, the middle one to the left and the bottom
  // one to the right; later flags overlap earlier ones.
  const QRectF a = rearranged ? QRectF(22, 8, 20, 13) : QRectF(8, 8, 20, 13);
  const QRectF b = rearranged ? QRectF(8, 18, 20, 13) : QRectF(22, 18, 20, 13);
  const QRectF c = rearranged ? QRectF(20, 29, 14, 13) : QRectF(14, 29, 14, 13);
  // The bands run top to bottom: red, white, red, and then black, red, gold.
  Flag(p, a, { QColor(220, 0, 0), Qt::white, QColor(220, 0, 0) }, false);
  Flag(p, b, { Qt::black, QColor(220, 0, 0), QColor(255, 205, 0) }, false);
  SwissFlag(p, c);
}

void EnglishFlags(QPainter& p, bool rearranged)
{
  // The two flags swap places between the variants; the one drawn second lies over the first where
  // they overlap.
  UsFlag(p, rearranged ? QRectF(17, 22, 26, 16) : QRectF(7, 10, 26, 16));
  UkFlag(p, rearranged ? QRectF(7, 10, 26, 16) : QRectF(17, 22, 26, 16));
}

void Lips(QPainter& p, bool tongue)
{
  QPainterPath lips;
  // Draws one closed outline: the upper lip's two bumps meet at (25, 19), and the lower curve
  // returns to the left corner.
  lips.moveTo(9, 25);
  lips.cubicTo(15, 13, 22, 17, 25, 19);
  lips.cubicTo(28, 17, 35, 13, 41, 25);
  lips.cubicTo(34, 37, 16, 37, 9, 25);
  p.setBrush(QColor(220, 20, 40));
  p.drawPath(lips);
  // The open variant adds a tongue with a centre crease; the closed one draws the line between the
  // lips.
  if (tongue) {
    p.setBrush(QColor(255, 120, 150));
    QPainterPath t;
    t.moveTo(19, 27);
    t.cubicTo(19, 42, 31, 42, 31, 27);
    p.drawPath(t);
    p.drawLine(QPointF(25, 29), QPointF(25, 36));
  } else {
    p.drawLine(QPointF(11, 25), QPointF(39, 25));
  }
}

void Clef(QPainter& p, bool sounding)
{
  QPainterPath clef;
  clef.moveTo(27, 44);
  clef.cubicTo(20, 45, 20, 38, 25, 38);
  clef.lineTo(25, 6);
  clef.cubicTo(32, 10, 31, 18, 20, 26);
  clef.cubicTo(12, 33, 20, 40, 28, 36);
  clef.cubicTo(35, 31, 28, 22, 22, 28);
  p.setBrush(Qt::NoBrush);
  // Black 6 under white 3 gives a white line with a black edge.
  p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(clef);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(clef);
  if (sounding) {
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, so each arc runs from -60 to +60 degrees and opens to
    // the right of the clef; the two short lines mark the left side.
    p.drawArc(QRectF(30, 12, 10, 14), -60 * 16, 120 * 16);
    p.drawArc(QRectF(32, 8, 12, 22), -60 * 16, 120 * 16);
    p.drawLine(QPointF(8, 10), QPointF(14, 14));
    p.drawLine(QPointF(8, 18), QPointF(13, 18));
  }
}

void Speaker(QPainter& p, int waves, const QColor& colour)
{
  p.setBrush(colour);
  // The speaker is a box at the left with a cone widening to the right.
  p.drawPolygon(QPolygonF({ { 9, 19 }, { 17, 19 }, { 27, 10 }, { 27, 40 }, { 17, 31 }, { 9, 31 } }));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
  // Each wave is an arc about (27, 25), of radius 5, 10 and 15 for waves 0 to 2, from -50 to +50
  // degrees; a count of 0 draws none.
  for (int i = 0; i < waves; ++i) {
    const double r = 5 + 5 * i;
    p.drawArc(QRectF(27 - r, 25 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  }
}

void Dumbbell(QPainter& p, bool lifted)
{
  // Lifting raises the bar and the fist by 7 units.
  const double y = lifted ? 13 : 20;
  p.setBrush(QColor(90, 90, 100));
  p.drawRect(QRectF(10, y + 2, 30, 4));
  p.drawRoundedRect(QRectF(6, y - 5, 7, 18), 2, 2);
  p.drawRoundedRect(QRectF(37, y - 5, 7, 18), 2, 2);
  p.setBrush(QColor(250, 200, 160));
  p.drawRoundedRect(QRectF(18, y - 1, 14, 10), 4, 4);
  // The height makes the arm end at y 45 in both variants: y 20 gives a height of 16, from 29 to
  // 45.
  p.drawRect(QRectF(20, y + 9, 10, 45 - y - 9));
}

void Swatches(QPainter& p, bool blended)
{
  const QColor colours[] = { QColor(200, 200, 204), QColor(150, 95, 50), QColor(70, 130, 70), QColor(46, 118, 122), QColor(158, 48, 42) };
  if (blended) {
    // The blended variant runs the five colours along the diagonal at stops 0, 0.25, 0.5, 0.75 and
    // 1, in one rounded square.
    QLinearGradient gradient(8, 8, 42, 42);
    for (int i = 0; i < 5; ++i)
      gradient.setColorAt(i / 4.0, colours[i]);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(8, 8, 34, 34), 5, 5);
    return;
  }
  // Otherwise five 16 x 12 patches sit like the five on a die.
  const QPointF at[] = { { 8, 8 }, { 26, 8 }, { 17, 19 }, { 8, 30 }, { 26, 30 } };
  for (int i = 0; i < 5; ++i) {
    p.setBrush(colours[i]);
    p.drawRect(QRectF(at[i], QSizeF(16, 12)));
  }
}

// A blue circle, a black square and a vermillion triangle: the colours that
// are easy to tell apart.
void EasyColours(QPainter& p, bool pressed)
{
  // The pressed variant moves all three shapes 1.5 units down and to the right.
  const qreal d = pressed ? 1.5 : 0;
  // A white edge rather than black keeps the black square's outline visible.
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(0, 0, 255));
  p.drawEllipse(QRectF(7 + d, 8 + d, 17, 17));
  p.setBrush(QColor(0, 0, 0));
  p.drawRect(QRectF(26 + d, 8 + d, 16, 16));
  p.setBrush(QColor(213, 94, 0));
  const QPointF triangle[] = { { 25 + d, 26 + d }, { 35 + d, 43 + d }, { 15 + d, 43 + d } };
  p.drawPolygon(triangle, 3);
}

void Door(QPainter& p, bool open)
{
  p.setBrush(QColor(40, 30, 20));
  // The dark frame comes first; the closed door covers it fully, with its knob at the right.
  p.drawRect(QRectF(13, 7, 24, 37));
  p.setBrush(QColor(50, 90, 220));
  if (open) {
    // The open door is a narrower panel hinged at the left, reaching below the frame to y 47, with
    // a smaller knob nearer the hinge.
    p.drawPolygon(QPolygonF({ { 13, 7 }, { 24, 11 }, { 24, 47 }, { 13, 44 } }));
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(21, 27), 1.8, 1.8);
  } else {
    p.drawRect(QRectF(13, 7, 24, 37));
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(32, 27), 2.2, 2.2);
  }
}

void Glyph(QPainter& p, const QString& text, const QColor& colour, int size)
{
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(size);
  font.setBold(true);
  QPainterPath path;
  const QFontMetricsF metrics(font);
  const QRectF box = metrics.tightBoundingRect(text);
  // addText puts the baseline at the given point; shifting by the tight box's centre puts the
  // glyph's ink centre on the tile centre (25, 25), whatever the character.
  path.addText(25 - box.center().x(), 25 - box.center().y(), font, text);
  p.setBrush(colour);
  p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void Tools(QPainter& p)
{
  p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 40), QPointF(38, 12)); // hammer handle
  p.drawLine(QPointF(12, 12), QPointF(38, 38)); // pencil
  // Coloured strokes go over the black ones: the handle's brown runs its full length, while the
  // pencil's yellow stops 2 units short at each end, so its black ends show.
  p.setPen(QPen(QColor(160, 100, 50), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 40), QPointF(38, 12));
  p.setPen(QPen(QColor(255, 210, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 14), QPointF(36, 36));
  p.setPen(Outline);
  p.setBrush(QColor(140, 140, 150));
  // The hammer's grey head crosses the handle's top end, drawn with the Outline pen.
  p.drawPolygon(QPolygonF({ { 31, 9 }, { 41, 19 }, { 44, 16 }, { 34, 6 } }));
  // Compasses.
  p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
  // Two legs hang from the hinge at (25, 8), and the hinge's disc is drawn over them.
  p.drawLine(QPointF(25, 8), QPointF(18, 42));
  p.drawLine(QPointF(25, 8), QPointF(32, 42));
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QPointF(25, 8), 2.5, 2.5);
}

// A bar chart: four bars on a base line, the last one lit when pressed.
void Chart(QPainter& p, bool lit)
{
  const double heights[] = { 14, 24, 18, 30 };
  const QColor bars[] = { QColor(70, 140, 255), QColor(70, 140, 255), QColor(70, 140, 255), lit ? QColor(255, 225, 30) : QColor(40, 200, 60) };
  for (int i = 0; i < 4; ++i) {
    p.setBrush(bars[i]);
    // Bar i starts at x 9 + 8.5 i and is 6.5 wide, leaving 2-unit gaps, with its bottom on y 39:
    // the last bar spans x 34.5 to 41 and y 9 to 39.
    p.drawRect(QRectF(9 + 8.5 * i, 39 - heights[i], 6.5, heights[i]));
  }
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  // The base line, drawn last, runs over the bars' bottoms.
  p.drawLine(QPointF(7, 40), QPointF(43, 40));
}

void Bulb(QPainter& p, bool lit)
{
  if (lit) {
    p.setPen(QPen(QColor(255, 240, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Eight rays at 45-degree steps run from radius 14 to 19 about the glass's centre (25, 20),
    // drawn before the glass.
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      p.drawLine(QPointF(25 + 14 * std::cos(a), 20 + 14 * std::sin(a)), QPointF(25 + 19 * std::cos(a), 20 + 19 * std::sin(a)));
    }
    // Outline comes back for the glass and base after the ray pen.
    p.setPen(Outline);
  }
  p.setBrush(lit ? QColor(255, 240, 90) : QColor(240, 240, 200));
  p.drawEllipse(QPointF(25, 20), 10, 10);
  p.setBrush(QColor(150, 150, 160));
  p.drawRect(QRectF(20, 29, 10, 9));
  p.drawLine(QPointF(20, 32), QPointF(30, 32));
  p.drawLine(QPointF(20, 35), QPointF(30, 35));
}

// Three cards fanned out, each with one symbol, over a tab that points
// down: the ways to play, a list to choose from.
void Ways(QPainter& p, bool spread)
{
  const QColor symbols[] = { QColor(0, 0, 255), QColor(0, 160, 0), QColor(255, 0, 0) };
  const double fan = spread ? 28 : 22;
  for (int i = 0; i < 3; ++i) {
    // save and restore keep each card's turn and pens from reaching the next card.
    p.save();
    p.translate(25, 42);
    // Each card turns about (25, 42), near the tab: i = 0, 1 and 2 give -fan, 0 and +fan degrees,
    // with fan 28 when spread and 22 otherwise.
    p.rotate(-fan + fan * i);
    p.translate(-25, -42);
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(17, 8, 16, 26), 3, 3);
    p.setBrush(symbols[i]);
    p.setPen(Qt::NoPen);
    if (i == 0)
      p.drawRect(QRectF(21, 16, 8, 8));
    else if (i == 1)
      p.drawEllipse(QPointF(25, 20), 4.5, 4.5);
    else
      p.drawPolygon(QPolygonF({ { 25, 15 }, { 30, 24 }, { 20, 24 } }));
    p.restore();
  }
  // Outline comes back for the tab after the cards' pens.
  p.setPen(Outline);
  p.setBrush(QColor(255, 215, 40));
  p.drawPolygon(QPolygonF({ { 17, 38 }, { 33, 38 }, { 25, 46 } }));
}

QImage Blank(int scale)
{
  // A white tile with no motif; Face turns its white inside to the off shade, so the blank tile is
  // not see-through.
  return Face(scale, Qt::white, nullptr);
}

void AddTrio(int scale, TArtList& list, int first, const QColor& tile, const TMotif& normal, const TMotif& second, double turn = 0)
{
  // The first slot gets the normal face. The second gets the second motif unturned or, when there
  // is none, the normal motif turned by turn; turn is ignored when a second motif is given. The
  // third is a grey copy of the first: Spiral at 6 fills 6, then 7 turned 90 degrees, then 8.
  list[first] = Face(scale, tile, normal);
  list[first + 1] = Face(scale, tile, second ? second : normal, second ? 0 : turn);
  list[first + 2] = Grey(list[first]);
}

QImage Emblem(int scale)
{
  QImage emblem(100 * scale, 75 * scale, QImage::Format_RGB32);
  emblem.fill(qRgb(255, 0, 255));
  QPainter p(&emblem);
  p.scale(scale, scale);
  // With antialiasing off, every pixel is either the magenta background exactly or a drawn colour,
  // never a blend.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(40, 90, 210));
  // A blue square sits behind; the yellow cube over it is drawn as top, front and side faces.
  p.drawRect(QRect(30, 8, 56, 56));
  p.setBrush(QColor(255, 215, 40));
  p.drawPolygon(QPolygon({ { 64, 44 }, { 80, 44 }, { 86, 38 }, { 70, 38 } }));
  p.drawRect(QRect(64, 44, 16, 16));
  p.drawPolygon(QPolygon({ { 80, 44 }, { 86, 38 }, { 86, 54 }, { 80, 60 } }));
  // The face in profile with spiky hair.
  p.setBrush(QColor(250, 205, 170));
  p.drawPolygon(QPolygon({ { 14, 30 }, { 40, 26 }, { 48, 38 }, { 44, 42 }, { 47, 46 }, { 42, 50 }, { 44, 56 }, { 34, 66 }, { 18, 64 } }));
  p.setBrush(QColor(240, 90, 20));
  p.drawPolygon(QPolygon({ { 10, 36 }, { 4, 14 }, { 18, 24 }, { 20, 4 }, { 28, 20 }, { 40, 6 }, { 40, 24 }, { 52, 20 }, { 42, 32 }, { 14, 34 } }));
  p.setBrush(Qt::black);
  p.drawEllipse(QPoint(38, 38), 2, 2);
  // Green notes.
  p.setBrush(QColor(40, 190, 70));
  for (const QPoint at : { QPoint(58, 22), QPoint(72, 16) }) {
    p.drawEllipse(at, 4, 3);
    p.drawLine(at + QPoint(4, 0), at + QPoint(4, -12));
  }
  // Each note is a head with a stem rising 12 units from its right side; this line joins the stem
  // tops at (62, 10) and (76, 4).
  p.drawLine(QPoint(62, 10), QPoint(76, 4));
  return emblem;
}

} // namespace

TArtList MakeGameButtonFaces(int scale)
{
  TArtList list;
  // Four trios fill slots 6 to 17; three of them turn their only motif for the second face, by 90,
  // 20 and -15 degrees.
  AddTrio(scale, list, 6, BlueTile, Spiral, nullptr, 90);
  AddTrio(scale, list, 9, BlueTile, Rocket, nullptr, 20);
  AddTrio(scale, list, 12, BlueTile, [](QPainter& p) { Cup(p, false); }, [](QPainter& p) { Cup(p, true); });
  AddTrio(scale, list, 15, BlueTile, Trophy, nullptr, -15);
  return list;
}

TArtList MakeDialogArt(int scale)
{
  TArtList list;
  // Slot 0 is blank, 1 and 2 are the granite tiles and 3 is the emblem; 5 to 8 are the tick and
  // cross pairs, turned -15 and 15 degrees for their second faces.
  list[0] = Blank(scale);
  list[1] = MakeGraniteTile(false, scale);
  list[2] = MakeGraniteTile(true, scale);
  list[3] = Emblem(scale);
  list[5] = Face(scale, BlueTile, Tick);
  list[6] = Face(scale, BlueTile, Tick, -15);
  list[7] = Face(scale, BlueTile, Cross);
  list[8] = Face(scale, BlueTile, Cross, 15);
  // These four faces take blue or green, not white, as the colour outside their rounded corners;
  // the white bands in their flags still become the off shade.
  list[21] = Face(scale, OrangeTile, [](QPainter& p) { GermanFlags(p, false); }, 0, qRgb(0, 0, 255));
  list[22] = Face(scale, OrangeTile, [](QPainter& p) { GermanFlags(p, true); }, 0, qRgb(0, 0, 255));
  list[23] = Face(scale, OrangeTile, [](QPainter& p) { EnglishFlags(p, false); }, 0, qRgb(0, 255, 0));
  list[24] = Face(scale, OrangeTile, [](QPainter& p) { EnglishFlags(p, true); }, 0, qRgb(0, 255, 0));
  list[27] = QImage(); // the list holds 28 items
  return list;
}

TArtList MakeLanguageFaces(int scale)
{
  // A language is spoken in many countries: its face is a speech bubble
  // with the language's code, not a flag.
  static const char* const codes[] = { "FR", "ES", "IT", "NL", "PL", "PT", "SV", "RU" };
  TArtList list;
  // Eight codes fill slots 0 to 15 in pairs, the second face of each turned -12 degrees.
  for (int i = 0; i < 8; ++i) {
    const QString code = QString::fromLatin1(codes[i]);
    const TMotif bubble = [code](QPainter& p) {
      QPainterPath shape;
      shape.addRoundedRect(QRectF(6, 9, 38, 26), 8, 8);
      QPainterPath tail;
      tail.moveTo(14, 33);
      tail.lineTo(11, 43);
      tail.lineTo(23, 33);
      tail.closeSubpath();
      p.setBrush(Qt::white);
      // Body and tail are united, so one outline runs round both with no line where they meet.
      p.drawPath(shape.united(tail));
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setPixelSize(17);
      font.setBold(true);
      const QRectF box = QFontMetricsF(font).tightBoundingRect(code);
      QPainterPath letters;
      // Centred on (25, 22), the middle of the bubble's body, which spans y 9 to 35.
      letters.addText(25 - box.center().x(), 22 - box.center().y(), font, code);
      // The letters have no pen, so they carry no black outline.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 40, 110));
      p.drawPath(letters);
    };
    list[2 * i] = Face(scale, OrangeTile, bubble);
    list[2 * i + 1] = Face(scale, OrangeTile, bubble, -12);
  }
  return list;
}

TArtList MakeOptionFaces(int scale)
{
  TArtList list;
  // Fills slot 0 with a blank, then lips, the clef trio, three speakers, the dumbbell trio,
  // swatches and easy colours, in that order up to slot 15.
  list[0] = Blank(scale);
  list[1] = Face(scale, OrangeTile, [](QPainter& p) { Lips(p, false); });
  list[2] = Face(scale, OrangeTile, [](QPainter& p) { Lips(p, true); });
  AddTrio(scale, list, 3, OrangeTile, [](QPainter& p) { Clef(p, false); }, [](QPainter& p) { Clef(p, true); });
  // The three speakers: dark with no waves, light grey with no waves, and dark with three waves.
  list[6] = Face(scale, OrangeTile, [](QPainter& p) { Speaker(p, 0, QColor(70, 70, 80)); });
  list[7] = Face(scale, OrangeTile, [](QPainter& p) { Speaker(p, 0, QColor(170, 170, 180)); });
  list[8] = Face(scale, OrangeTile, [](QPainter& p) { Speaker(p, 3, QColor(70, 70, 80)); });
  AddTrio(scale, list, 9, OrangeTile, [](QPainter& p) { Dumbbell(p, false); }, [](QPainter& p) { Dumbbell(p, true); });
  list[12] = Face(scale, OrangeTile, [](QPainter& p) { Swatches(p, false); });
  list[13] = Face(scale, OrangeTile, [](QPainter& p) { Swatches(p, true); });
  list[14] = Face(scale, OrangeTile, [](QPainter& p) { EasyColours(p, false); });
  list[15] = Face(scale, OrangeTile, [](QPainter& p) { EasyColours(p, true); });
  return list;
}

TArtList MakeProgramFaces(int scale)
{
  TArtList list;
  list[0] = Blank(scale);
  list[1] = Face(scale, OrangeTile, [](QPainter& p) { Door(p, false); });
  list[2] = Face(scale, OrangeTile, [](QPainter& p) { Door(p, true); });
  // The info and question glyphs are 36 pixels high; their second faces are the same glyphs turned
  // -20 and 180 degrees.
  const TMotif info = [](QPainter& p) { Glyph(p, QStringLiteral("i"), QColor(40, 200, 60), 36); };
  list[3] = Face(scale, OrangeTile, info);
  list[4] = Face(scale, OrangeTile, info, -20);
  const TMotif question = [](QPainter& p) { Glyph(p, QStringLiteral("?"), QColor(255, 225, 30), 36); };
  list[5] = Face(scale, OrangeTile, question);
  list[6] = Face(scale, OrangeTile, question, 180);
  list[7] = Face(scale, OrangeTile, Tools);
  // Tools is turned a quarter turn for the second face.
  list[8] = Face(scale, OrangeTile, Tools, 90);
  list[9] = Face(scale, OrangeTile, [](QPainter& p) { Chart(p, false); });
  list[10] = Face(scale, OrangeTile, [](QPainter& p) { Chart(p, true); });
  list[11] = Face(scale, BlueTile, [](QPainter& p) { Ways(p, false); });
  list[12] = Face(scale, BlueTile, [](QPainter& p) { Ways(p, true); });
  // The bulb trio fills slots 19 to 21.
  AddTrio(scale, list, 19, BlueTile, [](QPainter& p) { Bulb(p, false); }, [](QPainter& p) { Bulb(p, true); });
  return list;
}

QImage MakeProgramIcon()
{
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 0, 0));
  p.drawEllipse(QRect(9, 1, 13, 13));
  // A 12 x 12 checkerboard of 3 x 3-pixel squares, light green where x / 3 + y / 3 is even,
  // written pixel by pixel.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      icon.setPixel(2 + x, 18 + y, ((x / 3 + y / 3) % 2) ? qRgb(0, 128, 0) : qRgb(0, 255, 0));
  p.setBrush(Qt::NoBrush);
  // A 1-pixel outline of an 11 x 11 QRect covers 12 pixels a side, so it lies on the
  // checkerboard's outer ring.
  p.drawRect(QRect(2, 18, 11, 11));
  p.setPen(QPen(QColor(0, 0, 255), 2));
  p.drawPolygon(QPolygon({ { 17, 29 }, { 24, 17 }, { 30, 29 } }));
  return icon;
}

QImage MakeDesktopIcon(int size)
{
  // The program icon's three symbols, drawn smooth on a 32-unit grid.
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  // Scaling makes the 32-unit drawing fill any size: 64 gives 2 pixels a unit.
  p.scale(size / 32.0, size / 32.0);
  // Lines stay at least a pixel wide: at size 16 a line is 2 units, and at size 32 or more it is 1
  // unit.
  const qreal line = std::max(1.0, 32.0 / size);
  p.setPen(QPen(Qt::black, line));
  p.setBrush(QColor(255, 0, 0));
  // Half-unit coordinates put the 1-unit outline's edges on whole pixels at size 32.
  p.drawEllipse(QRectF(9.5, 1.5, 13, 13));
  p.setPen(Qt::NoPen);
  // Four by four 3-unit squares repeat the program icon's 12-pixel checkerboard, with the same
  // light-green corner.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      p.setBrush((x + y) % 2 ? QColor(0, 128, 0) : QColor(0, 255, 0));
      p.drawRect(QRectF(2 + 3 * x, 18 + 3 * y, 3, 3));
    }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, line));
  // The outline is drawn after the squares and frames all 12 units.
  p.drawRect(QRectF(2, 18, 12, 12));
  // The triangle's pen is twice the line width, as in the program icon, where a 2-pixel pen sits
  // beside 1-pixel lines.
  p.setPen(QPen(QColor(0, 0, 255), 2 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(QPolygonF({ { 17.5, 29 }, { 24, 17.5 }, { 30.5, 29 } }));
  return icon;
}
