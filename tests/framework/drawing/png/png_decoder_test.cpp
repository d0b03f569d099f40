#include "framework/drawing/png/png_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "framework/core/errors/exception.h"
#include "framework/core/streams/container.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "png/png_test_files.h"

namespace Tarvo {
namespace {

using testing::Bytes;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<CMemoryPixmap> DecodeBytes(CPNGDecoder& decoder, const Bytes& bytes) {
  CMemoryContainer container;
  testing::Fill(container, bytes);
  container.SetPosition(bytes.size() / 2);  // DecodeContainer starts from the beginning wherever the position is
  return decoder.DecodeContainer(container);
}

std::unique_ptr<CMemoryPixmap> DecodeBytes(const Bytes& bytes) {
  CPNGDecoder decoder;
  return DecodeBytes(decoder, bytes);
}

// The samples plane after plane, width bytes to a row, without the pixmap's row padding.
Bytes PlanesOf(const CMemoryPixmap& pixmap) {
  Bytes out;
  for (int plane = 0; plane < pixmap.GetPlaneCount(); ++plane) {
    for (int y = 0; y < pixmap.GetHeight(); ++y) {
      const std::uint8_t* row = pixmap.GetBaseAddress() + static_cast<std::int64_t>(plane) * pixmap.GetPlaneBytes() +
                                static_cast<std::int64_t>(y) * pixmap.GetRowBytes();
      out.insert(out.end(), row, row + pixmap.GetWidth());
    }
  }
  return out;
}

// The key of the error a decode throws, or "" when it throws none.
std::string ErrorKey(const std::function<void()>& work) {
  try {
    work();
  } catch (const CError& error) {
    CString explanation;
    error.GetExplanation(explanation);
    const std::string text(explanation.View());
    return text.substr(0, text.find('='));
  }
  return {};
}

constexpr const char* kInvalidHeader = "$$$/Tarvo/PNGDecoder/Error/InvalidHeader";
constexpr const char* kInvalidDepth = "$$$/Tarvo/PNGDecoder/Error/InvalidDepth";

class ReferenceFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("lumenvale-png-" + std::to_string(::getpid())));
    const std::string command = std::string("/usr/bin/python3 ") + LUMENVALE_SOURCE_DIR +
                                "/tests/framework/drawing/png/write-reference-pngs " + folder_->string();
    written_ = std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*folder_);
    delete folder_;
  }

  static inline std::filesystem::path* folder_ = nullptr;
  static inline bool written_ = false;
};

TEST_F(ReferenceFiles, EveryColourTypeDecodesToTheSamplesAnIndependentReaderFinds) {
  ASSERT_TRUE(written_) << "the reference files were not written (Pillow and ImageMagick are needed)";
  std::ifstream cases(*folder_ / "cases.txt");
  CPNGDecoder decoder;  // one decoder for every file: nothing of one image may stay for the next
  int checked = 0;
  int seen[7][2] = {};
  for (std::string line; std::getline(cases, line);) {
    std::istringstream fields(line);
    std::string name;
    int planes = 0, width = 0, height = 0, colourType = 0, interlace = 0;
    fields >> name >> planes >> width >> height >> colourType >> interlace;
    SCOPED_TRACE(name);
    const auto pixmap = DecodeBytes(decoder, ReadFile(*folder_ / (name + ".png")));
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(pixmap->GetPlaneCount(), planes);
    EXPECT_EQ(pixmap->GetWidth(), width);
    EXPECT_EQ(pixmap->GetHeight(), height);
    EXPECT_EQ(pixmap->GetDepth(), 8);
    EXPECT_EQ(pixmap->GetRowBytes() % 4, 0);
    EXPECT_TRUE(PlanesOf(*pixmap) == ReadFile(*folder_ / (name + ".planes")));
    ++seen[colourType][interlace];
    ++checked;
  }
  EXPECT_EQ(checked, 246);
  for (int type : {0, 2, 3, 4, 6}) {
    EXPECT_GT(seen[type][0], 0) << type;
    EXPECT_GT(seen[type][1], 0) << type;
  }
}

