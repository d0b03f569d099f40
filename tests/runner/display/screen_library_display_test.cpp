// On a display a dialog run loads the window system's library, and every call it makes back into the module is
// found when it is loaded (the loader's report of what it maps goes to standard error).
#include <gtest/gtest.h>

#include <string>

#include "runner_beside.h"

namespace standin::test {
namespace {

TEST(ScreenLibraryOnADisplay, ADialogRunLoadsTheWindowSystemWhole) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  TemporaryFolder folder;
  WriteLvd(folder / "a.lvd", MakeDocument(ImageMode::RGB, 8, 16, 16));
  std::filesystem::create_directory(folder / "settings");
  RunnerBeside runner(folder, {"filter", "Twirl", "a.lvd", "b.lvd", "--dialog"},
                      {"LD_DEBUG=files", "XDG_CONFIG_HOME=" + (folder / "settings").string()});
  const bool shown = Script(folder,
                            "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl \\(' | head -1); "
                            "[ -n \"$w\" ] && xdotool windowactivate --sync $w key Escape");
  const Outcome dialog = runner.Finish();
  ASSERT_TRUE(shown) << dialog.err;
  EXPECT_EQ(dialog.exit, 130);
  EXPECT_TRUE(Contains(dialog.err, "lumenvale-screen.so"));
  EXPECT_TRUE(Contains(dialog.err, "libgtk-3"));
  EXPECT_FALSE(Contains(dialog.err, "Cannot load the window system"));
}

}  // namespace
}  // namespace standin::test
