/*
 * Cuts a run of rows into contiguous bands and runs one callback over them on several threads, the
 * calling thread included. The number of bands follows from the processors allowed and the bytes
 * to move, and the call returns after the helper threads are joined.
 */
#include "editor/row_bands.h"

#include <sched.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace standin {
namespace {

constexpr int64_t kMinBytesPerBand = int64_t(2) << 20;

}  // namespace

int UsableProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int RowBandCount(int32_t rows, int64_t rowBytes) {
  if (rows <= 0) return 0;
  const int64_t bytes = int64_t(rows) * std::max<int64_t>(rowBytes, 1);
  // 5 MiB on 8 processors gives 2 bands; below 4 MiB the quotient is at most 1.
  return int(std::max<int64_t>(std::min<int64_t>({UsableProcessors(), bytes / kMinBytesPerBand, rows}), 1));
}

void ForEachRowBand(int32_t rows, int64_t rowBytes, const std::function<void(int32_t, int32_t)>& work) {
  if (rows <= 0) return;
  const int bands = RowBandCount(rows, rowBytes);
  if (bands <= 1) {
    work(0, rows);
    return;
  }
  std::vector<std::thread> helpers;
  helpers.reserve(size_t(bands - 1));
  const int32_t share = rows / bands;
  int32_t leftOver = rows;  // rows from here on found no thread and are done on this one
  for (int band = 1; band < bands; ++band) {
    // The last band takes the remainder: 10 rows in 3 bands give 0-3, 3-6 and 6-10.
    const int32_t first = band * share, end = band == bands - 1 ? rows : first + share;
    try {
      helpers.emplace_back([&work, first, end] { work(first, end); });
    } catch (const std::system_error&) {
      // Bands start in order, so the rows without a thread form one tail.
      leftOver = first;
      break;
    }
  }
  work(0, share);
  if (leftOver < rows) work(leftOver, rows);
  for (auto& helper : helpers) helper.join();
}

}  // namespace standin
