#include <gtest/gtest.h>

#include <random>

#include "formats/bmp/bmp_format.h"
#include "formats/common/documents.h"
#include "formats/targa/targa_format.h"

// Files from strangers: valid files with bytes changed at random, read through each format. Every one gives a
// result code and leaves nothing behind; the sanitizer builds catch any read out of bounds.
namespace Project {
namespace {

using namespace Project::testing;
using Bytes = std::vector<std::uint8_t>;

void BmpMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  BmpFormatMain(selector, record, data, result, {});
}
void TargaMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  TargaFormatMain(selector, record, data, result, {});
}

ScriptKey Enum(const char* key, const char* value) {
  return {abi::MakeFourCC(key[0], key[1], key[2], key[3]), abi::MakeFourCC("enum"),
          abi::MakeFourCC(key[0], key[1], key[2], key[3]),
          static_cast<std::int32_t>(abi::MakeFourCC(value[0], value[1], value[2], value[3]))};
}
ScriptKey Flag(const char* key) {
  return {abi::MakeFourCC(key[0], key[1], key[2], key[3]), abi::MakeFourCC("bool"), 0, 1};
}
ScriptKey Integer(const char* key, int value) {
  return {abi::MakeFourCC(key[0], key[1], key[2], key[3]), abi::MakeFourCC("long"), 0, value};
}

TEST(DamagedFiles, ChangedBytesGiveAResultNeverACrash) {
  struct Seed {
    FormatMain main;
    Mode mode;
    std::vector<ScriptKey> keys;
  };
  const Seed seeds[] = {
      {&BmpMain, Mode::Indexed, {Enum("BtDp", "BD8 "), Flag("Cmpr")}},
      {&BmpMain, Mode::Grey, {Enum("BtDp", "BD4 "), Flag("Cmpr")}},
      {&BmpMain, Mode::Rgb, {Enum("BtDp", "x565")}},
      {&BmpMain, Mode::Rgb, {Enum("BtDp", "BD24"), Enum("Pltf", "OS2 ")}},
      {&TargaMain, Mode::Rgb, {Integer("BtDp", 16), Flag("Cmpr")}},
      {&TargaMain, Mode::Indexed, {}},
      {&TargaMain, Mode::Rgb, {Integer("BtDp", 32)}},
  };
  std::mt19937 random(2026);
  for (const auto& seed : seeds) {
    Document image = MakeDocument(seed.mode, 11, 6);
    image.resources = {1, 2, 3};
    std::int16_t result = 1;
    const Bytes file = SaveWith(seed.main, image, seed.keys.empty() ? nullptr : &seed.keys, result);
    ASSERT_EQ(result, 0);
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
      OpenWith(seed.main, damaged, result);
      EXPECT_LE(result, 0);
    }
  }
}

}  // namespace
}  // namespace Project
