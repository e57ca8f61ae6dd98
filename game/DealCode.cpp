/*
 * Turns a 64-bit deal into a 14-character code and back. DealCodeText splits the deal into 13
 * five-bit values from the low end, writes them from Alphabet with dashes before the 6th and 11th
 * characters, and appends a weighted check character. ParseDealCode skips blanks and dashes, reads
 * look-alikes through ValueOf, rebuilds the deal and compares the check. The functions that take a
 * way add or strip one leading letter.
 */
#include "game/DealCode.h"

#include <array>

namespace {

// There are 32 characters, one for each 5-bit value 0..31.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Digits = 13;
// The check is always 0..30, so its character is never 'Z'.
constexpr int CheckModulus = 31;

// Weights run 1..13 by position: all values zero except the last being 1 gives 13, written as 'D'.
int CheckValue(const std::array<int, Digits>& values)
{
  int sum = 0;
  for (int i = 0; i < Digits; ++i)
    sum += (i + 1) * values[static_cast<std::size_t>(i)];
  return sum % CheckModulus;
}

// A character's value, or -1: look-alikes read as the digit they resemble.
int ValueOf(char c)
{
  if (c >= 'a' && c <= 'z')
    c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O')
    c = '0';
  else if (c == 'I' || c == 'L')
    c = '1';
  const std::size_t at = Alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string DealCodeText(std::uint64_t deal)
{
  std::array<int, Digits> values {};
  // Thirteen 5-bit values cover 65 bits, so values[0] only ever holds the deal's top 4 bits
  // (0..15).
  for (int i = Digits - 1; i >= 0; --i) {
    values[static_cast<std::size_t>(i)] = static_cast<int>(deal & 31U);
    deal >>= 5U;
  }
  std::string text;
  for (int i = 0; i < Digits; ++i) {
    if (i == 5 || i == 10)
      text += '-';
    text += Alphabet[static_cast<std::size_t>(values[static_cast<std::size_t>(i)])];
  }
  text += Alphabet[static_cast<std::size_t>(CheckValue(values))];
  return text;
}

std::optional<std::uint64_t> ParseDealCode(std::string_view text)
{
  std::array<int, Digits + 1> values {};
  int count = 0;
  for (const char c : text) {
    if (c == ' ' || c == '-' || c == '\t')
      continue;
    const int value = ValueOf(c);
    // A 15th character that is not a separator is rejected before it can overflow values.
    if (value < 0 || count == Digits + 1)
      return std::nullopt;
    values[static_cast<std::size_t>(count++)] = value;
  }
  // The first character holds only the top four bits.
  if (count != Digits + 1 || values[0] > 15)
    return std::nullopt;
  std::array<int, Digits> digits {};
  std::uint64_t deal = 0;
  for (int i = 0; i < Digits; ++i) {
    digits[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)];
    deal = (deal << 5U) | static_cast<std::uint64_t>(values[static_cast<std::size_t>(i)]);
  }
  // A mistyped character changes the weighted sum, so the stored check no longer matches.
  if (CheckValue(digits) != values[Digits])
    return std::nullopt;
  return deal;
}

std::string DealCodeText(std::uint64_t deal, char way)
{
  return way ? std::string(1, way) + '-' + DealCodeText(deal) : DealCodeText(deal);
}

std::optional<TDealCode> ParseWayDealCode(std::string_view text)
{
  // The way's letter is the first of fifteen characters.
  std::string kept;
  for (const char c : text)
    if (c != ' ' && c != '-' && c != '\t')
      kept += c;
  // With 15 characters left, the first is the way's letter; any other length must parse as a plain
  // 14-character code.
  if (kept.size() == Digits + 2) {
    const char way = kept[0] >= 'a' && kept[0] <= 'z' ? static_cast<char>(kept[0] - 'a' + 'A') : kept[0];
    if (way < 'A' || way > 'Z')
      return std::nullopt;
    const std::optional<std::uint64_t> deal = ParseDealCode(std::string_view(kept).substr(1));
    return deal ? std::optional<TDealCode>(TDealCode { way, *deal }) : std::nullopt;
  }
  const std::optional<std::uint64_t> deal = ParseDealCode(kept);
  return deal ? std::optional<TDealCode>(TDealCode { 0, *deal }) : std::nullopt;
}
