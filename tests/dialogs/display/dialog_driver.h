// Working a plug-in's dialog on the display as a user would, with xdotool: find its window, click a control by its
// frame, type, drag, turn the wheel, read the title; and, for dialogs that the module shows inside the test program,
// the dialog's own description of its views ("getViewInfo"), asked afresh each time the dialog draws a picture.
//
//   DialogSession session(Module());
//   RunResult run = session.Run("Twirl", doc, {}, [&](DialogDriver& user) {
//     user.FindWindow("^Twirl");
//     auto view = session.WaitForView("Project/Dialog/OKButton");
//     user.Click(FrameOf(*view));
//   });
//
// Every wait is for a condition, bounded so that a dialog that never answers fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "editor/descriptor.h"
#include "editor/host.h"
#include "support/harness.h"

namespace standin::test {

// A view's bounds in its window's coordinates.
struct Frame {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  int32_t CentreX() const { return (left + right) / 2; }
  int32_t CentreY() const { return (top + bottom) / 2; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
};

// Reading a description: the view's name ('Nm  '), its values by string key, its frame, and its sub-views.
std::string TextOf(const Descriptor& d, FourCC key);
std::string TextOf(const Descriptor& d, const char* key);
std::optional<int32_t> IntegerOf(const Descriptor& d, const char* key);
std::optional<double> FloatOf(const Descriptor& d, const char* key);
std::optional<bool> BooleanOf(const Descriptor& d, FourCC key);
std::string NameOf(const Descriptor& view);
Frame FrameOf(const Descriptor& view);
// The first view of the tree with that name, or of that 'Type', depth first (the view itself included).
const Descriptor* FindView(const Descriptor& tree, const std::string& name);
const Descriptor* FindOfType(const Descriptor& tree, const std::string& type);
// Every view's name, nested, for failure messages.
std::string NamesOf(const Descriptor& tree);

// The user at the display: xdotool aimed at one window, coordinates in that window.
class DialogDriver {
 public:
  static constexpr std::chrono::seconds kPatience{20};

  // Waits for a visible window whose title matches the extended regular expression, and activates it.
  bool FindWindow(const std::string& titlePattern);
  bool HasWindow() const { return !window_.empty(); }
  const std::string& Window() const { return window_; }

  // Whether xdotool did all that was asked; the first failing command is kept for the message.
  bool Ok() const { return failure_.empty(); }
  const std::string& Failure() const { return failure_; }

  void MoveTo(int32_t x, int32_t y);
  void Click(int32_t x, int32_t y, int button = 1);
  void Click(const Frame& frame) { Click(frame.CentreX(), frame.CentreY()); }
  // Presses at the start, moves there in steps and lets go at the end.
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int steps = 8);
  // Wheel notches at the point: up (away from the user) or down.
  void Wheel(int32_t x, int32_t y, bool up, int notches = 1);
  // Keys in xdotool's names ("Return", "ctrl+a"), and text typed as it stands.
  void Key(const std::string& keys);
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void Type(const std::string& text);
  // Clicks into the field, selects all it holds and types the text in its place.
  void TypeInto(const Frame& field, const std::string& text);

  std::string Title() const;
  bool WaitForTitle(const std::string& title);
  // Polls the condition until it holds or the patience runs out.
  static bool WaitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds patience = std::chrono::milliseconds(kPatience));

  // Runs the shell command with $w set to the window; false (and the failure kept) when it fails.
  bool Run(const std::string& command);
  // The same with its standard output; a failure here is not kept.
  bool Capture(const std::string& command, std::string& output) const;

 private:
  std::string window_;
  std::string failure_;
};

// A filter run with its dialog inside the test program: the user's actions run on a thread of their own while the
// module holds its dialog on the calling thread. Each time the dialog hands pixels to the display, its description
// is asked again and a check of the caller's may look at the document.
class DialogSession {
 public:
  explicit DialogSession(Harness& module) : module_(module), host_(module.Editor()) {}

  using Actions = std::function<void(DialogDriver& user)>;
  // Called on the module's thread at each display, with the number of displays so far.
  std::function<void(int displays)> onDisplay;

  // Runs the filter with its dialog (play mode "dialog", parameters asked first). When the actions end and the
  // dialog is still up, Escape closes it, so that a failed step ends the run.
  RunResult Run(const std::string& filter, Document& doc, const std::vector<std::string>& keys, const Actions& actions);

  // The latest description; null before the first.
  std::shared_ptr<Descriptor> Latest() const;
  int Displays() const;
  // Waits for a description, after the given number of displays, in which the condition holds; null when none
  // came in time.
  std::shared_ptr<Descriptor> WaitFor(const std::function<bool(const Descriptor&)>& condition, int afterDisplays = 0);
  // The first description that holds the named view.
  std::shared_ptr<Descriptor> WaitForView(const std::string& name);
  // Waits for the next display after the ones seen so far.
  bool WaitForDisplayAfter(int displays);

  DialogDriver& User() { return user_; }

 private:
  Harness& module_;
  Host& host_;
  DialogDriver user_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::shared_ptr<Descriptor> latest_;
  int displays_ = 0;
};

}  // namespace standin::test
