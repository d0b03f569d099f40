// A dialog run ended from outside: a signal that asks the process to end, the dialog's window destroyed by
// someone else, the display never there or gone. Each ends the run at once, writes nothing, leaves OUT as it was,
// and says why in one sentence.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "runner_beside.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

// A folder with an image, a map and an OUT that exists, and a settings folder of its own.
struct DialogFolder {
  DialogFolder() {
    WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
    WriteLvd(folder / "map.lvd", Noise(ImageMode::Grey, 8, 16, 16, 4));
    fs::copy_file(folder / "in.lvd", folder / "kept.lvd");
    fs::create_directory(folder / "settings");
  }
  std::vector<std::string> Environment() const { return {"XDG_CONFIG_HOME=" + (folder / "settings").string()}; }
  bool OutUntouched() const { return Slurp(folder / "kept.lvd") == Slurp(folder / "in.lvd"); }

  TemporaryFolder folder;
};

// The shell's words for: the dialog of the title is up; its window id is in $w.
std::string DialogUp(const std::string& title) {
  return "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
         "' | head -1); [ -n \"$w\" ] || exit 1\n";
}

// Waits until a window that was not visible before, at least 50 pixels each way, is visible; its id in $n.
const char* const kNewWindowUp =
    "n=''; for i in $(seq 400); do for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do "
    "case \" $before \" in *\" $id \"*) continue;; esac; eval $(xdotool getwindowgeometry --shell $id); "
    "[ $WIDTH -ge 50 ] && [ $HEIGHT -ge 50 ] && { n=$id; break 2; }; done; sleep 0.05; done; [ -n \"$n\" ] || exit 1\n";

// The application menu of the menu strip along the top of the screen, open over the dialog.
const std::string kMenuOpen = DialogUp("Twirl \\(") +
                              "before=$(xdotool search --onlyvisible --name . | tr '\\n' ' ')\n"
                              "xdotool mousemove 40 10 click 1\n" +
                              kNewWindowUp;

struct Moment {
  const char* name;
  const char* plugin;  // a filter, or export-paths
  int signal;
  std::string reach;  // the shell's words that bring the run ($runner) to this moment, exit 0 once there
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

std::vector<Moment> Moments() {
  return {
      // Once the module is loaded, before the window system is: the runner's own handler hears this one.
      {"BeforeTheDisplayIsOpen", "Twirl", SIGTERM,
       "for i in $(seq 4000); do grep -q lumenvale-plugins /proc/$runner/maps 2>/dev/null && exit 0; sleep 0.005; "
       "done; exit 1\n"},
      {"Dialog", "Twirl", SIGTERM, DialogUp("Twirl \\(")},
      {"DialogInterrupted", "Twirl", SIGINT, DialogUp("Twirl \\(")},
      {"DialogHungUp", "Twirl", SIGHUP, DialogUp("Twirl \\(")},
      // 5000 is out of the angle's range: Tab brings up the range alert, titled as the plug-in.
      {"RangeAlert", "Twirl", SIGTERM,
       DialogUp("Twirl \\(") + "xdotool windowactivate --sync $w type 5000; xdotool key Tab\n"
                               "timeout 20 xdotool search --sync --onlyvisible --name '^Twirl$' >/dev/null\n"},
      {"PopUpMenu", "Twirl", SIGINT, kMenuOpen},
      // About is the second item of the application menu, below Preferences; the box is 400 x 350.
      {"AboutBox", "Twirl", SIGHUP,
       kMenuOpen + "eval $(xdotool getwindowgeometry --shell $n)\n"
                   "before=$(xdotool search --onlyvisible --name . | tr '\\n' ' ')\n"
                   "xdotool mousemove $((X + 40)) $((Y + 40)) click 1\n"
                   "for i in $(seq 400); do for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do "
                   "xdotool getwindowgeometry $id | grep -q 'Geometry: 400x350' && exit 0; done; sleep 0.05; done\n"
                   "exit 1\n"},
      // The export answers a dialog ended so as it answers a cancel: done, nothing written.
      {"ExportDialog", "export-paths", SIGTERM,
       "timeout 20 xdotool search --sync --onlyvisible --name '^Export Paths to File$' >/dev/null\n"},
      // After OK the map is asked for in an open panel.
      {"MapPanel", "Displace", SIGTERM,
       DialogUp("Displace") + "xdotool windowactivate --sync $w key Return\n"
                              "timeout 20 xdotool search --sync --onlyvisible --name '^Choose a displacement map$' "
                              ">/dev/null\n"},
  };
}

class EndSignal : public ::testing::TestWithParam<Moment> {};

TEST_P(EndSignal, EndsTheRunAsCancelWithTheExitOfAScriptedRun) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Moment& moment = GetParam();
  DialogFolder run;
  std::vector<std::string> arguments{"filter", moment.plugin, "in.lvd", "kept.lvd", "--dialog"};
  if (std::string(moment.plugin) == "Displace") arguments.push_back("DspF=map.lvd");
  if (std::string(moment.plugin) == "export-paths") arguments = {"export-paths", "in.lvd", "kept.lvd", "--dialog"};
  RunnerBeside runner(run.folder, arguments, run.Environment());
  const bool reached = Script(run.folder, "runner=" + std::to_string(runner.Pid()) + "\n" + moment.reach);
  runner.Signal(moment.signal);
  const Outcome outcome = runner.Finish();
  ASSERT_TRUE(reached) << "the run did not come to the moment; " << outcome.err;
  EXPECT_EQ(outcome.exit, 128 + moment.signal) << outcome.err;
  EXPECT_EQ(outcome.err, "Interrupted; nothing was written.\n");
  EXPECT_TRUE(run.OutUntouched());
}

