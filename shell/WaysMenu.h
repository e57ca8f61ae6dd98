#pragma once

#include "ways/WayList.h"

#include <QObject>

class QMenu;
class TImageButton;
class TPlaySession;

// The ways to play, behind one button left of the cards: a list of every
// way by its name and F-key, then the commands that the way on the table
// offers. The F-keys choose without the list.
class TWaysMenu final : public QObject {
  Q_OBJECT

public:
  TWaysMenu(QWidget* window, TImageButton* button, TPlaySession& session);

  // Acts on a key of the list's (a way's, or a command's of the way on the
  // table); whether it was one.
  bool Key(int key);
  bool IsKey(int key) const;
  // Opens the list at its button.
  void Open();
  // The entries in the language in use.
  void Reword();
  QMenu* Menu() const { return List; }

signals:
  // "Play a deal by its code…": the window asks for the code.
  void CodeAsked();

private:
  void Choose(TWayId way);
  void Fill();

  QWidget* Window;
  TImageButton* Button;
  TPlaySession& Session;
  QMenu* List;
};