TEST_F(ReferenceFiles, WrongChunkChecksumsStillDecode) {
  ASSERT_TRUE(written_);
  for (const char* name : {"pillow-6-9x9", "own-adam7-3-300x200", "pillow-trns-palette"}) {
    Bytes bytes = ReadFile(*folder_ / (std::string(name) + ".png"));
    const Bytes expected = ReadFile(*folder_ / (std::string(name) + ".planes"));
    // Walk the chunks and spoil every CRC.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
      const std::uint32_t length = (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
      bytes[at + 8 + length] ^= 0x5A;
      at += 12 + length;
    }
    const auto pixmap = DecodeBytes(bytes);
    ASSERT_NE(pixmap, nullptr) << name;
    EXPECT_TRUE(PlanesOf(*pixmap) == expected) << name;
  }
}

TEST(PNGDecoder, DepthsOtherThanEightThrowTheDepthErrorAfterInflating) {
  // 16-bit gray 2 x 1 and 1-, 2-, 4-bit gray 8 x 1, all with valid data.
  EXPECT_EQ(ErrorKey([] {
              DecodeBytes(testing::MakePng(testing::HeaderData(2, 1, 16, 0), {0, 1, 2, 3, 4}));
            }),
            kInvalidDepth);
  EXPECT_EQ(ErrorKey([] { DecodeBytes(testing::MakePng(testing::HeaderData(2, 1, 16, 6), Bytes(17, 0))); }),
            kInvalidDepth);
  for (std::uint8_t depth : {1, 2, 4}) {
    const Bytes raw(1 + (8 * depth + 7) / 8, 0);
    EXPECT_EQ(ErrorKey([&] { DecodeBytes(testing::MakePng(testing::HeaderData(8, 1, depth, 0), raw)); }), kInvalidDepth)
        << int(depth);
  }
}

TEST(PNGDecoder, ADepthNoPNGHasIsRefusedBeforeInflating) {
  // Data that does not inflate shows the order: 16 is a PNG depth, so it still inflates first and fails there; 252
  // would size the buffer at 32 bytes per sample and is refused before any of it is allocated.
  const std::vector<std::pair<std::uint8_t, const char*>> cases = {
      {16, "$$$/Tarvo/CPNGDecoder/Error/MemoryError"}, {252, kInvalidDepth}, {0, kInvalidDepth}, {3, kInvalidDepth}};
  for (const auto& [depth, key] : cases) {
    const Bytes file = testing::MakePng(testing::HeaderData(2, 1, depth, 0), Bytes(3, 0), {{"IDAT", {1, 2, 3}}});
    EXPECT_EQ(ErrorKey([&] { DecodeBytes(file); }), key) << int(depth);
  }
}

TEST(PNGDecoder, BadSignaturesAndHeadersAreRefused) {
  Bytes notPng = testing::MakePng(testing::HeaderData(1, 1, 8, 0), {0, 0});
  notPng[1] = 'Q';
  EXPECT_EQ(ErrorKey([&] { DecodeBytes(notPng); }), "$$$/Tarvo/PNGDecoder/Error/InvalidSig");

  Bytes paletteFirst = {137, 80, 78, 71, 13, 10, 26, 10};
  testing::PutChunk(paletteFirst, "PLTE", Bytes(13, 0));
  EXPECT_EQ(ErrorKey([&] { DecodeBytes(paletteFirst); }), kInvalidHeader);

  Bytes shortHeader = {137, 80, 78, 71, 13, 10, 26, 10};
  testing::PutChunk(shortHeader, "IHDR", Bytes(12, 1));
  EXPECT_EQ(ErrorKey([&] { DecodeBytes(shortHeader); }), kInvalidHeader);

  EXPECT_NE(ErrorKey([] { DecodeBytes(Bytes{137, 80, 78}); }), "");  // data ends inside the signature
}

