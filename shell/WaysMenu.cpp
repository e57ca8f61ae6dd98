#include "shell/WaysMenu.h"

#include "shell/PlaySession.h"
#include "toolkit/ImageButton.h"
#include "ways/PlayWay.h"

#include <QKeySequence>
#include <QMenu>

namespace {

// An entry with its key beside its name, shown by the list and read by
// screen readers as the entry's key. The key acts in the list too (the
// window handles it everywhere else).
QAction* AddEntry(QMenu* list, const QString& name, int key)
{
  QAction* action = list->addAction(name);
  action->setShortcut(QKeySequence(key));
  action->setShortcutContext(Qt::WidgetShortcut);
  return action;
}

} // namespace

TWaysMenu::TWaysMenu(QWidget* window, TImageButton* button, TPlaySession& session)
  : QObject(window)
  , Window(window)
  , Button(button)
  , Session(session)
  , List(new QMenu(window))
{
  List->setObjectName(QStringLiteral("WaysMenu"));
  // The way's commands change with the way on the table.
  connect(List, &QMenu::aboutToShow, this, &TWaysMenu::Fill);
  Fill();
}

void TWaysMenu::Fill()
{
  List->clear();
  for (const TWayEntry& entry : WayList()) {
    if (SeparatedBefore(entry))
      List->addSeparator();
    QAction* action = AddEntry(List, WayName(entry), entry.Key);
    action->setObjectName(QString::fromLatin1(entry.Name));
    const TWayId id = entry.Id;
    connect(action, &QAction::triggered, this, [this, id] { Choose(id); });
  }
  for (const TWayAction& command : Session.Way().Actions()) {
    QAction* action = AddEntry(List, command.Text, command.Key);
    action->setEnabled(command.Enabled);
    const int key = command.Key;
    connect(action, &QAction::triggered, this, [this, key] { Session.Act(key); });
  }
  List->setAccessibleName(Button->toolTip());
}

void TWaysMenu::Reword()
{
  Fill();
}

void TWaysMenu::Open()
{
  Fill();
  List->popup(Button->mapToGlobal(QPoint(Button->width(), 0)));
  // Opened on the first entry, which a screen reader then reads: the list
  // is a popup, found by readers only through what has the focus.
  if (!List->actions().isEmpty())
    List->setActiveAction(List->actions().constFirst());
}

void TWaysMenu::Choose(TWayId way)
{
  if (way == TWayId::ByCode)
    emit CodeAsked();
  else if (way == TWayId::Again)
    Session.PlayDealAgain();
  else
    Session.Choose(way);
}

bool TWaysMenu::IsKey(int key) const
{
  for (const TWayEntry& entry : WayList())
    if (entry.Key == key)
      return true;
  for (const TWayAction& command : Session.Way().Actions())
    if (command.Key == key)
      return true;
  return false;
}

bool TWaysMenu::Key(int key)
{
  for (const TWayEntry& entry : WayList())
    if (entry.Key == key) {
      Choose(entry.Id);
      return true;
    }
  for (const TWayAction& command : Session.Way().Actions())
    if (command.Key == key) {
      if (command.Enabled)
        Session.Act(key);
      return true;
    }
  return false;
}
