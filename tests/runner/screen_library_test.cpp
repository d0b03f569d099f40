#include <gtest/gtest.h>

#include "runner_process.h"

namespace standin::test {
namespace {

// The loader's report of every object it maps goes to standard error; DISPLAY names a display that is not there,
// so that a dialog run is refused before the module loads anything of the window system.
const std::string kLoaderReport = "env DISPLAY=:4093 LD_DEBUG=files";

TEST(ScreenLibrary, NeitherAScriptedRunNorADialogRunWithoutADisplayLoadsTheToolkit) {
  TemporaryFolder folder;
  WriteLvd(folder / "a.lvd", MakeDocument(ImageMode::RGB, 8, 16, 16));

  const Outcome scripted = RunRunner("filter Twirl a.lvd b.lvd angle=50", folder, kLoaderReport);
  EXPECT_EQ(scripted.exit, 0) << scripted.err;
  EXPECT_TRUE(Contains(scripted.err, "lumenvale-plugins.so")) << "the report names what the run mapped";
  EXPECT_FALSE(Contains(scripted.err, "libgtk-3")) << scripted.err;
  EXPECT_FALSE(Contains(scripted.err, "libgdk-3"));
  EXPECT_FALSE(Contains(scripted.err, "lumenvale-screen.so"));

  const Outcome dialog = RunRunner("filter Twirl a.lvd c.lvd angle=50 --dialog", folder, kLoaderReport);
  EXPECT_EQ(dialog.exit, 1) << "there is no display to show the dialog on";
  EXPECT_TRUE(Contains(dialog.err, "the X display ':4093' could not be opened.")) << dialog.err;
  EXPECT_FALSE(Contains(dialog.err, "lumenvale-screen.so"));
  EXPECT_FALSE(Contains(dialog.err, "libgtk-3"));
}

}  // namespace
}  // namespace standin::test
