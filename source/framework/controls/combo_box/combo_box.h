// CComboBox: a pop-up field that shows one of its items and drops the whole list down when clicked. An editable
// combo box holds a text field over its face, and typing in it selects the item whose title matches. The combo box
// owns its items; selection changes go up as unsigned value messages (7 while dragging in the list, 2 otherwise)
// and the field's text as value messages of phases 1, 2 and 5.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/text/string.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/layout/view_builder.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/native/system_control.h"

namespace Tarvo {

class CComboBox;
class CComboPopdown;
class CComboSheet;
class CPictureSet;
class CRegion;
class CSystemPort;

inline constexpr std::uint32_t kCombo_Editable = 0x1;
inline constexpr std::uint32_t kCombo_CustomItems = 0x2;

// One entry of a combo box. A disabled item or a separator cannot be selected. The setters tell the owner, which
// measures the item again and redraws it when it is the selected one.
class CComboItem {
 public:
  static constexpr std::uint32_t kDisabled = 0x1;
  static constexpr std::uint32_t kSeparator = 0x2;

  explicit CComboItem(const CString& title, std::uint32_t flags = 0, std::intptr_t data = 0,
                      CPictureSet* icon = nullptr)
      : flags_(flags), title_(title), icon_(icon), data_(data) {}
  CComboItem(const CComboItem&) = delete;
  CComboItem& operator=(const CComboItem&) = delete;
  virtual ~CComboItem() = default;

  std::uint32_t GetFlags() const { return flags_; }
  const CString& GetTitle() const { return title_; }
  CPictureSet* GetIcon() const { return icon_; }
  std::intptr_t GetData() const { return data_; }
  bool IsSelectable() const { return (flags_ & (kDisabled | kSeparator)) == 0; }
  void SetOwner(CComboBox* owner) { owner_ = owner; }

  virtual void SetTitle(const CString& title);
  virtual void SetEnabled(bool enabled);
  virtual void SetData(std::intptr_t data);
  // Paints the item over the rectangle within the update region: the background brush, or the selection colour
  // for the selected row of the list (list is null in the combo box's own field), then its title.
  virtual void Draw(CComboBox& combo, CSystemPort& port, const CRectL& rect, const CRegion& update,
                    const CBrush& background, CComboSheet* list, bool selected, bool hot);

 private:
  void Changed();

  std::uint32_t flags_;
  CString title_;
  CPictureSet* icon_;
  std::intptr_t data_;
  CComboBox* owner_ = nullptr;
};

// The text field of an editable combo box: its typing, commits, commands and Return go to the combo box, and the
// vertical arrows are left to it.
class CComboEdit : public CEditString {
 public:
  CComboEdit(CComboBox& combo, const CRectL& frame, const CFont& font, std::int32_t maxCharacters);
  ~CComboEdit() override;

  CComboBox& GetCombo() const { return combo_; }
  void TextChanged() override;
  bool Commit() override;
  bool SendCommand() override;
  bool HandleEditKey(CKeyboardMessage& message, bool& passOn) override;
  std::int32_t HandleKey(const os::NativeEvent& event) override;

 private:
  CComboBox& combo_;
};

class CComboBox : public CSystemControl {
 public:
  static constexpr std::int32_t kDefaultRows = 32;
  // Flags.
  static constexpr std::uint32_t kEditable = 0x1;
  static constexpr std::uint32_t kCustomItems = 0x2;
  static constexpr std::uint32_t kAlwaysSet = 0x8;

  static CObjID EditID();
  static CObjID PopdownID();
  static CObjID ScrollerID();
  static CObjID SheetID();

  // "control_font", "max_items", "max_characters" and "combo_options"; target, bullseye and tab stop are forced.
  CComboBox(CView* supervisor, CBuildContext& description);
  CComboBox(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
            const CFont& font, std::uint32_t comboOptions, std::int32_t maxRows, std::int32_t maxCharacters);
  ~CComboBox() override;

  bool IsEditable() const { return (flags_ & kEditable) != 0; }
  std::uint32_t GetFlags() const { return flags_; }
  std::int32_t GetMaximumRows() const { return maxRows_; }
  bool IsFocused() const { return focused_; }
  bool IsDropDownOpen() const { return open_; }
  CComboEdit* GetEditField() const { return edit_; }
  CComboPopdown* GetPopdown() const { return popdown_.get(); }

  // The text field's operations; a combo box that is not editable answers nothing, 0 or an empty text.
  virtual bool EditHasFocus() const;
  virtual void SetEditFocus(bool on);
  virtual CString GetText() const;
  virtual void SetText(const CString& text, bool selectAll, bool notify);
  virtual std::uint32_t GetTextLength() const;
  virtual bool HasRoomForInput() const;
  virtual void GetTextSelection(std::int32_t& start, std::int32_t& end) const;
  virtual void SetTextSelection(std::int32_t start, std::int32_t end);
  virtual void SelectAllText();

