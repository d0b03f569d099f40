// What the toolkit prints on the ways through a dialog that use its own windows: the map panel after Displace's OK
// and the range alert of a number field. The run has no session bus, as in CI and over ssh, and no settings backend
// chosen for it: the panel prints no warning or critical (its settings stay in memory), and the alert, dismissed by key
// or mouse, leaves standard error to the runner's own words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "display_support.h"
#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

using Tarvo::os::screen::testing::ToolkitComplaints;

// Runs the runner with the arguments while the user's shell words work its windows; `worked` is their exit.
Outcome RunWorked(const TemporaryFolder& folder, const std::string& arguments, const std::string& user, int& worked) {
  fs::create_directories(folder / "settings");
  const std::string wrapper =
      "env -u GSETTINGS_BACKEND -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR XDG_CONFIG_HOME='" +
      (folder / "settings").string() + "' timeout 60";
  Outcome outcome{};
  std::thread runner([&] { outcome = RunRunner(arguments, folder, wrapper); });
  worked = std::system(user.c_str());
  runner.join();
  return outcome;
}

TEST(ToolkitMessages, NoWarningThroughTheMapPanel) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
  WriteLvd(folder / "map.lvd", Noise(ImageMode::Grey, 8, 16, 16, 4));
  const std::string user =
      "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Displace$' | head -1); "
      "xdotool windowactivate --sync $w key Return; " +
      Tarvo::os::screen::testing::AnswerOpenPanel("Choose a displacement map", (folder / "map.lvd").string());
  int worked = 0;
  const Outcome outcome = RunWorked(folder, "filter Displace in.lvd out.lvd DspF=map.lvd --dialog", user, worked);
  // The panel's answer ends with the panel gone; the run then writes OUT.
  EXPECT_EQ(outcome.exit, 0) << outcome.err;
  EXPECT_EQ(ToolkitComplaints(outcome.err), "");
}

TEST(ToolkitMessages, NoneThroughTheRangeAlert) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  // The alert is dismissed from the keyboard and with the mouse on its button (the middle of its bottom edge).
  const struct {
    const char* way;
    const char* dismiss;
  } ways[] = {
      {"Return", "xdotool windowactivate --sync $a key Return"},
      {"a click",
       "eval $(xdotool getwindowgeometry --shell $a); xdotool windowactivate --sync $a mousemove --window $a "
       "$((WIDTH / 2)) $((HEIGHT - 12)) click 1"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    TemporaryFolder folder;
    WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
    // 5000 is out of the angle's range; Tab brings up the alert (titled as the plug-in).
    const std::string user =
        "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl \\(' | head -1); "
        "xdotool windowactivate --sync $w type 5000; xdotool key Tab; "
        "a=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl$' | head -1); "
        "[ -n \"$a\" ] && " +
        std::string(way.dismiss) +
        "; for i in $(seq 400); do xdotool search --onlyvisible --name '^Twirl$' >/dev/null || break; sleep 0.05; "
        "done; xdotool windowactivate --sync $w key Escape; [ -n \"$a\" ]";
    int worked = 0;
    const Outcome outcome = RunWorked(folder, "filter Twirl in.lvd out.lvd --dialog", user, worked);
    EXPECT_EQ(worked, 0) << "the range alert did not come up";
    EXPECT_EQ(outcome.exit, 130) << outcome.err;
    EXPECT_EQ(outcome.err, "The dialog was cancelled; nothing was written.\n");
  }
}

}  // namespace
}  // namespace standin::test