INSTANTIATE_TEST_SUITE_P(Moments, EndSignal, ::testing::ValuesIn(Moments()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogWindowDestroyed, FromOutsideEndsTheRunAsACancel) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  DialogFolder run;
  RunnerBeside runner(run.folder, {"filter", "Twirl", "in.lvd", "kept.lvd", "--dialog"}, run.Environment());
  const bool closed = Script(run.folder, DialogUp("Twirl \\(") + "xdotool windowclose $w\n");
  const Outcome outcome = runner.Finish();
  ASSERT_TRUE(closed) << outcome.err;
  EXPECT_EQ(outcome.exit, 130) << outcome.err;
  EXPECT_TRUE(Contains(outcome.err, "The dialog was cancelled; nothing was written.\n")) << outcome.err;
  EXPECT_TRUE(run.OutUntouched());
}

// A display number that no server uses on this machine.
std::string UnusedDisplay() {
  for (int number = 150;; ++number) {
    const std::string n = std::to_string(number);
    if (!fs::exists("/tmp/.X" + n + "-lock") && !fs::exists("/tmp/.X11-unix/X" + n)) return ":" + n;
  }
}

TEST(DialogDisplay, ThatCannotBeOpenedIsAFailureNamingIt) {
  for (const std::string& display : {UnusedDisplay(), std::string("garbage")}) {
    DialogFolder run;
    RunnerBeside runner(run.folder, {"filter", "Twirl", "in.lvd", "kept.lvd", "--dialog"}, {"DISPLAY=" + display});
    const Outcome outcome = runner.Finish();
    EXPECT_EQ(outcome.exit, 1) << display << ": " << outcome.err;
    EXPECT_EQ(outcome.err, "--dialog needs a display to show the dialog on, and the X display '" + display +
                               "' could not be opened.\n");
    EXPECT_TRUE(run.OutUntouched()) << display;
  }
}

// An X server of the test's own, killed while the dialog is up on it. It chooses its own display number.
TEST(DialogDisplay, LostUnderTheDialogIsAFailureNamingIt) {
  DialogFolder run;
  const pid_t server = fork();
  if (server == 0) {
    const int number = open((run.folder / "number.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(number, 1);
    dup2(quiet, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", "1", "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(126);
  }
  const bool started = Script(run.folder,
                              "for i in $(seq 400); do grep -q '^[0-9][0-9]*$' number.txt && "
                              "xdpyinfo -display :$(head -1 number.txt) >/dev/null 2>&1 && exit 0; sleep 0.05; done; "
                              "exit 1");
  std::string number = Slurp(run.folder / "number.txt");
  number.erase(number.find_last_not_of("\n") + 1);
  const std::string display = ":" + number;
  RunnerBeside runner(run.folder, {"filter", "Twirl", "in.lvd", "kept.lvd", "--dialog"},
                      {"DISPLAY=" + display, "XDG_CONFIG_HOME=" + (run.folder / "settings").string()});
  const bool shown = started && Script(run.folder, "export DISPLAY=" + display + "\n" + DialogUp("Twirl \\("));
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  const Outcome outcome = runner.Finish();
  ASSERT_TRUE(started) << "Xvfb did not start on " << display;
  ASSERT_TRUE(shown) << outcome.err;
  EXPECT_EQ(outcome.exit, 1) << outcome.err;
  EXPECT_EQ(outcome.err, "The connection to the X display '" + display + "' was lost.\n");
  EXPECT_TRUE(run.OutUntouched());
}

}  // namespace
}  // namespace standin::test
