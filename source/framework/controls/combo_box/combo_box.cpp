/*
 * Runs a combo box: a face with a button, an optional text field over it, an owned list of items
 * and a drop-down created by the first click that can open it. Item indices count from 1, and 0
 * means no selection. Arrow keys pick an item and send its index on, while edited text goes the
 * other way, through TextChanged or TextCommitted, to find the item that matches it. The open_
 * flag ties clicks, keys, closing and drawing together, and it is cleared before the code here
 * closes the list.
 */
#include "framework/controls/combo_box/combo_box.h"

#include <algorithm>

#include "framework/controls/combo_box/combo_popdown.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/process/process_event.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/pictures/picture_set.h"
#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/look/widget_skin.h"
#include "framework/views/cursors.h"
#include "framework/views/measuring_port.h"
#include "framework/views/menu_keys.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/windows/native/pane_skin.h"
#include "framework/windows/native/scroll_bar.h"
#include "framework/windows/popups/popup.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kFrameKind = 2;
constexpr std::int32_t kEditInset = 3;
constexpr std::int32_t kItemPadding = 23;
constexpr std::int32_t kHeightPadding = 4;
constexpr std::int32_t kWidthPadding = 55;
constexpr std::int32_t kTitleInset = 4;
constexpr int kDisabledTextColour = 5;
constexpr std::uint32_t kListTextColour = 0x000000;
constexpr std::int32_t kLeftAligned = 0;
constexpr std::int32_t kCentredVertically = 2;
const char* const kMeasuredText = "To Do";

constexpr std::uint32_t kForcedOptions = ViewOption::kTarget | ViewOption::kBullseye | ViewOption::kTabStop;

CComboBoxBuilder& ComboBoxBuilder() {
  static CComboBoxBuilder builder("CComboBox");
  return builder;
}

// The comma expression is run for its side effects: it constructs the builder and the four ids
// during static initialisation instead of when a combo box first needs them.
[[maybe_unused]] const bool kRegistered = (ComboBoxBuilder(), CComboBox::EditID(), CComboBox::PopdownID(),
                                           CComboBox::ScrollerID(), CComboBox::SheetID(), true);

