/*
 * Runs a pop-up control that shows its selected item and opens a native menu to change it. The
 * items belong to the CRadioPopup, which mirrors them into a menu; pop-ups linked through gChain
 * share that menu when their short menu ids match. A press goes from MouseDown through
 * SelectItemAtIndex and PerformAction to HandleAction, which checks the choice, stores it and
 * sends a value message. Item numbers and menu entry ids count from 1, with 0 for none, while the
 * native view and the menu's positions count from 0, so each crossing between them shifts by one.
 */
#include "framework/windows/native/radio_popup.h"

#include <algorithm>

#include "framework/core/process/process_event.h"
#include "framework/core/services/reporter.h"
#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/look/widget_skin.h"
#include "framework/views/menu.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/native_action.h"
#include "framework/windows/native/pane_skin.h"
#include "framework/windows/window.h"
#include "os/screen/font.h"

namespace Tarvo {
namespace {

// The frame is 2 units larger than the painted control on each side. Text starts 10 in from the
// control's left and stops 15 short of its right: an image rectangle from 0 to 100 gives a control
// from 2 to 98 and text from 12 to 83.
constexpr std::int32_t kInset = 2;
constexpr std::int32_t kTextLeft = 10;
constexpr std::int32_t kTextRight = 15;
constexpr std::int32_t kArrowRoom = 14;

// Head of the singly linked list of pop-ups that hold a menu, joined by next_; newest first. It
// does not own them, so each must leave before it is destroyed.
CRadioPopup* gChain = nullptr;

bool IsSmallFont(const CFont& font) {
  return os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem) >= font.GetSize();
}

// The id is the one-based position, which leaves 0 free to mean no choice. A separator is disabled
// whatever its flags say and carries no text.
os::screen::MenuItem EntryOf(const CRadioPopupItem& item, std::uint32_t position) {
  os::screen::MenuItem entry;
  entry.id = position;
  entry.separator = item.IsSeparator();
  entry.enabled = item.IsEnabled() && !item.IsSeparator();
  if (!entry.separator) entry.text = item.GetText().ToNative();
  return entry;
}

class CRadioPopupBuilder : public CPaneBuilder<CRadioPopup, CSystemControlBuilder> {
 public:
  using CPaneBuilder<CRadioPopup, CSystemControlBuilder>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    // An open width comes from the padding alone, 46 without "pad_width", because the items are
    // not known at this point.
    if (!CBuildContext::IsGiven(context.width)) context.width = ReadIntAttribute(context, "pad_width", 0) + 14 + 32;
    if (!CBuildContext::IsGiven(context.height)) {
      const CFont font = ReadControlFont(context);
      CSystemPort* port = parent != nullptr ? parent->GetPort() : nullptr;
      context.height =
          FontLineHeight(port, font) + ReadIntAttribute(context, "pad_height", 0) + 8 - (IsSmallFont(font) ? 2 : 0);
    }
    // At least one unit of bottom cushion is kept, even where the description gives zero or less.
    if (!CBuildContext::IsGiven(context.cushionBottom) || context.cushionBottom <= 0) context.cushionBottom = 1;
    CPaneBuilder<CRadioPopup, CSystemControlBuilder>::MeasureSpec(parent, context);
  }
};

// The open menu marks the selected item, and only while it is open: pop-ups of one id share their menu.
class SelectionMark {
 public:
  SelectionMark(os::screen::Menu& menu, std::int32_t index) : menu_(menu), index_(index) {
    // The index is zero-based; a pop-up with no selection passes -1 and marks nothing.
    if (index_ < 0 || index_ >= menu_.Count()) return;
    os::screen::MenuItem entry = menu_.Item(index_);
    // An entry that is already checked is left alone, and marked_ stays false, so the destructor
    // does not clear a check it did not set.
    if (entry.separator || entry.checked) return;
    entry.checked = true;
    menu_.Update(index_, entry);
    marked_ = true;
  }
  ~SelectionMark() {
    // The count is tested again because the menu can have shrunk while it was open.
    if (!marked_ || index_ >= menu_.Count()) return;
    os::screen::MenuItem entry = menu_.Item(index_);
    entry.checked = false;
    menu_.Update(index_, entry);
  }
  // A copy would clear the same mark twice.
  SelectionMark(const SelectionMark&) = delete;
  SelectionMark& operator=(const SelectionMark&) = delete;

