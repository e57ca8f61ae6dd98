/*
 * Keeps one fixed table of the ways to play and answers lookups on it: by id, by the prefix letter
 * of a deal's code, the translated name, where separators fall, and which settings sections the
 * ways keep. Each lookup walks the table in its listed order.
 */
#include "ways/WayList.h"

#include "ways/BeginnerWay.h"
#include "ways/NormalWay.h"
#include "ways/PracticeWay.h"
#include "ways/PuzzleWay.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// One instance per way gives each row a plain function pointer for making it.
template <typename TWay> std::unique_ptr<TPlayWay> Make(const TWayPlace& place)
{
  return std::make_unique<TWay>(place);
}

// One line a way. The F-keys of the practice game, the deals and the
// puzzle are the ones they always had.
const std::vector<TWayEntry> Ways {
  { TWayId::Normal, QT_TRANSLATE_NOOP("TWayList", "Normal game"), Qt::Key_F9, 0, true, &Make<TNormalWay>, nullptr },
  { TWayId::Practice, QT_TRANSLATE_NOOP("TWayList", "Practice game"), Qt::Key_F3, 0, false, &Make<TPracticeWay>, nullptr },
  { TWayId::Beginner, QT_TRANSLATE_NOOP("TWayList", "Beginner's deck"), Qt::Key_F8, 'J', true, &Make<TBeginnerWay>, "beginner" },
  { TWayId::Again, QT_TRANSLATE_NOOP("TWayList", "Play this deal again"), Qt::Key_F4, 0, false, nullptr, nullptr },
  { TWayId::ByCode, QT_TRANSLATE_NOOP("TWayList", "Play a deal by its code…"), Qt::Key_F5, 0, false, nullptr, nullptr },
  { TWayId::Puzzle, QT_TRANSLATE_NOOP("TWayList", "Puzzle of the day"), Qt::Key_F6, 0, false, &Make<TPuzzleWay>, nullptr },
};

} // namespace

const std::vector<TWayEntry>& WayList()
{
  return Ways;
}

const TWayEntry& WayEntry(TWayId id)
{
  // Precondition: the id has a row; the result is dereferenced unchecked.
  return *std::find_if(Ways.begin(), Ways.end(), [id](const TWayEntry& entry) { return entry.Id == id; });
}

std::optional<TWayId> WayOfPrefix(char prefix)
{
  for (const TWayEntry& entry : Ways)
    if (entry.Make && entry.Prefix == prefix)
      return entry.Id;
  return std::nullopt;
}

QString WayName(const TWayEntry& entry)
{
  // The context must match the QT_TRANSLATE_NOOP marks on the table's names.
  return QCoreApplication::translate("TWayList", entry.Name);
}

bool SeparatedBefore(const TWayEntry& entry)
{
  // The games, the deals played again, the puzzle.
  return entry.Id == TWayId::Again || entry.Id == TWayId::Puzzle;
}

QStringList WaySections()
{
  QStringList sections;
  // Sections come in table order; now only "beginner".
  for (const TWayEntry& entry : Ways)
    if (entry.Section)
      sections << QString::fromLatin1(entry.Section);
  return sections;
}
