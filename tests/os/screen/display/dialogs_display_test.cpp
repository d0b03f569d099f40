#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "display_support.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::AnswerOpenPanel;
using testing::CommandBeside;
using testing::WaitFor;

// Sends keys with xdotool from inside a modal run, again every few tenths of a second until the run is over:
// the first ones may come before the dialog has the focus.
class KeysWhileModal {
 public:
  explicit KeysWhileModal(std::string keys) : keys_(std::move(keys)) {
    timer_ = EventLoop::Main().StartRepeatingTimer(0.3, [this] {
      if (busy_) return;
      if (sender_.joinable()) sender_.join();
      busy_ = true;
      sender_ = std::thread([this] {
        std::system(("xdotool key --delay 40 " + keys_).c_str());
        busy_ = false;
      });
    });
  }
  ~KeysWhileModal() {
    EventLoop::Main().StopTimer(timer_);
    if (sender_.joinable()) sender_.join();
  }

 private:
  std::string keys_;
  EventLoop::TimerId timer_ = 0;
  std::thread sender_;
  std::atomic<bool> busy_{false};
};

struct DisplayDialogs : ::testing::Test {
  Screen& screen = Get();
  void SetUp() override { ASSERT_TRUE(screen.HasDisplay()) << "these tests run under tools/with-display"; }
};

TEST_F(DisplayDialogs, AnAlertAnswersTheButtonPressedAndEscapeItsCancelButton) {
  const AlertRequest request{.kind = AlertKind::kCaution,
                             .message = "Save the changes?",
                             .details = "100% of them",
                             .buttons = {"Save", "Cancel", "Don_t Save"},
                             .cancelButton = 1};
  {
    KeysWhileModal keys("Return");
    EXPECT_EQ(screen.RunAlert(request), 0);
  }
  {
    KeysWhileModal keys("Escape");
    EXPECT_EQ(screen.RunAlert(request), 1);
  }
}

TEST_F(DisplayDialogs, AFileTypedIntoTheOpenPanelIsAnswered) {
  char folder[] = "/tmp/panel-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/picked.PNG";
  std::ofstream(path) << "x";
  std::optional<std::string> answer;
  {
    // The path typed into its location field is the answer.
    CommandBeside user(AnswerOpenPanel("Open a picture", path));
    answer = screen.RunOpenPanel(OpenPanelRequest{.title = "Open a picture",
                                                  .folder = folder,
                                                  .filters = {FileFilter{.name = "Pictures", .extensions = {"png"}}}});
  }
  std::remove(path.c_str());
  std::remove(folder);
  EXPECT_EQ(answer, path);
}

TEST_F(DisplayDialogs, TheSavePanelAppendsTheExtensionToATypedNameAndAsksBeforeReplacing) {
  char folder[] = "/tmp/panel-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string existing = std::string(folder) + "/shot.png";
  std::ofstream(existing) << "x";
  std::optional<std::string> answer;
  {
    KeysWhileModal keys("ctrl+a && xdotool type --delay 20 shot && xdotool key Return");
    answer = screen.RunSavePanel(SavePanelRequest{.title = "Save the picture",
                                                  .folder = folder,
                                                  .name = "untitled",
                                                  .filters = {FileFilter{.name = "Pictures", .extensions = {"png"}}},
                                                  .extension = "png"});
  }
  std::remove(existing.c_str());
  std::remove(folder);
  // The second round of keys answers the question (Return replaces).
  EXPECT_EQ(answer, existing);
}

}  // namespace
}  // namespace Tarvo::os::screen
