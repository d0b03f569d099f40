/*
 * Compares Adler32AVX2 with zlib's adler32_z over many lengths, alignments and split inputs, then
 * checks fixed values, the adler32 entry and the symbol names that the built module exports. The
 * random input comes from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "framework/core/cpu/cpuinfo.h"

namespace {

std::vector<unsigned char> RandomBytes(std::size_t count) {
  std::mt19937 random(1950);
  std::vector<unsigned char> bytes(count);
  for (auto& byte : bytes) byte = static_cast<unsigned char>(random());
  return bytes;
}

// zlib's own scalar routine is the reference.
unsigned long Reference(unsigned long adler, const unsigned char* bytes, std::size_t length) {
  return adler32_z(adler, bytes, length);
}

TEST(Adler32, MatchesTheCompressionLibraryAtEveryLength) {
  // The start moves by up to 31 bytes with the length, and the 64 spare bytes keep the longest
  // runs inside the buffer.
  const std::vector<unsigned char> bytes = RandomBytes(20000 + 64);
  for (std::size_t length = 0; length <= 20000; ++length) {
    const unsigned char* start = bytes.data() + length % 32;
    ASSERT_EQ(Adler32AVX2(1, start, length), Reference(1, start, length)) << length;
  }
}

TEST(Adler32, MatchesAtEveryAlignmentAndWhenContinued) {
  const std::vector<unsigned char> bytes = RandomBytes(12000);
  for (std::size_t alignment = 0; alignment < 64; ++alignment) {
    // The lengths sit on and beside multiples of 32 and around 5552, the longest run zlib sums
    // before it reduces modulo 65521. 11104 is two such runs, and 11137 is 33 bytes more.
    for (const std::size_t length : {1u, 31u, 32u, 33u, 63u, 64u, 65u, 5551u, 5552u, 5553u, 11104u, 11137u}) {
      const unsigned char* start = bytes.data() + alignment;
      ASSERT_EQ(Adler32AVX2(1, start, length), Reference(1, start, length)) << alignment << " " << length;
    }
  }
  std::mt19937 random(3);
  for (int trial = 0; trial < 200; ++trial) {
    // The split can be 0, when the first part is empty, but it stays below the size, so the second
    // part has at least one byte.
    const std::size_t split = random() % bytes.size();
    const unsigned long first = Adler32AVX2(1, bytes.data(), split);
    EXPECT_EQ(Adler32AVX2(first, bytes.data() + split, bytes.size() - split), Reference(1, bytes.data(), bytes.size()));
  }
}

TEST(Adler32, WorkedValues) {
  // The largest byte value, one byte past 5552, drives the sums as high as they go. The low half
  // is 1 + 5553 x 255 = 1416016, which modulo 65521 is 40075, or 0x9C8B.
  const std::vector<unsigned char> ones(5553, 0xFF);
  EXPECT_EQ(Adler32AVX2(1, ones.data(), ones.size()), 0x8E299C8Bu);
  // A null buffer gives the start value 1 and is not read, even with a length of 100.
  EXPECT_EQ(Adler32AVX2(1, nullptr, 100), 1u);
  const unsigned char wikipedia[] = "Wikipedia";
  EXPECT_EQ(Adler32AVX2(1, wikipedia, 9), 0x11E60398u);
}

TEST(Adler32, TheExportedEntryDispatches) {
  const std::vector<unsigned char> bytes = RandomBytes(4096);
  for (const uInt length : {0u, 63u, 64u, 4096u}) {
    EXPECT_EQ(adler32(1, bytes.data(), length), Reference(1, bytes.data(), length));
  }
  // With a null buffer zlib's entry returns the initial value 1, not the 0 passed in.
  EXPECT_EQ(adler32(0, nullptr, 0), 1u);
}

// The module exports the checksum entries and the processor queries under their own names.
TEST(Adler32, TheModuleExportsItsNames) {
  const char* module = std::getenv("LUMENVALE_MODULE");
  ASSERT_NE(module, nullptr);
  const std::string command = std::string("nm -D --defined-only -C ") + module;
  std::string listing;
  // If the command cannot be started the listing stays empty, and each name below is reported as
  // missing.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr) listing += line;
    pclose(pipe);
  }
  // The leading space and the closing newline make each entry match a whole name, so adler32_z
  // cannot pass for adler32.
  for (const char* name :
       {" adler32\n", " Adler32AVX2\n", " Adler32AVX2_IsEnabled\n", " quorix::cpuinfo::GetX86_CpuVendorKind()\n",
        " quorix::cpuinfo::IsEnabledX86_AVX2()\n", " quorix::cpuinfo::Get_CpuNumPhyProcessors()\n"}) {
    EXPECT_NE(listing.find(name), std::string::npos) << name;
  }
}

}  // namespace
