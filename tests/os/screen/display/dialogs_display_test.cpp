#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "display_support.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::AnswerOpenPanel;
using testing::CommandBeside;
using testing::ReturnInPanel;
using testing::ToolkitComplaints;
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

// The shell commands that wait for the panel titled `title`, type the text into its focused field and see it there
// (read back through the clipboard, since keys that come while the panel is being made or takes the focus are
// lost), then press Return five times while the panel stays up. In an open panel a leading "/" opens the location
// field; Ctrl+L would close it again when it is open already.
std::string TypeIntoPanel(const std::string& title, const std::string& path) {
  const std::string panel = "xdotool search --onlyvisible --name '^" + title + "$' >/dev/null 2>&1";
  return "timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
         "$' windowactivate --sync >/dev/null 2>&1; for try in $(seq 10); do "
         "xdotool key ctrl+a; xdotool type --delay 20 -- '" +
         path + "'; xdotool key ctrl+a ctrl+c sleep 0.1; [ \"$(xclip -o -selection clipboard 2>/dev/null)\" = '" +
         path + "' ] && break; sleep 0.3; done; for i in 1 2 3 4 5; do " + panel +
         " || break; xdotool key Return sleep 0.3; done; ";
}

// What the process writes to standard error from its making until Text(): the toolkit writes its complaints there.
class StandardErrorCapture {
 public:
  StandardErrorCapture() : file_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    dup2(fileno(file_), STDERR_FILENO);
  }
  ~StandardErrorCapture() {
    Restore();
    std::fclose(file_);
  }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  std::string Text() {
    Restore();
    std::rewind(file_);
    std::string text;
    for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }

  std::FILE* file_;
  int saved_ = -1;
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

TEST_F(DisplayDialogs, TheOpenPanelProposesTheNamedFileSoThatReturnTakesIt) {
  char folder[] = "/tmp/panel-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string other = std::string(folder) + "/another.lvd";
  const std::string named = std::string(folder) + "/named.lvd";
  std::ofstream(other) << "x";
  std::ofstream(named) << "x";
  std::optional<std::string> answer;
  {
    CommandBeside user(ReturnInPanel("Choose a map"));
    answer = screen.RunOpenPanel(OpenPanelRequest{.title = "Choose a map",
                                                  .folder = folder,
                                                  .filters = {FileFilter{.name = "Maps", .extensions = {"lvd"}}},
                                                  .name = "named.lvd"});
  }
  std::remove(other.c_str());
  std::remove(named.c_str());
  std::remove(folder);
  EXPECT_EQ(answer, named);
}

// An open panel given no folder starts in the working folder, where a name typed alone into the location field
// (opened with Ctrl+L) is the answer. The toolkit's list of recent files, where it would start otherwise, hands those
// keys to the location field before it is realized and says so as a critical, in most rounds.
TEST_F(DisplayDialogs, TheOpenPanelGivenNoFolderStartsInTheWorkingFolder) {
  char folder[] = "/tmp/panel-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string map = std::string(folder) + "/map.lvd";
  std::ofstream(map) << "x";
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const std::string opened =
      "timeout 20 xdotool search --sync --onlyvisible --name '^Choose a map$' windowactivate "
      "--sync >/dev/null 2>&1; xdotool key ctrl+l; ";
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    std::optional<std::string> answer;
    StandardErrorCapture captured;
    {
      // Escape, again while the panel stays up, ends a panel that did not take the name.
      CommandBeside user(opened + TypeIntoPanel("Choose a map", "map.lvd") +
                         "for i in $(seq 10); do xdotool search --onlyvisible --name '^Choose a map$' >/dev/null 2>&1 "
                         "|| break; xdotool key Escape sleep 0.3; done");
      answer = screen.RunOpenPanel(
          OpenPanelRequest{.title = "Choose a map", .filters = {FileFilter{.name = "Maps", .extensions = {"lvd"}}}});
    }
    EXPECT_EQ(answer, map);
    EXPECT_EQ(ToolkitComplaints(captured.Text()), "");
  }
  std::filesystem::current_path(before);
  std::remove(map.c_str());
  std::remove(folder);
}

// A path typed into the location field is the user's choice only when it is of the panel's type: the panel stays
// up after Return on a picture, and the map typed next is the answer.
TEST_F(DisplayDialogs, TheOpenPanelRefusesATypedFileOfAnotherType) {
  char folder[] = "/tmp/panel-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string picture = std::string(folder) + "/picture.png";
  const std::string map = std::string(folder) + "/map.lvd";
  std::ofstream(picture) << "x";
  std::ofstream(map) << "x";
  std::optional<std::string> answer;
  {
    CommandBeside user(TypeIntoPanel("Choose a map", picture) + TypeIntoPanel("Choose a map", map) +
                       "xdotool search --onlyvisible --name '^Choose a map$' >/dev/null 2>&1 && xdotool key Escape");
    answer = screen.RunOpenPanel(OpenPanelRequest{
        .title = "Choose a map", .folder = folder, .filters = {FileFilter{.name = "Maps", .extensions = {"lvd"}}}});
  }
  std::remove(picture.c_str());
  std::remove(map.c_str());
  std::remove(folder);
  EXPECT_EQ(answer, map);
}

TEST_F(DisplayDialogs, TheSavePanelKeepsTheExtensionOfANameTypedWithOne) {
  char folder[] = "/tmp/panel-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::optional<std::string> answer;
  {
    CommandBeside user(TypeIntoPanel("Save the paths", "notes.txt"));
    answer = screen.RunSavePanel(SavePanelRequest{.title = "Save the paths",
                                                  .folder = folder,
                                                  .name = "paths.sk",
                                                  .filters = {FileFilter{.name = "Paths", .extensions = {"sk"}}},
                                                  .extension = "sk"});
  }
  std::remove(folder);
  EXPECT_EQ(answer, std::string(folder) + "/notes.txt");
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
