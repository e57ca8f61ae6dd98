/*
 * Ranks, shifts, reads and stores the fifteen rows. RowFor finds the row a result earns and Insert
 * makes room for it there. Decode and Encode pass each row as scrambled "score,name" text through
 * the caller's reader and writer, under the prefix and the row's number. StoreHighscores does the
 * read, merge and write inside one edit of the settings, so the player name and the rows are
 * stored together.
 */
#include "scores/HighscoreTable.h"

#include "scores/StoredKeys.h"
#include "scores/TextScrambler.h"
#include "toolkit/IniCtrl.h"
#include "toolkit/IniText.h"

#include <QStringList>

const QString THighscoreTable::DefaultName = QStringLiteral("Mr. Brain");

int THighscoreTable::RowFor(std::int32_t score, int direction) const
{
  for (int i = 0; i < Rows; ++i) {
    const std::int32_t stored = Row(i).Score;
    // Direction 0 with rows 500, 400, 400, 0: a score of 400 gets row 3, below the equals.
    // Direction 1 with rows 30, 45, 0: a score of 40 gets row 1 and a score of 45 gets row 2,
    // because an equal score also goes below.
    if (direction == 0 ? stored < score : (stored == 0 || stored > score))
      return i;
  }
  return -1;
}

int THighscoreTable::Insert(std::int32_t score, const QString& name, int direction)
{
  const int row = RowFor(score, direction);
  if (row < 0)
    return -1;
  // The loop runs from the bottom up so that each row is copied before it is overwritten. The last
  // row is lost, and for row 14 nothing moves.
  for (int i = Rows - 2; i >= row; --i)
    Entries[static_cast<std::size_t>(i + 1)] = Entries[static_cast<std::size_t>(i)];
  Entries[static_cast<std::size_t>(row)] = { score, name };
  return row;
}

void THighscoreTable::Clear()
{
  Entries.fill({ 0, DefaultName });
}

THighscoreRow THighscoreTable::ParseRow(const QString& decoded)
{
  // Only the first comma splits the text, so "120,Ann, B" keeps the name "Ann, B". Empty text has
  // no comma and becomes the default entry.
  const qsizetype comma = decoded.indexOf(QLatin1Char(','));
  if (comma < 0)
    return { 0, DefaultName };
  bool ok = false;
  const std::int32_t score = decoded.left(comma).toInt(&ok);
  if (!ok)
    return { 0, DefaultName };
  return { score, decoded.mid(comma + 1) };
}

THighscoreTable THighscoreTable::Decode(
  const std::function<QString(const QString& key)>& read, const QString& prefix, const TTextScrambler& scrambler)
{
  THighscoreTable table;
  for (int i = 0; i < Rows; ++i)
    table.Entries[static_cast<std::size_t>(i)] = ParseRow(scrambler.Decode(read(prefix + QString::number(i))));
  return table;
}

void THighscoreTable::Encode(const std::function<void(const QString& key, const QString& text)>& write, const QString& prefix,
  const TTextScrambler& scrambler) const
{
  for (int i = 0; i < Rows; ++i)
    write(prefix + QString::number(i), scrambler.Encode(QString::number(Row(i).Score) + QLatin1Char(',') + Row(i).Name));
}

QString LimitedName(const QString& name)
{
  qsizetype end = 0;
  // Each count is one code point, and a surrogate pair moves end by 2. With 24 plain characters
  // followed by one pair, end reaches 26 and the pair stays whole.
  for (int count = 0; end < name.size() && count < NameLimit; ++count)
    end += QChar::isHighSurrogate(name[end].unicode()) && end + 1 < name.size() && name[end + 1].isLowSurrogate() ? 2 : 1;
  return name.left(end);
}

void StoreHighscores(TIniCtrl& ini, const QString& prefix, const TTextScrambler& scrambler, const THighscoreChange& change,
  const QString& section)
{
  // The player key, plus the prefix followed by 0 to 14.
  QStringList keys { StoredKey::Player };
  for (int i = 0; i < THighscoreTable::Rows; ++i)
    keys << prefix + QString::number(i);
  ini.Edit(keys, [&](TIniText& text) {
    THighscoreTable table;
    // With Clear, the default rows are written without reading what is stored. Otherwise a missing
    // key reads as empty text, which gives a default row. A result that earns no row leaves the
    // stored table as it was.
    if (!change.Clear) {
      table = THighscoreTable::Decode([&](const QString& key) { return text.Value(section, key).value_or(QString()); }, prefix,
        scrambler);
      table.Insert(change.Score, change.Name, change.Direction);
    }
    text.SetValue(StoredKey::Common, StoredKey::Player, change.Name);
    table.Encode([&](const QString& key, const QString& value) { text.SetValue(section, key, value); }, prefix, scrambler);
  });
}
