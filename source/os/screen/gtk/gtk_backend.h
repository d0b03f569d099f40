/*
 * Puts the framework's windows, editors, menus, dialogs and cursors on top of GTK. The screen
 * object makes windows and editors and hands them to the caller as unique pointers, while its
 * front-to-back order and a window's set of editors hold plain pointers that own nothing. An
 * object therefore has to leave such a list before it is destroyed, as an editor does in its
 * destructor. Toolkit events become the framework's records through TranslateEvent, which gets the
 * keys held down and the unfinished scrolling by reference, because the meaning of one event can
 * depend on those before it.
 */
#pragma once
// The classes of the GTK backend. Only the backend's own files include this header.

#include <gtk/gtk.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "os/native_event.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {

class GtkEditor;

// A copy of the last mouse press in one of our windows, for the caller to free; null before the first.
GdkEvent* CopyOfLastButtonPress();

// One top-level window. Getters such as ContentRect and IsKey answer from fields held here and do
// not ask the toolkit, so these fields have to follow what GTK reports.
class GtkScreenWindow final : public Window {
 public:
  // The listener may be null, so code that gets it from Listener() tests it first, as the drop
  // handlers do.
  GtkScreenWindow(const WindowOptions& options, WindowListener* listener);
  ~GtkScreenWindow() override;

  const WindowOptions& Options() const override { return options_; }
  void SetContentRect(const Rect& content) override;
  Rect ContentRect() const override { return content_; }
  Insets FrameInsets() const override { return insets_; }
  void SetSizeLimits(Size minimum, Size maximum) override;
  void SetTitle(const std::string& title) override;
  std::string Title() const override { return title_; }
  void SetTransientParent(Window* parent) override;
  Window* TransientParent() const override { return parent_; }
  void SetLevel(int level) override;
  void Show() override;
  void Hide() override;
  bool IsVisible() const override;
  void Raise() override;
  void MakeKey() override;
  bool IsKey() const override { return key_; }
  void Minimise() override;
  bool IsMinimised() const override { return minimised_; }
  void SetFullScreen(bool fullScreen) override;
  bool IsFullScreen() const override { return fullScreen_; }
  int BackingScale() const override { return scale_; }
  Context Draw() override;
  void Damage(const Rect& area) override;
  void Flush() override;

  // Has to be a GtkWindow: the dialogs cast it to one to make it their parent.
  GtkWidget* Widget() const { return window_; }
  GtkWidget* Layer() const { return layer_; }  // holds the editors
  WindowListener* Listener() const { return listener_; }
  GtkEditor* FocusedEditor() const;
  // An editor adds itself in its constructor and removes itself in its destructor, so the set
  // keeps no pointer to a destroyed editor.
  void AddEditor(GtkEditor* editor) { editors_.insert(editor); }
  void RemoveEditor(GtkEditor* editor) { editors_.erase(editor); }

  // Signal handlers.
  void Repaint(cairo_t* cr);
  void Configured(const GdkEventConfigure& event);
  void MapSeen(bool seen) { mapSeen_ = seen; }
  void StateChanged(const GdkEventWindowState& event);
  void FocusChanged(bool in);
  void ScaleChanged();

 private:
  void RemakeSurface();
  void UpdateInsets();
  void ApplyLimits();

  WindowOptions options_;
  WindowListener* listener_;
  GtkWidget* window_ = nullptr;
  GtkWidget* layer_ = nullptr;
  // Its origin turns positions within the window into global ones, as for drags.
  Rect content_{0, 0, 1, 1};
  Insets insets_;
  Size minimum_{1, 1};
  Size maximum_{32000, 32000};
  std::string title_;
  Window* parent_ = nullptr;
  bool key_ = false;
  bool minimised_ = false;
  bool fullScreen_ = false;
  bool mapSeen_ = false;
  int scale_ = 1;
  cairo_surface_t* surface_ = nullptr;
  Rect damage_;
  std::set<GtkEditor*> editors_;
};

class GtkScreen final : public Screen {
 public:
  GtkScreen();
  ~GtkScreen() override;

  bool HasDisplay() const override { return true; }
  bool MakesWindows() const override { return true; }
  std::unique_ptr<Window> MakeWindow(const WindowOptions& options, WindowListener* listener) override;
  std::vector<Window*> FrontToBack() const override;
  Window* KeyWindow() const override;
  std::vector<Monitor> Monitors() const override;
  void Beep() override;
  KeyMap Keys() const override;
  Point PointerLocation() const override;
  uint32_t PressedButtons() const override;
  double DoubleClickTime() const override;
  std::unique_ptr<Editor> MakeEditor(Window& window, EditorKind kind, EditorListener* listener) override;
  void SetClipboardText(const std::string& utf8) override;
  std::optional<std::string> ClipboardText() override;
  std::unique_ptr<Menu> MakeMenu(MenuListener* listener) override;
  // Answers the index of the pressed button. GTK's built-in responses, such as closing the dialog,
  // are negative and become the request's cancelButton. An empty button list gives a single OK
  // with index 0.
  AlertAnswer RunAlert(const AlertRequest& request) override;
  std::optional<std::string> RunOpenPanel(const OpenPanelRequest& request) override;
  // Gives nothing on cancel. Refusing to replace an existing file shows the panel again, with the
  // extended name filled in.
  std::optional<std::string> RunSavePanel(const SavePanelRequest& request) override;
  // False when no file panel is running or its focus is not in an editable field, so the caller
  // can tell that nothing was done.
  bool EditRunningPanel(PanelEdit edit) override;
  std::unique_ptr<Cursor> MakeCursor(const CursorImage& image) override;
  std::unique_ptr<Cursor> MakeCursor(StandardCursor shape) override;
  void SetCursor(const Cursor* cursor) override;

  // The backend's side.
  static GtkScreen* Instance();
  void Track(GtkScreenWindow* window);
  void Untrack(GtkScreenWindow* window);
  void BringToFront(GtkScreenWindow* window);
  GtkScreenWindow* WindowOf(GdkWindow* gdkWindow) const;
  void ApplyCursor(GtkScreenWindow* window) const;
  void HandleEvent(GdkEvent* event);

 private:
  std::vector<GtkScreenWindow*> order_;  // front first
  // A plain pointer: MakeCursor gives the ownership of a cursor to its caller.
  const Cursor* cursor_ = nullptr;
  std::set<uint16_t> keysDown_;  // hardware codes, to tell auto-repeats
  double wheelX_ = 0;            // smooth scrolling not yet a whole notch
  double wheelY_ = 0;
};

// Lets files be dropped on the window.
void AcceptDrops(GtkScreenWindow& window);

// Translates a toolkit event for one of our windows into the framework's record; none for events that it drops.
std::optional<NativeEvent> TranslateEvent(GdkEvent* event, uintptr_t window, std::set<uint16_t>& keysDown,
                                          double& wheelX, double& wheelY);

}  // namespace Tarvo::os::screen
