#pragma once
// The offscreen twin of the window system: windows are image surfaces, input is injected into the main event loop,
// the clock and the desktop's state are the test's, and menus, alerts and panels answer what the test scripted.
// Without a script an alert writes to standard error and answers its cancel button, a panel answers no file and a
// pop-up menu no choice. With windows refused it is the headless screen of a process without a display.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "os/screen/screen.h"

namespace Tarvo::os::screen {

class OffscreenEditor;
class OffscreenWindow;

struct OffscreenOptions {
  bool makesWindows = true;
  // The one monitor, unless SetMonitors() gives others.
  Monitor monitor{Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1080}, Size{508, 286}, 1, true};
  Insets frameInsets{0, 24, 0, 0};  // the decorations of a titled window
  int backingScale = 1;
};

class OffscreenScreen final : public Screen {
 public:
  explicit OffscreenScreen(OffscreenOptions options = {});
  ~OffscreenScreen() override;

  bool HasDisplay() const override { return false; }
  bool MakesWindows() const override { return options_.makesWindows; }
  std::unique_ptr<Window> MakeWindow(const WindowOptions& options, WindowListener* listener) override;
  std::vector<Window*> FrontToBack() const override;
  Window* KeyWindow() const override;
  std::vector<Monitor> Monitors() const override { return monitors_; }
  void Beep() override { ++beeps_; }
  KeyMap Keys() const override { return keys_; }
  Point PointerLocation() const override { return pointer_; }
  uint32_t PressedButtons() const override { return buttons_; }
  double DoubleClickTime() const override { return doubleClickTime_; }
  std::unique_ptr<Editor> MakeEditor(Window& window, EditorKind kind, EditorListener* listener) override;
  void SetClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
  std::optional<std::string> ClipboardText() override { return clipboard_; }
  std::unique_ptr<Menu> MakeMenu(MenuListener* listener) override;
  AlertAnswer RunAlert(const AlertRequest& request) override;
  std::optional<std::string> RunOpenPanel(const OpenPanelRequest& request) override;
  std::optional<std::string> RunSavePanel(const SavePanelRequest& request) override;
  // Recorded while a panel runs; false otherwise.
  bool EditRunningPanel(PanelEdit edit) override;
  std::unique_ptr<Cursor> MakeCursor(const CursorImage& image) override;
  std::unique_ptr<Cursor> MakeCursor(StandardCursor shape) override;
  void SetCursor(const Cursor* cursor) override { cursor_ = cursor; }

  // The clock of injected events; SecondsSinceBoot() unless set.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  double Now() const;
  // Queues an event on the main loop as the toolkit would: stamped with the clock when its time is 0, and, for
  // a mouse event, at the pointer when window and point are left 0. Mouse events move the pointer.
  void Inject(NativeEvent event);
  void SetKeyDown(unsigned keyCode, bool down);
  void SetPointer(Point where, uint32_t buttons);
  void SetDoubleClickTime(double seconds) { doubleClickTime_ = seconds; }
  void SetMonitors(std::vector<Monitor> monitors) { monitors_ = std::move(monitors); }

  // What the next pop-up menu, alert and panel answer; each script is used once, in order.
  void ScriptMenuChoice(std::optional<uint32_t> id) { menuChoices_.push_back(id); }
  void ScriptAlertAnswer(AlertAnswer answer) { alertAnswers_.push_back(answer); }
  // An open panel's answer is the file the user chose; one that is not of the panel's types is refused, as the
  // screen's panel refuses it, and the next answer is taken. A save panel's answer is what the user typed into its
  // name field: empty keeps the proposed name, a name without a folder goes into the proposed folder, and a name
  // without an extension gets the panel's. Nothing answers cancel.
  void ScriptPanelAnswer(std::optional<std::string> path) { panelAnswers_.push_back(std::move(path)); }
  // Called while a pop-up menu, alert or panel is up, before it answers: a test may run nested work there.
  void SetWhileModal(std::function<void()> work) { whileModal_ = std::move(work); }

  const std::vector<AlertRequest>& Alerts() const { return alerts_; }
  const std::vector<Point>& MenuPoints() const { return menuPoints_; }
  const std::vector<std::string>& PanelTitles() const { return panelTitles_; }
  const std::vector<OpenPanelRequest>& OpenPanels() const { return openPanels_; }
  const std::vector<SavePanelRequest>& SavePanels() const { return savePanels_; }
  // The chosen files that an open panel refused.
  const std::vector<std::string>& RefusedPanelFiles() const { return refusedPanelFiles_; }
  const std::vector<PanelEdit>& PanelEdits() const { return panelEdits_; }
  const Cursor* CurrentCursor() const { return cursor_; }
  int Beeps() const { return beeps_; }

  // The twin's side of its windows.
  void Track(OffscreenWindow* window);
  void Untrack(OffscreenWindow* window);
  void BringToFront(OffscreenWindow* window);
  void SetKey(OffscreenWindow* window);
  const OffscreenOptions& Options() const { return options_; }

  std::optional<uint32_t> AnswerPopUp(Point where);
  // The editor with the keyboard focus; taking it asks the one that had it whether editing may end.
  bool MoveFocusTo(OffscreenEditor* editor);
  OffscreenEditor* FocusedEditor() const { return focused_; }
  void Forget(OffscreenEditor* editor);

 private:
  void WhileModal();
  // The next scripted answer of a panel that is up; nothing when the script is used up.
  std::optional<std::string> NextPanelAnswer(const std::string& title);

  OffscreenOptions options_;
  std::vector<Monitor> monitors_;
  std::vector<OffscreenWindow*> order_;  // front first
  OffscreenWindow* key_ = nullptr;
  KeyMap keys_;
  Point pointer_;
  uint32_t buttons_ = 0;
  double doubleClickTime_ = 0.5;
  std::optional<std::string> clipboard_;
  std::function<double()> clock_;
  std::deque<std::optional<uint32_t>> menuChoices_;
  std::deque<AlertAnswer> alertAnswers_;
  std::deque<std::optional<std::string>> panelAnswers_;
  std::function<void()> whileModal_;
  std::vector<AlertRequest> alerts_;
  std::vector<Point> menuPoints_;
  std::vector<std::string> panelTitles_;
  std::vector<OpenPanelRequest> openPanels_;
  std::vector<SavePanelRequest> savePanels_;
  std::vector<std::string> refusedPanelFiles_;
  std::vector<PanelEdit> panelEdits_;
  bool panelRunning_ = false;
  const Cursor* cursor_ = nullptr;
  OffscreenEditor* focused_ = nullptr;
  int beeps_ = 0;
};

}  // namespace Tarvo::os::screen