 private:
  os::screen::Menu& menu_;
  std::int32_t index_;
  bool marked_ = false;
};

CRadioPopupBuilder& RadioPopupBuilder() {
  static CRadioPopupBuilder builder("CRadioPopup");
  return builder;
}

// Constructs the builder during static initialisation; the value is not read.
[[maybe_unused]] const bool kRegistered = (RadioPopupBuilder(), true);

}  // namespace

std::string RadioPopupMenuName(std::uint32_t id) {
  std::string name = "tarvoradiopopup_";
  // Writes the id as eight letters from A to P, one per four bits, highest first: 0x1F becomes
  // "AAAAAABP" after the prefix. Equal ids thus give equal names, which is what lets pop-ups find
  // a common menu.
  for (int shift = 28; shift >= 0; shift -= 4) name.push_back(static_cast<char>('A' + ((id >> shift) & 0xF)));
  return name;
}

CRadioPopupItem::CRadioPopupItem(CRadioPopup* popup, const CString& text, std::uint32_t flags, std::uint64_t value)
    : popup_(popup), flags_(flags), text_(text), value_(value) {
  text_.Localize();
}

void CRadioPopupItem::Refresh(bool redraw) {
  // An item that is not in the pop-up yet has index 0, which RefreshItem ignores, so the setters
  // can be called before insertion.
  if (popup_ != nullptr) popup_->RefreshItem(popup_->GetItemIndex(this), redraw);
}

void CRadioPopupItem::SetText(const CString& text, bool redraw) {
  text_ = text;
  // The new text is localised just as in the constructor; skipping this would show the raw text
  // after a change.
  text_.Localize();
  Refresh(redraw);
}

void CRadioPopupItem::SetEnabled(bool enabled, bool redraw) {
  flags_.Set(kDisabled, !enabled);
  Refresh(redraw);
}

void CRadioPopupItem::SetPicture(const CPicture& picture, bool redraw) {
  // The item keeps its own copy, so the caller's picture need not outlive the call.
  picture_ = std::make_unique<CPicture>(picture);
  Refresh(redraw);
}

void CRadioPopupItem::SetTagB(std::int32_t tag, bool redraw) {
  tagB_ = tag;
  Refresh(redraw);
}

void CRadioPopupItem::SetTagA(std::int32_t tag, bool redraw) {
  tagA_ = tag;
  Refresh(redraw);
}

void CocoaRadioPopup::SelectItemAtIndex(std::int32_t index) {
  // An unchanged index asks for no redisplay; callers that need one for other reasons request it
  // themselves.
  if (index == selected_) return;
  selected_ = index;
  SetNeedsDisplay();
}

// The menu opens only over a pop-up that is bound, shown and at least partly visible.
void CocoaRadioPopup::MouseDown(const os::NativeEvent&) {
  // Runs before the checks, so open pop-ups close and the tip hides even when no menu follows.
  PrepareNativeAction(window_);
  if (popup_ == nullptr || menu_ == nullptr || !IsEnabled() || !popup_->IsVisible()) return;
  const CRectL control = popup_->GetFrame();
  CRegion visible;
  popup_->GetVisibleRegion(visible);
  CRectL local = popup_->GetImageRect();
  // Visibility is tested on the painted control, without its 2-unit insets: a pop-up with only its
  // margin showing does not open.
  local = {local.left + kInset, local.top + kInset, local.right - kInset, local.bottom - kInset};
  if (control.Width() <= 0 || !visible.Intersects(local)) return;
  CRectL content;
  if (window_ != nullptr) window_->GetContentRect(content);
  // The menu is placed at the control's lower left corner, moved by the origin of the window's
  // content.
  const os::screen::Point where{content.left + GetFrame().left, content.top + GetFrame().bottom};
  SetHighlighted(true);
  std::optional<std::uint32_t> choice;
  {
    // The block ends the mark as soon as the menu closes, before the choice is handled, so an
    // action that changes the items does not meet a temporary check mark.
    const SelectionMark mark(*menu_, static_cast<std::int32_t>(popup_->GetSelection()) - 1);
    choice = menu_->PopUp(where);
  }
  SetHighlighted(false);
  // No value or id 0 means that nothing was chosen, and selection and value stay untouched.
  if (!choice || *choice == 0) return;
  SelectItemAtIndex(static_cast<std::int32_t>(*choice) - 1);
  // Also runs when the same item was chosen again; HandleAction decides whether that is reported.
  PerformAction();
}

