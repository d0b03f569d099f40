// Fills a tiled pixmap of 1 GiB and reads it back under a heap limit of 32 MiB, then prints the time taken and the
// process's peak resident memory. Every tile goes to the scratch files and comes back from them.
//
//   build/bench/tile_heap_bench [side in pixels, default 32768]
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/core/services/service.h"
#include "framework/pixmaps/pixel_operations.h"
#include "framework/pixmaps/tile_shapes.h"
#include "framework/pixmaps/tile_walker.h"
#include "framework/pixmaps/virtual_heap.h"
#include "framework/pixmaps/virtual_pixmap.h"

namespace {

constexpr std::uint64_t kLimit = 32ull << 20;
constexpr int kBand = 256;  // rows filled with one value

// The division comes first, so all 256 rows of a band share a value: rows 0 to 255 give 11, rows
// 256 to 511 give 48, and band 7 gives 270, which wraps to 14. As 37 is odd, values repeat only
// after 256 bands, or 65536 rows.
std::uint8_t BandValue(int y) { return static_cast<std::uint8_t>(y / kBand * 37 + 11); }

// Linux reports ru_maxrss in KiB, hence the single division. It is a high-water mark for the whole
// process and never falls.
double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// Recomputes each expected sample from its row in the pixmap, rows.top + y, and stops at the first
// mismatch.
bool ReadBack(Tarvo::CVirtualPixmap& pixmap) {
  Tarvo::CTileWalker walker(pixmap, pixmap.GetBounds(), 0, -1);
  while (walker.Next(true)) {
    const Tarvo::CPlaneRows& rows = walker.TileRows(0, 0, 0, 0);
    for (int y = 0; y < rows.height; ++y) {
      const std::uint8_t expected = BandValue(rows.top + y);
      const std::uint8_t* row = rows.Row(0, y);
      for (int x = 0; x < rows.width; ++x) {
        if (row[x] != expected) {
          std::fprintf(stderr, "wrong sample at %d,%d\n", rows.left + x, rows.top + y);
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int side = argc > 1 ? std::atoi(argv[1]) : 32768;
  using Clock = std::chrono::steady_clock;
  // Started before the heap and pixmap exist, so the fill time includes setting them up.
  const auto start = Clock::now();
  bool good = false;
  {
    Tarvo::CVirtualHeap::Get(true)->SetLimit(kLimit);
    Tarvo::CVirtualPixmap pixmap(3, side, side, 1, Tarvo::kPresetMark + 4, true, true);
    for (int top = 0; top < side; top += kBand) {
      const std::uint8_t value[1] = {BandValue(top)};
      Tarvo::FillPlanes(pixmap, Tarvo::CRectL{0, top, side, top + kBand}, value, 0, -1);
    }
    const auto filled = Clock::now();
    good = ReadBack(pixmap);
    const auto read = Clock::now();
    // Widened before multiplying, since a side of 65536 squared would overflow int; it gives 4.00
    // here.
    const double gib = static_cast<double>(side) * side / (1ull << 30);
    std::printf("pixmap %.2f GiB, limit %llu MiB, held at the end %.1f MiB\n", gib,
                static_cast<unsigned long long>(kLimit >> 20),
                Tarvo::CVirtualHeap::Get(false)->GetBytesHeld() / 1048576.0);
    std::printf("fill %.2f s, read back %.2f s, peak resident %.1f MiB, %s\n",
                std::chrono::duration<double>(filled - start).count(),
                std::chrono::duration<double>(read - filled).count(), PeakMiB(), good ? "all samples right" : "WRONG");
  }
  // The block above has ended, so the pixmap is destroyed before the services go down.
  Tarvo::ShutdownServices();
  return good ? 0 : 1;
}
