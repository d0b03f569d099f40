/*
 * Wraps each screen window in a CocoaWindow and keeps, for the whole application, a front-to-back
 * list and a stack of modal windows. Make creates the screen window and enters the object in the
 * list; the destructor takes it out of both again. Showing, raising and focus decisions consult
 * the list, the modal stack and the parent and child links. The first successful Make also
 * connects the event loop, which from then on routes native events to a window's content view and
 * redraws visible windows before it waits. Most calls tolerate a window whose screen window was
 * not made and then do nothing or answer a neutral value.
 */
#include "framework/windows/platform_window.h"

#include <algorithm>

#include "framework/core/process/process.h"
#include "framework/views/cursors.h"
#include "framework/views/tracker.h"
#include "framework/views/view.h"
#include "framework/views/view_input.h"
#include "framework/windows/window.h"
#include "framework/windows/window_input_hooks.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

// Every platform window in the application's order, the front one first.
std::vector<CocoaWindow*>& Order() {
  // The list does not own its windows. Hidden ones stay in it too, so callers that need visible
  // windows must filter.
  static std::vector<CocoaWindow*> order;
  return order;
}

// The innermost modal window is last.
std::vector<CocoaWindow*>& ModalStack() {
  static std::vector<CocoaWindow*> stack;
  return stack;
}

void MoveToFront(CocoaWindow* window) {
  auto& order = Order();
  // The window leaves the list first, so it cannot appear twice or be found as its own insertion
  // point. With levels 3, 0, 0 in the list, a window of level 0 goes in at index 1 and one of
  // level 3 at index 0.
  order.erase(std::remove(order.begin(), order.end(), window), order.end());
  // Windows of a higher level stay in front of it.
  auto at =
      std::find_if(order.begin(), order.end(), [&](CocoaWindow* w) { return w->GetLevel() <= window->GetLevel(); });
  order.insert(at, window);
}

CRectL ToRectL(const os::screen::Rect& rect) { return {rect.x, rect.y, rect.Right(), rect.Bottom()}; }
os::screen::Rect ToScreenRect(const CRectL& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

// The test that both native classes share: an application-modal window elsewhere keeps key and main status away.
bool BlockedByModal(const CocoaWindow& window) {
  const CocoaWindow* modal = CocoaWindow::ModalWindow();
  return modal != nullptr && modal != &window && modal != window.GetParentWindow();
}

}  // namespace

CocoaWindow::CocoaWindow(const Style& style, os::screen::WindowStyle screenStyle)
    : style_(style), screenStyle_(screenStyle) {}

CocoaWindow::~CocoaWindow() {
  // Must come while screen_ still exists, because the parent clears the transient link through it.
  if (parent_ != nullptr) parent_->RemoveChildWindow(this);
  // Children are not owned; they lose their parent and live on.
  for (CocoaWindow* child : children_) child->parent_ = nullptr;
  auto& order = Order();
  order.erase(std::remove(order.begin(), order.end(), this), order.end());
  auto& modal = ModalStack();
  modal.erase(std::remove(modal.begin(), modal.end(), this), modal.end());
  contentView_.reset();
  // The screen window was given a plain pointer to the delegate, so it has to go before the
  // delegate does.
  screen_.reset();
  delegate_.reset();
}

// The delegate must be set beforehand, since its pointer is handed over here; a level set earlier
// is passed along as well. Without a display the result is false and the window never enters the
// order.
bool CocoaWindow::Make() {
  os::screen::WindowOptions options;
  options.style = screenStyle_;
  options.titled = style_.titled;
  options.closable = style_.closable;
  options.minimisable = style_.miniaturizable;
  options.resizable = style_.resizable;
  options.level = level_;
  options.acceptsDrops = screenStyle_ != os::screen::WindowStyle::kToolTip;
  try {
    screen_ = os::screen::Get().MakeWindow(options, delegate_.get());
  } catch (const os::screen::NoDisplay&) {
    return false;
  }
  if (screen_ == nullptr) return false;
  // A new window starts at the back of the order until something brings it forward.
  Order().push_back(this);
  InstallWindowEventDispatch();
  return true;
}

CocoaWindow* CocoaWindow::FromScreenId(std::uintptr_t id) {
  for (CocoaWindow* window : Order()) {
    if (window->screen_ != nullptr && window->screen_->Id() == id) return window;
  }
  return nullptr;
}

bool CocoaWindow::CanBecomeKeyWindow() const {
  // Child windows rule out key status even when it is forced, while forcing does override the
  // modal test below.
  if (HasChildWindows()) return false;
  if (forceKeyWindow_) return true;
  if (BlockedByModal(*this)) return false;
  return true;  // borderless windows may, and so may titled ones
}

// Past the child and modal tests, a window becomes main only with a title bar or resizable edges.
bool CocoaWindow::CanBecomeMainWindow() const {
  if (HasChildWindows() || BlockedByModal(*this)) return false;
  return style_.titled || style_.resizable;
}

