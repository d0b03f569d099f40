// A hundred plain framework windows, each with a view drawn in it, opened on the display and closed again: the
// heap in use (under the address sanitizer) or the resident size (elsewhere) after the 100th stays within a
// margin of what it was after the 20th, and the leak checker finds nothing at the end of the process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "display_support.h"
#include "framework/core/services/service.h"
#include "framework/drawing/brush.h"
#include "framework/views/pane.h"
#include "framework/views/update_area.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/screen/screen.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Tarvo {
namespace {

using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

constexpr int kWindows = 100, kSettled = 20;
// Over 80 windows: one 300 x 200 window's backing (240 KB) or its view tree left behind each time would add
// megabytes; what the toolkit caches after twenty identical windows is a few kilobytes. The resident size moves
// by whole pages as the allocator keeps and returns free blocks, so it gets a larger margin.
constexpr int64_t kHeapMargin = 256 * 1024;
constexpr int64_t kResidentMargin = 4 * 1024 * 1024;

int64_t Memory() {
#if defined(__SANITIZE_ADDRESS__)
  return int64_t(__sanitizer_get_current_allocated_bytes());
#else
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * int64_t(::sysconf(_SC_PAGESIZE));
#endif
}

class SolidPane : public CPane {
 public:
  SolidPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  void Draw(const CUpdateArea& area) override { area.GetPort()->FillRegion(area.Region(), CBrush(0x2060C0, 0)); }
};

TEST(PlainWindows, AHundredOpenedAndClosedLeaveNothingBehind) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "this runs on an X display";
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  const std::string title = "plain window " + std::to_string(::getpid());
  int64_t settled = 0, last = 0;
  for (int i = 1; i <= kWindows; ++i) {
    auto window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanClose | kWin_CanMove | kWin_CanSize,
                                            CWindowState(kWinState_Normal, CRectL{100, 100, 400, 300}), 0, false);
    new SolidPane(window.get(), {0, 0, 300, 200});
    window->CExecutable::Open();
    window->SetTitle(title.c_str());
    ASSERT_TRUE(WaitFor([&] { return window->GetNSWindow()->GetScreenWindow()->IsVisible(); })) << "window " << i;
    ASSERT_TRUE(WaitFor([&] { return !Shell("xdotool search --onlyvisible --name '^" + title + "$'").empty(); }));
    window->CExecutable::Close();
    window.reset();
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool search --onlyvisible --name '^" + title + "$'").empty(); }))
        << "window " << i << " stayed on the screen";
    if (i == kSettled) settled = Memory();
    if (i == kWindows) last = Memory();
  }
#if defined(__SANITIZE_ADDRESS__)
  const char* what = "heap in use";
  const int64_t margin = kHeapMargin;
#else
  const char* what = "resident size";
  const int64_t margin = kResidentMargin;
#endif
  std::printf("plain windows: %s %lld KiB after window %d, %lld KiB after window %d\n", what,
              static_cast<long long>(settled / 1024), kSettled, static_cast<long long>(last / 1024), kWindows);
  EXPECT_LE(last - settled, margin) << what;
  ShutdownServices();
  os::screen::Shutdown();
}

}  // namespace
}  // namespace Tarvo