  // Items and selection; indexes are 1-based, 0 is none.
  virtual std::int32_t GetSelectedIndex() const { return selected_; }
  virtual CComboItem* GetSelectedItem() const { return GetItem(selected_); }
  virtual void SetSelectedIndex(std::int32_t index, bool notify);
  virtual bool SelectMatchingItem();
  virtual CString GetItemText(std::int32_t index) const;
  virtual std::int32_t FindItemByText(const CString& text) const;
  virtual std::int32_t CountItems() const { return static_cast<std::int32_t>(items_.size()); }
  // 0-based.
  virtual CComboItem* GetItemAt(std::int32_t position) const;
  virtual CComboItem* GetItem(std::int32_t index) const;
  // 0-based, and 0 also when absent.
  virtual std::int32_t FindItemIndex(const CComboItem* item) const;
  virtual std::int32_t IndexOfItem(const CComboItem* item) const;
  virtual bool IsItemEnabled(std::int32_t index) const;
  virtual bool IsItemSeparator(std::int32_t index) const;
  virtual bool IsItemSelectable(std::int32_t index) const;
  virtual CString GetItemTitle(std::int32_t index) const;
  virtual std::intptr_t GetItemData(std::int32_t index) const;
  virtual void SetItemTitle(std::int32_t index, const CString& title);
  virtual void SetItemEnabled(std::int32_t index, bool enabled);
  virtual void SetItemData(std::int32_t index, std::intptr_t data);
  // Looks from the index (limited to 1..count) towards the first or the last item for a selectable one; the index
  // is left at the last item looked at.
  virtual bool FindSelectableItem(std::int32_t& index, bool backwards) const;
  // The combo box takes the item over.
  virtual void AppendItem(CComboItem* item, bool show, bool notify);
  virtual void PrependItem(CComboItem* item, bool show, bool notify);
  virtual void InsertItem(CComboItem* item, std::int32_t position, bool show, bool notify);
  virtual void RemoveItem(std::int32_t position, bool show, bool notify);
  virtual void RemoveAllItems(bool show, bool notify);
  virtual void ShowSelectedText(bool notify);
  virtual void ItemChanged(std::int32_t index, bool notify);

  // Geometry, in view coordinates.
  virtual CRectL GetTextRect() const;
  virtual CRectL GetEditRect() const;
  virtual CRectL GetButtonRect() const;
  virtual std::int32_t GetWidestItem() const { return widest_; }

  // Text and messages.
  virtual bool CanEditText() const;
  virtual void CutText();
  virtual void CopyText();
  virtual void PasteText();
  virtual void ClearText();
  virtual void SendTextChanging();
  virtual void TextChangeHook() {}
  virtual void TextChanged();
  virtual bool TextCommitted();
  virtual bool SendCommand();
  // start is the index when the gesture began, previous the one before this change.
  virtual void NotifySelection(std::int32_t start, std::int32_t previous, std::int32_t next, bool tracking,
                               bool deferred);
  virtual bool AcceptsKey(const CKeyboardMessage& message) const;
  virtual bool IsCharMessage(const CKeyboardMessage& message) const;
  virtual bool HandleEditShortcut(CKeyboardMessage& message, bool& passOn);

  // Opening and closing the list; the area the opening click hits.
  CRectL GetHitArea() const;
  void CloseDropDown();
  // The release of the click that opened the list, pressed at the given time.
  void FinishOpeningClick(CSystemTime pressed, CSystemTime released, std::int32_t initial);

  CMessenger* GetSelfIfLive() override;
  CMessenger* FindTargetAncestor() override;
  bool DoCommand(CCommandMessage& message) override;
  void TargetAcquired() override;
  void TargetLost() override;
  void DidFocus() override;
  bool DoKeyboard(CKeyboardMessage& message) override;
  void SetFont(const CFont& font) override;
  void Detach() override;
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override;
  void Draw(const CUpdateArea& area) override;
  void AdjustCursor(const CMouseEvent& event) override;
  void Click(const CMouseClick& click) override;
  // The arrow keys of a closed combo box move the selection to the next selectable item.
  virtual bool HandleKey(CKeyboardMessage& message);

 private:
  void Construct();
  std::int32_t MeasureItem(const CComboItem& item) const;
  void SendTextValue(std::int32_t phase);
  CBrush BackgroundBrush() const;

  std::vector<std::unique_ptr<CComboItem>> items_;
  std::uint32_t flags_;
  std::int32_t selected_ = 0;
  std::int32_t maxRows_;
  std::int32_t maxCharacters_;
  bool focused_ = false;
  std::int32_t widest_ = 0;
  CComboEdit* edit_ = nullptr;
  std::unique_ptr<CComboPopdown> popdown_;
  bool open_ = false;
};

class CComboBoxBuilder : public CPaneBuilder<CComboBox, CSystemControlBuilder> {
 public:
  using CPaneBuilder<CComboBox, CSystemControlBuilder>::CPaneBuilder;
  // An unset width holds the face's borders, a scroll bar and 55 more; an unset height one line of the font.
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CComboBoxBuilderAnchor();

}  // namespace Tarvo