bool CocoaPanel::CanBecomeKeyWindow() const {
  if (HasChildWindows()) return false;
  if (IsKeyForced()) return true;
  if (BlockedByModal(*this)) return false;
  // Among borderless panels, only the floating ones are refused.
  if (IsBorderless()) return !IsFloatingPanel();
  return true;
}

bool CocoaPanel::CanBecomeMainWindow() const {
  if (HasChildWindows() || BlockedByModal(*this)) return false;
  const CWindow* window = GetDelegate() != nullptr ? GetDelegate()->GetTarvoWindow() : nullptr;
  if (window != nullptr && window->IsModalWindow()) return true;
  return false;  // a panel becomes main only as a modal window
}

void CocoaWindow::SetDelegate(std::unique_ptr<CocoaWindowDelegate> delegate) { delegate_ = std::move(delegate); }

void CocoaWindow::SetContentView(std::unique_ptr<CocoaContentView> view) { contentView_ = std::move(view); }

void CocoaWindow::AddChildWindow(CocoaWindow* child) {
  if (child == nullptr || child == this) return;
  // Detaching first keeps a window in at most one list of children. Adding an existing child again
  // moves it to the end of the list.
  if (child->parent_ != nullptr) child->parent_->RemoveChildWindow(child);
  child->parent_ = this;
  children_.push_back(child);
  // The screen link needs both screen windows; the parent and child pointers are set regardless.
  if (child->screen_ != nullptr && screen_ != nullptr) child->screen_->SetTransientParent(screen_.get());
  // Adding a child also shows it, provided it has a screen window.
  child->OrderFront();
}

void CocoaWindow::RemoveChildWindow(CocoaWindow* child) {
  const auto found = std::find(children_.begin(), children_.end(), child);
  // A window that is not a child here is left alone, so another parent's link is not cut by
  // mistake.
  if (found == children_.end()) return;
  children_.erase(found);
  child->parent_ = nullptr;
  if (child->screen_ != nullptr) child->screen_->SetTransientParent(nullptr);
}

void CocoaWindow::OrderFront() {
  if (screen_ == nullptr) return;
  MoveToFront(this);
  screen_->Show();
  // Pop-ups and tips never take the focus: raising a window that may not be key keeps the key window.
  if (CanBecomeKeyWindow() && screenStyle_ != os::screen::WindowStyle::kPopup &&
      screenStyle_ != os::screen::WindowStyle::kToolTip) {
    screen_->Raise();
  }
  // Visible children are moved after their parent, so at equal levels they end up in front of it,
  // the last one added frontmost.
  for (CocoaWindow* child : children_) {
    if (child->IsVisible()) MoveToFront(child);
  }
}

void CocoaWindow::OrderOut() {
  // The window keeps its place in the order while hidden.
  if (screen_ != nullptr) screen_->Hide();
}

void CocoaWindow::OrderBelow(const CocoaWindow* other) {
  auto& order = Order();
  order.erase(std::remove(order.begin(), order.end(), this), order.end());
  // Searched only after the erase, which would invalidate an iterator found earlier. In the order
  // A, B, C, placing A below B gives B, A, C; if the other window is not listed, this one goes to
  // the end.
  auto at = std::find(order.begin(), order.end(), other);
  order.insert(at == order.end() ? at : at + 1, this);
}

void CocoaWindow::OrderBack() {
  auto& order = Order();
  order.erase(std::remove(order.begin(), order.end(), this), order.end());
  order.push_back(this);
}

void CocoaWindow::MakeKeyAndOrderFront() {
  if (screen_ == nullptr) return;
  MoveToFront(this);
  screen_->Show();
  // Unlike OrderFront, this raises the window whatever its style; only the key request depends on
  // whether it may be key.
  screen_->Raise();
  if (CanBecomeKeyWindow()) screen_->MakeKey();
}

bool CocoaWindow::IsVisible() const { return screen_ != nullptr && screen_->IsVisible(); }
bool CocoaWindow::IsKeyWindow() const { return screen_ != nullptr && screen_->IsKey(); }

// The level is stored even without a screen window, for Make to use. The place in the order
// changes only at the next move to the front.
void CocoaWindow::SetLevel(std::int32_t level) {
  level_ = level;
  if (screen_ != nullptr) screen_->SetLevel(level);
}

std::vector<CocoaWindow*> CocoaWindow::OrderedWindows() { return Order(); }

std::vector<CocoaWindow*> CocoaWindow::OnScreenWindows() {
  std::vector<CocoaWindow*> visible;
  for (CocoaWindow* window : Order()) {
    if (window->IsVisible()) visible.push_back(window);
  }
  return visible;
}

CocoaWindow* CocoaWindow::ModalWindow() { return ModalStack().empty() ? nullptr : ModalStack().back(); }
void CocoaWindow::PushModalWindow(CocoaWindow* window) { ModalStack().push_back(window); }
void CocoaWindow::PopModalWindow(CocoaWindow* window) {
  auto& stack = ModalStack();
  // Searches from the innermost end, so with A, B, A on the stack popping A leaves A, B. The
  // window need not be on top, and an unknown one changes nothing.
  const auto found = std::find(stack.rbegin(), stack.rend(), window);
  // A reverse iterator's base lies one element further on, so stepping once before taking the base
  // yields the found element itself.
  if (found != stack.rend()) stack.erase(std::next(found).base());
}

