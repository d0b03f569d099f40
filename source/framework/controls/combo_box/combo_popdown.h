// The drop-down of a combo box: a pop-up window holding a scroller over a one-column list whose rows are the combo
// box's items. The click that opened it goes on as a drag in the list; the row under the pointer follows the drag
// and becomes the combo box's selection. Escape restores the selection that was there when the list opened.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/controls/sheets/cell_sheet.h"
#include "framework/windows/popups/popup.h"

namespace Tarvo {

class CComboBox;
class CComboSheet;
class CScroller;

class CComboPopdown : public CPopup {
 public:
  explicit CComboPopdown(CComboBox& combo);
  ~CComboPopdown() override;

  CComboBox& GetCombo() const { return combo_; }
  CComboSheet* GetSheet() const { return sheet_; }
  CScroller* GetScroller() const { return scroller_; }
  std::int32_t GetInitialSelection() const { return initial_; }
  // Takes the combo box's selection as the initial one, opens below the anchor (global) and follows the click.
  void Place(const CMouseClick& globalClick, const CPointL& anchor);
  // Closes the list once the current event is handled, so that a tracker that asks for it can end first; the
  // combo box keeps what is selected.
  void EndRun();

  // The opening click goes on as a drag in the list.
  void PopupClick(const CMouseClick& click) override;
  void DidCreate() override;
  void WillDestroy() override;
  CView* GetTrackingView() override;
  // As wide as the widest item or the combo box, and a row for each item up to the combo box's maximum.
  void GetPopupSize(CPointL& size) override;
  void MouseExited() override;

 private:
  CComboBox& combo_;
  CScroller* scroller_ = nullptr;
  CComboSheet* sheet_ = nullptr;
  std::int32_t initial_ = 0;
  // Expires with the drop-down, so that a close still queued then is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Rows are 1-based like the combo box's indexes; cells are the cell sheet's, from 0.
class CComboSheet : public CCellSheet {
 public:
  CComboSheet(CComboPopdown& popdown, CBuildContext& description, const CRectL& frame, const CPointL& cellSize);
  ~CComboSheet() override;

  std::int32_t GetCurrentRow() const { return current_; }
  std::int32_t GetDragStart() const { return dragStart_; }
  bool HasEntered() const { return entered_; }
  virtual void SelectAtPoint(const CPointL& point);
  virtual void SetCurrent(std::int32_t row, bool tracking, bool deferred, bool reveal);

  void Initialize() override;
  std::int32_t LoadItems() override;
  void DrawCell(CSystemPort& port, std::int32_t index, const CRectL& cellRect, const CRectL& frameRect, CRegion& update,
                CRegion& frames, CRegion& marks, bool hot) override;
  bool HitCellPart(std::int32_t, std::int32_t, std::int32_t, std::int32_t& part) override {
    part = 0;
    return true;
  }
  void Click(const CMouseClick& click) override;
  bool MultiClick(const CMouseClick&, std::int32_t) override { return false; }
  bool HandleKey(CKeyboardMessage& message) override;
  bool BeginTracking(CViewTracker& tracker) override;
  bool TrackMouseMoved(CViewTracker& tracker, bool moved, bool modifiersChanged) override;
  bool TrackKey(CViewTracker& tracker, const CKeyboardMessage& message) override;
  void EndTracking(CViewTracker& tracker, bool cancelled) override;

 private:
  CComboBox& Combo() const;
  // The nearest selectable row from the start, forwards or backwards; 0 when none.
  std::int32_t Selectable(std::int32_t start, bool backwards) const;

  CComboPopdown& popdown_;
  std::int32_t initial_ = 0;
  std::int32_t dragStart_ = 0;
  std::int32_t current_ = 0;
  bool entered_ = false;
  bool escaped_ = false;
};

}  // namespace Tarvo
