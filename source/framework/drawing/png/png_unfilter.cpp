/*
 * Restores the original bytes of a pass from their filtered differences, in the same buffer.
 * UnfilterPass goes from the top row down and UnfilterRow from left to right, because each byte is
 * rebuilt from neighbours that must already be restored. Sums wrap at 256, as the filters require.
 */
#include <cstdlib>

#include "framework/drawing/png/png_image_data.h"

namespace Tarvo {

namespace {

enum class RowFilter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Picks the neighbour closest to left + above - aboveLeft. For 50, 60 and 40 the estimate is 70,
// the distances are 20, 10 and 30, and the answer is 60. Ties go to left, then above, and that
// order must stay or the bytes come out wrong. The estimate can leave the byte range, hence int.
std::uint8_t PaethPredictor(int left, int above, int aboveLeft) {
  const int estimate = left + above - aboveLeft;
  const int toLeft = std::abs(estimate - left);
  const int toAbove = std::abs(estimate - above);
  const int toAboveLeft = std::abs(estimate - aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<std::uint8_t>(left);
  if (toAbove <= toAboveLeft) return static_cast<std::uint8_t>(above);
  return static_cast<std::uint8_t>(aboveLeft);
}

// row and above point at the first sample byte; above is null for the first row of a pass.
void UnfilterRow(RowFilter filter, std::uint8_t* row, const std::uint8_t* above, int length, int bytesPerPixel) {
  // Neighbours outside the pass count as 0, which covers the first pixel of a row and the first
  // row.
  auto left = [&](int i) { return i >= bytesPerPixel ? row[i - bytesPerPixel] : 0; };
  auto up = [&](int i) { return above != nullptr ? above[i] : 0; };
  auto upLeft = [&](int i) { return above != nullptr && i >= bytesPerPixel ? above[i - bytesPerPixel] : 0; };
  switch (filter) {
    case RowFilter::kNone:
      return;
    case RowFilter::kSub:
      for (int i = bytesPerPixel; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + left(i));
      return;
    case RowFilter::kUp:
      if (above == nullptr) return;
      for (int i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return;
    case RowFilter::kAverage:
      // The sum is halved as an int, before any wrapping: byte 200 with left 100 and up 51 gives
      // 200 + 75 = 275, stored as 19.
      for (int i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + (left(i) + up(i)) / 2);
      return;
    case RowFilter::kPaeth:
      for (int i = 0; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + PaethPredictor(left(i), up(i), upLeft(i)));
      return;
  }
}

}  // namespace

void UnfilterPass(std::uint8_t* data, const PNGPass& pass, int bytesPerPixel) {
  // An empty pass has no filter byte to read.
  if (pass.byteSize == 0 || pass.rowBytes < 1) return;
  const int sampleBytes = pass.rowBytes - 1;
  const std::uint8_t* above = nullptr;
  for (std::int32_t y = 0; y < pass.height; ++y) {
    std::uint8_t* row = data + static_cast<std::int64_t>(y) * pass.rowBytes;
    const std::uint8_t type = row[0];
    if (type <= static_cast<std::uint8_t>(RowFilter::kPaeth)) {
      UnfilterRow(static_cast<RowFilter>(type), row + 1, above, sampleBytes, bytesPerPixel);
    }
    // Set even after a row of unknown type, since the next row still refers to the one directly
    // above it.
    above = row + 1;
  }
}

}  // namespace Tarvo
