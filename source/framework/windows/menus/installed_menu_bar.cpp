/*
 * Holds one process-wide menu bar pointer and mirrors it to the desktop if there is one.
 * Installing and removing update both places, key events reach the bar through the desktop rather
 * than through the pointer, and the application menu's Hide and Quit arrive through a handler
 * registered at load time.
 */
#include "framework/windows/menus/installed_menu_bar.h"

#include "framework/core/messaging/keyboard_message.h"
#include "framework/views/application_menu.h"
#include "framework/views/menu_bar.h"
#include "framework/views/menu_keys.h"
#include "framework/windows/desktop.h"
#include "framework/windows/menus/menu_strip.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

constexpr int kKeyF10 = kKeyF1 + 9;

// Returned by reference so that callers can both read and assign the single slot.
CMenuBar*& Installed() {
  static CMenuBar* bar = nullptr;
  return bar;
}

void ChooseApplicationEntry(std::uint32_t entry) {
  if (entry == CAppleMenu::kHideEntry) HideOurWindows();
  if (entry == CAppleMenu::kQuitEntry) QuitRunningDialog();
}

// The bool exists only so that its initializer registers the handler during static initialization.
const bool kEntriesHandled = [] {
  CAppleMenu::SetEntryHandler(&ChooseApplicationEntry);
  return true;
}();

}  // namespace

void InstallProcessMenuBar(CMenuBar* bar) {
  Installed() = bar;
  if (CDesktop* desktop = CDesktop::Get(false)) desktop->AttachMenuBar(bar);
}

// Each place is compared separately, so removing a bar that has since been replaced leaves the
// newer one alone.
void RemoveProcessMenuBar(CMenuBar* bar) {
  if (Installed() == bar) Installed() = nullptr;
  CDesktop* desktop = CDesktop::Get(false);
  if (desktop != nullptr && desktop->GetMenuBar() == bar) desktop->DetachMenuBar();
}

CMenuBar* PendingProcessMenuBar() { return Installed(); }

bool HandleMenuKeyEquivalent(const os::NativeEvent& event) {
  CDesktop* desktop = CDesktop::Get(false);
  // The cast of a null pointer is null, so one test covers no desktop, no attached bar and a bar
  // of another type.
  auto* bar = desktop != nullptr ? dynamic_cast<CMenuBarBase*>(desktop->GetMenuBar()) : nullptr;
  if (bar == nullptr) return false;
  CKeyboardMessage message(event);
  if (message.IsKeyWithMods(kKeyF10, CKeyboardMod(), false)) {
    CMenuStrip* strip = GetMenuStrip();
    return strip != nullptr && strip->OpenMenu(0);
  }
  desktop->UpdateMenuBar(true, false);
  return bar->HandleKeyEquivalent(message);
}

void HideOurWindows() {
  for (CocoaWindow* shown : CocoaWindow::OnScreenWindows()) {
    CWindow* window = CWindow::FromNSWindow(shown);
    if (window != nullptr && !window->IsPopupLayer()) window->Minimize();
  }
}

void QuitRunningDialog() {
  CWindow* window = CWindow::FromNSWindow(CocoaWindow::ModalWindow());
  if (window == nullptr) window = CWindow::GetFrontWindow(true);
  if (window != nullptr) window->HandleCloseRequest();
}

}  // namespace Tarvo
