#include <gtest/gtest.h>

#include "runner_process.h"

namespace standin::test {
namespace {

// The loader's report of every object it maps goes to standard error; DISPLAY names a display that is not there,
// so that a run which asks for the screen loads the window system and then finds no display.
const std::string kLoaderReport = "env DISPLAY=:4093 LD_DEBUG=files";

TEST(ScreenLibrary, AScriptedRunLoadsNoToolkitAndADialogRunLoadsItOnlyWhenItAsks) {
  TemporaryFolder folder;
  WriteLvd(folder / "a.lvd", MakeDocument(ImageMode::RGB, 8, 16, 16));

  const Outcome scripted = RunRunner("filter Twirl a.lvd b.lvd angle=50", folder, kLoaderReport);
  EXPECT_EQ(scripted.exit, 0) << scripted.err;
  EXPECT_TRUE(Contains(scripted.err, "lumenvale-plugins.so")) << "the report names what the run mapped";
  EXPECT_FALSE(Contains(scripted.err, "libgtk-3")) << scripted.err;
  EXPECT_FALSE(Contains(scripted.err, "libgdk-3"));
  EXPECT_FALSE(Contains(scripted.err, "lumenvale-screen.so"));

  const Outcome dialog = RunRunner("filter Twirl a.lvd c.lvd angle=50 --dialog", folder, kLoaderReport);
  EXPECT_TRUE(Contains(dialog.err, "lumenvale-screen.so")) << dialog.err;
  EXPECT_TRUE(Contains(dialog.err, "libgtk-3"));
  // Every call the library makes back into the module was found when it was loaded.
  EXPECT_FALSE(Contains(dialog.err, "Cannot load the window system")) << dialog.err;
  EXPECT_NE(dialog.exit, 0) << "there is no display to show the dialog on";
}

}  // namespace
}  // namespace standin::test
