#pragma once
// What the display tests share: waiting for a condition while the loop turns, shell commands run beside the loop,
// and screen pixels from a screenshot.

#include <cairo.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace Tarvo::os::screen::testing {

// Turns the main loop until the condition holds or `seconds` pass; answers the condition.
bool WaitFor(const std::function<bool()>& condition, double seconds = 10);

// Runs the main loop itself, its timers and the dispatch of queued input to the windows included, until the
// condition holds or `seconds` pass; answers the condition.
bool RunLoopUntil(const std::function<bool()>& condition, double seconds = 10);

// The toolkit's warnings and criticals in the text, line by line ("Gtk-CRITICAL **", "dconf-WARNING **" and the like).
std::string ToolkitComplaints(const std::string& text);

// Runs a command in the shell and answers its standard output. The loop turns meanwhile unless `turnLoop` is
// false (for a screenshot that must show what was pushed without a loop turn).
std::string Shell(const std::string& command, bool turnLoop = true);

// The shell commands with which a user answers the toolkit's open panel titled `title`: once it is up (waited for
// 20 seconds at most), Ctrl+L opens its location field, the path is typed there and Return answers it. Keys that
// come while the field is still being made are lost (the path then names no file, and the toolkit says so in an
// alert), so while the panel stays the alert is dismissed, the field's text selected and the path typed again, five
// times at most; then Escape closes the panel, so that a failure ends the run instead of leaving it waiting.
std::string AnswerOpenPanel(const std::string& title, const std::string& path);

// The shell commands that wait for the panel titled `title` and then press Return in it, again while it stays up, ten
// times at most (a Return that comes before the panel has the focus is lost); then Escape, should it still be up.
std::string ReturnInPanel(const std::string& title);

// Runs a shell command on a thread of its own while the test goes on; the destructor turns the loop until it ends.
class CommandBeside {
 public:
  explicit CommandBeside(const std::string& command);
  ~CommandBeside();
  CommandBeside(const CommandBeside&) = delete;
  CommandBeside& operator=(const CommandBeside&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// A screenshot of the whole display; the caller destroys it.
cairo_surface_t* Screenshot();

// The pixel at a screen point as 0xRRGGBB.
uint32_t ScreenPixel(cairo_surface_t* shot, int x, int y);

}  // namespace Tarvo::os::screen::testing
