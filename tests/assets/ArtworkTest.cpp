/*
 * Checks the bundled artwork and sounds against fixed expectations. These cover the sizes and
 * transparent colours of button faces, see-through holes inside 50-pixel faces, and double-density
 * twins of every image. They also cover set sizes of board and dialog images, the digit mask and
 * hatch pattern, seamless background tiles, and the wave files' headers. Holes flood-fills from
 * the border through the key colour and counts the key-coloured pixels it never reaches. Each test
 * loads its own image lists, so no test depends on another.
 */
#include "assets/Artwork.h"
#include "assets/DlgRes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>

#include <cstdint>
#include <vector>

namespace {

TEST(Artwork, EveryButtonFaceIsAFiftyPixelFaceWithItsTransparentColour)
{
  const TBitmapList bmps = LoadBmps();
  const TDlgResources res;
  // A face's List field indexes this array: 0 bmps, 1 dlgs, 2 opts, 3 btns.
  const TBitmapList* lists[] = { &bmps, &res.dlgs, &res.opts, &res.btns };
  for (const TButtonFaces& button : ButtonFaces) {
    const TBitmapList& list = *lists[button.List];
    // The two language buttons carry their own transparent colours; every other face uses white.
    const QRgb key = std::string(button.Button) == "GermanBtn" ? qRgb(0, 0, 255)
      : std::string(button.Button) == "EnglishBtn"             ? qRgb(0, 255, 0)
                                                               : qRgb(255, 255, 255);
    for (const int face : { button.Up, button.Disabled, button.Over, button.Down }) {
      ASSERT_TRUE(list.IsValid(face)) << button.Button << " face " << face;
      EXPECT_EQ(list.Bitmap(face).size(), QSize(50, 50)) << button.Button << " face " << face;
      // Disabled dialog buttons show the blank face, whose corners are white.
      const QRgb expected = face == 0 ? qRgb(255, 255, 255) : key;
      EXPECT_EQ(list.TransparentColor(face), expected) << button.Button << " face " << face;
    }
  }
}

// Pixels of the transparent colour that the image's edge does not reach
// through that colour: holes through which the background would show.
int Holes(const QImage& image)
{
  // The key is read from the bottom-left pixel, so holes are counted in whatever colour that
  // corner has.
  const QRgb key = image.pixel(0, image.height() - 1);
  const int w = image.width();
  const int h = image.height();
  std::vector<char> outside(static_cast<std::size_t>(w * h), 0);
  std::vector<QPoint> todo;
  // Every border pixel is seeded; seeds that are not the key colour are dropped when they are
  // popped.
  for (int x = 0; x < w; ++x)
    todo.insert(todo.end(), { QPoint(x, 0), QPoint(x, h - 1) });
  for (int y = 0; y < h; ++y)
    todo.insert(todo.end(), { QPoint(0, y), QPoint(w - 1, y) });
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    // Neighbours pushed from edge pixels can fall off the image and are discarded here.
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
      continue;
    char& seen = outside[static_cast<std::size_t>(p.y() * w + p.x())];
    // A pixel is marked only once, so the fill ends after at most w * h expansions.
    if (seen || image.pixel(p) != key)
      continue;
    seen = 1;
    todo.insert(todo.end(), { p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1) });
  }
  int holes = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      holes += image.pixel(x, y) == key && !outside[static_cast<std::size_t>(y * w + x)];
  return holes;
}

TEST(Artwork, NoFaceIsSeeThroughInsideItsTile)
{
  const TBitmapList bmps = LoadBmps();
  const TDlgResources res;
  const std::pair<const char*, const TBitmapList*> lists[] = { { "bmps", &bmps }, { "dlgs", &res.dlgs },
    { "opts", &res.opts }, { "btns", &res.btns }, { "langs", &res.langs } };
  int faces = 0;
  for (const auto& [name, list] : lists)
    for (int i = 0; i < list->Count(); ++i)
      if (list->IsValid(i) && list->Bitmap(i).size() == QSize(50, 50)) {
        ++faces;
        EXPECT_EQ(Holes(list->Bitmap(i)), 0) << name << " " << i;
        EXPECT_EQ(Holes(list->Bitmap(i, 2)), 0) << name << " " << i << " dense";
      }
  // This pins how many 50x50 images exist across the five lists, so adding or removing one fails
  // here.
  EXPECT_EQ(faces, 69);
}

TEST(Artwork, EveryImageHasADenseTwinOfTwiceTheSizeAndTheSameKey)
{
  const TBitmapList bmps = LoadBmps();
  const TDlgResources res;
  const std::pair<const char*, const TBitmapList*> lists[] = { { "bmps", &bmps }, { "dlgs", &res.dlgs },
    { "opts", &res.opts }, { "btns", &res.btns }, { "langs", &res.langs } };
  for (const auto& [name, list] : lists)
    for (int i = 0; i < list->Count(); ++i) {
      if (!list->IsValid(i))
        continue;
      const QImage& plain = list->Bitmap(i);
      const QImage& dense = list->Bitmap(i, 2);
      // ASSERT stops the test at the first size mismatch, before pixel reads that could fall
      // outside the dense image.
      ASSERT_EQ(dense.size(), plain.size() * 2) << name << " " << i;
      EXPECT_EQ(dense.devicePixelRatio(), 2) << name << " " << i;
      // The bottom-left pixel is the same one Holes takes as the key.
      EXPECT_EQ(dense.pixel(0, dense.height() - 1), plain.pixel(0, plain.height() - 1)) << name << " " << i;
      // Density 1 must return the very same image object as the plain call, not a copy.
      EXPECT_EQ(&list->Bitmap(i, 1), &plain) << name << " " << i;
    }
}

