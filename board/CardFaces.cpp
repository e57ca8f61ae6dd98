// One slot of the table: an empty hole, a card face with its symbols, or
// nothing while the game is paused.
#include "board/Board.h"
#include "game/CardCode.h"
#include "game/Game.h"

#include <algorithm>

namespace {
constexpr TColorRef Black = Rgb(0, 0, 0);
constexpr TColorRef CardFace = Rgb(255, 255, 255);
constexpr TColorRef PickedFace = Rgb(255, 255, 0);
// A race's second side: a light blue that stays apart from the first
// side's yellow under every common colour blindness; each side's mark has
// its own shape besides (a disc top left, a triangle top right).
constexpr TColorRef SecondFace = Rgb(140, 200, 255);
constexpr TColorRef SymbolColour[3] = { Rgb(0, 0, 255), Rgb(0, 160, 0), Rgb(255, 0, 0) };
// Pattern bitmaps follow the symbol colours in order, so the colour digit indexes both arrays.
constexpr int SymbolPattern[3] = { bmpPatternBlue, bmpPatternBlue + 1, bmpPatternBlue + 2 };
// Blue, black and vermillion stay apart under every common colour blindness
// and in lightness too.
constexpr TColorRef EasySymbolColour[3] = { Rgb(0, 0, 255), Rgb(0, 0, 0), Rgb(213, 94, 0) };
constexpr int EasySymbolPattern[3] = { bmpPatternBlue, bmpPatternBlack, bmpPatternVermillion };
// The values of the card's fill digit.
enum TFillStyle { fsEmpty = 0, fsSolid = 1, fsPattern = 2 };
} // namespace

void TBoard::RedrawSlot(int col, int row)
{
  // A layout whose cells are under one pixel has nothing to draw into.
  if (!Drawable())
    return;
  const TGameRecord& rec = Game.Record();
  const TCellRect cell = CellRect(Lay, TSlot { col, row });
  const int code = rec.Table[col][row];
  // While paused, a slot with a card is left undrawn so no face shows; empty holes are still
  // drawn.
  if (code != 0 && rec.GameState == gsPaused)
    return;
  DrawCard(Canvas, cell, code, rec.Picked[col][row], Settings.EasyColours(), rec.Marks[col][row]);
}

void TBoard::DrawSymbol(int x, int y, int colour, int fill, int shape)
{
  ::DrawSymbol(Canvas, Lay.CellSize, x, y, colour, fill, shape, Settings.EasyColours());
}

void DrawCard(TCanvas& canvas, const TCellRect& cell, int code, bool picked, bool easyColours, std::uint8_t marks)
{
  const int cx = cell.CentreX();
  const int cy = cell.CentreY();
  // The face spans 9/10 of the cell, leaving a margin on each side: a 100-pixel cell gives g 45
  // and corner radius r 14.
  const int g = (9 * cell.Size) / 20;
  const int r = cell.Size / 7;
  if (code == 0) {
    canvas.SetPen(Black, 1);
    canvas.SetSolidBrush(Black);
    canvas.RoundRect(cx - g, cy - g, cx + g, cy + g, r, r);
    return;
  }

  canvas.SetPen(Black, 1);
  // The second side's mark wins over everything; otherwise a pick or the first side's mark turns
  // the face yellow.
  canvas.SetSolidBrush((marks & rmSecond) ? SecondFace : (picked || (marks & rmFirst)) ? PickedFace : CardFace);
  canvas.RoundRect(cx - g, cy - g, cx + g, cy + g, r, r);
  DrawSideMarks(canvas, cx, cy, g, marks);

  const int colour = AttrDigit(code, adColour);
  const int shape = AttrDigit(code, adShape);
  const int fill = AttrDigit(code, adFill);
  const int number = AttrDigit(code, adNumber);
  // The offset between symbols: a 100-pixel cell gives d 20.
  const int d = cell.Size / 5;
  const auto symbol = [&](int x, int y) { DrawSymbol(canvas, cell.Size, x, y, colour, fill, shape, easyColours); };
  // Number digit 0 draws one centred symbol, 1 draws two stacked ones, and any other value draws
  // three in a triangle.
  switch (number) {
  case 0:
    symbol(cx, cy);
    break;
  case 1:
    symbol(cx, cy - d);
    symbol(cx, cy + d);
    break;
  default:
    symbol(cx, cy - d);
    symbol(cx - d, cy + d);
    symbol(cx + d, cy + d);
    break;
  }
}

void DrawSideMarks(TCanvas& canvas, int cx, int cy, int g, std::uint8_t marks)
{
  // m is kept at 2 or more so the marks stay visible in small cells: g 45 gives m 6 and inset 5 +
  // 6 = 11.
  const int m = std::max(2, g / 7);
  const int inset = g / 8 + m;
  canvas.SetPen(Black, 1);
  canvas.SetSolidBrush(Black);
  if (marks & rmFirst)
    canvas.Ellipse(cx - g + inset - m, cy - g + inset - m, cx - g + inset + m, cy - g + inset + m);
  if (marks & rmSecond) {
    const int x = cx + g - inset;
    const int y = cy - g + inset;
    const TPoint triangle[] = { { x - m, y + m }, { x, y - m }, { x + m, y + m } };
    canvas.Polygon(triangle, 3);
  }
}

void DrawSymbol(TCanvas& canvas, int cellSize, int x, int y, int colour, int fill, int shape, bool easyColours)
{
  // Each symbol is 2s wide: a 100-pixel cell gives s 16, so 32 pixels.
  const int s = cellSize / 6;
  // The colour digit must be 0..2, since it indexes three-entry arrays.
  const TColorRef ink = (easyColours ? EasySymbolColour : SymbolColour)[colour];
  const auto drawShape = [&] {
    switch (shape) {
    case 0:
      canvas.Rectangle(x - s, y - s, x + s, y + s);
      break;
    case 1:
      canvas.Ellipse(x - s, y - s, x + s, y + s);
      break;
    default: {
      const TPoint triangle[] = { { x - s, y + s }, { x, y - s }, { x + s, y + s } };
      canvas.Polygon(triangle, 3);
      break;
    }
    }
  };

  canvas.SetPen(ink, 1);
  if (fill == fsSolid)
    canvas.SetSolidBrush(ink);
  else if (fill == fsPattern)
    canvas.SetPatternBrush((easyColours ? EasySymbolPattern : SymbolPattern)[colour]);
  else
    canvas.SetNoBrush();
  drawShape();

  // The shape is drawn a second time with a thick pen and no brush, so the fill cannot cover its
  // outline.
  canvas.SetPen(ink, 3);
  canvas.SetNoBrush();
  drawShape();
}