void CocoaRadioPopup::PerformAction() {
  RunReportingExceptions([this] {
    if (popup_ != nullptr) popup_->HandleAction(3, 0);
  });
  SetNeedsDisplay();
}

void CocoaRadioPopup::DrawRect(cairo_t* context, const CRectD&) {
  CSystemPort* port = popup_ != nullptr ? popup_->GetPort() : nullptr;
  if (popup_ == nullptr || window_ == nullptr || port == nullptr) return;
  cairo_save(context);
  popup_->ClipToVisible(context);
  // From here on drawing uses the coordinates in which the view's frame is given, not the view's
  // own.
  cairo_translate(context, -GetFrame().left, -GetFrame().top);
  {
    CPortDrawScope scope(port);
    popup_->FocusPort();
    const CRectL image = popup_->GetImageRect();
    const CRectL control{image.left + kInset, image.top + kInset, image.right - kInset, image.bottom - kInset};
    CPaneSkin pane(*popup_);
    const CPointL offset = pane.GetSkinOffset();
    cairo_save(context);
    // The background rectangle is in the pane's local coordinates, so the pane's offset is added
    // for this fill alone and undone by the inner restore.
    cairo_translate(context, offset.x, offset.y);
    SetBrushSource(context, popup_->GetBrush(nullptr), *port);
    cairo_rectangle(context, control.left, control.top, control.Width(), control.Height());
    cairo_fill(context);
    cairo_restore(context);
    const bool live = popup_->IsLiveControl();
    CRegion visible;
    popup_->GetVisibleRegion(visible);
    CWidgetSkin(&pane, visible.GetBounds(), port).DrawPopupButton(control, false, live, false);
    const CRectL textRect{control.left + kTextLeft, control.top, control.right - kTextRight, control.bottom};
    // With no selection the lookup is for item 0, which yields an empty string and a blank face.
    CString text = popup_->GetItemText(popup_->GetSelection());
    CFont font = popup_->GetControlFont();
    std::uint32_t flags = live ? kTextControlTitle : kTextControlTitle | kTextLabelColor;
    // A pen set on the pop-up replaces the theme's title colour; the extra flag tells the port to
    // use it.
    if (popup_->HasPen(live)) {
      font.SetColour(popup_->GetPen().GetColour());
      flags |= kTextPenColor;
    } else {
      font.SetColour(ThemeRGB(theme_colour::kTitleText));
    }
    // The text is shortened in the local copy before drawing, and the item keeps its full text.
    port->TruncateText(text, font, textRect.Width(), kTruncateEnd, flags);
    port->SetClip(CRegion(textRect));
    port->DrawTextInRect(text, textRect, font, 1, 2, flags);
  }
  cairo_restore(context);
}

CRadioPopup::CRadioPopup(CView* supervisor, CBuildContext& description)
    : CSystemControl(supervisor, description, CRectL{kInset, kInset, kInset, kInset}),
      options_(ReadFlagsAttribute(description, "radio_options", 0)),
      maxItems_(ReadIntAttribute(description, "max_items", kDefaultMaxItems)) {
  // A limit below 1 counts as not given.
  if (maxItems_ < 1) maxItems_ = kDefaultMaxItems;
  // The base class is complete by now, so the id from which the menu name is made can be read.
  CreateNativeControl();
  SetTargetOptions(HasTargetOption(), HasBullseyeOption(), false);
  SetNoFocusOnClick(true);
  CFont font = GetControlFont();
  font.SetColour(ThemeRGB(theme_colour::kLabelText));
  CSystemControl::SetFont(font);
}

CRadioPopup::~CRadioPopup() { CRadioPopup::Detach(); }

CRadioPopup* CRadioPopup::FirstInChain() { return gChain; }

