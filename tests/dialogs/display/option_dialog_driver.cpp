/*
 * Runs a filter with its dialog on the calling thread while a second thread works that dialog
 * through xdotool shell commands. The click and typing helpers only build command text. RunWith
 * hands the dialog's description to the caller's actions and runs the text they return in one
 * shell string, where $w holds the window id. Each helper's text ends in "; " so that the pieces
 * can be joined with +.
 */
#include "option_dialog_driver.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <algorithm>

#include "dialogs/display/filter_dialog_driver.h"
#include "dialogs/display/settings_folder.h"
#include "display_support.h"
#include "editor/suites.h"

namespace standin::test {

namespace {

using dialog_driver::Edge;
using dialog_driver::FindView;
using dialog_driver::Shell;

std::string ClickAt(const Descriptor& window, const char* name, bool left) {
  const Descriptor* view = FindView(window, name);
  // A missing view fails the test without stopping it, and the empty text lets the other actions
  // still run.
  if (view == nullptr) {
    ADD_FAILURE() << "the dialog has no view " << name;
    return "";
  }
  // Coordinates count from the window's corner: a view from 20 to 120 is clicked at 70, or at 28
  // with `left`.
  const int32_t x = left ? Edge(*view, "Left") + 8 : (Edge(*view, "Left") + Edge(*view, "Rght")) / 2;
  const int32_t y = (Edge(*view, "Top ") + Edge(*view, "Btom")) / 2;
  return "xdotool mousemove --window $w " + std::to_string(x) + " " + std::to_string(y) + " click 1; ";
}

}  // namespace

RunResult OptionDialogDisplay::RunWith(const std::string& filter, const std::string& title, Document& doc,
                                       const std::vector<std::string>& keys, const DialogActions& actions) {
  const OwnSettingsFolder settings;
  Host& host = Module().Editor();
  // A description left from an earlier run in the same test would end the polling below at once.
  description_ = nullptr;
  std::atomic<bool> done{false};
  std::thread user([&] {
    const std::string find = "timeout 20 xdotool search --sync --onlyvisible --name '^" + title + "$' | head -1";
    // The window is mapped once its views are built; the module thread then waits for events.
    if (Shell(find + " >/dev/null") == 0) {
      for (int i = 0; i < 200 && !description_; ++i) {
        if (host.openWindow.viewInfo != nullptr) description_ = AskViewInfo(host.openWindow.viewInfo);
        if (!description_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    const std::string actionsText = description_ ? actions(*description_) : std::string("xdotool key Escape");
    // The first search discarded its output, so the id is looked up again here.
    Shell("w=$(" + find + "); xdotool windowactivate --sync $w; " + actionsText);
    done = true;
  });
  RunOptions options;
  options.playMode = PlayMode::Dialog;
  options.sendParameters = true;
  const RunResult run = Module().Filter(filter, doc, keys, options);
  // The loop turns until the user is done: the actions may wait for a window of ours to go, which takes the loop.
  Tarvo::os::screen::testing::WaitFor([&] { return done.load(); }, 120);
  // The thread's lambda refers to locals of this function, so it must end before they go.
  user.join();
  return run;
}

std::string Click(const Descriptor& window, const char* name) { return ClickAt(window, name, false); }

std::string ClickLeft(const Descriptor& window, const char* name) { return ClickAt(window, name, true); }

std::string TypeInto(const Descriptor& window, const char* name, const std::string& text) {
  // The "--" lets a text such as -35 be typed instead of read as an option; the text itself must
  // hold no single quote.
  return Click(window, name) + "xdotool key ctrl+a; xdotool type --delay 20 -- '" + text + "'; ";
}

Document PhotoWithSelectionAndAlpha(int depth, int32_t width, int32_t height, uint32_t seed) {
  Document doc = Noise(ImageMode::RGB, depth, width, height, 1, seed);
  std::vector<uint8_t> mask(size_t(width) * height);
  // The ramp stops at 255, reached at x = 85 in row 0; without the minimum, 256 would wrap to 0.
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) mask[size_t(y) * width + x] = uint8_t(std::min(255, x * 3 + y));
  doc.selection = mask;
  return doc;
}

bool SamePlanes(const Document& a, const Document& b) {
  if (a.PlaneCount() != b.PlaneCount()) return false;
  for (int p = 0; p < a.PlaneCount(); ++p)
    if (a.planes[p] != b.planes[p]) return false;
  return true;
}

void ExpectSamePlanes(const Document& a, const Document& b) {
  // Unequal counts end the function here, before a plane that one document lacks is indexed.
  ASSERT_EQ(a.PlaneCount(), b.PlaneCount());
  for (int p = 0; p < a.PlaneCount(); ++p) EXPECT_EQ(a.planes[p], b.planes[p]) << "plane " << p;
}

std::string ReplayLine(const RunResult& run, const char* without) {
  if (!run.recorded) return "(nothing recorded)";
  Descriptor kept;
  for (const auto& [key, value] : run.recorded->items)
    if (without == nullptr || key != FourCCFromText(without)) kept.Put(key, value);
  return DescribeDescriptor(kept);
}

}  // namespace standin::test
