#pragma once

#include "game/DealCode.h"
#include "toolkit/FramedDialog.h"
#include "ways/WayList.h"

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class TDlgResources;
class TImageButton;

// Asks for a deal's code, typed or pasted. OK with a code that reads gives
// its way and its deal; anything else is told in the dialog, which stays
// open with the text as typed, and to screen readers each time anew.
// Cancel or Escape gives none.
class TDealCodeDlg final : public TFramedDialog {
  Q_OBJECT

public:
  TDealCodeDlg(QWidget* mainform, const TDlgResources& resources);

  struct TChosen {
    TWayId Way;
    std::uint64_t Deal;
  };
  std::optional<TChosen> Ask();

  QLineEdit* CodeEdit;
  QLabel* Problem;
  TImageButton* OkBtn;
  TImageButton* CancelBtn;

private:
  void Reword() override;
  void OkBtnClick();

  QLabel* Title;
  QLabel* Prompt;
  void Refuse();
  std::optional<TChosen> Chosen;
};
