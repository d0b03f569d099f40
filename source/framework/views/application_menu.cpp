#include "framework/views/application_menu.h"

#include "framework/views/menu_keys.h"
#include "os/special_folders.h"

namespace Tarvo {

namespace {

constexpr char32_t kApplicationMenuTitle = 0x14;

os::screen::MenuItem Separator() {
  os::screen::MenuItem entry;
  entry.separator = true;
  entry.enabled = false;
  return entry;
}

os::screen::MenuItem Entry(std::uint32_t id, const char* text, const CString& applicationName, bool enabled,
                           const CKeySpec& key) {
  CString title(text);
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
  const CKeyboardMod command(CKeyboardMod::kCommand);
  const CKeySpec h{static_cast<EKey>(kKeyA + ('H' - 'A')), command};
  const CKeySpec optionH{h.key, CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kOption)};
  const CKeySpec q{static_cast<EKey>(kKeyA + ('Q' - 'A')), command};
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
    InsertNativeEntry(static_cast<std::uint32_t>(GetNativeMenu().Count()), entry);
  }
}

}  // namespace Tarvo
