// The format dialogs' runners as the editor reaches them through the module, where no dialog can show (no display):
// a save played with its dialog is a cancelled save for every format, the BMP runner's loop ends although no opening
// said so, and the path export writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/harness.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

class FormatDialogRunners : public ::testing::Test {
 protected:
  // The module's screen starts on first need; without a display it makes no windows.
  static void SetUpTestSuite() { ::unsetenv("DISPLAY"); }
};

TEST_F(FormatDialogRunners, ASavePlayedWithItsDialogIsCancelledWhereNoDialogCanShow) {
  TemporaryFolder folder;
  struct Save {
    const char* format;
    int depth;
    const char* file;
  };
  for (const Save& save : {Save{"BMP", 8, "out.bmp"}, Save{"Targa", 8, "out.tga"}, Save{"AIFF", 8, "out.iff"},
                           Save{"OpenEXR", 32, "out.exr"}}) {
    SCOPED_TRACE(save.format);
    Document doc = Noise(ImageMode::RGB, save.depth, 16, 8, 1);
    FormatOptions options;
    options.playMode = PlayMode::Dialog;
    const RunResult run = Module().Editor().SaveFile(save.format, doc, folder / save.file, options);
    EXPECT_EQ(run.result, kUserCancelled);
  }

  Document doc = Noise(ImageMode::RGB, 8, 16, 8);
  doc.paths.push_back({"Triangle", "1 2\r8 0 0\r8 0 8\r8 8 0\r"});
  doc.targetPath = 0;
  FormatOptions options;
  options.playMode = PlayMode::Dialog;
  options.descriptor = Module().Keys("StrokecraftExport", {});
  options.descriptor->Put(MakeFourCC("In  "), Value{AliasValue{(folder / "out.sk").string()}});
  const RunResult run = Module().Editor().ExportPaths("StrokecraftExport", doc, options);
  EXPECT_EQ(run.result, 0) << "a cancelled export answers done";
  EXPECT_FALSE(fs::exists(folder / "out.sk"));
}

}  // namespace
}  // namespace standin::test