CRectL Inset(const CRectL& rect, std::int32_t by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

bool Contains(const CRectL& rect, const CPointD& point) {
  // Left and top edges count as inside, right and bottom edges as outside, so two touching
  // rectangles never both contain a point. With left 0 and right 20, x = 19.5 is inside and x = 20
  // is not.
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The mask keeps the low 24 bits, so an entry of 0xFF336699 becomes 0x336699.
std::uint32_t Colour(int entry) { return *GetDrawTools()->GetColor(entry) & 0xFFFFFF; }

std::int32_t HorizontalInsets() {
  const CRectL inset = GetFrameBorderInset(kFrameKind);
  return inset.left + inset.right;
}

std::int32_t VerticalInsets() {
  const CRectL inset = GetFrameBorderInset(kFrameKind);
  return inset.top + inset.bottom;
}

bool IsKeyDown(const CKeyboardMessage& message) { return message.GetWhat() == GetFrameworkNames().keyDown; }
bool IsKeyChar(const CKeyboardMessage& message) { return message.GetWhat() == GetFrameworkNames().keyChar; }

}  // namespace

// CComboItem

void CComboItem::Changed() {
  // An item has no owner to tell until InsertItem sets one, so it can be filled in beforehand
  // without causing measuring, drawing or messages.
  if (owner_ != nullptr) owner_->ItemChanged(owner_->IndexOfItem(this), true);
}

void CComboItem::SetTitle(const CString& title) {
  title_ = title;
  Changed();
}

void CComboItem::SetEnabled(bool enabled) {
  flags_ = enabled ? flags_ & ~kDisabled : flags_ | kDisabled;
  Changed();
}

// The data is neither measured nor drawn, so unlike the title and the enabled state it needs no
// call to Changed.
void CComboItem::SetData(std::intptr_t data) { data_ = data; }

// Draws an item both as a row of the open list and as the content of the closed field. A null list
// means the field, which is never highlighted even though it passes selected as true.
void CComboItem::Draw(CComboBox& combo, CSystemPort& port, const CRectL& rect, const CRegion& update,
                      const CBrush& background, CComboSheet* list, bool selected, bool) {
  port.SetClip(Intersection(update, CRegion(rect)));
  const bool highlighted = list != nullptr && selected && IsSelectable();
  port.FillRect(rect, highlighted ? CBrush(Colour(theme_colour::kAccent), 0) : background);
  if ((flags_ & kSeparator) != 0) {
    // A separator is one line at half height and its title is not drawn. In a rect from 0 to 100
    // across and 20 to 40 down, the line runs from x = 4 to x = 95 at y = 30.
    const std::int32_t middle = (rect.top + rect.bottom) / 2;
    port.DrawLine(rect.left + kTitleInset, middle, rect.right - kTitleInset - 1, middle,
                  CPen(Colour(kDisabledTextColour), 1, 1, kCopyTransfer));
    return;
  }
  std::int32_t left = rect.left + kTitleInset;
  if (icon_ != nullptr) left += icon_->GetWidth() + kTitleInset;
  // The list's rows are always white, so their text is always dark; the field follows the look.
  std::uint32_t text = list != nullptr ? kListTextColour : Colour(theme_colour::kLabelText);
  // A highlighted item is selectable by definition, so this colour and the disabled one on the
  // next line never compete.
  if (highlighted) text = 0xFFFFFF;
  if (!IsSelectable()) text = Colour(kDisabledTextColour);
  port.SetPen(CPen(text, 1, 1, kCopyTransfer), true);
  port.DrawTextInRect(title_, {left, rect.top, rect.right - kTitleInset, rect.bottom}, combo.GetControlFont(),
                      kLeftAligned, kCentredVertically, kTextPenColor);
}

// CComboBox

CObjID CComboBox::EditID() {
  static const CObjID id("Tarvo/ComboBox/Edit");
  return id;
}

CObjID CComboBox::PopdownID() {
  static const CObjID id("Tarvo/ComboBox/Popdown");
  return id;
}

CObjID CComboBox::ScrollerID() {
  static const CObjID id("Tarvo/ComboPopdown/Scroller");
  return id;
}

CObjID CComboBox::SheetID() {
  static const CObjID id("Tarvo/ComboPopdown/Sheet");
  return id;
}

CComboBox::CComboBox(CView* supervisor, CBuildContext& description)
    : CSystemControl(supervisor, description, ComputeViewFrame(description, supervisor), CRectL{},
                     ReadViewOptions(description, 0, kForcedOptions, 0), ReadViewBinding(description, 0, 0, 0),
                     ReadViewId(description, 0), ReadControlFont(description)),
      flags_(ReadComboOptions(description, 0) | kAlwaysSet),
      maxRows_(ReadMaxItems(description, kDefaultRows)),
      maxCharacters_(ReadMaxCharacters(description, 0)) {
  Construct();
}

CComboBox::CComboBox(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                     const CFont& font, std::uint32_t comboOptions, std::int32_t maxRows, std::int32_t maxCharacters)
    : CSystemControl(supervisor, frame, CRectL{}, options | kForcedOptions, binding, id, font),
      flags_(comboOptions | kAlwaysSet),
      maxRows_(maxRows),
      maxCharacters_(maxCharacters) {
  Construct();
}

// If Detach has already run, it left null pointers and an empty list, so this second pass finds
// none of them left to free.
CComboBox::~CComboBox() { CComboBox::Detach(); }

void CComboBox::Construct() {
  if (maxRows_ < 1) maxRows_ = kDefaultRows;
  if (IsEditable()) {
    // Just an editable box gets a field. The text functions below test edit_ for null because the
    // other kind has none, and they then do nothing or return an empty result.
    edit_ = new CComboEdit(*this, GetEditRect(), GetControlFont(), maxCharacters_);
    edit_->SetTrackFlag();
  }
  // An editable combo box is reached by Tab through its field.
  SetTargetOptions(GetViewState().Has(ViewState::kTarget), GetViewState().Has(ViewState::kBullseye), false);
  SetNoFocusOnClick(true);
}

void CComboBox::Detach() {
  // The drop-down goes first because it was built with a reference to this combo box, whose field
  // and items are taken down next.
  popdown_.reset();
  delete edit_;
  edit_ = nullptr;
  CSystemControl::Detach();
  open_ = false;
  items_.clear();
  selected_ = 0;
}

// The text field.

bool CComboBox::EditHasFocus() const { return edit_ != nullptr && edit_->IsEditing(); }

void CComboBox::SetEditFocus(bool on) {
  if (edit_ != nullptr) edit_->SetFocus(on);
}

CString CComboBox::GetText() const { return edit_ != nullptr ? edit_->GetText() : CString(); }

void CComboBox::SetText(const CString& text, bool selectAll, bool notify) {
  if (edit_ == nullptr) return;
  edit_->SetText(text, false);
  if (selectAll) edit_->SelectAll();
  // TextChanged looks for an item matching the new text, so asking for notification can also
  // change the selected index.
  if (notify) TextChanged();
}

std::uint32_t CComboBox::GetTextLength() const { return edit_ != nullptr ? edit_->GetTextLength() : 0; }

bool CComboBox::HasRoomForInput() const { return edit_ != nullptr && edit_->HasRoomForCharacter(); }

void CComboBox::GetTextSelection(std::int32_t& start, std::int32_t& end) const {
  start = 0;
  end = 0;
  if (edit_ != nullptr) edit_->GetSelection(start, end);
}

void CComboBox::SetTextSelection(std::int32_t start, std::int32_t end) {
  if (edit_ != nullptr) edit_->SetSelection(start, end);
}

void CComboBox::SelectAllText() {
  if (edit_ != nullptr) edit_->SelectAll();
}

bool CComboBox::CanEditText() const { return edit_ != nullptr && !edit_->IsReadOnly(); }

void CComboBox::CutText() {
  if (edit_ != nullptr) edit_->Cut();
}

void CComboBox::CopyText() {
  if (edit_ != nullptr) edit_->Copy();
}

void CComboBox::PasteText() {
  if (edit_ != nullptr) edit_->Paste();
}

void CComboBox::ClearText() {
  if (edit_ != nullptr) edit_->Clear();
}

// Items and selection.

CComboItem* CComboBox::GetItemAt(std::int32_t position) const {
  if (position < 0 || position >= CountItems()) return nullptr;
  return items_[static_cast<std::size_t>(position)].get();
}

// Turns an index counted from 1 into GetItemAt's position counted from 0. Index 0 gives null, so
// the item functions built on this treat no selection like an absent item.
CComboItem* CComboBox::GetItem(std::int32_t index) const { return index < 1 ? nullptr : GetItemAt(index - 1); }

// The result counts from 0: the third item gives 2. The first item and an item that is not in the
// list both give 0; IndexOfItem tells them apart with 1 and 0.
std::int32_t CComboBox::FindItemIndex(const CComboItem* item) const { return std::max(IndexOfItem(item) - 1, 0); }

std::int32_t CComboBox::IndexOfItem(const CComboItem* item) const {
  if (item == nullptr) return 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == item) return static_cast<std::int32_t>(i) + 1;
  }
  return 0;
}

