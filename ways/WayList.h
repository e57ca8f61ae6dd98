#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TPlayWay;
struct TWayPlace;

// The ways to play, as the window lists them for the player to choose.
enum class TWayId { Normal, Practice, Beginner, Again, ByCode, Puzzle };

struct TWayEntry {
  TWayId Id;
  const char* Name; // the source text, in context "TWayList"
  int Key; // a Qt key: the F-key that chooses it
  // The letter before a deal's code that names the way; 0 for the normal
  // game (whose codes have none), and for what deals no game of its own.
  char Prefix;
  // The rocket deals this way again once it has been chosen; after a way
  // that is played once (practice, a deal again, the puzzle) it deals what
  // it dealt before.
  bool Repeated;
  // Makes the way; none for what plays a deal again (of another way).
  std::unique_ptr<TPlayWay> (*Make)(const TWayPlace& place);
  // The section of the settings where the way keeps its own figures and
  // list of the best; none for a way that keeps its games with the normal
  // game's, or nothing.
  const char* Section;
};

// Every way, in the list's order.
const std::vector<TWayEntry>& WayList();
const TWayEntry& WayEntry(TWayId id);
// The way whose deals' codes carry a prefix; none for a letter no way uses.
std::optional<TWayId> WayOfPrefix(char prefix);
// The way's name in the language in use.
QString WayName(const TWayEntry& entry);
// Whether a separator comes before the entry in the list.
bool SeparatedBefore(const TWayEntry& entry);
// The sections of the ways that keep their own figures.
QStringList WaySections();