TEST(PNGDecoder, SizesThatAreNotPositiveOrOverflowAreRefusedBeforeAnyLargeAllocation) {
  struct Case {
    std::uint32_t width, height;
    std::uint8_t colourType, interlace;
  };
  // Widths and heights as the file gives them: 0x80000000 and above are negative.
  const Case cases[] = {
      {0, 5, 0, 0},
      {5, 0, 2, 0},
      {0xFFFFFFFF, 1, 0, 0},
      {1, 0x80000000, 6, 0},
      {0x7FFFFFFF, 0x7FFFFFFF, 6, 0},
      {0x40000001, 1, 6, 0},
      {0x7FFFFFFF, 2, 0, 1},
      {70000, 70000, 2, 1},
  };
  for (const Case& c : cases) {
    const Bytes file = testing::MakePng(testing::HeaderData(c.width, c.height, 8, c.colourType, c.interlace), {0});
    EXPECT_EQ(ErrorKey([&] { DecodeBytes(file); }), kInvalidHeader) << c.width << " x " << c.height;
  }
}

TEST(PNGDecoder, AChunkLongerThanTheDataFailsAsTheStreamFails) {
  Bytes file = {137, 80, 78, 71, 13, 10, 26, 10};
  testing::PutChunk(file, "IHDR", testing::HeaderData(1, 1, 8, 0));
  testing::PutBE32(file, 0xFFFFFFF0u);  // a text chunk that claims nearly 4 GB
  file.insert(file.end(), {'t', 'E', 'X', 't', 'a', 'b'});
  EXPECT_EQ(ErrorKey([&] { DecodeBytes(file); }), "$$$/Tarvo/Container/Error/EndOfData");
}

TEST(PNGDecoder, AnUnknownColourTypeGivesNoPixmapAndNoError) {
  // Colour type 1 has no samples per pixel, so its rows look one byte long; the data here is far longer.
  const Bytes file = testing::MakePng(testing::HeaderData(4, 4, 8, 1), Bytes(64, 7));
  std::unique_ptr<CMemoryPixmap> pixmap;
  EXPECT_EQ(ErrorKey([&] { pixmap = DecodeBytes(file); }), "");
  EXPECT_EQ(pixmap, nullptr);
  // Without filter-type bytes its rows take no bytes at all.
  Bytes header = testing::HeaderData(8, 145, 102, 57);
  header[11] = 65;  // filter method
  EXPECT_EQ(ErrorKey([&] { pixmap = DecodeBytes(testing::MakePng(header, Bytes(9, 1))); }), "");
  EXPECT_EQ(pixmap, nullptr);
}

TEST(PNGDecoder, DataThatDoesNotInflateThrowsTheMemoryError) {
  Bytes file = {137, 80, 78, 71, 13, 10, 26, 10};
  testing::PutChunk(file, "IHDR", testing::HeaderData(2, 2, 8, 0));
  testing::PutChunk(file, "IDAT", {1, 2, 3, 4, 5});
  testing::PutChunk(file, "IEND", {});
  EXPECT_EQ(ErrorKey([&] { DecodeBytes(file); }), "$$$/Tarvo/CPNGDecoder/Error/MemoryError");
  // More data than the image holds does not fit the buffer either.
  EXPECT_EQ(ErrorKey([] { DecodeBytes(testing::MakePng(testing::HeaderData(2, 2, 8, 0), Bytes(12, 0))); }),
            "$$$/Tarvo/CPNGDecoder/Error/MemoryError");
}

TEST(PNGDecoder, ShortDataLeavesTheRestZeroAndUnknownRowFiltersLeaveRowsAsTheyAre) {
  // 3 x 3 gray: row 0 unfiltered, row 1 with filter type 9 (kept as stored), row 2 missing from the data.
  const auto pixmap = DecodeBytes(testing::MakePng(testing::HeaderData(3, 3, 8, 0), {0, 10, 20, 30, 9, 1, 2, 3}));
  ASSERT_NE(pixmap, nullptr);
  EXPECT_TRUE(PlanesOf(*pixmap) == (Bytes{10, 20, 30, 1, 2, 3, 0, 0, 0}));
}

TEST(PNGDecoder, ChunksAfterTheEndAreNotRead) {
  Bytes file = testing::MakePng(testing::HeaderData(1, 1, 8, 0), {0, 77});
  file.insert(file.end(), {0xFF, 0xFF, 0xFF, 0xFF, 'j', 'u', 'n', 'k'});
  const auto pixmap = DecodeBytes(file);
  ASSERT_NE(pixmap, nullptr);
  EXPECT_EQ(pixmap->GetBaseAddress()[0], 77);
}

}  // namespace
}  // namespace Tarvo
