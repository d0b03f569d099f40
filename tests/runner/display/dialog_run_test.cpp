// The runner's --dialog on a real display: the Twirl dialog opens over a photograph-like image with a selection
// and an alpha plane, and xdotool presses Return and Escape as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) { return std::system(command.c_str()); }

Document MaskFor(const Document& image) {
  Document mask = MakeDocument(ImageMode::Grey, 8, image.width, image.height);
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x) mask.planes[0][size_t(y) * image.width + x] = uint8_t((x * 4 + y) & 255);
  return mask;
}

// Runs the dialog, waits for its window, gives it the keys (xdotool's names) and answers what the runner said.
Outcome KeysInDialog(const TemporaryFolder& folder, const std::string& arguments, const std::string& keys) {
  Outcome outcome{};
  std::thread runner([&] { outcome = RunRunner(arguments, folder, "timeout 60"); });
  const int found = Shell("timeout 20 xdotool search --sync --onlyvisible --name '^Twirl( |$)' >'" +
                          (folder / "window.txt").string() + "'");
  if (found == 0) {
    // The window is mapped; keys sent before its first draw are still queued for it.
    Shell("w=$(head -1 '" + (folder / "window.txt").string() + "'); xdotool windowactivate --sync $w key " + keys);
  }
  runner.join();
  EXPECT_EQ(found, 0) << "the dialog's window did not appear";
  return outcome;
}

class DialogRun : public ::testing::TestWithParam<int> {};

TEST_P(DialogRun, OKWritesTheImageOfThePrintedReplayLineAndCancelWritesNothing) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  TemporaryFolder folder;
  const Document image = Noise(ImageMode::RGB, GetParam(), 160, 120, 1);
  WriteLvd(folder / "in.lvd", image);
  WriteLvd(folder / "mask.lvd", MaskFor(image));
  const std::string common = " --mask mask.lvd --dialog ";

  const Outcome ok = KeysInDialog(folder, "filter Twirl in.lvd out.lvd" + common, "Return");
  ASSERT_EQ(ok.exit, 0) << ok.err;
  const std::string replayLine = ok.out.substr(0, ok.out.find('\n'));
  EXPECT_EQ(replayLine, "Angl=50 --mask mask.lvd");
  const Outcome replay = RunRunner("filter Twirl in.lvd replay.lvd " + replayLine, folder);
  ASSERT_EQ(replay.exit, 0) << replay.err;
  EXPECT_EQ(Slurp(folder / "out.lvd"), Slurp(folder / "replay.lvd"));
  EXPECT_NE(Slurp(folder / "out.lvd"), Slurp(folder / "in.lvd"));

  // Cancel leaves an existing OUT as it was and says so.
  const std::string before = Slurp(folder / "in.lvd");
  fs::copy_file(folder / "in.lvd", folder / "kept.lvd");
  const Outcome cancel = KeysInDialog(folder, "filter Twirl in.lvd kept.lvd" + common, "Escape");
  EXPECT_EQ(cancel.exit, 130) << cancel.err;
  EXPECT_TRUE(Contains(cancel.err, "cancelled")) << cancel.err;
  EXPECT_EQ(Slurp(folder / "kept.lvd"), before);
  EXPECT_EQ(Slurp(folder / "in.lvd"), before);
}

INSTANTIATE_TEST_SUITE_P(Depths, DialogRun, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test
