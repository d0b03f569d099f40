// Decodes the input as an interface picture. Every outcome but a crash, a hang or a leak is fine: a pixmap, none,
// or a framework error.

#include <cstdint>
#include <cstring>

#include "framework/core/errors/exception.h"
#include "framework/core/streams/container.h"
#include "framework/drawing/png/png_decoder.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace {

// A valid header may ask for up to 2 GB of image data, which the decoder allocates before it inflates; such
// inputs say nothing new and only slow the search, so the harness leaves out headers of more than 16M samples.
constexpr std::uint64_t kLargestHeaderSamples = 1u << 24;

bool DeclaresHugeImage(const std::uint8_t* data, std::size_t size) {
  if (size < 24) return false;
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
           std::uint32_t{data[at + 3]};
  };
  return std::uint64_t{be32(16)} * be32(20) > kLargestHeaderSamples;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (DeclaresHugeImage(data, size)) return 0;
  Tarvo::CMemoryContainer container;
  if (size != 0) container.Write(data, size);
  Tarvo::CPNGDecoder decoder;
  try {
    const auto pixmap = decoder.DecodeContainer(container);
    if (pixmap != nullptr && pixmap->GetImageBytes() > 0) {
      volatile std::uint8_t last = pixmap->GetBaseAddress()[pixmap->GetImageBytes() - 1];
      (void)last;
    }
  } catch (const Tarvo::CException&) {
  }
  return 0;
}