CRectL CocoaWindow::GetContentRectL() const { return screen_ != nullptr ? ToRectL(screen_->ContentRect()) : CRectL{}; }

CRectL CocoaWindow::FrameRectForContent(const CRectL& content) const {
  if (screen_ == nullptr) return content;
  // The insets widen the content on each side: with left 1, top 20, right 1 and bottom 1, content
  // {100, 100, 300, 200} gives the frame {99, 80, 301, 201}.
  const os::screen::Insets insets = screen_->FrameInsets();
  return {content.left - insets.left, content.top - insets.top, content.right + insets.right,
          content.bottom + insets.bottom};
}

CRectL CocoaWindow::GetFrameRectL() const { return FrameRectForContent(GetContentRectL()); }

void CocoaWindow::SetContentRectL(const CRectL& rect) {
  if (screen_ != nullptr) screen_->SetContentRect(ToScreenRect(rect));
}

void CocoaWindow::SetTitle(const std::string& title) {
  if (screen_ != nullptr) screen_->SetTitle(title);
}

std::string CocoaWindow::GetTitle() const { return screen_ != nullptr ? screen_->Title() : std::string(); }

bool CocoaWindow::IsMiniaturized() const { return screen_ != nullptr && screen_->IsMinimised(); }

void CocoaWindow::Miniaturize() {
  if (screen_ != nullptr) screen_->Minimise();
}

void CocoaWindow::Deminiaturize() {
  // The test keeps a window that is merely hidden from being shown.
  if (screen_ != nullptr && screen_->IsMinimised()) screen_->Show();
}

std::int32_t CocoaWindow::BackingScale() const { return screen_ != nullptr ? screen_->BackingScale() : 1; }

bool CocoaWindow::GetContentFrame(CRectD& out) const {
  if (screen_ == nullptr || contentView_ == nullptr) return false;
  const os::screen::Rect content = screen_->ContentRect();
  // The origin is always zero here, as this is the content's own space; GetContentScreenRect gives
  // the place on the screen.
  out = {0, 0, static_cast<double>(content.width), static_cast<double>(content.height)};
  return true;
}

CRectD CocoaWindow::GetContentScreenRect() const { return CRectD(GetContentRectL()); }

void CocoaWindow::ScrollContent(const CRectL& rect, std::int32_t dx, std::int32_t dy) {
  if (screen_ == nullptr) return;
  os::screen::Context context = screen_->Draw();
  ScrollSurfacePixels(context.get(), rect, dx, dy);
  // The whole rectangle is reported as damaged, not just the strip that the scroll uncovers.
  screen_->Damage(ToScreenRect(rect));
}

void InstallWindowEventDispatch() {
  // The hooks belong to the process, so they are installed once, however many windows are made.
  // None of them captures a window, which lets them outlast the one whose Make installed them.
  static bool installed = false;
  if (installed) return;
  installed = true;
  SetWindowAtPoint([](const CPointD& global) -> CContext* { return CWindow::FindWindowAt(global); });
  SetMakeWindowKey([](NativeWindow window) {
    auto* platform = static_cast<CocoaWindow*>(window);
    // A window that already is key is not reordered or raised again.
    if (!platform->IsKeyWindow()) platform->MakeKeyAndOrderFront();
  });
  ProcessInterfaceHooks process;
  process.trackerActive = [] {
    const auto tracker = GetCurrentTracker();
    return tracker != nullptr && tracker->Has(CTracker::kTracking);
  };
  process.clearHoverView = [] { CView::ClearHoverView(); };
  process.setDefaultCursor = [] { IconCursor26000()->Set(); };
  process.isModal = [] { return CocoaWindow::ModalWindow() != nullptr; };
  process.closePopups = [] {
    // The hook is fetched at the time of the call, so it may be set after this installation or not
    // at all.
    if (const auto close = GetWindowInputHooks().closeAllPopups) close(true);
  };
  SetProcessInterfaceHooks(process);
  os::EventLoop& loop = os::EventLoop::Main();
  loop.SetDispatcher([](const os::NativeEvent& event) {
    CocoaWindow* window = CocoaWindow::FromScreenId(event.window);
    // An event with window id 0 names no window and goes to the key window. An event with another
    // id that matches no listed window is dropped.
    if (window == nullptr && event.window == 0) {
      const auto key = std::find_if(Order().begin(), Order().end(), [](CocoaWindow* w) { return w->IsKeyWindow(); });
      if (key != Order().end()) window = *key;
    }
    if (window != nullptr && window->GetContentView() != nullptr) window->GetContentView()->Dispatch(event);
  });
  // What was invalidated is drawn before the loop waits.
  loop.AddObserver([] {
    // Iterates over a copy, so drawing code that reorders or adds windows does not invalidate the
    // loop.
    for (CocoaWindow* window : std::vector<CocoaWindow*>(Order())) {
      if (window->GetContentView() != nullptr && window->IsVisible()) window->GetContentView()->DisplayIfNeeded();
    }
  });
}

}  // namespace Tarvo
