/*
 * Saves generated images through the shared harness, opens them again and compares size, depth and
 * planes with the source. For Maya files oiiotool serves as a second opinion in both directions:
 * it dumps files saved here, and it writes files that are opened here. Harness snapshots taken
 * around each open show whether a successful or failed open left something behind. The last test
 * compares saved bytes to catch state that leaks from one opened document into another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/harness.h"

// IFF and OpenEXR as the editor runs them: through the module's entries, the dispatcher and the plug-in objects.
namespace {

using standin::test::Module;
using standin::test::Noise;
using standin::test::TemporaryFolder;

std::vector<char> Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes only the first length bytes, which must not exceed bytes.size(). The temporary stream
// closes at the end of the statement, so the file is complete when the next open reads it.
void Spill(const std::filesystem::path& path, const std::vector<char>& bytes, std::size_t length) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(length));
}

// The independent tool reads the Maya file with the same samples (0 to 65535 in 16-bit files): the top row first, red,
// green, blue (, alpha).
void ExpectToolSees(const std::filesystem::path& file, const standin::Document& image) {
  const std::string command = "oiiotool --dumpdata " + file.string() + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[512];
  int checked = 0;
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    int x = 0, y = 0;
    double v[4] = {};
    // The count includes x and y, so 5 means three channels and 6 means four. Lines of the dump
    // that are not pixels match fewer fields and are skipped.
    const int got = std::sscanf(line, " Pixel (%d, %d): %lf %lf %lf %lf", &x, &y, &v[0], &v[1], &v[2], &v[3]);
    if (got < 5) continue;
    for (int p = 0; p < got - 2 && p < image.PlaneCount(); ++p) {
      const auto sample = static_cast<std::uint32_t>(image.Get(p, x, y));
      // 16-bit documents hold 0 to 32768, scaled here to 0 to 65535 with rounding: 32768 gives
      // 65535, and 16384 gives 32768.
      EXPECT_EQ(v[p], image.depth == 16 ? (sample * 65535 + 16384) >> 15 : sample) << x << "," << y;
    }
    ++checked;
  }
  ::pclose(pipe);
  // Without this count, a missing tool or an empty dump would pass, as the loop would have
  // compared nothing.
  EXPECT_EQ(checked, image.width * image.height);
}

TEST(Formats2InTheModule, SavesOpensAndLeavesNothingBehind) {
  auto& h = Module();
  ASSERT_TRUE(h.HasPlugin("AIFF") && h.HasPlugin("OpenEXR"));
  struct Case {
    const char* format;
    const char* file;
    standin::ImageMode mode;
    int depth;
    int extra;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"AIFF", "a.iff", standin::ImageMode::RGB, 8, 0, {"Pltf=Amga"}},
      {"AIFF", "b.iff", standin::ImageMode::Grey, 8, 0, {"Pltf=Amga"}},
      {"AIFF", "c.iff", standin::ImageMode::RGB, 8, 1, {"Pltf=Maya"}},
      {"AIFF", "d.iff", standin::ImageMode::RGB, 16, 0, {"Pltf=Maya"}},
      {"OpenEXR", "e.exr", standin::ImageMode::RGB, 32, 0, {}},
      {"OpenEXR", "f.exr", standin::ImageMode::RGB, 32, 1, {}},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    standin::Document image = Noise(c.mode, c.depth, 67, 66, c.extra);
    if (c.depth == 32) {  // values that halves hold exactly
      // The values are sixteenths from 0 to 31/16, so they need at most five significant bits; p =
      // 0, x = 1, y = 1 gives 8/16 = 0.5.
      for (int p = 0; p < image.PlaneCount(); ++p)
        for (int y = 0; y < 66; ++y)
          for (int x = 0; x < 67; ++x) image.Set(p, x, y, ((x * 5 + y * 3 + p) % 32) / 16.0);
    }
    standin::Document doc = image;
    ASSERT_TRUE(h.Save(c.format, doc, folder / c.file, c.keys).Ok()) << c.file;
    // Taken after the save, so the comparisons below measure the opens alone, including those of
    // the cut files.
    const auto before = h.Snapshot();
    const auto opened = h.Open(c.format, folder / c.file);
    ASSERT_TRUE(opened.run.Ok()) << c.file;
    EXPECT_EQ(opened.document.width, 67);
    EXPECT_EQ(opened.document.height, 66);
    EXPECT_EQ(opened.document.depth, c.depth) << c.file;
    // The plane loop indexes both documents by the same p, so a differing count has to end the
    // test first.
    ASSERT_EQ(opened.document.PlaneCount(), image.PlaneCount()) << c.file;
    for (int p = 0; p < image.PlaneCount(); ++p) {
      EXPECT_EQ(opened.document.planes[p], image.planes[p]) << c.file << " plane " << p;
    }
    EXPECT_EQ(h.Snapshot(), before) << c.file;
    if (std::string(c.file) == "c.iff" || std::string(c.file) == "d.iff") ExpectToolSees(folder / c.file, image);

    // A start that fails gives its code and releases what it made.
    const std::vector<char> bytes = Slurp(folder / c.file);
    for (std::size_t length : {std::size_t{7}, std::size_t{40}, bytes.size() / 2}) {
      Spill(folder / "cut", bytes, length);
      const auto cut = h.Open(c.format, folder / "cut");
      // A Maya file cut at 100 bytes or later may still open, since missing tiles are no error;
      // then only the snapshot is checked. Cases without keys compare as an empty string and so
      // must fail at each length.
      if (std::string(c.keys.empty() ? "" : c.keys[0]) != "Pltf=Maya" || length < 100) {
        EXPECT_FALSE(cut.run.Ok()) << c.file << " " << length;
      }
      EXPECT_EQ(h.Snapshot(), before) << c.file << " " << length;
    }
  }
}

// Maya files that the independent tool wrote, 8 and 16 bits, read with its samples.
TEST(Formats2InTheModule, ReadsMayaFilesOfTheIndependentTool) {
  auto& h = Module();
  ASSERT_TRUE(h.HasPlugin("AIFF"));
  TemporaryFolder folder;
  // Each spec starts with the channel count, because it is pasted right behind the 70x66 size in
  // the command.
  for (const char* spec : {"3 -d uint8", "4 -d uint16"}) {
    const std::filesystem::path file = folder / "tool.iff";
    const std::string make =
        std::string("oiiotool --pattern fill:topleft=0,0,0,1:topright=1,0,0,0.5:bottomleft=0,1,0,0:") +
        "bottomright=0,0,1,1 70x66 " + spec + " -o " + file.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const auto opened = h.Open("AIFF", file);
    ASSERT_TRUE(opened.run.Ok()) << spec;
    const bool sixteen = opened.document.depth == 16;
    const std::string command = "oiiotool --dumpdata " + file.string() + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[512];
    int checked = 0;
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      int x = 0, y = 0;
      double v[4] = {};
      const int got = std::sscanf(line, " Pixel (%d, %d): %lf %lf %lf %lf", &x, &y, &v[0], &v[1], &v[2], &v[3]);
      if (got < 5) continue;
      // Stops before Get could be asked for a plane that the document lacks.
      ASSERT_EQ(got - 2, opened.document.PlaneCount());
      for (int p = 0; p < got - 2; ++p) {
        // The inverse of the scaling in ExpectToolSees: a file value of 32768 becomes about
        // 16384.25, which no integer sample equals, hence the tolerance of 1. 8-bit samples must
        // match exactly.
        const double expected = sixteen ? v[p] * 32768 / 65535 : v[p];
        EXPECT_NEAR(opened.document.Get(p, x, y), expected, sixteen ? 1.0 : 0.0) << spec << " " << x << "," << y;
      }
      ++checked;
    }
    ::pclose(pipe);
    EXPECT_EQ(checked, 70 * 66) << spec;
  }
}

// The working record outlives the plug-in objects: a document saved after another one was opened is unchanged.
TEST(Formats2InTheModule, SavingAfterOpeningAnotherGivesTheSameBytes) {
  auto& h = Module();
  ASSERT_TRUE(h.HasPlugin("AIFF"));
  TemporaryFolder folder;
  standin::Document a = Noise(standin::ImageMode::Indexed, 8, 31, 7, 0, 3);
  standin::Document b = Noise(standin::ImageMode::RGB, 8, 12, 5, 0, 4);
  ASSERT_TRUE(h.Save("AIFF", a, folder / "a", {"Pltf=Amga"}).Ok());
  ASSERT_TRUE(h.Save("AIFF", b, folder / "b", {"Pltf=Maya"}).Ok());
  // The reference: a is opened and saved with no other document opened in between.
  auto first = h.Open("AIFF", folder / "a");
  ASSERT_TRUE(first.run.Ok());
  ASSERT_TRUE(h.Save("AIFF", first.document, folder / "alone", {"Pltf=Amga"}).Ok());
  auto again = h.Open("AIFF", folder / "a");
  // This open falls between opening and saving a. Since b differs in mode, size and platform,
  // settings taken over from it would change the bytes of "after".
  ASSERT_TRUE(h.Open("AIFF", folder / "b").run.Ok());
  ASSERT_TRUE(h.Save("AIFF", again.document, folder / "after", {"Pltf=Amga"}).Ok());
  EXPECT_EQ(Slurp(folder / "after"), Slurp(folder / "alone"));
}

}  // namespace
