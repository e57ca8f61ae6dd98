/*
 * Keeps the daily puzzle's progress and lifetime figures in the ini's Daily section. ReadProgress
 * accepts stored progress only for the asked day, with valid counts and found SETs that are all
 * known and distinct; any fault discards all of it. Keep runs inside Ini.Edit: it rereads what is
 * stored, unions the found SETs, keeps the larger seconds and hints, and calls CountSolved only on
 * the write that first makes the day whole, so saving twice does not count a solve twice.
 * ReadFigures and CountSolved both read the last solved day to decide the run.
 */
#include "scores/DailyStore.h"

#include "scores/StoredKeys.h"
#include "toolkit/IniCtrl.h"
#include "toolkit/IniText.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using TLookup = std::function<std::optional<QString>(const QString& key)>;

// A count that is stored as a number 0 or more, else none.
std::optional<int> Count(const std::optional<QString>& value)
{
  // toInt fails on text that is not a whole number, so absent, blank or malformed values give
  // none, and so do negatives.
  bool ok = false;
  const int number = value ? value->trimmed().toInt(&ok) : 0;
  return ok && number >= 0 ? std::optional<int>(number) : std::nullopt;
}

QDate DateOf(const std::optional<QString>& value)
{
  // An absent or malformed date yields an invalid QDate, which the checks below never match with a
  // valid day.
  return value ? QDate::fromString(value->trimmed(), Qt::ISODate) : QDate();
}

std::optional<TDailyProgress> ReadProgress(const TLookup& lookup, const QDate& day, const std::vector<TCardSet>& sets)
{
  // Progress stored for another day is ignored whole.
  if (DateOf(lookup(StoredKey::DailyDate)) != day)
    return std::nullopt;
  TDailyProgress progress;
  const std::optional<int> seconds = Count(lookup(StoredKey::DailySeconds));
  const std::optional<int> hints = Count(lookup(StoredKey::DailyHints));
  if (!seconds || !hints)
    return std::nullopt;
  progress.Seconds = *seconds;
  progress.Hints = *hints;
  // Found SETs are stored space-separated, each as three numbers joined by dots, e.g. "3.17.40";
  // FoundText writes the same form.
  const QStringList found = lookup(StoredKey::DailyFound).value_or(QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& text : found) {
    const QStringList cards = text.split(QLatin1Char('.'));
    if (cards.size() != 3)
      return std::nullopt;
    TCardSet set {};
    for (std::size_t i = 0; i < set.size(); ++i)
      set[i] = cards[static_cast<int>(i)].toInt();
    // Sorting before the comparison makes any stored order of the three cards match.
    std::sort(set.begin(), set.end());
    const bool known = std::find(sets.begin(), sets.end(), set) != sets.end();
    if (!known || std::find(progress.Found.begin(), progress.Found.end(), set) != progress.Found.end())
      return std::nullopt;
    progress.Found.push_back(set);
  }
  return progress;
}

TDailyFigures ReadFigures(const TLookup& lookup, const QDate& today)
{
  TDailyFigures figures;
  figures.Solved = Count(lookup(StoredKey::DailySolved)).value_or(0);
  figures.BestSeconds = Count(lookup(StoredKey::DailyBest)).value_or(0);
  figures.LongestRun = Count(lookup(StoredKey::DailyLongest)).value_or(0);
  // A run holds while its last day is today or yesterday.
  const QDate last = DateOf(lookup(StoredKey::DailyLastSolved));
  // For example, if today is the 10th, a last solve on the 9th or the 10th keeps the stored run.
  // An earlier date, a later date or none leaves the run at 0.
  if (last.isValid() && last <= today && last >= today.addDays(-1))
    figures.Run = Count(lookup(StoredKey::DailyRun)).value_or(0);
  // The longest run never reads below the current run.
  figures.LongestRun = std::max(figures.LongestRun, figures.Run);
  return figures;
}

QString FoundText(const std::vector<TCardSet>& found)
{
  QStringList sets;
  for (const TCardSet& set : found)
    sets << QStringLiteral("%1.%2.%3").arg(set[0]).arg(set[1]).arg(set[2]);
  return sets.join(QLatin1Char(' '));
}