void CRadioPopup::CreateNativeControl() {
  menuId_ = CMenuID(RadioPopupMenuName(GetID()).c_str());
  shortMenuId_ = static_cast<std::uint16_t>(static_cast<std::uint32_t>(menuId_) & 0xFFFF);
  try {
    // Looks for a linked pop-up with the same lower 16 bits of menu id and joins its menu; a new
    // menu is made only when none is found. This pop-up is linked in afterwards, so the search
    // cannot meet it.
    for (CRadioPopup* walk = gChain; walk != nullptr; walk = walk->next_) {
      if (walk->shortMenuId_ == shortMenuId_ && walk->menu_ != nullptr) {
        menu_ = walk->menu_;
        break;
      }
    }
    if (menu_ == nullptr) menu_ = MakeScreenMenu(nullptr);
    next_ = gChain;
    gChain = this;
    auto view = std::make_unique<CocoaRadioPopup>(ComputeNativeFrame(), GetWindow(), this);
    view->SetMenu(menu_.get());
    view->SetEnabled(IsLiveControl());
    SetNativeView(std::move(view));
    AttachNativeView();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the chain has to be left here or
    // gChain would keep a pointer to a dead object. LeaveChain also copes with a failure before
    // the linking.
    LeaveChain();
    throw;
  }
}

void CRadioPopup::LeaveChain() {
  // Walking by the address of each link lets the head and the inner entries be unlinked in the
  // same way; if this pop-up is not in the chain, nothing is changed.
  for (CRadioPopup** link = &gChain; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
  next_ = nullptr;
  // Gives up only this pop-up's hold on the menu; others that share it keep theirs.
  menu_.reset();
}

void CRadioPopup::Detach() {
  if (CocoaRadioPopup* view = GetPopupView()) {
    // The view holds plain pointers to the menu and the pop-up, so both are cut before LeaveChain
    // lets the menu go.
    view->SetMenu(nullptr);
    view->ForgetPopup();
  }
  // menu_ is null once the chain has been left, so a later call, such as the one from the
  // destructor, does not walk it again.
  if (menu_ != nullptr) LeaveChain();
  menuId_ = CMenuID();
  shortMenuId_ = 0;
  CSystemControl::Detach();
  while (!items_.empty()) items_.pop_back();
}

void CRadioPopup::SelectNative(std::uint32_t selection, bool redraw) {
  if (CocoaRadioPopup* view = GetPopupView()) {
    // Item 3 becomes native index 2. "None" and item 1 both become 0, so moving between them does
    // not make the view redraw by itself; the redraw argument does that.
    view->SelectItemAtIndex(selection == 0 ? 0 : static_cast<std::int32_t>(selection) - 1);
    if (redraw) view->SetNeedsDisplay();
  }
  InvalidateOwn();
}

void CRadioPopup::SetSelection(std::uint32_t index, bool redraw) {
  // An index past the end selects the last item: 9 with three items becomes 3. Index 0 clears the
  // selection, and no value message is sent from here.
  index = std::min(index, GetCount());
  if (index == selection_) return;
  selection_ = index;
  SelectNative(index, redraw);
}

CRadioPopupItem* CRadioPopup::GetItemAt(std::uint32_t position) const {
  return position < items_.size() ? items_[position].get() : nullptr;
}

CRadioPopupItem* CRadioPopup::GetItem(std::uint32_t index) const { return index == 0 ? nullptr : GetItemAt(index - 1); }

std::uint32_t CRadioPopup::IndexOfItem(const CRadioPopupItem* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == item) return static_cast<std::uint32_t>(i);
  }
  return 0;
}

// One-based, as GetItem expects; 0 means that the item is not in this pop-up. IndexOfItem, by
// contrast, gives the zero-based position.
std::uint32_t CRadioPopup::GetItemIndex(const CRadioPopupItem* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == item) return static_cast<std::uint32_t>(i + 1);
  }
  return 0;
}

bool CRadioPopup::IsItemEnabled(std::uint32_t index) const {
  const CRadioPopupItem* item = GetItem(index);
  return item != nullptr && item->IsEnabled();
}

bool CRadioPopup::IsItemSeparator(std::uint32_t index) const {
  const CRadioPopupItem* item = GetItem(index);
  return item != nullptr && item->IsSeparator();
}

bool CRadioPopup::IsItemSelectable(std::uint32_t index) const {
  const CRadioPopupItem* item = GetItem(index);
  // A separator is not selectable even if it was made without the disabled flag.
  return item != nullptr && item->IsEnabled() && !item->IsSeparator();
}

