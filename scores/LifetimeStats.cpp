/*
 * Adds one game's account to the lifetime figures without letting them overflow, and maps each
 * figure to its settings key. Read, Write, Reset and Keys all walk the same table of member
 * pointers, so the keys stored and the fields filled always match.
 */
#include "scores/LifetimeStats.h"

#include "scores/StoredKeys.h"
#include "toolkit/IniText.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

struct TFigure {
  const char* Key;
  std::int32_t TLifetimeStats::*Field;
  bool Signed; // only the best score can be below 0
};

// A field listed here is read, written, reset and named in Keys with no other change. Its position
// sets the order of the keys.
const TFigure Figures[] = {
  { "played", &TLifetimeStats::Played, false },
  { "abandoned", &TLifetimeStats::Abandoned, false },
  { "sets", &TLifetimeStats::Sets, false },
  { "seconds", &TLifetimeStats::Seconds, false },
  { "hints", &TLifetimeStats::Hints, false },
  { "mixes", &TLifetimeStats::Mixes, false },
  { "bestscore", &TLifetimeStats::BestScore, true },
  { "fastest", &TLifetimeStats::Fastest, false },
  { "bestpace", &TLifetimeStats::BestPace, false },
};

std::int32_t Saturated(std::int64_t value)
{
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  // Clamps the value to 0 up to the 32-bit maximum. 2147483647 + 5 stays 2147483647, and any
  // negative value becomes 0.
  return static_cast<std::int32_t>(value > high ? high : value < 0 ? 0 : value);
}

void AddTo(std::int32_t& count, std::int64_t more)
{
  count = Saturated(std::int64_t { count } + more);
}

// The better of a stored best and a new figure, where 0 means none yet.
std::int32_t Lower(std::int32_t best, std::int64_t figure)
{
  // A stored 0 means no best yet, so the first figure is taken as it is.
  return best == 0 ? Saturated(figure) : std::min(best, Saturated(figure));
}

} // namespace

void TLifetimeStats::Add(const TGameReview& game)
{
  AddTo(Sets, static_cast<std::int64_t>(game.Sets.size()));
  AddTo(Hints, game.Hints);
  AddTo(Mixes, game.Mixes);
  if (game.Ending == geAbandoned)
    AddTo(Abandoned, 1);
  // Sets, hints, Mixes and abandoned games count for every game, even unfinished ones. The figures
  // below count only games that were won or had no SET left.
  if (!game.Finished())
    return;
  // Played is still the old count here. The first finished game sets BestScore even when its score
  // is below 0, and later games keep the maximum.
  BestScore = Played == 0 ? game.Score : std::max(BestScore, game.Score);
  AddTo(Played, 1);
  AddTo(Seconds, game.Seconds);
  if (game.Seconds > 0)
    Fastest = Lower(Fastest, game.Seconds);
  if (!game.Sets.empty() && game.Seconds > 0)
    BestPace = Lower(BestPace, std::max<std::int64_t>(1, (std::int64_t { game.Seconds } * 10 + static_cast<std::int64_t>(game.Sets.size()) / 2) / static_cast<std::int64_t>(game.Sets.size())));
}

TLifetimeStats TLifetimeStats::Read(const TIniText& text, const QString& section)
{
  return Read([&text, &section](const QString& key) { return text.Value(section, key); });
}

TLifetimeStats TLifetimeStats::Read(const std::function<std::optional<QString>(const QString& key)>& lookup)
{
  TLifetimeStats stats;
  for (const TFigure& figure : Figures) {
    const std::optional<QString> value = lookup(QString::fromLatin1(figure.Key));
    bool ok = false;
    // A missing value or non-numeric text leaves ok false, so the field keeps its 0.
    const qlonglong number = value ? value->trimmed().toLongLong(&ok) : 0;
    if (!ok)
      continue;
    // Only the best score may be negative; it is clamped to the full 32-bit range. The other
    // figures turn negatives into 0.
    stats.*figure.Field = figure.Signed ? static_cast<std::int32_t>(std::clamp<qlonglong>(number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
                                        : Saturated(number);
  }
  return stats;
}

void TLifetimeStats::Write(TIniText& text, const QString& section) const
{
  for (const TFigure& figure : Figures)
    text.SetValue(section, QString::fromLatin1(figure.Key), QString::number(this->*figure.Field));
}

void TLifetimeStats::Reset(TIniText& text, const QString& section)
{
  // Keys includes the last game and its deal, so those go as well.
  for (const QString& key : Keys())
    text.Remove(section, key);
}

QStringList TLifetimeStats::Keys()
{
  QStringList keys;
  for (const TFigure& figure : Figures)
    keys << QString::fromLatin1(figure.Key);
  keys << StoredKey::LastGame << StoredKey::LastDeal;
  return keys;
}
