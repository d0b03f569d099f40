#pragma once
// The window system as the framework sees it. Get() answers the one in use: a screen that a test installed, else
// GTK on the X display, started at the first call; without a display a headless screen that makes no windows
// (making one throws NoDisplay), reports one virtual monitor and no keys down, writes alerts to standard error and
// answers cancel. Started() never starts anything, so that a scripted run does not touch the toolkit.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "abi/results.h"
#include "os/desktop.h"
#include "os/screen/cursor.h"
#include "os/screen/dialogs.h"
#include "os/screen/editor.h"
#include "os/screen/library_shared.h"
#include "os/screen/menu.h"
#include "os/screen/monitor.h"
#include "os/screen/window.h"

namespace Tarvo::os::screen {

// Thrown when a window is asked for and there is no display.
class NoDisplay : public std::runtime_error {
 public:
  static constexpr int kStatus = abi::kOutOfMemory;
  NoDisplay();
  int Status() const { return kStatus; }
};

class Screen {
 public:
  virtual ~Screen() = default;

  // Whether windows, menus and panels really show.
  virtual bool HasDisplay() const = 0;
  // Whether MakeWindow makes one (the headless screen throws NoDisplay instead).
  virtual bool MakesWindows() const = 0;

  virtual std::unique_ptr<Window> MakeWindow(const WindowOptions& options, WindowListener* listener) = 0;
  // Our visible windows, the front one first.
  virtual std::vector<Window*> FrontToBack() const = 0;
  virtual Window* KeyWindow() const = 0;

  virtual std::vector<Monitor> Monitors() const = 0;
  virtual void Beep() = 0;

  virtual KeyMap Keys() const = 0;
  virtual Point PointerLocation() const = 0;
  virtual uint32_t PressedButtons() const = 0;  // bit 0 left, 1 right, 2 middle
  virtual double DoubleClickTime() const = 0;   // seconds

  virtual std::unique_ptr<Editor> MakeEditor(Window& window, EditorKind kind, EditorListener* listener) = 0;
  virtual void SetClipboardText(const std::string& utf8) = 0;
  virtual std::optional<std::string> ClipboardText() = 0;

  virtual std::unique_ptr<Menu> MakeMenu(MenuListener* listener) = 0;

  virtual AlertAnswer RunAlert(const AlertRequest& request) = 0;
  virtual std::optional<std::string> RunOpenPanel(const OpenPanelRequest& request) = 0;
  virtual std::optional<std::string> RunSavePanel(const SavePanelRequest& request) = 0;
  // Applies the action to the focused text field of the open or save panel that runs now; false when no panel
  // runs or its focus is on no text field.
  virtual bool EditRunningPanel(PanelEdit /*edit*/) { return false; }

  virtual std::unique_ptr<Cursor> MakeCursor(const CursorImage& image) = 0;
  virtual std::unique_ptr<Cursor> MakeCursor(StandardCursor shape) = 0;
  // Null shows the arrow.
  virtual void SetCursor(const Cursor* cursor) = 0;
};

Screen& Get();
LV_SCREEN_SHARED Screen* Started();

// Installs a screen (an offscreen twin) for the life of this object in place of the real one.
class ScopedScreen {
 public:
  explicit ScopedScreen(Screen& screen);
  ~ScopedScreen();
  ScopedScreen(const ScopedScreen&) = delete;
  ScopedScreen& operator=(const ScopedScreen&) = delete;

 private:
  Screen* previous_;
};

// GDK_SCALE as it was given when the layer was loaded, when that was no scale the toolkit can draw at (it is 1
// since); empty otherwise.
LV_SCREEN_SHARED const std::string& RefusedScale();

// Removes every timer and callback that the layer set; the module calls it before it is closed.
void Shutdown();

}  // namespace Tarvo::os::screen