bool CComboBox::IsItemEnabled(std::int32_t index) const {
  const CComboItem* item = GetItem(index);
  return item != nullptr && (item->GetFlags() & CComboItem::kDisabled) == 0;
}

bool CComboBox::IsItemSeparator(std::int32_t index) const {
  const CComboItem* item = GetItem(index);
  return item != nullptr && (item->GetFlags() & CComboItem::kSeparator) != 0;
}

bool CComboBox::IsItemSelectable(std::int32_t index) const {
  const CComboItem* item = GetItem(index);
  return item != nullptr && item->IsSelectable();
}

CString CComboBox::GetItemTitle(std::int32_t index) const {
  const CComboItem* item = GetItem(index);
  return item != nullptr ? item->GetTitle() : CString();
}

std::intptr_t CComboBox::GetItemData(std::int32_t index) const {
  const CComboItem* item = GetItem(index);
  return item != nullptr ? item->GetData() : 0;
}

void CComboBox::SetItemTitle(std::int32_t index, const CString& title) {
  if (CComboItem* item = GetItem(index)) item->SetTitle(title);
}

void CComboBox::SetItemEnabled(std::int32_t index, bool enabled) {
  if (CComboItem* item = GetItem(index)) item->SetEnabled(enabled);
}

void CComboBox::SetItemData(std::int32_t index, std::intptr_t data) {
  if (CComboItem* item = GetItem(index)) item->SetData(data);
}

