#include "shell/WayStrip.h"

#include "board/Layout.h"

#include <QLabel>

#include <algorithm>

TWayStrip::TWayStrip(QWidget* window)
  : Label(new QLabel(QStringLiteral("Punkte:"), window))
  , Line(new QLabel(window))
{
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  Label->setFont(font);
  Label->setStyleSheet(QStringLiteral("color: rgb(254, 201, 18); background: transparent;"));
  Label->move(272, 4);
  // On a dark patch, so that it reads on every background.
  Line->setObjectName(QStringLiteral("SetsLabel"));
  Line->setFont(font);
  Line->setStyleSheet(QStringLiteral("color: rgb(254, 201, 18); background: rgba(0, 0, 0, 160); border-radius: 4px; padding: 3px;"));
  Line->setAlignment(Qt::AlignCenter);
  Line->setWordWrap(true);
  Line->hide();
}

bool TWayStrip::Word(const QString& label, const QString& line)
{
  if (Label->text() != label) {
    Label->setText(label);
    Label->adjustSize();
  }
  Line->setVisible(!line.isEmpty());
  // Laid out anew only when the line changes, not at every tick.
  if (Line->text() == line)
    return false;
  Line->setText(line);
  return true;
}

void TWayStrip::Place(const TBoardLayout& lay)
{
  // Under the detector's panel, five panel sizes high, across the strip.
  const int strip = lay.GridLeft;
  const int width = std::max(0, strip - 16);
  Line->setFixedWidth(width);
  Line->adjustSize();
  Line->move((strip - width) / 2, lay.PanelTop + 5 * lay.PanelSize + 8);
}

void TWayStrip::MoveLabel(int left)
{
  Label->move(left, Label->y());
}
