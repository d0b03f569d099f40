/*
 * Checks that splitting interleaved cells into plane rows, and joining them again, moves each
 * sample's bytes unchanged. The same test body runs over a table of builds, for all sample sizes
 * and plane counts listed in its loops. Join reads the rows that Split has just written, so the
 * split is verified first and the round trip must then reproduce the original cells.
 */
#include "editor/interleave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace standin::interleave {
namespace {

using SplitRow = void (*)(const uint8_t*, int, int, uint8_t* const*, int32_t);
using JoinRow = void (*)(const uint8_t* const*, int, int, uint8_t*, int32_t);

// One implementation under test; the name goes into failure messages.
struct Build {
  const char* name;
  SplitRow split;
  JoinRow join;
};

std::vector<Build> Builds() {
  std::vector<Build> builds = {{"base", base::Split, base::Join}, {"chosen", Split, Join}};
  // Calling the AVX2 build on a processor without those instructions would crash the test, so it
  // joins the table on condition.
  if (ProcessorHasAvx2()) builds.push_back({"avx2", avx2::Split, avx2::Join});
  return builds;
}

// Cell x of an interleaved row holds, for plane p, the sample bytes that plane p's row holds at x; a guard byte
// after each row shows a loop that runs past its end.
TEST(Interleave, EveryBuildMovesEachSampleToItsPlaneAndBackOnAwkwardWidths) {
  constexpr uint8_t kGuard = 0xA5;
  for (const Build& build : Builds()) {
    for (int sample : {1, 2, 4}) {
      for (int planes = 2; planes <= kMostPlanes; ++planes) {
        for (int32_t width : {1, 7, 8, 9, 33, 100}) {
          const std::string where = std::string(build.name) + ", " + std::to_string(planes) + " planes of " +
                                    std::to_string(sample) + " bytes, " + std::to_string(width) + " wide";
          const size_t rowBytes = size_t(width) * sample;
          std::vector<uint8_t> cells(rowBytes * planes + 1, kGuard);
          // Stops one short of the end to keep the guard byte.
          for (size_t i = 0; i + 1 < cells.size(); ++i) cells[i] = uint8_t(i * 37 + 11);
          std::vector<std::vector<uint8_t>> rows(size_t(planes), std::vector<uint8_t>(rowBytes + 1, kGuard));
          std::vector<uint8_t*> rowPointers;
          rowPointers.reserve(rows.size());
          for (auto& row : rows) rowPointers.push_back(row.data());

          build.split(cells.data(), planes, sample, rowPointers.data(), width);
          for (int p = 0; p < planes; ++p) {
            for (int32_t x = 0; x < width; ++x)
              ASSERT_EQ(std::memcmp(&rows[p][x * sample], &cells[(size_t(x) * planes + p) * sample], sample), 0)
                  << where << ", plane " << p << ", x " << x;
            ASSERT_EQ(rows[p][rowBytes], kGuard) << where;
          }

          // Starts out filled with the guard value, so comparing whole vectors also covers the
          // byte after the last cell.
          std::vector<uint8_t> joined(cells.size(), kGuard);
          std::vector<const uint8_t*> readPointers(rowPointers.begin(), rowPointers.end());
          build.join(readPointers.data(), planes, sample, joined.data(), width);
          EXPECT_EQ(joined, cells) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace standin::interleave
