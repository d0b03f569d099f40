/*
 * Runs BMP and Targa files through save and open in the shared harness, compares the pixels where
 * the format can hold them, and checks by snapshot that neither a good nor a truncated open leaves
 * anything behind. A second test opens another document between opening and saving the first, and
 * expects the same bytes as without it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/harness.h"

// BMP and Targa as the editor runs them: through the module's entries, the dispatcher and the plug-in objects.
namespace {

using standin::test::Module;
using standin::test::Noise;
using standin::test::TemporaryFolder;

std::vector<char> Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Spill(const std::filesystem::path& path, const std::vector<char>& bytes, std::size_t length) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(length));
}

TEST(FormatsInTheModule, SavesOpensAndLeavesNothingBehind) {
  auto& h = Module();
  struct Case {
    const char* format;
    const char* file;
    // The first key must be the bit depth, because the plane comparison reads keys[0]; an empty
    // list would be indexed out of range.
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"BMP", "a.bmp", {"BtDp=BD24"}},
      {"BMP", "b.bmp", {"BtDp=x565", "FlpV=true"}},
      {"Targa", "c.tga", {"BtDp=24"}},
      {"Targa", "d.tga", {"BtDp=32", "Cmpr=true"}},
  };
  TemporaryFolder folder;
  const standin::Document image = Noise(standin::ImageMode::RGB, 8, 65, 33);
  for (const auto& c : cases) {
    standin::Document doc = image;
    ASSERT_TRUE(h.Save(c.format, doc, folder / c.file, c.keys).Ok()) << c.file;
    const auto before = h.Snapshot();
    const auto opened = h.Open(c.format, folder / c.file);
    ASSERT_TRUE(opened.run.Ok()) << c.file;
    EXPECT_EQ(opened.document.width, 65);
    EXPECT_EQ(opened.document.height, 33);
    // With 5, 6 and 5 bits per channel, 8-bit noise cannot come back exactly, so this case checks
    // only success and size.
    if (c.keys[0] != "BtDp=x565") {
      for (int p = 0; p < 3; ++p) EXPECT_EQ(opened.document.planes[p], image.planes[p]) << c.file << " plane " << p;
    }
    EXPECT_EQ(h.Snapshot(), before) << c.file;

    // A start that fails gives its code and releases what it made.
    const std::vector<char> bytes = Slurp(folder / c.file);
    Spill(folder / "cut", bytes, bytes.size() / 2);
    const auto cut = h.Open(c.format, folder / "cut");
    EXPECT_FALSE(cut.run.Ok()) << c.file;
    EXPECT_EQ(h.Snapshot(), before) << c.file;
  }
}

// The working record outlives the plug-in objects: a document saved after another one was opened is unchanged.
TEST(FormatsInTheModule, SavingAfterOpeningAnotherGivesTheSameBytes) {
  auto& h = Module();
  TemporaryFolder folder;
  standin::Document a = Noise(standin::ImageMode::RGB, 8, 31, 7, 0, 3);
  standin::Document b = Noise(standin::ImageMode::RGB, 8, 12, 5, 0, 4);
  // Both formats use the same four file names, so the second pass overwrites the files of the
  // first.
  for (const char* format : {"BMP", "Targa"}) {
    const bool bmp = std::string(format) == "BMP";
    ASSERT_TRUE(h.Save(format, a, folder / "a", {bmp ? "BtDp=x444" : "BtDp=16"}).Ok());
    ASSERT_TRUE(h.Save(format, b, folder / "b", {bmp ? "BtDp=BD32" : "BtDp=24", bmp ? "FlpV=true" : "Cmpr=true"}).Ok());
    auto first = h.Open(format, folder / "a");
    ASSERT_TRUE(first.run.Ok());
    // Neither compared save passes keys. Options left over from b, such as its depth, flipping or
    // compression, would therefore show up as different bytes in "after".
    ASSERT_TRUE(h.Save(format, first.document, folder / "alone").Ok());
    auto again = h.Open(format, folder / "a");
    ASSERT_TRUE(h.Open(format, folder / "b").run.Ok());
    ASSERT_TRUE(h.Save(format, again.document, folder / "after").Ok());
    EXPECT_EQ(Slurp(folder / "after"), Slurp(folder / "alone")) << format;
  }
}

}  // namespace