CString CComboBox::GetItemText(std::int32_t index) const {
  const CComboItem* item = GetItem(index);
  // Without an item at this index the field's current text is returned, where GetItemTitle would
  // return an empty string.
  return item != nullptr ? item->GetTitle() : GetText();
}

// The exact pass covers the whole list before the second pass starts, so an exact title at
// position 5 beats a title at position 2 that just Compare accepts. Within a pass the lowest index
// wins, unselectable items are skipped, and 0 means no match.
std::int32_t CComboBox::FindItemByText(const CString& text) const {
  for (std::int32_t index = 1; index <= CountItems(); ++index) {
    if (IsItemSelectable(index) && GetItemTitle(index) == text) return index;
  }
  for (std::int32_t index = 1; index <= CountItems(); ++index) {
    if (IsItemSelectable(index) && CString::Compare(GetItemTitle(index), text, false, true, false) == 0) {
      return index;
    }
  }
  return 0;
}

bool CComboBox::FindSelectableItem(std::int32_t& index, bool backwards) const {
  const std::int32_t count = CountItems();
  // The early return also protects the clamp below, which needs an upper bound of at least 1.
  if (count == 0) {
    index = 0;
    return false;
  }
  index = std::clamp(index, 1, count);
  // The search starts at index itself and does not wrap. With five items and only the third
  // unselectable, starting at 3 gives 4 forwards and 2 backwards. On failure index is left at the
  // end that was reached, so callers must check the result before using it.
  while (true) {
    if (IsItemSelectable(index)) return true;
    if (backwards ? index == 1 : index == count) return false;
    index += backwards ? -1 : 1;
  }
}

void CComboBox::SetSelectedIndex(std::int32_t index, bool notify) {
  index = std::clamp(index, 0, CountItems());
  if (index == selected_) return;
  // The index is stored before the text is set. When notification makes TextChanged look the title
  // up, it then finds this same item, provided titles are unique, and reports no further change.
  selected_ = index;
  if (!IsEditable()) {
    InvalidateVisible();
  } else if (index != 0) {
    SetText(GetItemTitle(index), false, notify);
  }
}

bool CComboBox::SelectMatchingItem() {
  // No match gives 0, which drops the current selection. The result tells whether the index moved;
  // repainting and messages are left to the callers, which save the old index first.
  std::int32_t found = FindItemByText(GetText());
  if (!IsItemSelectable(found)) found = 0;
  if (found == selected_) return false;
  selected_ = found;
  return true;
}

void CComboBox::AppendItem(CComboItem* item, bool show, bool notify) {
  InsertItem(item, CountItems() + 1, show, notify);
}

void CComboBox::PrependItem(CComboItem* item, bool show, bool notify) { InsertItem(item, 1, show, notify); }

void CComboBox::InsertItem(CComboItem* item, std::int32_t position, bool show, bool notify) {
  if (item == nullptr) return;
  // The list takes ownership of the item. Wrapping it before the insertion frees it if the vector
  // fails to grow, and the raw pointer stays valid after the move because the item itself does not
  // move.
  std::unique_ptr<CComboItem> owned(item);
  position = std::clamp(position, 1, CountItems() + 1);
  items_.insert(items_.begin() + (position - 1), std::move(owned));
  item->SetOwner(this);
  widest_ = std::max(widest_, MeasureItem(*item));
  // This keeps the same item selected: with 3 selected, inserting at 2 or 3 makes it 4, and
  // inserting at 4 leaves it at 3. No selection stays 0, since a position is at least 1.
  if (selected_ >= position) ++selected_;
  if (show) ShowSelectedText(notify);
}

void CComboBox::RemoveItem(std::int32_t position, bool show, bool notify) {
  if (CountItems() == 0) return;
  position = std::clamp(position, 1, CountItems());
  items_.erase(items_.begin() + (position - 1));
  // Removing an item before the selected one keeps that item selected. Removing the selected item
  // moves to the one before it: 3 becomes 2, and 1 becomes 0, no selection.
  if (selected_ >= position) --selected_;
  if (show) ShowSelectedText(notify);
}

