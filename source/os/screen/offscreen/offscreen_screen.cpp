/*
 * Plays the window system in memory, with a list of windows, one key window, one focused editor
 * and queues of scripted answers. The list holds plain pointers, so a window must call Untrack
 * before it dies. Alerts, panels and pop-up menus finish within one call: the request is recorded,
 * the test's nested work runs, and then the front of a queue is taken. Injected events go through
 * the main event loop, while the pointer, button and key state kept here can be read at once.
 */
#include "os/screen/offscreen/offscreen_screen.h"

#include <algorithm>
#include <cstdio>

#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/offscreen/offscreen_editor.h"
#include "os/screen/offscreen/offscreen_menu.h"
#include "os/screen/offscreen/offscreen_window.h"

namespace Tarvo::os::screen {

namespace {

class OffscreenCursor final : public Cursor {};

constexpr unsigned kKeyCodeCount = 128;

bool IsMouseEvent(NativeEventType type) {
  switch (type) {
    case NativeEventType::kLeftMouseDown:
    case NativeEventType::kLeftMouseUp:
    case NativeEventType::kRightMouseDown:
    case NativeEventType::kRightMouseUp:
    case NativeEventType::kMouseMoved:
    case NativeEventType::kLeftMouseDragged:
    case NativeEventType::kRightMouseDragged:
    case NativeEventType::kOtherMouseDown:
    case NativeEventType::kOtherMouseUp:
    case NativeEventType::kOtherMouseDragged:
    case NativeEventType::kScrollWheel:
      return true;
    default:
      return false;
  }
}

void WriteAlert(const AlertRequest& request) {
  std::fprintf(stderr, "%s\n", request.message.c_str());
  if (!request.details.empty()) std::fprintf(stderr, "%s\n", request.details.c_str());
}

}  // namespace

// The monitor is read from options_, since the parameter has been moved from by then; options_
// must stay declared before monitors_.
OffscreenScreen::OffscreenScreen(OffscreenOptions options)
    : options_(std::move(options)), monitors_{options_.monitor} {}

OffscreenScreen::~OffscreenScreen() = default;

std::unique_ptr<Window> OffscreenScreen::MakeWindow(const WindowOptions& options, WindowListener* listener) {
  // A screen that refuses windows throws here and in MakeEditor, but still makes menus and answers
  // alerts and panels.
  if (!options_.makesWindows) throw NoDisplay();
  return std::make_unique<OffscreenWindow>(*this, options, listener);
}

std::vector<Window*> OffscreenScreen::FrontToBack() const {
  std::vector<Window*> visible;
  for (OffscreenWindow* window : order_) {
    if (window->IsVisible()) visible.push_back(window);
  }
  return visible;
}

Window* OffscreenScreen::KeyWindow() const { return key_; }

std::unique_ptr<Editor> OffscreenScreen::MakeEditor(Window&, EditorKind kind, EditorListener* listener) {
  if (!options_.makesWindows) throw NoDisplay();
  return std::make_unique<OffscreenEditor>(*this, kind, listener);
}

std::unique_ptr<Menu> OffscreenScreen::MakeMenu(MenuListener* listener) {
  return std::make_unique<OffscreenMenu>(*this, listener);
}

AlertAnswer OffscreenScreen::RunAlert(const AlertRequest& request) {
  alerts_.push_back(request);
  // The request is recorded before the nested work and the queue is read after it, so that work
  // can look at this alert and still script its answer.
  WhileModal();
  if (alertAnswers_.empty()) {
    WriteAlert(request);
    return request.cancelButton;
  }
  const AlertAnswer answer = alertAnswers_.front();
  alertAnswers_.pop_front();
  return answer;
}

// An empty queue and a scripted nullopt look the same to the caller: both are a cancel. The
// running flag covers just the nested work, which is when EditRunningPanel accepts edits.
std::optional<std::string> OffscreenScreen::NextPanelAnswer(const std::string& title) {
  panelTitles_.push_back(title);
  panelRunning_ = true;
  WhileModal();
  panelRunning_ = false;
  if (panelAnswers_.empty()) return std::nullopt;
  std::optional<std::string> answer = panelAnswers_.front();
  panelAnswers_.pop_front();
  return answer;
}

std::optional<std::string> OffscreenScreen::RunOpenPanel(const OpenPanelRequest& request) {
  openPanels_.push_back(request);
  std::optional<std::string> answer = NextPanelAnswer(request.title);
  // Further answers come straight from the queue, so one panel records its title and runs the
  // nested work once. If a.txt and b.png are scripted and the filters refuse a.txt, it is recorded
  // as refused and b.png is returned.
  while (answer && !IsOfPanelTypes(*answer, request.filters)) {
    refusedPanelFiles_.push_back(*answer);
    if (panelAnswers_.empty()) return std::nullopt;
    answer = panelAnswers_.front();
    panelAnswers_.pop_front();
  }
  return answer;
}

std::optional<std::string> OffscreenScreen::RunSavePanel(const SavePanelRequest& request) {
  savePanels_.push_back(request);
  std::optional<std::string> typed = NextPanelAnswer(request.title);
  if (!typed) return std::nullopt;
  std::string path = typed->empty() ? request.name : *typed;
  if (path.empty()) return std::nullopt;
  // A typed path that starts with a slash ignores the proposed folder. Otherwise the folder is
  // joined with exactly one added slash if it lacks one: /tmp and a give /tmp/a, and so do /tmp/
  // and a.
  if (path.front() != '/' && !request.folder.empty()) {
    path = request.folder + (request.folder.back() == '/' ? "" : "/") + path;
  }
  return WithSaveExtension(path, request.extension);
}

bool OffscreenScreen::EditRunningPanel(PanelEdit edit) {
  if (!panelRunning_) return false;
  panelEdits_.push_back(edit);
  return true;
}

std::unique_ptr<Cursor> OffscreenScreen::MakeCursor(const CursorImage&) { return std::make_unique<OffscreenCursor>(); }

std::unique_ptr<Cursor> OffscreenScreen::MakeCursor(StandardCursor) { return std::make_unique<OffscreenCursor>(); }

double OffscreenScreen::Now() const { return clock_ ? clock_() : SecondsSinceBoot(); }

void OffscreenScreen::Inject(NativeEvent event) {
  if (event.timestamp == 0) event.timestamp = Now();
  if (IsMouseEvent(event.type)) {
    if (event.window == 0 && event.x == 0 && event.y == 0) {
      event.x = pointer_.x;
      event.y = pointer_.y;
    }
    // The pointer moves when the event is queued, so PointerLocation() gives the new place before
    // the loop delivers the event.
    pointer_ = Point{event.x, event.y};
  }
  EventLoop::Main().PostEvent(event);
}

void OffscreenScreen::SetKeyDown(unsigned keyCode, bool down) {
  if (keyCode >= kKeyCodeCount) return;
  // Eight codes share a byte, lowest bit first: code 10 is bit 2 of byte 1, mask 0x04.
  const auto bit = static_cast<uint8_t>(1u << (keyCode % 8));
  if (down) {
    keys_.bytes[keyCode / 8] |= bit;
  } else {
    keys_.bytes[keyCode / 8] &= static_cast<uint8_t>(~bit);
  }
}

void OffscreenScreen::SetPointer(Point where, uint32_t buttons) {
  pointer_ = where;
  buttons_ = buttons;
}

// A new window starts at the back whatever its level; BringToFront gives it its place when it is
// shown.
void OffscreenScreen::Track(OffscreenWindow* window) { order_.push_back(window); }

void OffscreenScreen::Untrack(OffscreenWindow* window) {
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  // The key is cleared without SetKey, so a window that is being destroyed gets no ChangeKeyStatus
  // call.
  if (key_ == window) key_ = nullptr;
}

// In front of every window of its level and the lower ones.
void OffscreenScreen::BringToFront(OffscreenWindow* window) {
  // Taking the window out first keeps it in the list once. With A at level 3 and B and C at level
  // 1, raising C leaves A, B, finds B as the first at or below level 1, and gives A, C, B. If all
  // others are higher, it goes last.
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  const auto place = std::find_if(order_.begin(), order_.end(), [window](const OffscreenWindow* other) {
    return other->Options().level <= window->Options().level;
  });
  order_.insert(place, window);
}

void OffscreenScreen::SetKey(OffscreenWindow* window) {
  if (window == key_) return;
  OffscreenWindow* const previous = key_;
  // The new key window is set before either window is told, so a listener that asks KeyWindow()
  // during the change sees the new one. The loser is told before the winner.
  key_ = window;
  if (previous != nullptr) previous->ChangeKeyStatus(false);
  if (window != nullptr) window->ChangeKeyStatus(true);
}

std::optional<uint32_t> OffscreenScreen::AnswerPopUp(Point where) {
  menuPoints_.push_back(where);
  WhileModal();
  if (menuChoices_.empty()) return std::nullopt;
  const std::optional<uint32_t> choice = menuChoices_.front();
  menuChoices_.pop_front();
  return choice;
}

bool OffscreenScreen::MoveFocusTo(OffscreenEditor* editor) {
  if (editor == focused_) return true;
  if (focused_ != nullptr && focused_->Listener() != nullptr && !focused_->Listener()->EndEditing()) return false;
  // The focus is set before FocusGained() so that the listener already finds its editor focused.
  // If it refuses, the focus goes to no editor rather than back to the previous one, unless the
  // listener has moved it elsewhere itself.
  focused_ = editor;
  if (editor != nullptr && editor->Listener() != nullptr && !editor->Listener()->FocusGained()) {
    if (focused_ == editor) focused_ = nullptr;
    return false;
  }
  return true;
}

// Drops the focus without asking the listener, so that no pointer to the editor stays behind.
void OffscreenScreen::Forget(OffscreenEditor* editor) {
  if (focused_ == editor) focused_ = nullptr;
}

void OffscreenScreen::WhileModal() {
  if (!whileModal_) return;
  // The work is taken out and the member cleared before it runs, so each hook runs once. An alert
  // opened by the work does not start it again, and the work may set a hook for the next modal
  // call.
  const std::function<void()> work = std::move(whileModal_);
  whileModal_ = nullptr;
  work();
}

}  // namespace Tarvo::os::screen
