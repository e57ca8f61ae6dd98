/*
 * Sorts a main-window key press into a button, a card, a menu key, an arrow or a pick key, tried
 * in that order, and passes it to the button, the session, the ways menu or the statistics
 * callback. Held lets a held key act only once; the arrows skip it and so repeat, and Release
 * answers for every kind except the arrows.
 */
#include "shell/MainKeys.h"

#include "shell/PlaySession.h"
#include "shell/WaysMenu.h"
#include "toolkit/ImageButton.h"
#include "toolkit/LatinKey.h"

#include <QKeyEvent>

TMainKeys::TMainKeys(std::function<TImageButton*(TButtonKey)> button, TPlaySession& session, TWaysMenu& ways, std::function<void()> statistics)
  : Button(std::move(button))
  , Session(session)
  , Ways(ways)
  , Statistics(std::move(statistics))
{
}

bool TMainKeys::IsMenuKey(int key) const
{
  // The statistics, and the ways' and their commands' F-keys.
  return key == Qt::Key_T || Ways.IsKey(key);
}

bool TMainKeys::Press(const QKeyEvent& event)
{
  const int key = LatinKey(event);
  if (const TButtonKey button = ButtonKey(key, static_cast<int>(event.modifiers())); button != bkNone) {
    // The hint shows while its key is held, as while its button is.
    if (Held.Pressed(event))
      button == bkTip ? Button(bkTip)->Press() : Button(button)->Click();
    return true;
  }
  // With Ctrl, Alt or Meta held, a key that is not a button's goes on to Qt, so a card, arrow or
  // pick key with a modifier does nothing here.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  if (const auto slot = CardKeySlot(event.key(), event.nativeScanCode())) {
    if (Held.Pressed(event))
      Session.CardKey(*slot);
    return true;
  }
  if (IsMenuKey(key)) {
    if (Held.Pressed(event))
      key == Qt::Key_T ? Statistics() : void(Ways.Key(key));
    return true;
  }
  if (const auto step = FrameStep(event.key())) {
    Session.MoveKeyFrame(step->Columns, step->Rows);
    return true;
  }
  if (!IsPickKey(event.key()))
    return false;
  if (Held.Pressed(event))
    Session.PickKeyFrame();
  return true;
}

bool TMainKeys::Release(const QKeyEvent& event)
{
  const int key = LatinKey(event);
  const TButtonKey button = ButtonKey(key, static_cast<int>(event.modifiers()));
  // Only the tip button acts on release: the hint shown while its key was held is withdrawn when
  // the key comes up.
  if (button == bkTip)
    Held.Released(event, [this] { Button(bkTip)->Release(); });
  else if (button != bkNone || CardKeySlot(event.key(), event.nativeScanCode()) || IsPickKey(event.key()) || IsMenuKey(key))
    Held.Released(event, nullptr);
  else
    return false;
  return true;
}