void CComboBox::RemoveAllItems(bool show, bool notify) {
  while (!items_.empty()) items_.pop_back();
  selected_ = 0;
  if (show) ShowSelectedText(notify);
}

void CComboBox::ShowSelectedText(bool notify) {
  if (IsEditable()) {
    // With nothing selected the title is empty, so this clears the field, unlike SetSelectedIndex
    // with 0.
    SetText(GetItemTitle(selected_), false, notify);
  } else if (IsVisible()) {
    InvalidateVisible();
  }
}

void CComboBox::ItemChanged(std::int32_t index, bool notify) {
  const CComboItem* item = GetItem(index);
  if (item == nullptr) return;
  // This width can only grow, so a shortened title leaves it as it was.
  widest_ = std::max(widest_, MeasureItem(*item));
  if (index != selected_) return;
  if (IsEditable()) {
    SetText(item->GetTitle(), false, notify);
  } else {
    InvalidateVisible();
  }
}

// 23, the icon, the face's borders, the scroll bar's thickness twice and the title.
std::int32_t CComboBox::MeasureItem(const CComboItem& item) const {
  CMeasuringPort measuring(this);
  std::int32_t width = kItemPadding + HorizontalInsets() + 2 * CScrollBar::GetThickness() +
                       measuring.Get().TextWidth(item.GetTitle(), GetControlFont(), 0);
  if (item.GetIcon() != nullptr) width += item.GetIcon()->GetWidth();
  return width;
}

// Geometry.

CRectL CComboBox::GetTextRect() const {
  CRectL rect = GetImageRect();
  // GetButtonRect derives its width from the same snapped height, so the text part ends exactly
  // where the button begins. The two calculations have to change together.
  rect.right -= SnapControlHeight(rect.Height());
  return rect;
}

CRectL CComboBox::GetButtonRect() const {
  const CRectL image = GetImageRect();
  return {image.right - SnapControlHeight(image.Height()), image.top, image.right, image.bottom};
}

// A text rectangle of 0, 0, 80, 22 gives a field of 3, 3, 77, 19.
CRectL CComboBox::GetEditRect() const { return Inset(GetTextRect(), kEditInset); }

// With a text field, clicking the button alone opens the list; without one, the whole face does.
CRectL CComboBox::GetHitArea() const { return IsEditable() ? GetButtonRect() : GetImageRect(); }

// Messages.

void CComboBox::SendTextValue(std::int32_t phase) {
  if (GetID() == 0) return;
  CValueMessage message(this, GetID(), phase);
  PassValue(message);
}

void CComboBox::SendTextChanging() { SendTextValue(1); }

void CComboBox::TextChanged() {
  const std::int32_t before = selected_;
  // The selection is updated before the text message goes out, so a receiver that asks for the
  // index gets the one belonging to the new text. The selection's own message follows if the index
  // moved.
  const bool changed = SelectMatchingItem();
  SendTextValue(kPhaseCommitted);
  if (changed) NotifySelection(before, before, selected_, false, false);
}

bool CComboBox::TextCommitted() {
  const std::int32_t before = selected_;
  const bool changed = SelectMatchingItem();
  // This differs from TextChanged in the phase it sends. The result is true in every case, so a
  // Return key goes on to SendCommand.
  SendTextValue(kPhaseFinished);
  if (changed) NotifySelection(before, before, selected_, false, false);
  return true;
}

bool CComboBox::SendCommand() {
  if (GetID() == 0) return false;
  CCommandMessage message(this, GetID());
  return PassCommand(message);
}

