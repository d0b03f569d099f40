/*
 * Keeps a native menu in step with a tree of menu items, in both directions: item changes are
 * written into it entry by entry, and a choice made in it comes back as an id that is resolved to
 * a native position and then to an item. State is refreshed just before display, by PopUp and by
 * WillOpen, so handlers decide at that moment what is enabled. The native menu is made once, in
 * the constructor, and its kind is settled there; the rest of the code uses screen menus and plain
 * data through the same interface.
 */
#include "framework/views/menu.h"

#include <optional>

#include "abi/results.h"
#include "framework/core/errors/exception.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/process/process.h"
#include "framework/core/services/reporter.h"
#include "framework/views/menu_keys.h"
#include "framework/views/tip.h"
#include "os/screen/menu_items.h"
#include "os/screen/screen.h"

namespace Tarvo {

namespace {

// The application menu's title, which never reaches the native side.
constexpr char32_t kApplicationMenuTitle = 0x14;

// One count shared by the menus of the process: WillOpen raises it and DidClose lowers it, so the
// two must come in pairs or it never returns to zero.
int openMenus = 0;

// A menu made before any screen started: the entries as data. A pop-up shows them in a screen menu made for the
// occasion once a screen runs (a menu bar is made before the first window), and answers no choice before.
class DataMenu final : public os::screen::Menu {
 public:
  explicit DataMenu(os::screen::MenuListener* listener) : listener_(listener) {}
  int Count() const override { return items_.Count(); }
  const os::screen::MenuItem& Item(int index) const override { return items_.At(index); }
  void Insert(int index, const os::screen::MenuItem& item) override { items_.Insert(index, item); }
  void Remove(int index) override { items_.Remove(index); }
  void Update(int index, const os::screen::MenuItem& item) override { items_.Update(index, item); }
  // The entries are copied afresh for each pop-up, so they must be up to date before this call;
  // CMenu::PopUp runs UpdateState first for that reason. The copies keep their order, so positions
  // in the shown menu match those in this one. The temporary menu gets the same listener and is
  // destroyed on return.
  std::optional<std::uint32_t> PopUp(os::screen::Point where) override {
    os::screen::Screen* screen = os::screen::Started();
    if (screen == nullptr) return std::nullopt;
    std::unique_ptr<os::screen::Menu> shown = screen->MakeMenu(listener_);
    for (int i = 0; i < items_.Count(); ++i) shown->Insert(i, items_.At(i));
    return shown->PopUp(where);
  }

 private:
  os::screen::MenuListener* listener_;
  os::screen::MenuItems items_;
};

// The marker is stripped from a copy, so the caller's title keeps it: "&File" becomes "File"
// unless ampersands are kept.
CString NativeTitleOf(const CString& title, bool keepAmpersand) {
  if (title.IsEmpty()) return CString(" ");
  CString native = title;
  if (!keepAmpersand) native.StripMnemonic();
  return native;
}

// Translates the public MenuFlags into the private bits of CMenu, which differ above 0x4. For
// example 0x54 (enabled, default enabled, keep ampersand) becomes 0x4 | 0x8 | 0x20 = 0x2C. The
// flags for text items are dropped; passed through unchanged, kChecked (0x8) would read as default
// enabled.
unsigned MenuFlagsFrom(unsigned flags) {
  unsigned bits = flags & (MenuFlags::kNoTarget | MenuFlags::kNoAutoUpdate | MenuFlags::kEnabled);
  if ((flags & MenuFlags::kDefaultEnabled) != 0) bits |= 0x8;
  if ((flags & MenuFlags::kKeepAmpersand) != 0) bits |= 0x20;
  return bits;
}

// Puts the previous target back however the pop-up ends.
class TargetRestorer {
 public:
  TargetRestorer(CMenu& menu, CMessenger* target) : menu_(menu), previous_(menu.SetTarget(target)) {}
  ~TargetRestorer() { menu_.SetTarget(previous_); }
  TargetRestorer(const TargetRestorer&) = delete;
  TargetRestorer& operator=(const TargetRestorer&) = delete;

