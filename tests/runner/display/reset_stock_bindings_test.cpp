// Reset under openbox's own settings, which take every Alt-click on a window for themselves (a move): the mouse
// goes down on Cancel first, Alt then turns it into Reset, and the release over it resets the dialog, which stays
// open. The run has a display of its own, started with openbox's settings whole.
#include <gtest/gtest.h>

#include <string>

#include "runner_beside.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

// The Twirl dialog opens with the angle 123 and the field's text selected; 200 is typed over it and committed, then
// Cancel is pressed and, once it shows pressed, Alt held until the pressed button's face changes, and the button
// let go; once Cancel shows as it did, Return confirms whatever the dialog holds. Each step waits for the face the
// step before gives: on a busy machine the press may not have been drawn when Alt goes down. The trace names where
// Cancel lies in the window.
const char* const kResetByPressThenAlt = R"sh(
export XDG_CONFIG_HOME=$PWD/settings LUMENVALE_TIMING_TRACE=$PWD/trace.txt
"$RUNNER" filter Twirl in.lvd out.lvd Angl=123 --dialog >out.txt 2>err.txt &
runner=$!
w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl \(' | head -1)
[ -n "$w" ] || { wait $runner; exit 1; }
read -r left top right bottom < <(sed -n 's/.* view Project\/Dialog\/CancelButton [^ ]* //p' trace.txt)
x=$(xwininfo -id $w | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id $w | sed -n 's/.*Absolute upper-left Y: *//p')
face() { import -window $w -crop $((right - left))x$((bottom - top))+$left+$top rgb:- | md5sum; }
xdotool windowactivate --sync $w type 200
xdotool key Tab
plain=$(face)
xdotool mousemove --sync $(((left + right) / 2 + x)) $(((top + bottom) / 2 + y)) mousedown 1
for i in $(seq 400); do pressed=$(face); [ "$pressed" != "$plain" ] && break; sleep 0.05; done
xdotool keydown alt
for i in $(seq 400); do [ "$(face)" != "$pressed" ] && break; sleep 0.05; done
xdotool mouseup 1 keyup alt
for i in $(seq 400); do [ "$(face)" = "$plain" ] && break; sleep 0.05; done
xdotool key Return
wait $runner
)sh";

TEST(ResetUnderStockOpenbox, ThePressOnCancelThenAltThenTheReleaseResetsAndTheDialogStaysOpen) {
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
  fs::create_directory(folder / "settings");
  const fs::path withDisplay = BuildFolder().parent_path() / "tools" / "with-display";
  const std::string script = (folder / "reset.sh").string();
  std::ofstream(script) << kResetByPressThenAlt;
  const bool ran = Script(folder, "RUNNER='" + Runner().string() + "' '" + withDisplay.string() +
                                      "' --stock-openbox bash '" + script + "'");
  EXPECT_TRUE(ran) << Slurp(folder / "err.txt");
  // Reset put back the angle the dialog opened with, and OK then confirmed it; a cancel would exit 130.
  EXPECT_EQ(Slurp(folder / "out.txt"), "Angl=123\n") << Slurp(folder / "err.txt");
}

}  // namespace
}  // namespace standin::test