// The day's puzzle is whole: one more solved, perhaps a best time, and the
// run goes on from yesterday or starts anew.
void CountSolved(TIniText& text, const QDate& day, int seconds)
{
  const TLookup lookup = [&text](const QString& key) { return text.Value(StoredKey::Daily, key); };
  const TDailyFigures figures = ReadFigures(lookup, day);
  const QDate last = DateOf(lookup(StoredKey::DailyLastSolved));
  // A solve yesterday extends the run by one, e.g. from 4 to 5. A solve already made today keeps
  // the run at least 1, and anything else starts the run at 1.
  const int run = last == day.addDays(-1) ? figures.Run + 1 : last == day ? std::max(1, figures.Run) : 1;
  // A stored best of 0 means there is no best yet.
  const int best = figures.BestSeconds == 0 ? seconds : std::min(figures.BestSeconds, seconds);
  text.SetValue(StoredKey::Daily, StoredKey::DailySolved, QString::number(figures.Solved + 1));
  // The stored best is at least 1 second, so it never reads as the 0 that means none.
  text.SetValue(StoredKey::Daily, StoredKey::DailyBest, QString::number(std::max(1, best)));
  text.SetValue(StoredKey::Daily, StoredKey::DailyLastSolved, day.toString(Qt::ISODate));
  text.SetValue(StoredKey::Daily, StoredKey::DailyRun, QString::number(run));
  text.SetValue(StoredKey::Daily, StoredKey::DailyLongest, QString::number(std::max(figures.LongestRun, run)));
}

} // namespace

TDailyStore::TDailyStore(TIniCtrl& ini)
  : Ini(ini)
{
}

std::optional<QString> TDailyStore::Stored(const QString& key) const
{
  const QString value = Ini.ReadString(StoredKey::Daily, key, QString());
  // A null string marks a missing key, which is kept apart from a stored empty value.
  return value.isNull() ? std::nullopt : std::optional<QString>(value);
}

TDailyProgress TDailyStore::Progress(const QDate& day, const std::vector<TCardSet>& sets) const
{
  // Faulty progress, or progress from another day, reads as a fresh TDailyProgress.
  return ReadProgress([this](const QString& key) { return Stored(key); }, day, sets).value_or(TDailyProgress());
}

void TDailyStore::Keep(const QDate& day, const std::vector<TCardSet>& sets, const TDailyProgress& progress)
{
  // Edit gets every key this write may touch: the progress keys plus the figures that CountSolved
  // updates.
  const QStringList keys = QStringList { StoredKey::DailyDate, StoredKey::DailyFound, StoredKey::DailySeconds, StoredKey::DailyHints } + FigureKeys();
  // The lambda captures by value and reads the stored state inside Edit, so the merge works on
  // what is in the file at that moment.
  Ini.Edit(keys, [day, sets, progress](TIniText& text) {
    const std::optional<TDailyProgress> stored
      = ReadProgress([&text](const QString& key) { return text.Value(StoredKey::Daily, key); }, day, sets);
    TDailyProgress merged = stored.value_or(TDailyProgress());
    for (const TCardSet& set : progress.Found)
      if (std::find(merged.Found.begin(), merged.Found.end(), set) == merged.Found.end())
        merged.Found.push_back(set);
    // Taking the larger value means an older save with smaller figures cannot lower them.
    merged.Seconds = std::max(merged.Seconds, progress.Seconds);
    merged.Hints = std::max(merged.Hints, progress.Hints);
    // A day that was already whole before this write is not counted again.
    const bool wasWhole = stored && stored->Found.size() == sets.size();
    if (!wasWhole && merged.Found.size() == sets.size())
      CountSolved(text, day, merged.Seconds);
    text.SetValue(StoredKey::Daily, StoredKey::DailyDate, day.toString(Qt::ISODate));
    text.SetValue(StoredKey::Daily, StoredKey::DailyFound, FoundText(merged.Found));
    text.SetValue(StoredKey::Daily, StoredKey::DailySeconds, QString::number(merged.Seconds));
    text.SetValue(StoredKey::Daily, StoredKey::DailyHints, QString::number(merged.Hints));
  });
}

TDailyFigures TDailyStore::Figures(const QDate& today) const
{
  return ReadFigures([this](const QString& key) { return Stored(key); }, today);
}

QStringList TDailyStore::FigureKeys()
{
  return { StoredKey::DailySolved, StoredKey::DailyBest, StoredKey::DailyLastSolved, StoredKey::DailyRun, StoredKey::DailyLongest };
}

void TDailyStore::ResetFigures(TIniText& text)
{
  // Only the lifetime figures are removed; the day's progress keys stay.
  for (const QString& key : FigureKeys())
    text.Remove(StoredKey::Daily, key);
}