TEST(Artwork, BoardAndDialogImagesHaveTheirSizes)
{
  const TBitmapList bmps = LoadBmps();
  const TDlgResources res;
  EXPECT_EQ(bmps.Bitmap(0).size(), QSize(220, 54));
  EXPECT_EQ(bmps.Bitmap(1).size(), QSize(320, 600));
  for (int i = 2; i <= 5; ++i)
    EXPECT_EQ(bmps.Bitmap(i).size(), QSize(8, 8));
  EXPECT_EQ(res.dlgs.Bitmap(1).size(), QSize(160, 120));
  EXPECT_EQ(res.dlgs.Bitmap(2).size(), QSize(160, 120));
  EXPECT_EQ(res.dlgs.Bitmap(3).size(), QSize(100, 75));
  EXPECT_EQ(res.dlgs.TransparentColor(3), qRgb(255, 0, 255));
  for (int i : { 0, 7 })
    EXPECT_TRUE(res.opts.IsValid(i));
  EXPECT_EQ(res.dlgs.Count(), 28);
  EXPECT_EQ(ProgramIcon().availableSizes().value(0), QSize(32, 32));

  // The digit mask is the exact silhouette of the glyph row.
  const QImage& strip = bmps.Bitmap(0);
  // The top 27 rows hold the glyphs and the next 27 the mask: the mask is black wherever a glyph
  // pixel has any colour, and white elsewhere.
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 220; ++x) {
      const bool ink = (strip.pixel(x, y) & 0xFFFFFFU) != 0;
      ASSERT_EQ(strip.pixel(x, y + 27) & 0xFFFFFFU, ink ? 0U : 0xFFFFFFU) << x << "," << y;
    }
  // Patterns: ink on both diagonals, off-white elsewhere.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(bmps.Bitmap(5).pixel(x, y), (x == y || x + y == 7) ? qRgb(0, 0, 0) : qRgb(248, 252, 248));
}

TEST(Artwork, BackgroundTilesRepeatWithoutSeams)
{
  const QImage sheet = LoadBmps().Bitmap(1);
  // Across a tile's wrap the colour steps no more than inside the tile.
  for (int band = 0; band < 5; ++band)
    for (int half = 0; half < 2; ++half) {
      // The 320x600 sheet splits into two 160-pixel columns by five 120-pixel bands, and each tile
      // is tested alone.
      const int x0 = 160 * half;
      const int y0 = 120 * band;
      const auto step = [&](int xa, int ya, int xb, int yb) {
        const QColor a = sheet.pixelColor(x0 + xa, y0 + ya);
        const QColor b = sheet.pixelColor(x0 + xb, y0 + yb);
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
      };
      long inside = 0;
      long wrap = 0;
      for (int y = 0; y < 120; ++y) {
        // Inside compares the tile's middle column pair and middle row pair; wrap compares the
        // last column with the first and the last row with the first.
        inside += step(78, y, 79, y);
        wrap += step(159, y, 0, y);
      }
      for (int x = 0; x < 160; ++x) {
        inside += step(x, 58, x, 59);
        wrap += step(x, 119, x, 0);
      }
      // The wrap seam may step up to twice the inside total, plus 200 of slack.
      EXPECT_LT(wrap, inside * 2 + 200) << "band " << band << " half " << half;
    }
}

TEST(SoundEffects, HaveTheirFormatAndSizes)
{
  struct TCase {
    int Rate;
    int Bytes;
  };
  // Each entry gives the expected sample rate and data size for file i + 1.
  const TCase cases[] = { { 11025, 41470 }, { 22050, 11302 }, { 11025, 8292 }, { 22050, 41376 }, { 22050, 934 }, { 22050, 696 }, { 11025, 2862 } };
  for (int i = 0; i < 7; ++i) {
    QFile file(QStringLiteral(":/waves/%1.wav").arg(i + 1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << i + 1;
    const QByteArray wave = file.readAll();
    // Both readers assemble little-endian values, as WAV headers store them.
    const auto word = [&wave](int at) { return static_cast<int>(static_cast<std::uint8_t>(wave[at]) | static_cast<std::uint8_t>(wave[at + 1]) << 8); };
    const auto dword = [&](int at) { return word(at) | word(at + 2) << 16; };
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    // These are fixed offsets in a 44-byte header: format at 20, channels at 22, rate at 24, bits
    // at 34, data chunk at 36, its size at 40.
    EXPECT_EQ(word(20), 1) << "PCM";
    EXPECT_EQ(word(22), 1) << "one channel";
    EXPECT_EQ(dword(24), cases[i].Rate) << i + 1;
    EXPECT_EQ(word(34), 8) << "bits";
    EXPECT_EQ(wave.mid(36, 4), "data");
    EXPECT_EQ(dword(40), cases[i].Bytes) << i + 1;
    // The file must end right after the sample data, with no trailing chunks.
    EXPECT_EQ(wave.size(), 44 + cases[i].Bytes);
  }
}

} // namespace
