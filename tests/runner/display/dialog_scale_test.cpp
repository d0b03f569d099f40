// The dialogs under GDK_SCALE: a scale that cannot be drawn at is refused or brought within the screen in one
// sentence, and a dialog comes back at the place on the screen where it was left, whatever the scale.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runner_beside.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

struct Placed {
  bool shown = false;
  int x = 0, y = 0, width = 0, height = 0;  // the content, in the screen's pixels
  Outcome outcome;
};

// Runs the filter's dialog with the scale, reads where its window is and closes it with Escape.
Placed ShowAndCancel(const TemporaryFolder& folder, const std::string& plugin, const std::string& scale) {
  RunnerBeside runner(folder, {"filter", plugin, "in.lvd", "kept.lvd", "--dialog"},
                      {"GDK_SCALE=" + scale, "XDG_CONFIG_HOME=" + (folder / "settings").string()});
  Placed placed;
  placed.shown = Script(folder, "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + plugin +
                                    "' | head -1); [ -n \"$w\" ] || exit 1\n"
                                    "xwininfo -id $w >place.txt; xdotool windowactivate --sync $w key Escape");
  placed.outcome = runner.Finish();
  std::istringstream in(Slurp(folder / "place.txt"));
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const int value = std::atoi(line.c_str() + colon + 1);
    if (Contains(line, "Absolute upper-left X")) placed.x = value;
    if (Contains(line, "Absolute upper-left Y")) placed.y = value;
    if (Contains(line, "Width")) placed.width = value;
    if (Contains(line, "Height")) placed.height = value;
  }
  return placed;
}

struct ScaleFolder {
  ScaleFolder() {
    WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
    fs::copy_file(folder / "in.lvd", folder / "kept.lvd");
    fs::create_directory(folder / "settings");
  }
  void ForgetPlaces() {
    fs::remove_all(folder / "settings");
    fs::create_directory(folder / "settings");
  }
  TemporaryFolder folder;
};

struct ScaleCase {
  const char* given;
  int drawnAt;  // on the rig's 1280 x 1024 screen, which shows dialogs made for 640 x 480 at 2 at most
  const char* said;
};

TEST(GdkScale, ThatCannotBeDrawnAtIsRefusedOrBroughtWithinTheScreenInOneSentence) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  ScaleFolder run;
  const Placed plain = ShowAndCancel(run.folder, "Twirl", "1");
  ASSERT_TRUE(plain.shown) << plain.outcome.err;
  const ScaleCase cases[] = {
      {"100", 2,
       "GDK_SCALE=100 is more than this 1280 x 1024 screen can show the dialogs at; they are drawn at scale 2."},
      {"-1", 1, "GDK_SCALE=-1 is not a whole number of 1 or more; the dialogs are drawn at scale 1."},
      {"0", 1, "GDK_SCALE=0 is not a whole number of 1 or more; the dialogs are drawn at scale 1."},
      {"garbage", 1, "GDK_SCALE=garbage is not a whole number of 1 or more; the dialogs are drawn at scale 1."},
  };
  for (const ScaleCase& scale : cases) {
    run.ForgetPlaces();
    const Placed placed = ShowAndCancel(run.folder, "Twirl", scale.given);
    ASSERT_TRUE(placed.shown) << scale.given << ": " << placed.outcome.err;
    EXPECT_EQ(placed.width, plain.width * scale.drawnAt) << scale.given;
    EXPECT_EQ(placed.height, plain.height * scale.drawnAt) << scale.given;
    EXPECT_EQ(placed.outcome.exit, 130) << scale.given;
    EXPECT_EQ(placed.outcome.err, std::string(scale.said) + "\nThe dialog was cancelled; nothing was written.\n");
  }
}

// Tiles is left where it opened at scale 1; at scale 2 it comes back there, not at twice the place.
TEST(GdkScale, TwoBringsADialogBackToTheScreenPlaceWhereItWasLeft) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  ScaleFolder run;
  const Placed left = ShowAndCancel(run.folder, "Tiles", "1");
  ASSERT_TRUE(left.shown) << left.outcome.err;
  const Placed back = ShowAndCancel(run.folder, "Tiles", "2");
  ASSERT_TRUE(back.shown) << back.outcome.err;
  EXPECT_EQ(back.width, 2 * left.width);
  // The window manager's frame is not scaled: a pixel or two of difference comes from it and from halving.
  EXPECT_NEAR(back.x, left.x, 2);
  EXPECT_NEAR(back.y, left.y, 2);

  // Never shown before, it is centred across the screen in either scale.
  run.ForgetPlaces();
  const Placed fresh = ShowAndCancel(run.folder, "Tiles", "2");
  ASSERT_TRUE(fresh.shown) << fresh.outcome.err;
  EXPECT_NEAR(fresh.x, (1280 - fresh.width) / 2, 2);
}

}  // namespace
}  // namespace standin::test
