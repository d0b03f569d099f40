// CRadioPopup: the framework's pop-up button, a native control that shows the text of its selected item and, when
// pressed, opens a native menu of its items. The selection is the 1-based index of the selected item (0 for none);
// a choice is reported up the chain as a value message (new, previous, previous). Pop-ups with the same messenger
// id share one native menu, into which each inserts its own items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/messaging/flags.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/windows/native/system_control.h"
#include "os/screen/menu.h"

namespace Tarvo {

class CRadioPopup;
class CWindow;

class CRadioPopupItem {
 public:
  static constexpr std::uint32_t kDisabled = 1;
  static constexpr std::uint32_t kSeparator = 2;

  CRadioPopupItem(CRadioPopup* popup, const CString& text, std::uint32_t flags, std::uint64_t value);
  CRadioPopupItem(const CRadioPopupItem&) = delete;
  CRadioPopupItem& operator=(const CRadioPopupItem&) = delete;
  virtual ~CRadioPopupItem() = default;

  virtual void SetText(const CString& text, bool redraw);
  virtual void SetEnabled(bool enabled, bool redraw);
  virtual void SetPicture(const CPicture& picture, bool redraw);
  virtual void SetTagB(std::int32_t tag, bool redraw);
  virtual void SetTagA(std::int32_t tag, bool redraw);
  virtual void SetValue(std::uint64_t value) { value_ = value; }

  CRadioPopup* GetPopup() const { return popup_; }
  std::uint32_t GetFlags() const { return flags_.Get(); }
  bool IsEnabled() const { return !flags_.Has(kDisabled); }
  bool IsSeparator() const { return flags_.Has(kSeparator); }
  const CString& GetText() const { return text_; }
  const CPicture* GetPicture() const { return picture_.get(); }
  std::int32_t GetTagA() const { return tagA_; }
  std::int32_t GetTagB() const { return tagB_; }
  std::uint64_t GetValue() const { return value_; }

 private:
  void Refresh(bool redraw);

  CRadioPopup* popup_;
  CFlags<std::uint32_t> flags_;
  CString text_;
  std::unique_ptr<CPicture> picture_;
  std::int32_t tagA_ = 0;
  std::int32_t tagB_ = 0;
  std::uint64_t value_;
};

// The native view: it shows the face, opens the shared menu on a press and selects the entry chosen.
class CocoaRadioPopup : public CocoaControl {
 public:
  CocoaRadioPopup(const CRectD& frame, CWindow* window, CRadioPopup* popup)
      : CocoaControl(frame), window_(window), popup_(popup) {
    SetLayerBacked(true);
  }
  void ForgetPopup() { popup_ = nullptr; }

  os::screen::Menu* GetMenu() const { return menu_; }
  void SetMenu(os::screen::Menu* menu) { menu_ = menu; }
  // The native entry shown and chosen, 0-based; -1 for none.
  std::int32_t GetIndexOfSelectedItem() const { return selected_; }
  void SelectItemAtIndex(std::int32_t index);

  void MouseDown(const os::NativeEvent& event) override;
  void PerformAction() override;
  void DrawRect(cairo_t* context, const CRectD& dirty) override;

 private:
  CWindow* window_;
  CRadioPopup* popup_;
  os::screen::Menu* menu_ = nullptr;
  std::int32_t selected_ = -1;
};

class CRadioPopup : public CSystemControl {
 public:
  static constexpr std::uint32_t kCustomItems = 1;
  static constexpr std::uint32_t kReportAll = 2;
  static constexpr std::int32_t kDefaultMaxItems = 32;

  // "radio_options" and "max_items".
  CRadioPopup(CView* supervisor, CBuildContext& description);
  ~CRadioPopup() override;

  virtual std::uint32_t GetSelection() const { return selection_; }
  virtual CRadioPopupItem* GetSelectedItem() const { return GetItem(selection_); }
  virtual void SetSelection(std::uint32_t index, bool redraw);
  virtual std::uint32_t GetCount() const { return static_cast<std::uint32_t>(items_.size()); }
  virtual CRadioPopupItem* GetItemAt(std::uint32_t position) const;
  virtual CRadioPopupItem* GetItem(std::uint32_t index) const;
  virtual std::uint32_t IndexOfItem(const CRadioPopupItem* item) const;
  virtual std::uint32_t GetItemIndex(const CRadioPopupItem* item) const;
  virtual bool IsItemEnabled(std::uint32_t index) const;
  virtual bool IsItemSeparator(std::uint32_t index) const;
  virtual bool IsItemSelectable(std::uint32_t index) const;
  virtual CString GetItemText(std::uint32_t index) const;
  virtual std::uint64_t GetItemValue(std::uint32_t index) const;
  virtual void SetItemText(std::uint32_t index, const CString& text, bool redraw);
  virtual void SetItemEnabled(std::uint32_t index, bool enabled, bool redraw);
  virtual void SetItemValue(std::uint32_t index, std::uint64_t value);
  virtual void AppendItem(CRadioPopupItem* item, bool update, bool redraw);
  virtual void PrependItem(CRadioPopupItem* item, bool update, bool redraw);
  // Takes the item; a null item is ignored.
  virtual void InsertItem(CRadioPopupItem* item, std::uint32_t index, bool update, bool redraw);
  virtual void RemoveItem(std::uint32_t index, bool update, bool redraw);
  virtual void RemoveAllItems(bool update, bool redraw);
  virtual void SyncSelection(bool redraw);
  virtual void RefreshItem(std::uint32_t index, bool redraw);
  virtual void ItemsChanged() {}
  virtual void NotifyValueChanged(std::uint32_t third, std::uint32_t previous, std::uint32_t selection, bool final,
                                  bool post);

  void AppendTextItem(const CString& text, bool update, bool redraw);
  void AppendItemWithValue(const CString& text, std::uint64_t value, bool enabled, bool update, bool redraw);
  void AppendSeparator(bool update, bool redraw);

  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  void Draw(const CUpdateArea& area) override;
  void Detach() override;
  void HandleAction(std::int32_t kind, std::intptr_t details) override;
  void PropagateToChildren() override {}

  CFlags<std::uint32_t> GetOptions() const { return options_; }
  std::int32_t GetMaxItems() const { return maxItems_; }
  CMenuID GetMenuID() const { return menuId_; }
  std::uint16_t GetShortMenuID() const { return shortMenuId_; }
  os::screen::Menu* GetNativeMenu() const { return menu_.get(); }
  CocoaRadioPopup* GetPopupView() const { return static_cast<CocoaRadioPopup*>(GetNativeView()); }
  // The pop-ups that own or share a native menu, the newest first.
  static CRadioPopup* FirstInChain();
  CRadioPopup* NextInChain() const { return next_; }

 private:
  void CreateNativeControl();
  void LeaveChain();
  // The native entry of each position answers its position, counted from 1.
  void RenumberEntries();
  void SelectNative(std::uint32_t selection, bool redraw);

  std::vector<std::unique_ptr<CRadioPopupItem>> items_;
  CFlags<std::uint32_t> options_;
  std::uint32_t selection_ = 0;
  std::int32_t maxItems_;
  CRadioPopup* next_ = nullptr;
  std::shared_ptr<os::screen::Menu> menu_;
  std::uint16_t shortMenuId_ = 0;
  CMenuID menuId_;
};

// "tarvoradiopopup_" and a capital letter for each four bits of the id, the most significant first.
std::string RadioPopupMenuName(std::uint32_t id);

CViewBuilderBase* CRadioPopupBuilderAnchor();

}  // namespace Tarvo