CString CRadioPopup::GetItemText(std::uint32_t index) const {
  const CRadioPopupItem* item = GetItem(index);
  return item != nullptr ? item->GetText() : CString();
}

std::uint64_t CRadioPopup::GetItemValue(std::uint32_t index) const {
  const CRadioPopupItem* item = GetItem(index);
  return item != nullptr ? item->GetValue() : 0;
}

void CRadioPopup::SetItemText(std::uint32_t index, const CString& text, bool redraw) {
  if (CRadioPopupItem* item = GetItem(index)) item->SetText(text, redraw);
}

void CRadioPopup::SetItemEnabled(std::uint32_t index, bool enabled, bool redraw) {
  if (CRadioPopupItem* item = GetItem(index)) item->SetEnabled(enabled, redraw);
}

void CRadioPopup::SetItemValue(std::uint32_t index, std::uint64_t value) {
  if (CRadioPopupItem* item = GetItem(index)) item->SetValue(value);
}

void CRadioPopup::AppendItem(CRadioPopupItem* item, bool update, bool redraw) {
  InsertItem(item, GetCount() + 1, update, redraw);
}

void CRadioPopup::PrependItem(CRadioPopupItem* item, bool update, bool redraw) { InsertItem(item, 1, update, redraw); }

void CRadioPopup::InsertItem(CRadioPopupItem* item, std::uint32_t index, bool update, bool redraw) {
  if (item == nullptr) return;
  // The pop-up owns the item from this point, so it is freed if the insertion throws.
  std::unique_ptr<CRadioPopupItem> owned(item);
  // Index 0 inserts at the front and anything too large at the end: with three items, 9 becomes
  // position 4.
  const std::uint32_t position = index == 0 ? 1 : std::min(index, GetCount() + 1);
  items_.insert(items_.begin() + (position - 1), std::move(owned));
  if (menu_ != nullptr) {
    menu_->Insert(static_cast<int>(position - 1), EntryOf(*item, position));
    // Entries after the new one still carry their old ids, and MouseDown turns the id into an
    // index.
    RenumberEntries();
  }
  // Keeps the same item selected: with item 2 selected, an insertion at 1 or 2 makes it item 3,
  // and one at 3 leaves it.
  if (selection_ >= position) ++selection_;
  // With update off, the native view keeps its old index until a later sync, which suits a run of
  // insertions.
  if (update) SyncSelection(redraw);
}

void CRadioPopup::RemoveItem(std::uint32_t index, bool update, bool redraw) {
  if (items_.empty()) return;
  // Clamped like an insertion, but to the existing items: 0 removes the first and a large index
  // the last.
  const std::uint32_t position = index == 0 ? 1 : std::min(index, GetCount());
  items_.erase(items_.begin() + (position - 1));
  // With item 3 selected, removing item 2 leaves the same item selected as number 2. Removing the
  // selected item moves the selection to the one before it, or to none if it was the first.
  if (selection_ >= position) --selection_;
  if (menu_ != nullptr && static_cast<int>(position - 1) < menu_->Count()) {
    menu_->Remove(static_cast<int>(position - 1));
    RenumberEntries();
  }
  if (update) SyncSelection(redraw);
}

void CRadioPopup::RemoveAllItems(bool update, bool redraw) {
  items_.clear();
  selection_ = 0;
  if (menu_ != nullptr) {
    // Runs from the last entry down, so that a removal does not shift the entries still to go.
    for (int i = menu_->Count() - 1; i >= 0; --i) menu_->Remove(i);
  }
  if (update) SyncSelection(redraw);
}

void CRadioPopup::RenumberEntries() {
  // Restores the rule that an entry's id is its position plus one, and writes only the entries
  // that break it. The callers have checked that menu_ is set.
  for (int i = 0; i < menu_->Count(); ++i) {
    os::screen::MenuItem entry = menu_->Item(i);
    if (entry.id == static_cast<std::uint32_t>(i + 1)) continue;
    entry.id = static_cast<std::uint32_t>(i + 1);
    menu_->Update(i, entry);
  }
}

void CRadioPopup::SyncSelection(bool redraw) { SelectNative(selection_, redraw); }

