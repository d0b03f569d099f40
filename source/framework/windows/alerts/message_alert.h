// CMessageAlert: the framework's own alert window, built in code: an optional icon, a message, an optional detail
// text in the small font, an optional one-line edit field, up to four push buttons and an optional box that asks
// not to show the alert again, laid out like a system alert and run modally. Its answer is the identifier of the
// button that closed it, 0 when it was closed otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/text/string.h"
#include "framework/windows/window_kinds.h"

namespace Tarvo {

class CAlertText;
class CCheckButton;
class CEditString;
class CPushButton;

class CMessageAlert : public CAlert {
 public:
  static constexpr std::int32_t kNoIcon = 0;
  static constexpr std::int32_t kNoteIcon = 1;
  static constexpr std::int32_t kCautionIcon = 3;
  static constexpr std::int32_t kStopIcon = 4;

  // Button sets: 1 OK/Cancel, 2 Yes/No, 3 Yes/Cancel/No, 4 Retry/Cancel, 5 Retry/Abort/Ignore, 6 Save/Cancel/
  // Don't Save, 7 Apply/Don't Apply, 8 Apply/Cancel/Don't Apply, 9 Yes/Cancel/Yes to All/No; else OK alone.
  CMessageAlert(CMessenger* supervisor, std::int32_t buttonSet, std::int32_t icon, const CString& message,
                const CString& detail, const CString& title, CObjID defaultId, bool showCheckBox, bool checked,
                bool hasEditField, bool buttonsToTheRight);
  ~CMessageAlert() override;

  // Runs the alert; the check box's state goes in and comes back through checked when it is given.
  virtual void Run(CObjID& result, bool* checked);
  using CWindow::Run;

  const CPointL& GetContentSize() const { return contentSize_; }
  const CString& GetEditText() const { return editText_; }
  CObjID GetResult() const { return result_; }
  CObjID GetButtonId(int index) const { return buttonIds_[static_cast<std::size_t>(index)]; }
  const CString& GetButtonTitle(int index) const { return buttonTitles_[static_cast<std::size_t>(index)]; }
  CPushButton* GetButton(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  CAlertText* GetMessageView() const { return messageView_; }
  CAlertText* GetDetailView() const { return detailView_; }
  CEditString* GetEditField() const { return editField_; }
  CCheckButton* GetCheckBox() const { return checkBox_; }

  bool DoMenu(CMenuMessage& message) override;
  bool DoValue(CValueMessage& message) override;
  CView* FindFirstTabStop() override;
  void Draw(const CUpdateArea& area) override;
  CWindowButton* GetCancelButton() const override;
  bool HandleWindowCommand(CCommandMessage& message) override;
  void DidCreate() override;
  void WillDestroy() override;

 private:
  static constexpr int kButtonCount = 4;

  void FillButtons();
  void ComputeContentSize();
  void PlaceButtons(std::int32_t buttonTop, std::int32_t bottomLine, std::int32_t textLeft, std::int32_t right,
                    const std::array<std::int32_t, kButtonCount>& widths);
  void DrawIcon(const CUpdateArea& area) const;

  std::int32_t buttonSet_;
  std::int32_t icon_;
  CPointL contentSize_;
  CString message_;
  CString detail_;
  CString title_;
  CString editText_;
  std::array<CString, kButtonCount> buttonTitles_;
  CString checkBoxTitle_;
  std::array<CObjID, kButtonCount> buttonIds_{};
  CObjID defaultId_;
  CObjID cancelId_;
  CObjID result_{};
  bool showCheckBox_;
  bool checked_;
  bool hasEditField_;
  bool buttonsToTheRight_;
  CAlertText* messageView_ = nullptr;
  CAlertText* detailView_ = nullptr;
  CEditString* editField_ = nullptr;
  std::array<CPushButton*, kButtonCount> buttons_{};
  CCheckButton* checkBox_ = nullptr;
};

}  // namespace Tarvo
