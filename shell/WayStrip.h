#pragma once

#include <QString>

class QLabel;
class QWidget;
struct TBoardLayout;

// What the window shows of the way on the table beside the board: the
// label over the score's digits and the line in the strip left of the
// cards, under the detector's panel (hidden while the way has none).
class TWayStrip {
public:
  explicit TWayStrip(QWidget* window);

  // The words of the way: whether the line changed (and wants placing).
  bool Word(const QString& label, const QString& line);
  void Place(const TBoardLayout& layout);
  void MoveLabel(int left);

  QLabel* Label;
  QLabel* Line;
};
