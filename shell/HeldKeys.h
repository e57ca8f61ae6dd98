#pragma once

#include <QObject>

#include <functional>
#include <map>

class QKeyEvent;

// Tells a held key's repeats from new presses, so that an action key acts
// once however long it is held and however late its events arrive. A key is
// known by its scan code (by its key where there is none), so that a
// modifier pressed during the hold changes nothing. Repeats arrive as
// presses flagged as such, as presses while the key is held (the X server
// sends them so when asked, see KeyboardServer.h), or, where the server
// still pairs every repeat with a release, as a release and a press with
// the same time stamp. A release is therefore acted on a moment later, and
// only if no such press follows; a press that comes later still with the
// release's time stamp is no new press either.
class THeldKeys final : public QObject {
public:
  // How long a release waits for the press of a repeat pair.
  static constexpr int ReleaseWaitMs = 40;

  // Whether the press starts a new hold (and should act).
  bool Pressed(const QKeyEvent& event);
  // Runs the release's action, now or after ReleaseWaitMs, unless it turns
  // out to be half of a repeat.
  void Released(const QKeyEvent& event, std::function<void()> action);
  // The window lost the keyboard: the releases of the keys held go
  // elsewhere.
  void LetGo();

private:
  struct THold {
    bool Down = false;
    unsigned long ReleasedAt = 0; // time stamp of the last release
    std::function<void()> Waiting;
  };
  std::map<int, THold> Holds;
  void RunWaiting();
};