void CComboBox::NotifySelection(std::int32_t start, std::int32_t previous, std::int32_t next, bool tracking,
                                bool deferred) {
  CView* supervisor = GetSupervisor();
  // Nothing is sent when the index did not move, or when there is no supervisor or no id to send
  // under.
  if (previous == next || supervisor == nullptr || GetID() == 0) return;
  const CProcess* process = GetProcess();
  CValMsg<unsigned int> message(this, process != nullptr ? process->GetCurrentModifiers() : CKeyboardMod(),
                                CSystemTime::Now(), GetID(), tracking ? kPhaseTrackChange : kPhaseCommitted);
  message.value = static_cast<unsigned int>(next);
  message.oldValue = static_cast<unsigned int>(previous);
  message.oldValue2 = static_cast<unsigned int>(start);
  // A deferred message is posted instead of being passed on within this call. Without a process it
  // is passed on directly, even if deferral was asked for.
  if (deferred && process != nullptr) {
    PostMessage(message, supervisor);
  } else {
    PassValue(message);
  }
}

bool CComboBox::AcceptsKey(const CKeyboardMessage& message) const {
  // Tab is recognised in both its forms: by key code in a key-down message and by character in a
  // key-char message.
  return (IsKeyDown(message) && message.GetKey().keyCode == os::key_code::kTab) ||
         (IsKeyChar(message) && message.GetKey().character == os::character_code::kTab);
}

bool CComboBox::IsCharMessage(const CKeyboardMessage& message) const { return IsKeyChar(message); }

// There are three outcomes. True alone means the shortcut was dealt with here; true with passOn
// means Cancel, or a Return whose command nobody took, while the list is closed; false covers the
// rest, including a Return whose command was taken.
bool CComboBox::HandleEditShortcut(CKeyboardMessage& message, bool& passOn) {
  passOn = false;
  const CKeyboardMod command(CKeyboardMod::kCommand);
  if (message.IsShortcut('x', command, true)) {
    CutText();
    return true;
  }
  if (message.IsShortcut('c', command, true)) {
    CopyText();
    return true;
  }
  if (message.IsShortcut('v', command, true)) {
    // The shortcut counts as handled even when the text can't be edited, so the key goes no
    // further.
    if (CanEditText()) PasteText();
    return true;
  }
  if (message.IsShortcut('a', command, true)) {
    SelectAllText();
    return true;
  }
  if (IsKeyDown(message)) {
    switch (message.GetKey().keyCode) {
      case os::key_code::kF3:
        CopyText();
        return true;
      case os::key_code::kF4:
        if (CanEditText()) PasteText();
        return true;
      case os::key_code::kF2:
        CutText();
        return true;
      default:
        break;
    }
  }
  if (message.IsKey(kKeyReturn) || message.IsKey(kKeyEnter)) {
    if (!open_ && TextCommitted()) {
      const bool taken = SendCommand();
      passOn = !taken;
      return !taken;
    }
    return false;
  }
  if (message.IsCancel() && !open_) {
    passOn = true;
    return true;
  }
  return false;
}

// Targeting lands in the text field.

CMessenger* CComboBox::GetSelfIfLive() {
  if (edit_ != nullptr && edit_->IsLive()) return edit_;
  return CSystemControl::GetSelfIfLive();
}

CMessenger* CComboBox::FindTargetAncestor() {
  if (edit_ != nullptr && edit_->IsLive()) return edit_;
  return CSystemControl::FindTargetAncestor();
}

bool CComboBox::DoCommand(CCommandMessage& message) {
  static const CObjID closed("Tarvo/Message/PopupClosed");
  // Click and CloseDropDown clear open_ before they close the list, so this branch serves a list
  // that was closed in another way. Checking the source keeps out other popups' closing messages.
  if (message.GetWhat() == closed && popdown_ != nullptr &&
      message.GetSource() == static_cast<CMessenger*>(popdown_.get()) && open_) {
    open_ = false;
    InvalidateRegion(CRegion(GetButtonRect()));
    return true;
  }
  return CSystemControl::DoCommand(message);
}

void CComboBox::TargetAcquired() {
  CSystemControl::TargetAcquired();
  if (edit_ != nullptr && IsViewActive()) edit_->SetFocus(true);
  if (!focused_) {
    focused_ = true;
    InvalidateVisible();
  }
}

void CComboBox::TargetLost() {
  CSystemControl::TargetLost();
  if (edit_ != nullptr) edit_->SetFocus(false);
  if (focused_) {
    focused_ = false;
    InvalidateVisible();
  }
}

void CComboBox::DidFocus() {
  if (focused_) SelectAllText();
}

