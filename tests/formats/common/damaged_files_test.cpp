#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "formats/common/documents.h"
#include "support/harness.h"

// Files from strangers: valid files with bytes changed at random, read through each format. Every one gives a
// result code and leaves nothing behind; the sanitizer builds catch any read out of bounds.
namespace Project {
namespace {

using Bytes = std::vector<std::uint8_t>;
using standin::ImageMode;
using standin::test::Module;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The test pattern of flat stretches, noise and blank rows, in a document of the stand-in editor; an indexed one
// gets the test palette.
standin::Document PatternDocument(ImageMode mode, int width, int height) {
  standin::Document doc = standin::MakeDocument(mode, 8, width, height);
  for (int p = 0; p < doc.PlaneCount(); ++p) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) doc.Set(p, x, y, testing::Pattern(p, y, x));
    }
  }
  if (mode == ImageMode::Indexed) {
    for (int i = 1; i < 256; ++i) {
      doc.palette[i] = static_cast<std::uint8_t>(i * 7);
      doc.palette[256 + i] = static_cast<std::uint8_t>(255 - i);
      doc.palette[512 + i] = static_cast<std::uint8_t>(i * 3 + 1);
    }
  }
  return doc;
}

TEST(DamagedFiles, ChangedBytesGiveAResultNeverACrash) {
  struct Seed {
    const char* format;
    ImageMode mode;
    std::vector<std::string> keys;
  };
  const Seed seeds[] = {
      {"BMP", ImageMode::Indexed, {"BtDp=BD8 ", "Cmpr=true"}},
      {"BMP", ImageMode::Grey, {"BtDp=BD4 ", "Cmpr=true"}},
      {"BMP", ImageMode::RGB, {"BtDp=x565"}},
      {"BMP", ImageMode::RGB, {"BtDp=BD24", "Pltf=OS2 "}},
      {"Targa", ImageMode::RGB, {"BtDp=16", "Cmpr=true"}},
      {"Targa", ImageMode::Indexed, {}},
      {"Targa", ImageMode::RGB, {"BtDp=32"}},
  };
  const standin::test::TemporaryFolder folder;
  std::mt19937 random(2026);
  for (const auto& seed : seeds) {
    standin::Document image = PatternDocument(seed.mode, 11, 6);
    image.imageResources = {1, 2, 3};
    const auto path = folder / "seed";
    ASSERT_TRUE(Module().Save(seed.format, image, path, seed.keys).Ok()) << seed.format;
    const Bytes file = ReadFile(path);
    ASSERT_FALSE(file.empty());
    const auto before = Module().Snapshot();
    for (int trial = 0; trial < 400; ++trial) {
      Bytes damaged = file;
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int c = 0; c < changes; ++c) {
        // Mostly the headers, where the sizes and offsets are.
        const std::size_t at =
            random() % 3 == 0 ? random() % damaged.size() : random() % std::min<std::size_t>(80, damaged.size());
        damaged[at] = static_cast<std::uint8_t>(random() % 4 == 0 ? 0xFF : random());
      }
      if (random() % 5 == 0) damaged.resize(random() % damaged.size());
      WriteFile(folder / "damaged", damaged);
      const standin::OpenResult opened = Module().Open(seed.format, folder / "damaged");
      EXPECT_LE(opened.run.result, 0) << seed.format << " trial " << trial;
    }
    EXPECT_EQ(Module().Snapshot(), before) << seed.format;
  }
}

}  // namespace
}  // namespace Project
