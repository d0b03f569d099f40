// No leak, no growth: each dialog opened, used and closed 50 times by an editor of its own, which then lets the
// module go. The heap in use (under the address sanitizer) or the resident size (elsewhere) after the 50th round
// stays within a margin of what it was after the 10th, the leak checker finds nothing at the end of the process,
// and once the module is let go nothing calls into it any more: its code is made unreadable while the event loop
// runs past every timer a dialog starts.
#include <dlfcn.h>
#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "random_user.h"
#include "sweep_fixture.h"

namespace standin::test::sweeps {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 50, kSettled = 10;
// The margin over 40 rounds. Under the sanitizer the heap is counted to the byte: one 160 x 120 preview (58 KB at
// 8 bits) or one window's backing left behind each round would add well over 2 MiB, while what the toolkit still
// caches after ten rounds moves by a few kilobytes, and by up to half a mebibyte where its file panel shows (its
// folder and name caches). The resident size moves by whole pages as the allocator keeps and returns its free
// blocks, so it gets a larger margin, still under one window's backing for each round.
constexpr int64_t kHeapMargin = 1024 * 1024;
constexpr int64_t kResidentMargin = 4 * 1024 * 1024;

// The executable mappings of the file, from the process's map.
std::vector<std::pair<uintptr_t, uintptr_t>> CodeOf(const std::string& path) {
  const std::string real = std::filesystem::canonical(path).string();
  std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, file;
    fields >> range >> permissions >> offset >> device >> inode >> file;
    if (file != real || permissions.find('x') == std::string::npos) continue;
    const auto dash = range.find('-');
    ranges.emplace_back(std::stoull(range.substr(0, dash), nullptr, 16),
                        std::stoull(range.substr(dash + 1), nullptr, 16));
  }
  return ranges;
}

// Runs the toolkit's event loop for longer than any timer of a dialog (the trackers' 0.03 s, the tips' delays,
// the caret) with the module's code unreadable: a timer, idle or callback left behind would fault at once.
::testing::AssertionResult NothingCallsInto(const std::string& path) {
  void* glib = ::dlopen("libglib-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (glib == nullptr) return ::testing::AssertionFailure() << "the event loop's library is not loaded";
  using Iteration = int (*)(void*, int);
  using TimeoutAdd = unsigned (*)(unsigned, int (*)(void*), void*);
  const auto iteration = reinterpret_cast<Iteration>(::dlsym(glib, "g_main_context_iteration"));
  const auto timeoutAdd = reinterpret_cast<TimeoutAdd>(::dlsym(glib, "g_timeout_add"));
  const auto code = CodeOf(path);
  if (code.empty()) return ::testing::AssertionFailure() << "the module's code is not mapped";
  for (const auto& [start, end] : code) ::mprotect(reinterpret_cast<void*>(start), end - start, PROT_NONE);
  static std::atomic<bool> passed;
  passed = false;
  timeoutAdd(
      2000,
      [](void*) {
        passed = true;
        return 0;
      },
      nullptr);
  while (!passed) iteration(nullptr, 1);
  for (const auto& [start, end] : code) ::mprotect(reinterpret_cast<void*>(start), end - start, PROT_READ | PROT_EXEC);
  ::dlclose(glib);
  return ::testing::AssertionSuccess();
}

int64_t Memory() {
  const int64_t heap = HeapBytesInUse();
  return heap >= 0 ? heap : ResidentBytes();
}

class DialogLifetime : public SweepTest {};

TEST_P(DialogLifetime, FiftyRoundsStayFlatAndTheModuleLetGoLeavesNothingRunning) {
  const SweptDialog& dialog = GetParam();
  const char* path = std::getenv("LUMENVALE_MODULE");
  ASSERT_NE(path, nullptr);
  std::mt19937_64 random(50);
  int64_t settled = 0, last = 0;
  {
    Harness editor(path);
    DialogBench bench(dialog, random, editor);
    RandomUser user(random);
    user.AnswerOpenPanelsWith(bench.MapPath());
    for (int round = 1; round <= kRounds; ++round) {
      const Ending ending = Ending(round % 3);
      std::atomic<bool> finished{false};
      const RunOutcome outcome = bench.WithDialog(
          [&] {
            if (!user.WaitForWindow(finished, 60s)) return;
            user.Press("Tab Up Up shift+Tab Down");
            if (!user.End(ending, finished, 60s)) {
              std::fprintf(stderr, "%s hangs in round %d:\n%s", dialog.name.c_str(), round, user.Log().c_str());
              std::abort();
            }
          },
          finished);
      ASSERT_TRUE(outcome.run.Ok() || bench.IsCancelAnswer(outcome.run.result))
          << "round " << round << ": " << DescribeResult(outcome.run.result);
      if (round == kSettled) settled = Memory();
      if (round == kRounds) last = Memory();
    }
  }
  const char* what = HeapBytesInUse() >= 0 ? "heap in use" : "resident size";
  Say(dialog.name + ": " + what + " " + std::to_string(settled / 1024) + " KiB after round " +
      std::to_string(kSettled) + ", " + std::to_string(last / 1024) + " KiB after round " + std::to_string(kRounds));
  EXPECT_LE(last - settled, HeapBytesInUse() >= 0 ? kHeapMargin : kResidentMargin) << what;
  EXPECT_TRUE(NothingCallsInto(path));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLifetime, ::testing::ValuesIn(SweptDialogs()), TestName);

}  // namespace
}  // namespace standin::test::sweeps