bool CComboBox::DoKeyboard(CKeyboardMessage& message) { return HandleKey(message); }

bool CComboBox::HandleKey(CKeyboardMessage& message) {
  // While the list is open, the arrow keys are not handled here and go to the base class.
  if (!IsVisible() || !IsViewActive() || !IsEnabled() || open_) return CSystemControl::DoKeyboard(message);
  const std::int32_t old = selected_;
  std::int32_t found = 0;
  if (message.IsKey(kKeyUp)) {
    // From no selection this gives 1, so Up starts at the first item. Up at the first item, or
    // with nothing selectable above, still consumes the key.
    found = std::max(selected_ - 1, 1);
    if (!FindSelectableItem(found, true)) return true;
  } else if (message.IsKey(kKeyDown)) {
    found = selected_ + 1;
    // The end is tested here because FindSelectableItem would clamp a position past it back to the
    // last item. With 2 selected and 3 disabled, Down moves on to 4.
    if (found > CountItems() || !FindSelectableItem(found, false)) return true;
  } else {
    return CSystemControl::DoKeyboard(message);
  }
  if (found == old) return true;
  // Setting the index does not itself announce the selection, so the message is sent separately
  // with the index saved before the change.
  SetSelectedIndex(found, true);
  NotifySelection(old, old, found, false, false);
  return true;
}

void CComboBox::SetFont(const CFont& font) {
  CSystemControl::SetFont(font);
  if (IsVisible()) InvalidateVisible();
}

// Sizes.

CPointL CComboBox::GetMinimumSize() const {
  if (GetContext() == nullptr) return {0, 0};
  CMeasuringPort measuring(this);
  CSystemPort& port = measuring.Get();
  std::int32_t width = 0;
  // The titles are measured afresh instead of using widest_, which keeps the width of items since
  // removed. An empty list gives width 0 but a full height.
  for (const auto& item : items_) {
    width = std::max(width, kItemPadding + HorizontalInsets() + CScrollBar::GetThickness() +
                                port.TextWidth(item->GetTitle(), GetControlFont(), 0));
  }
  return {width, FontLineHeight(&port, GetControlFont()) + VerticalInsets() + kHeightPadding};
}

CPointL CComboBox::GetPreferredSize() const {
  const CPointL minimum = GetMinimumSize();
  CMeasuringPort measuring(this);
  const CRectL inset = GetFrameBorderInset(kFrameKind);
  // The width comes from a fixed sample text, so it does not follow the items and can be smaller
  // than the minimum width.
  const std::int32_t width = inset.left + CScrollBar::GetThickness() + inset.right +
                             measuring.Get().TextWidth(CString(kMeasuredText), GetControlFont(), 0) + kItemPadding;
  return {width, minimum.y};
}

// Drawing.

CBrush CComboBox::BackgroundBrush() const {
  // Being open comes first, so an open box has the pressed colour whatever its enabled state.
  if (open_) return CBrush(Colour(theme_colour::kPressedControlFace), 0);
  if (IsViewActive() && IsOwnEnabled()) return CBrush(Colour(theme_colour::kControlFace), 0);
  return CBrush(Colour(theme_colour::kDisabledControlFace), 0);
}

void CComboBox::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  const CBrush background = BackgroundBrush();
  const CRectL image = GetImageRect();
  CRegion editArea;
  if (edit_ != nullptr) {
    const CRectL editFrame = edit_->CView::GetFrame();
    // The field's frame is cut out of both the background and the face so that neither paints over
    // it. Without a field this region stays empty and the subtractions change nothing.
    editArea = CRegion(editFrame);
  }
  // The face leaves its rounded corners unpainted, so the supervisor draws behind the button too.
  CRegion behind = Intersection(area.Region(), CRegion(image));
  if (!behind.IsEmpty()) {
    CRegion::Difference(behind, editArea, behind);
    if (!behind.IsEmpty()) DrawBehind(CUpdateArea(area, behind));
  }
  CRegion face;
  CRegion::Difference(area.Region(), editArea, face);
  if (!face.IsEmpty()) {
    port->SetClip(face);
    CPaneSkin skinPane(*this);
    CWidgetSkin(&skinPane, face.GetBounds(), port).DrawPopupButton(image, open_, IsViewActive() && IsEnabled(), false);
  }
  // With a text field the work ends at the face; the code below draws the selected item for a box
  // without one.
  if (edit_ != nullptr) return;
  const CRectL editRect = GetEditRect();
  const CRegion field = Intersection(area.Region(), CRegion(editRect));
  if (field.IsEmpty()) return;
  CComboItem* item = GetSelectedItem();
  if (item == nullptr) {
    port->SetClip(field);
    port->FillRect(editRect, background);
    return;
  }
  item->Draw(*this, *port, editRect, field, background, nullptr, true, false);
}

