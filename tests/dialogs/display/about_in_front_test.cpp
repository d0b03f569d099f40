// The about box opened from the menu bar while the Twirl dialog runs: the desktop floats the dialog at the second
// modal level, and the about box still opens in front of it, takes the keyboard, and closes on Escape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "runner/runner_process.h"

namespace standin::test {
namespace {

TEST(AboutBoxOverADialog, OpensInFrontOfTheDialogAndCloses) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 120, 90, 0, 3));
  Outcome outcome{};
  std::thread runner([&] { outcome = RunRunner("filter Twirl in.lvd out.lvd --dialog", folder, "timeout 60"); });
  // The application menu is the menu strip's first title, at the screen's top left; the about item is its second.
  // The about box is the window that is active once it opens; its place in the window manager's stacking list
  // (bottom first) must come after the dialog's.
  const std::string script =
      "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl \\(' | head -1); [ -n \"$w\" ] || exit 2; "
      "xdotool windowactivate --sync $w; menu='import -window root -crop 180x40+10+50 png:- | md5sum'; "
      "before=$(eval $menu); xdotool mousemove 60 10 click 1; "
      "for i in $(seq 200); do [ \"$(eval $menu)\" != \"$before\" ] && break; done; "
      "xdotool mousemove 100 70 click 1; "
      "for i in $(seq 200); do a=$(xdotool getactivewindow); [ \"$a\" != \"$w\" ] && [ \"$a\" != \"\" ] && "
      "  xdotool getwindowname $a | grep -qv Twirl && break; sleep 0.05; done; "
      "[ \"$a\" != \"$w\" ] || exit 3; "
      "stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'); "
      "dialogAt=0; aboutAt=0; n=0; for id in $stack; do n=$((n+1)); "
      "  [ $((id)) -eq $w ] && dialogAt=$n; [ $((id)) -eq $a ] && aboutAt=$n; done; "
      "echo \"$dialogAt $aboutAt\" > stacking.txt; "
      "xdotool key Escape; "
      "for i in $(seq 200); do xdotool getwindowname $a >/dev/null 2>&1 || break; "
      "  xwininfo -id $a | grep -q IsViewable || break; sleep 0.05; done; "
      "xdotool windowactivate --sync $w key Escape";
  const int status = std::system(("cd '" + folder.Path().string() + "' && " + script).c_str());
  runner.join();
  ASSERT_EQ(status, 0) << "the dialog or the about box did not appear";
  const std::string stacking = Slurp(folder / "stacking.txt");
  int dialogAt = 0, aboutAt = 0;
  ASSERT_EQ(std::sscanf(stacking.c_str(), "%d %d", &dialogAt, &aboutAt), 2) << stacking;
  EXPECT_GT(dialogAt, 0) << stacking;
  EXPECT_GT(aboutAt, dialogAt) << "the about box opened behind the dialog";
  // The about box closed, and the dialog took Escape afterwards.
  EXPECT_EQ(outcome.exit, 130) << outcome.err;
}

}  // namespace
}  // namespace standin::test
