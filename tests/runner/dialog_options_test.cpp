// The runner's --dialog without a display, and its editor settings on the command line.
#include <gtest/gtest.h>

#include "runner_process.h"

namespace standin::test {
namespace {

TEST(DialogOptions, WithoutADisplayTheDialogFailsInOneSentenceAndWritesNothing) {
  TemporaryFolder folder;
  // Both rounds share one folder, so each round checks that neither round's output file exists.
  for (const char* command : {"filter Twirl in.lvd out.lvd --dialog", "convert in.lvd out.bmp --dialog"}) {
    WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 16, 16));
    // Unsetting DISPLAY for the run gives the same result on a desktop that has one.
    const Outcome outcome = RunRunner(command, folder, "env -u DISPLAY");
    EXPECT_EQ(outcome.exit, 1) << command;
    EXPECT_EQ(outcome.err, "--dialog needs a display to show the dialog on, and DISPLAY is not set.\n") << command;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.lvd")) << command;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.bmp")) << command;
  }
}

TEST(DialogOptions, BrightnessAndScaleAreChecked) {
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 16, 16));
  // No --dialog is given here, so a bad value must be refused even when no dialog would open. Zero
  // is refused as a scale, yet the run below accepts it as a brightness.
  for (const char* options : {"--brightness 4", "--brightness -1", "--ui-scale 0", "--ui-scale x"}) {
    const Outcome outcome = RunRunner(std::string("filter Twirl in.lvd out.lvd ") + options, folder);
    // 2 marks a refused command line, apart from the 1 of the missing display above.
    EXPECT_EQ(outcome.exit, 2) << options;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.lvd")) << options;
  }
  // Without --dialog the settings change nothing of a scripted run.
  const Outcome plain = RunRunner("filter Twirl in.lvd plain.lvd Angl=90", folder);
  // The angle matches the plain run's, so only the editor settings can make the outputs differ.
  const Outcome set = RunRunner("filter Twirl in.lvd set.lvd Angl=90 --brightness 0 --ui-scale 2 --wheel-zoom", folder);
  // Stops here on failure, since comparing the files means something only once both runs have
  // succeeded.
  ASSERT_EQ(plain.exit, 0) << plain.err;
  ASSERT_EQ(set.exit, 0) << set.err;
  EXPECT_EQ(Slurp(folder / "plain.lvd"), Slurp(folder / "set.lvd"));
}

}  // namespace
}  // namespace standin::test