void CComboBox::AdjustCursor(const CMouseEvent& event) {
  if (edit_ != nullptr && IsViewActive() && IsEnabled() && Contains(GetEditRect(), event.where)) {
    IconCursor26002()->Set();
    return;
  }
  IconCursor26000()->Set();
}

// Opening the list.

void CComboBox::Click(const CMouseClick& click) {
  const CRectL hit = GetHitArea();
  if (!IsEnabled() || !IsViewActive() || CountItems() == 0 || !Contains(hit, click.where)) {
    CPopup::CloseAbove(dynamic_cast<CPopup*>(GetWindow()), true);
    return;
  }
  if (popdown_ == nullptr) popdown_ = std::make_unique<CComboPopdown>(*this);
  if (popdown_->IsOpen()) {
    // Clicking again while the list is open closes it. The flag is cleared first, so DoCommand
    // does not treat the closing message as news.
    open_ = false;
    CPopup::CloseThrough(popdown_.get(), true);
  } else {
    open_ = true;
  }
  InvalidateRegion(CRegion(hit));
  if (!open_) return;
  // The list is anchored one pixel below the face's lower left corner: an image of 10, 10, 110, 32
  // gives 10, 33, which is then converted to screen coordinates along with a copy of the click.
  CPointL anchor{GetImageRect().left, GetImageRect().bottom + 1};
  LocalToScreen(anchor);
  CMouseClick global = click;
  LocalToScreen(global.where);
  popdown_->Place(global, anchor);
}

void CComboBox::CloseDropDown() {
  open_ = false;
  if (popdown_ != nullptr && CPopup::IsInChain(popdown_.get())) CPopup::CloseThrough(popdown_.get(), true);
  InvalidateRegion(CRegion(GetHitArea()));
}

void CComboBox::FinishOpeningClick(CSystemTime pressed, CSystemTime released, std::int32_t initial) {
  // A quick press and release counts as a click that merely opened the list, so the initial
  // selection is put back without a message and the run goes on. A longer hold ends the run. With
  // an interval of 0.5 seconds, 0.2 takes the first path and 1.2 the second.
  if (released.Seconds() - pressed.Seconds() <= GetDoubleClickInterval()) {
    SetSelectedIndex(initial, false);
    // Sheet cells count from 0 and item indices from 1, hence the subtraction.
    if (popdown_ != nullptr && popdown_->GetSheet() != nullptr) popdown_->GetSheet()->InvalidateCell(initial - 1);
    return;
  }
  if (popdown_ != nullptr) popdown_->EndRun();
}

// The builder.

void CComboBoxBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // Sizes given by the layout are kept. The missing ones are filled in before the base builder
  // runs, so that it receives a complete width and height.
  if (!CBuildContext::IsGiven(context.width)) {
    context.width = HorizontalInsets() + CScrollBar::GetThickness() + ReadPadWidth(context, 0) + kWidthPadding;
  }
  if (!CBuildContext::IsGiven(context.height)) {
    CMeasuringPort measuring(parent);
    context.height = FontLineHeight(&measuring.Get(), ReadControlFont(context)) + VerticalInsets() +
                     ReadPadHeight(context, 0) + kHeightPadding;
  }
  CPaneBuilder<CComboBox, CSystemControlBuilder>::MeasureSpec(parent, context);
}

// Returns the same builder that is constructed at static initialisation; a caller that comes
// earlier constructs it by calling this.
CViewBuilderBase* CComboBoxBuilderAnchor() { return &ComboBoxBuilder(); }

}  // namespace Tarvo
