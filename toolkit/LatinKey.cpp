#include "toolkit/LatinKey.h"

#include <QChar>
#include <QKeyEvent>

#include <string_view>

namespace {

// The letters of a US keyboard's three letter rows, from the scan codes
// of their first keys.
constexpr struct {
  unsigned FirstScanCode;
  std::string_view Letters;
} LetterRows[] = {
  { 24, "QWERTYUIOP" },
  { 38, "ASDFGHJKL" },
  { 52, "ZXCVBNM" },
};

bool TypesLetterOfAnotherScript(int key)
{
  // Qt names a letter key by its upper-case character; keys without a
  // character lie at 0x01000000 and above.
  if (key <= 0xff || key >= Qt::Key_Escape || key > 0xffff)
    return false;
  const QChar typed(static_cast<char16_t>(key));
  return typed.isLetter() && typed.script() != QChar::Script_Latin;
}

} // namespace

int LatinKey(int key, unsigned scanCode)
{
  if (!TypesLetterOfAnotherScript(key))
    return key;
  for (const auto& row : LetterRows) {
    if (scanCode >= row.FirstScanCode && scanCode < row.FirstScanCode + row.Letters.size())
      return Qt::Key_A + (row.Letters[scanCode - row.FirstScanCode] - 'A');
  }
  return key;
}

int LatinKey(const QKeyEvent& event)
{
  return LatinKey(event.key(), event.nativeScanCode());
}