 private:
  CMenu& menu_;
  CMessenger* previous_;
};

// The native position of the first enabled entry that answers the id.
std::optional<std::uint32_t> EntryOfChoice(const os::screen::Menu& native, std::uint32_t id) {
  for (int i = 0; i < native.Count(); ++i) {
    const os::screen::MenuItem& entry = native.Item(i);
    // Separators and disabled entries are passed over even when their id matches: with id 7 on a
    // disabled entry 0 and an enabled entry 2, the answer is 2.
    if (!entry.separator && entry.enabled && entry.id == id) return static_cast<std::uint32_t>(i);
  }
  return std::nullopt;
}

}  // namespace

int OpenMenuCount() { return openMenus; }

// The choice is made at the time of the call. A menu made before the screen starts stays plain
// data afterwards and borrows a screen menu for each pop-up.
std::unique_ptr<os::screen::Menu> MakeScreenMenu(os::screen::MenuListener* listener) {
  if (os::screen::Screen* screen = os::screen::Started()) return screen->MakeMenu(listener);
  return MakeDataMenu(listener);
}

std::unique_ptr<os::screen::Menu> MakeDataMenu(os::screen::MenuListener* listener) {
  return std::make_unique<DataMenu>(listener);
}

// The order matters: the title is localised before the native title is derived from it, and the
// bar comes last because InsertMenu may read the title, the enabled state and the native menu at
// once.
CMenu::CMenu(CMenuBarLink* menuBar, const CString& title, CMenuID id, unsigned flags)
    : CGroupItem(CItemID(static_cast<std::uint32_t>(id))), flags_(MenuFlagsFrom(flags)), title_(title) {
  title_.Localize();
  MakeNativeMenu();
  if (menuBar != nullptr) menuBar->AppendMenu(this);
}

CMenu::CMenu(CMenuID id, unsigned flags) : CMenu(nullptr, CString(), id, flags) {}

CMenu::~CMenu() {
  // This must happen while native_ still exists, because the bar finds its entry by the address of
  // the native menu. It goes through nativeBar_, not menuBar_, since a menu already removed from
  // the list can still have an entry there.
  if (nativeBar_ != nullptr) nativeBar_->MenuDestroyed(this);
  DisposeItems();
}

void CMenu::MakeNativeMenu() {
  nativeTitle_ = NativeTitleOf(title_, flags_.Has(kKeepAmpersandBit));
  native_ = MakeScreenMenu(this);
  if (!native_) throw CSystemError(abi::kOutOfMemory);
}

CMessenger* CMenu::SetTarget(CMessenger* target) {
  CMessenger* previous = target_;
  target_ = target;
  return previous;
}

// The search goes from the menu's own target to the bar's and then to the current one, so a target
// set for a pop-up overrides the others while it is in place.
CMessenger* CMenu::GetTarget() {
  if (target_ != nullptr) return target_;
  if (menuBar_ != nullptr) {
    if (CMessenger* target = menuBar_->GetBarTarget()) return target;
  }
  return CMessenger::GetCurrentTarget();
}

void CMenu::Detach() {
  if (menuBar_ != nullptr) {
    CMenuBarLink* bar = menuBar_;
    // Cleared before the call, so that a Detach reached from within RemoveMenu would find no bar
    // and not start the removal again.
    menuBar_ = nullptr;
    bar->RemoveMenu(this);
  }
  CGroupItem::Detach();
}

CMenu* CMenu::FindMenu(CMenuID id) {
  if (static_cast<std::uint32_t>(id) == GetItemID()) return this;
  return CGroupItem::FindMenu(id);
}

void CMenu::InsertNativeEntry(std::uint32_t nativeIndex, const os::screen::MenuItem& entry) {
  native_->Insert(static_cast<int>(nativeIndex), entry);
}

void CMenu::RemoveNativeEntry(std::uint32_t nativeIndex) { native_->Remove(static_cast<int>(nativeIndex)); }

// An index past the end changes no entry, but the bar is told in either case. A separator stays
// disabled whatever is asked.
void CMenu::SetNativeItemEnabled(std::uint32_t nativeIndex, bool enabled) {
  const int index = static_cast<int>(nativeIndex);
  if (index < native_->Count()) {
    os::screen::MenuItem entry = native_->Item(index);
    entry.enabled = enabled && !entry.separator;
    native_->Update(index, entry);
  }
  if (menuBar_ != nullptr) menuBar_->MenuEnablingChanged(this);
}

void CMenu::SetNativeItemState(std::uint32_t nativeIndex, int state) {
  const int index = static_cast<int>(nativeIndex);
  if (index >= native_->Count()) return;
  os::screen::MenuItem entry = native_->Item(index);
  // An entry is either checked or not, so any state other than zero shows as checked.
  entry.checked = state != 0;
  native_->Update(index, entry);
}

void CMenu::SetNativeItemTitle(std::uint32_t nativeIndex, const CString& title) {
  const int index = static_cast<int>(nativeIndex);
  if (index >= native_->Count()) return;
  os::screen::MenuItem entry = native_->Item(index);
  // The text is converted as it stands: unlike the menu's own title, no mnemonic marker is
  // stripped here.
  entry.text = title.ToNative();
  native_->Update(index, entry);
}

void CMenu::SetEnabled(bool enabled, CMenu* /*menu*/, std::uint32_t /*index*/) {
  if (enabled != flags_.Has(kEnabledBit)) {
    flags_.Set(kEnabledBit, enabled);
    EnableNativeEntries(enabled);
    if (menuBar_ != nullptr) menuBar_->MenuEnablingChanged(this);
  }
  // Set even when the state did not change: UpdateWithTarget reads this bit to learn whether a
  // handler answered, and confirming the present state is an answer too.
  flags_.Set(kEnabledSetBit);
}

// An entry is enabled only when both the menu and its item are, so enabling the menu again does
// not enable an item that is itself disabled.
void CMenu::EnableNativeEntries(bool enabled) {
  for (int i = 0; i < native_->Count(); ++i) {
    os::screen::MenuItem entry = native_->Item(i);
    const CMenuItem* owner = GetItemAtNativeIndex(static_cast<std::uint32_t>(i));
    if (entry.separator) {
      entry.enabled = false;
    } else if (owner != nullptr && owner->GetItemID() != AppleItemsID()) {
      entry.enabled = enabled && owner->IsEnabled();
    } else {
      continue;  // entries that the framework does not own are left alone
    }
    native_->Update(i, entry);
  }
}

void CMenu::SetText(const CString& title, CMenu* /*menu*/, std::uint32_t /*index*/) {
  CString localized = title;
  localized.Localize();
  // Compared after localising, because title_ holds the localised text; an unchanged title leaves
  // the bar undisturbed.
  if (localized == title_) return;
  title_ = localized;
  const bool applicationTitle = title_.GetLength() == 1 && title_ == CString(kApplicationMenuTitle);
  // For the application menu's title nativeTitle_ keeps its earlier value, though title_ has
  // changed and the bar is still told.
  if (!applicationTitle) nativeTitle_ = NativeTitleOf(title_, flags_.Has(kKeepAmpersandBit));
  if (menuBar_ != nullptr) menuBar_->MenuTitleChanged(this);
}

std::uint32_t CMenu::RefreshNative(CMenu& menu, std::uint32_t index) {
  if (AutoUpdates()) SetEnabled(DefaultEnabled(), nullptr, 0);
  return CGroupItem::RefreshNative(menu, index);
}

void CMenu::UpdateState(bool keysOnly, bool menusOnly) {
  if (!menusOnly) {
    // The target hears of the update before the items are asked, so it can prepare what their
    // handlers will read. A menus-only pass skips this notice.
    if (CMessenger* target = GetTarget()) target->NotifyUp(static_cast<std::int32_t>(GetItemID()), keysOnly);
  }
  CGroupItem::UpdateState(keysOnly, menusOnly);
}

std::uint32_t CMenu::UpdateWithTarget(CMessenger& target, CMenu& menu, std::uint32_t index, bool keysOnly,
                                      bool menusOnly) {
  if (AsksTarget()) {
    // Cleared before the message and tested after it: if the bit is still clear, no handler called
    // SetEnabled and the default applies. Without automatic updates the menu then keeps its
    // present state.
    flags_.Clear(kEnabledSetBit);
    CMenuMessage message(GetItemID(), this, this, static_cast<std::int32_t>(index), keysOnly ? 1 : 0);
    target.HandleMenu(message);
    if (AutoUpdates() && !flags_.Has(kEnabledSetBit)) SetEnabled(DefaultEnabled(), nullptr, 0);
  }
  return CGroupItem::UpdateWithTarget(target, menu, index, keysOnly, menusOnly);
}

void CMenu::PopUp(CMessenger* messenger, const CPointD& where) {
  if (messenger == nullptr) messenger = CMessenger::GetCurrentTarget();
  // Lives to the end of the function, so the messenger is the menu's target during the update,
  // while the menu is open and while the chosen item runs.
  TargetRestorer restorer(*this, messenger);
  UpdateState(false, false);
  // The menu opens 4 units below the given point: y 100 becomes 104.
  const std::optional<std::uint32_t> choice = native_->PopUp(os::screen::Point{where.x, where.y + 4});
  if (choice) ChooseEntry(*choice);
}

void CMenu::ChooseEntry(std::uint32_t id) {
  // The id is turned into a native position first, and the position into an item. Either step may
  // find nothing, and the choice is then dropped silently.
  const std::optional<std::uint32_t> entry = EntryOfChoice(*native_, id);
  if (!entry) return;
  CMenuItem* item = GetItemAtNativeIndex(*entry);
  if (item == nullptr) return;
  CTip::HideCurrent();
  if (item->GetItemID() == AppleItemsID()) {
    RunReportingExceptions([&] { ChooseOwnEntry(id); });
    return;
  }
  CProcess* process = GetProcess();
  // Without a process the selection carries default modifiers and a default time, so a choice
  // still works.
  CMenuSelection selection(item, process != nullptr ? process->GetCurrentModifiers() : CKeyboardMod(),
                           process != nullptr ? process->GetCurrentEventTime() : CSystemTime(), false, false);
  RunReportingExceptions([&] { item->Choose(selection); });
}

void CMenu::WillOpen(os::screen::Menu& /*menu*/) {
  CTip::HideCurrent();
  ++openMenus;
  // Refreshes the items at each opening, which also covers menus that open without passing through
  // PopUp.
  UpdateState(false, false);
}

void CMenu::DidClose(os::screen::Menu& /*menu*/) { --openMenus; }

}  // namespace Tarvo
