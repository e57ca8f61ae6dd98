/*
 * Builds the main window's translated strings in the "MainTexts" context: deal lines from a deal
 * code, each button's balloon hint, and its key's name for the screen and for assistive
 * technology. It also sets a label up so that its text can be selected and copied.
 */
#include "shell/MainTexts.h"

#include "game/DealCode.h"

#include <QCoreApplication>
#include <QLabel>

QString DealLine(std::uint64_t deal, char way)
{
  // The numeric deal is turned into its code text first, so both overloads share one translated
  // pattern.
  return DealLine(QString::fromStdString(DealCodeText(deal, way)));
}

QString DealLine(const QString& code)
{
  return QCoreApplication::translate("MainTexts", "Deal %1", "a deal code follows").arg(code);
}

void MakeCopyable(QLabel* label)
{
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setCursor(Qt::IBeamCursor);
}

QString ButtonHint(TButtonKey button)
{
  switch (button) {
  case bkMix:
    return QCoreApplication::translate("MainTexts", "I want to mix up the remaining cards.");
  case bkStart:
    return QCoreApplication::translate("MainTexts", "I start again.");
  case bkPause:
    return QCoreApplication::translate("MainTexts", "I need a break.");
  case bkHighScore:
    return QCoreApplication::translate("MainTexts", "Who are the best?");
  case bkTip:
    return QCoreApplication::translate("MainTexts", "Please show me a SET.");
  case bkOptions:
    return QCoreApplication::translate("MainTexts", " I want to change the options.");
  case bkInfo:
    return QCoreApplication::translate("MainTexts", "Who did these MOLLBERG GAME?");
  case bkRules:
    return QCoreApplication::translate("MainTexts", "What's to do here?");
  case bkExit:
    return QCoreApplication::translate("MainTexts", "I have enough!");
  case bkWays:
    return QCoreApplication::translate("MainTexts", "I want to play another way.");
  case bkNone:
    break;
  }
  // bkNone, and any value outside the enum, gets an empty hint.
  return QString();
}

QString ButtonKeyLabel(TButtonKey button)
{
  QString name = QString::fromUtf8(ButtonKeyName(button));
  // Only the "Ctrl+" prefix is translated; function keys and the letter after the prefix stay as
  // ButtonKeyName gives them.
  name.replace(QLatin1String("Ctrl+"), QCoreApplication::translate("MainTexts", "Ctrl+", "the control key, as the keyboard names it"));
  return name;
}

QString ButtonKeyText(TButtonKey button)
{
  return QCoreApplication::translate("MainTexts", "Key: ") + ButtonKeyLabel(button);
}
