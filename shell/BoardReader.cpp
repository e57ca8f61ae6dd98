/*
 * Keeps a process-wide table from board widget to reader, which the board's accessible interfaces
 * query through Of. A reader holds the game record, the shell state and two callbacks (a slot's
 * rectangle, a press on it), so it can read and act on the board without knowing the widget.
 * Positions run row by row and are turned into slots by SlotOfPosition. The notifying methods send
 * Qt accessibility events only while a client is active. Following wires a reader to a play
 * session's signals.
 */
#include "shell/BoardReader.h"

#include "shell/PlaySession.h"

#include "shell/CardNames.h"
#include "shell/ShellState.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

namespace {

// The reader of each board, for the board's accessible interfaces.
QHash<const QObject*, const TBoardReader*>& Readers()
{
  // A function-local static, so the table exists before the first reader registers itself.
  static QHash<const QObject*, const TBoardReader*> readers;
  return readers;
}

} // namespace

const TBoardReader* TBoardReader::Of(const QObject* board)
{
  // QHash::value gives nullptr for a board that has no reader.
  return Readers().value(board);
}

TBoardReader::TBoardReader(QWidget* board, const TGameRecord& record, const TShellState& state, std::function<QRect(TSlot)> cell,
  std::function<void(TSlot)> press)
  : BoardWidget(board)
  , Record(record)
  , State(state)
  , Cell(std::move(cell))
  , Press(std::move(press))
{
  Readers().insert(board, this);
}

TBoardReader::~TBoardReader()
{
  // Looked up by the widget, so Of stops returning this reader once it is destroyed.
  Readers().remove(BoardWidget);
}

QString TBoardReader::SlotName(int position) const
{
  // While the game is paused, every slot reads as hidden, so a screen reader cannot read the cards
  // off a paused board.
  if (Record.GameState == gsPaused)
    return tr("hidden", "a card while the game is paused");
  const TSlot slot = SlotOfPosition(position);
  return CardName(Record.Table[static_cast<std::size_t>(slot.Col)][static_cast<std::size_t>(slot.Row)], State.EasyColours());
}

bool TBoardReader::SlotPicked(int position) const
{
  const TSlot slot = SlotOfPosition(position);
  return Record.Picked[static_cast<std::size_t>(slot.Col)][static_cast<std::size_t>(slot.Row)];
}

QRect TBoardReader::SlotRect(int position) const
{
  return Cell(SlotOfPosition(position));
}

void TBoardReader::PressSlot(int position) const
{
  Press(SlotOfPosition(position));
}

QString TBoardReader::Description() const
{
  const QString score = WayLine.isEmpty() ? tr("Score: %1").arg(ComputeScore(Record)) : WayLine;
  const QString states[] = { tr("game running"), tr("game paused"), tr("game over") };
  const QString said = score + QStringLiteral(", ") + states[Record.GameState];
  return WrongPick.isEmpty() ? said : said + QStringLiteral(". ") + WrongPick;
}

void TBoardReader::SetWrongPick(const QString& text)
{
  // An unchanged text raises no DescriptionChanged event, so the same refusal is not announced
  // twice.
  if (text == WrongPick)
    return;
  WrongPick = text;
  ScoreChanged();
}

void TBoardReader::SlotChanged(TSlot slot) const
{
  if (!QAccessible::isActive())
    return;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(BoardWidget);
  // The child index is row-major: with GridSize 4, column 2 of row 1 is child 6.
  QAccessibleInterface* child = board ? board->child(slot.Row * GridSize + slot.Col) : nullptr;
  if (!child)
    return;
  QAccessibleEvent named(child, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // A state change with the selected flag set tells clients to read again whether the slot is
  // picked.
  QAccessible::State selected;
  selected.selected = true;
  QAccessibleStateChangeEvent changed(child, selected);
  QAccessible::updateAccessibility(&changed);
}

void TBoardReader::ScoreChanged() const
{
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent described(BoardWidget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

void TBoardReader::BoardChanged() const
{
  if (!QAccessible::isActive())
    return;
  for (int position = 0; position < SlotCount; ++position)
    SlotChanged(SlotOfPosition(position));
  ScoreChanged();
}

void TBoardReader::CursorMoved(TSlot slot)
{
  // Stored before the activity check, so FocusPosition stays right for a client that connects
  // later.
  Focus = slot.Row * GridSize + slot.Col;
  if (!QAccessible::isActive())
    return;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(BoardWidget);
  if (QAccessibleInterface* child = board ? board->child(Focus) : nullptr) {
    QAccessibleEvent focused(child, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }
}

std::unique_ptr<TBoardReader> TBoardReader::Following(QWidget* board, TPlaySession& session, const TShellState& state)
{
  // The lambdas and the connections keep this pointer, so the session must outlive the reader.
  // Using the reader as the connection context drops the connections when it is destroyed.
  TPlaySession* played = &session;
  auto reader = std::make_unique<TBoardReader>(board, session.Record(), state, [played](TSlot slot) { return played->CellRect(slot); },
    [played](TSlot slot) { played->PressSlot(slot); });
  TBoardReader* r = reader.get();
  QObject::connect(played, &TPlaySession::SlotChanged, r, &TBoardReader::SlotChanged);
  QObject::connect(played, &TPlaySession::ScoreChanged, r, &TBoardReader::ScoreChanged);
  QObject::connect(played, &TPlaySession::BoardChanged, r, &TBoardReader::BoardChanged);
  QObject::connect(played, &TPlaySession::WrongPickSaid, r, &TBoardReader::SetWrongPick);
  QObject::connect(played, &TPlaySession::KeyFrameMoved, r, &TBoardReader::CursorMoved);
  QObject::connect(played, &TPlaySession::KeyFrameHidden, r, &TBoardReader::CursorHidden);
  return reader;
}
