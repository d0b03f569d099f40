// CSwitchPopup: a pop-up button whose items are the titles of a switch pane's cases and whose choice shows the
// chosen case. It finds its switch pane by id anywhere in its window; changing its selection from code does not
// switch.
#pragma once

#include "framework/windows/native/radio_popup.h"

namespace Tarvo {

class CSwitchPane;

class CSwitchPopup : public CRadioPopup {
 public:
  // The radio pop-up's attributes, then "switch_id" (a name or a number).
  CSwitchPopup(CView* supervisor, CBuildContext& description);
  ~CSwitchPopup() override;

  virtual CSwitchPane* GetSwitchPane() const;
  virtual CObjID GetCurrentCaseId() const;
  virtual void SetCase(CObjID id);
  virtual std::int32_t GetCurrentIndex() const;
  virtual void SetCaseIndex(std::int32_t index);
  // One item for each case, titled as the case.
  virtual void FillMenu();
  virtual void SyncValue();

  void Initialize() override;
  // A choice switches the case first and is then reported; a change while tracking switches nothing.
  void NotifyValueChanged(std::uint32_t third, std::uint32_t previous, std::uint32_t selection, bool tracking,
                          bool post) override;

  CObjID GetSwitchPaneId() const { return switchPaneId_; }

 private:
  CObjID switchPaneId_;
};

CViewBuilderBase* CSwitchPopupBuilderAnchor();

}  // namespace Tarvo