void CRadioPopup::RefreshItem(std::uint32_t index, bool redraw) {
  const CRadioPopupItem* item = GetItem(index);
  if (item == nullptr || item->IsSeparator()) return;
  if (menu_ != nullptr && static_cast<int>(index - 1) < menu_->Count()) {
    menu_->Update(static_cast<int>(index - 1), EntryOf(*item, index));
  }
  // The control's face shows just the selected item, so a change to another one needs no redraw of
  // the control.
  if (index == selection_) SelectNative(selection_, redraw);
}

void CRadioPopup::AppendTextItem(const CString& text, bool update, bool redraw) {
  InsertItem(new CRadioPopupItem(this, text, 0, 0), GetCount() + 1, update, redraw);
}

void CRadioPopup::AppendItemWithValue(const CString& text, std::uint64_t value, bool enabled, bool update,
                                      bool redraw) {
  InsertItem(new CRadioPopupItem(this, text, enabled ? 0 : CRadioPopupItem::kDisabled, value), GetCount() + 1, update,
             redraw);
}

void CRadioPopup::AppendSeparator(bool update, bool redraw) {
  // The disabled flag goes with the separator flag, so IsItemEnabled also answers false for it.
  InsertItem(new CRadioPopupItem(this, CString(), CRadioPopupItem::kDisabled | CRadioPopupItem::kSeparator, 0),
             GetCount() + 1, update, redraw);
}

// A choice beyond the pop-up's own items (another pop-up's entries in a shared menu) names nothing here.
void CRadioPopup::HandleAction(std::int32_t kind, std::intptr_t) {
  if (kind != 3) return;
  const CocoaRadioPopup* view = GetPopupView();
  if (view == nullptr) return;
  const std::int32_t chosen = view->GetIndexOfSelectedItem() + 1;
  if (chosen < 1 || static_cast<std::uint32_t>(chosen) > GetCount()) {
    // Puts the native view back on the stored selection, since MouseDown has already moved it to
    // the rejected entry.
    SelectNative(selection_, true);
    return;
  }
  const auto selection = static_cast<std::uint32_t>(chosen);
  const std::uint32_t previous = selection_;
  // Choosing the current item again counts only with kReportAll.
  if (!options_.Has(kReportAll) && selection == previous) return;
  // Stored before the message goes out, so a receiver that asks for the selection sees the new
  // one. Going from item 2 to item 3 sends value 3 and old value 2.
  selection_ = selection;
  NotifyValueChanged(previous, previous, selection, false, false);
}

void CRadioPopup::NotifyValueChanged(std::uint32_t third, std::uint32_t previous, std::uint32_t selection, bool final,
                                     bool post) {
  // A pop-up without a supervisor or with id 0 changes its selection silently.
  if (GetSupervisor() == nullptr || GetID() == 0) return;
  // Repeats HandleAction's test for callers that come here directly.
  if (selection == previous && !options_.Has(kReportAll)) return;
  const NativeActionState state = CurrentActionState();
  CValMsg<unsigned int> message(this, state.modifiers, state.time, GetID(),
                                final ? kPhaseTrackChange : kPhaseCommitted);
  message.value = selection;
  message.oldValue = previous;
  message.oldValue2 = third;
  // Posting hands the message over for the supervisor; otherwise it is passed on within this call.
  if (post) {
    PostMessage(message, GetSupervisor());
  } else {
    PassValue(message);
  }
}

CPointL CRadioPopup::GetMinimumSize() const {
  CSystemPort* port = GetPort();
  // Without a window or port nothing can be measured, and just the arrow's room is reported.
  if (GetWindow() == nullptr || port == nullptr) return {kArrowRoom, 0};
  // The widest item counts, not the selected one, so the size does not depend on the choice. A
  // widest text of 60 on a 16-high line gives {74, 24}, or {74, 22} with a small font.
  std::int32_t widest = 0;
  for (const auto& item : items_)
    widest = std::max(widest, port->TextWidth(item->GetText(), GetControlFont(), kTextPlain));
  return {widest + kArrowRoom, FontLineHeight(port, GetControlFont()) + 8 - (IsSmallFont(GetControlFont()) ? 2 : 0)};
}

// What lies behind the pop-up shows in its insets; the native view paints the control.
void CRadioPopup::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  CSystemControl::Draw(area);
}

CViewBuilderBase* CRadioPopupBuilderAnchor() { return &RadioPopupBuilder(); }

}  // namespace Tarvo
