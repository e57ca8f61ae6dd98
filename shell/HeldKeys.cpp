#include "shell/HeldKeys.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

// Scan codes and keys apart: keys of Qt's lie far above 255.
int KeyOf(const QKeyEvent& event)
{
  return event.nativeScanCode() != 0 ? -static_cast<int>(event.nativeScanCode()) : event.key();
}

} // namespace

bool THeldKeys::Pressed(const QKeyEvent& event)
{
  if (event.isAutoRepeat())
    return false;
  THold& hold = Holds[KeyOf(event)];
  // The release and this press were a repeat, even where a busy machine
  // delivered the press after the release had waited for it and acted.
  if (event.timestamp() != 0 && event.timestamp() == hold.ReleasedAt) {
    hold.Waiting = nullptr;
    hold.Down = true;
    return false;
  }
  // A press without a release since the last: the key is still held.
  if (hold.Down)
    return false;
  hold.Down = true;
  if (hold.Waiting)
    std::exchange(hold.Waiting, nullptr)(); // a new press: the release first
  return true;
}

void THeldKeys::Released(const QKeyEvent& event, std::function<void()> action)
{
  if (event.isAutoRepeat())
    return;
  THold& hold = Holds[KeyOf(event)];
  hold.Down = false;
  // Without a time stamp no press can be matched with it: act at once.
  if (event.timestamp() == 0) {
    if (action)
      action();
    return;
  }
  if (hold.Waiting)
    std::exchange(hold.Waiting, nullptr)();
  hold.ReleasedAt = event.timestamp();
  hold.Waiting = action ? std::move(action) : [] {};
  QTimer::singleShot(ReleaseWaitMs, this, &THeldKeys::RunWaiting);
}

void THeldKeys::LetGo()
{
  for (auto& [key, hold] : Holds)
    hold.Down = false;
}

void THeldKeys::RunWaiting()
{
  for (auto& [key, hold] : Holds)
    if (hold.Waiting)
      std::exchange(hold.Waiting, nullptr)();
}
