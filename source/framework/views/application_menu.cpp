/*
 * Builds the native entries of the application menu and routes Hide and Quit to one handler shared
 * by all menus of this class. The constructor appends the entries once. A choice by id and a
 * matching key both end in ChooseOwnEntry, which calls the handler if one is set.
 */
#include "framework/views/application_menu.h"

#include <utility>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/views/menu_keys.h"
#include "os/special_folders.h"

namespace Tarvo {

namespace {

constexpr char32_t kApplicationMenuTitle = 0x14;

CAppleMenu::EntryHandler entryHandler = nullptr;

// Letter keys are reached by their distance from A, so H is kKeyA + 7 and Q is kKeyA + 16.
CKeySpec HideKey() { return {static_cast<EKey>(kKeyA + ('H' - 'A')), CKeyboardMod(CKeyboardMod::kCommand)}; }
CKeySpec QuitKey() { return {static_cast<EKey>(kKeyA + ('Q' - 'A')), CKeyboardMod(CKeyboardMod::kCommand)}; }

// Whether the native entry with the id is enabled.
bool EntryEnabled(const os::screen::Menu& native, std::uint32_t id) {
  // Separators are passed over before ids are compared, and an id that is not found counts as
  // disabled.
  for (int i = 0; i < native.Count(); ++i) {
    if (!native.Item(i).separator && native.Item(i).id == id) return native.Item(i).enabled;
  }
  return false;
}

os::screen::MenuItem Separator() {
  os::screen::MenuItem entry;
  entry.separator = true;
  entry.enabled = false;
  return entry;
}

os::screen::MenuItem Entry(std::uint32_t id, const char* text, const CString& applicationName, bool enabled,
                           const CKeySpec& key) {
  CString title(text);
  // Localizing comes first, because the application name has to replace ^0 in the translated text,
  // wherever the translation puts it.
  title.Localize();
  title.ReplaceParameter(0, applicationName);
  os::screen::MenuItem entry;
  entry.id = id;
  entry.text = title.ToNative();
  entry.enabled = enabled;
  entry.keyLabel = KeyEquivalentLabel(key);
  return entry;
}

}  // namespace

CAppleMenu::CAppleMenu(CMenuBarLink* menuBar, CMenuID id)
    : CMenu(menuBar, CString(kApplicationMenuTitle), id, 0), applicationItems_(new CAppleItems(this)) {
  AddApplicationEntries();
}

CAppleMenu::~CAppleMenu() {
  ClearItems();
  delete applicationItems_;
}

void CAppleMenu::AddApplicationEntries() {
  CString name;
  name.SetNative(os::ApplicationName());
  const CKeySpec h = HideKey();
  const CKeySpec optionH{h.key, CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kOption)};
  const CKeySpec q = QuitKey();
  const os::screen::MenuItem entries[] = {
      Separator(),
      Entry(kServicesEntry, "$$$/Tarvo/Menu/System/Services=Services", name, false, {}),
      Separator(),
      Entry(kHideEntry, "$$$/Tarvo/Menu/System/HideProductName=Hide ^0", name, true, h),
      Entry(kHideOthersEntry, "$$$/Tarvo/Menu/System/HideOthers=Hide Others", name, false, optionH),
      Entry(kShowAllEntry, "$$$/Tarvo/Menu/System/ShowAll=Show All", name, false, {}),
      Separator(),
      Entry(kQuitEntry, "$$$/Tarvo/Menu/System/QuitProductName=Quit ^0", name, true, q),
  };
  for (const os::screen::MenuItem& entry : entries) {
    // The count is read again for each entry, so every insertion lands at the end and the array
    // order becomes the menu order.
    InsertNativeEntry(static_cast<std::uint32_t>(GetNativeMenu().Count()), entry);
  }
}

void CAppleMenu::SetEntryHandler(EntryHandler handler) { entryHandler = handler; }

void CAppleMenu::ChooseOwnEntry(std::uint32_t id) {
  // Ids other than Hide and Quit are ignored here, even when a handler is set.
  if (entryHandler != nullptr && (id == kHideEntry || id == kQuitEntry)) entryHandler(id);
}

bool CAppleMenu::HandleKeyEquivalent(CKeyboardMessage& message) {
  if (CMenu::HandleKeyEquivalent(message)) return true;
  for (const auto& [id, key] : {std::pair{kHideEntry, HideKey()}, std::pair{kQuitEntry, QuitKey()}}) {
    // A key is claimed only when a handler exists and the native entry is enabled; otherwise the
    // message is reported as not handled and stays free for others.
    if (entryHandler != nullptr && EntryEnabled(GetNativeMenu(), id) && KeyMatches(key, message)) {
      ChooseOwnEntry(id);
      return true;
    }
  }
  return false;
}

}  // namespace Tarvo
