/*
 * Keeps at most one strip in a function-level static and drives it from an event-loop observer.
 * Each Follow compares whether another window is shown with whether the strip is, and acts only on
 * a difference: it hides the window, or makes it if need be, places it and shows it. A title
 * opened from code goes through the same pane click as one opened by mouse. The strip holds the
 * bar by reference, so the bar must outlive it.
 */
#include "framework/windows/menus/menu_strip.h"

#include "framework/core/streams/window_state.h"
#include "framework/views/menu_bar.h"
#include "framework/views/menu_bar_pane.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_flags.h"
#include "framework/windows/window.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

std::unique_ptr<CMenuStrip>& Strip() {
  static std::unique_ptr<CMenuStrip> strip;
  return strip;
}

// Any of our windows on screen other than pop-ups, the strip among them.
bool AnotherWindowShown() {
  // Were the strip to count here, it would keep itself on screen after the last other window had
  // gone.
  CWindow::WindowSearch search;
  search.modal = true;
  search.floating = true;
  search.plain = true;
  return CWindow::FindNSWindow(search) != nullptr;
}

// Along the top of the main monitor's work area as the screen reports it, before the strip is taken off.
CRectL StripRect() {
  for (const os::screen::Monitor& monitor : os::screen::Get().Monitors()) {
    if (!monitor.primary) continue;
    const os::screen::Rect& area = monitor.workArea;
    return {area.x, area.y, area.Right(), area.y + kMenuStripHeight};
  }
  return {0, 0, 0, kMenuStripHeight};
}

}  // namespace

CMenuStrip::CMenuStrip(CMenuBarBase& bar) : bar_(bar) {
  observer_ = os::EventLoop::Main().AddObserver([this] { Follow(); });
}

CMenuStrip::~CMenuStrip() {
  // The observer goes first, since its callback captures this and uses the window.
  os::EventLoop::Main().RemoveObserver(observer_);
  window_.reset();
}

void CMenuStrip::Make() {
  window_ = std::make_unique<CWindow>(nullptr, kWin_Popup, kWin_OpenHidden, CWindowState(), CObjID(), false);
  const CRectL rect = StripRect();
  pane_ = new CMenuBarPane(window_.get(), {0, 0, rect.Width(), rect.Height()}, Bind::kXSizeable | Bind::kYSizeable);
  pane_->SetMenuBar(&bar_);
  window_->CExecutable::Open();
  Place();
}

void CMenuStrip::Place() {
  const CRectL rect = StripRect();
  window_->SetContentRect(rect);
  // The window is placed in screen coordinates, the pane in the window's own, so its frame starts
  // at 0, 0.
  pane_->SetFrame({0, 0, rect.Width(), rect.Height()});
  pane_->InvalidateLayout();
}

bool CMenuStrip::IsShown() const { return window_ != nullptr && window_->IsVisible(); }

void CMenuStrip::Follow() {
  const bool wanted = AnotherWindowShown();
  // With no window made yet and none wanted, both sides are false and this returns, so Hide below
  // always has a window.
  if (wanted == IsShown()) return;
  if (!wanted) {
    window_->Hide();
    return;
  }
  if (window_ == nullptr) Make();
  // Placed at every showing, because the monitors may have changed while the strip was hidden.
  Place();
  window_->Show();
  // The strip never becomes the key window, yet its titles answer as in an active one.
  window_->CView::Activate();
  window_->InvalidateContent();
}

void CMenuStrip::MenusChanged() {
  if (pane_ != nullptr) pane_->InvalidateLayout();
}

bool CMenuStrip::OpenMenu(std::uint32_t index) {
  if (!IsShown() || index >= bar_.GetMenuCount()) return false;
  // MenusChanged only invalidates the layout, so the title rectangles are brought up to date
  // before one is read.
  pane_->Layout(false);
  const CRectL title = pane_->GetTitleRect(static_cast<std::int32_t>(index));
  CMouseClick click;
  click.where = {static_cast<double>(title.left), static_cast<double>(title.top)};
  pane_->Click(click);
  return true;
}

void OpenMenuStrip(CMenuBarBase& bar) { Strip() = std::make_unique<CMenuStrip>(bar); }
void CloseMenuStrip() { Strip().reset(); }
void MenuStripChanged() {
  if (Strip() != nullptr) Strip()->MenusChanged();
}
CMenuStrip* GetMenuStrip() { return Strip().get(); }

}  // namespace Tarvo
