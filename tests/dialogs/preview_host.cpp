/*
 * Fills a filter record for an in-memory image and answers the two callbacks stored in it. Both
 * callbacks find their host through one file-wide pointer, so the host must outlive every call
 * made through its record. An advance logs the request, then either returns a preset answer or
 * refills the host's buffers and points the record at them. A display call goes the other way: it
 * copies the caller's map into the host's shown fields and can draw it with cairo.
 */
#include "preview_host.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "os/memory.h"

namespace Project::testing {

namespace {

// The callbacks have no parameter that names a host, so they look here. The constructor sets it
// and the destructor clears it, which allows one live host at a time.
PreviewHost* gHost = nullptr;

}  // namespace

PreviewHost::PreviewHost(std::int32_t width, std::int32_t height, std::int16_t planes,
                         const std::function<std::uint8_t(std::int32_t, std::int32_t, std::int32_t)>& sample)
    : width_(width), height_(height), planes_(planes), image_(static_cast<std::size_t>(width) * height * planes) {
  // Calls the sampler once per sample, row by row with the plane changing fastest, so a sampler
  // that keeps state sees that order.
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      for (std::int32_t p = 0; p < planes; ++p)
        image_[(static_cast<std::size_t>(y) * width + x) * planes + p] = sample(x, y, p);
    }
  }
  record.imageSize = {static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)};
  record.planes = planes;
  record.imageMode = planes == 1 ? 1 : 3;
  record.depth = 8;
  record.maxSpace = 1 << 30;
  record.inputRate = abi::kFixedOne;
  record.maskRate = abi::kFixedOne;
  record.inputPadding = record.outputPadding = record.maskPadding = -1;
  record.advanceState = &AdvanceCallback;
  record.displayPixels = &DisplayCallback;
  SetFilterRect(0, 0, width, height);
  gHost = this;
}

// The parameter block that a test or the engine made in the record goes with the host, as the editor frees it.
PreviewHost::~PreviewHost() {
  if (record.parameters != nullptr) Tarvo::os::DisposeHandle(reinterpret_cast<Tarvo::os::Handle>(record.parameters));
  gHost = nullptr;
}

// Takes left before top, while the record's rectangle is filled top first. Values are narrowed to
// 16 bits.
void PreviewHost::SetFilterRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  record.filterRect = {static_cast<std::int16_t>(top), static_cast<std::int16_t>(left),
                       static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(right)};
}

// Gives the whole image one coverage value. Zero coverage still counts as a selection, because
// Advance tests whether the vector is empty, not what it holds.
void PreviewHost::SetSelection(std::uint8_t coverage) {
  selection_.assign(static_cast<std::size_t>(width_) * height_, coverage);
  record.haveMask = 1;
  record.autoMask = 1;
}

abi::HostResult PreviewHost::AdvanceCallback() { return gHost->Advance(); }

abi::HostResult PreviewHost::Advance() {
  // Logging comes before the preset answer is looked at, so requests answered with a code are
  // counted too.
  ++advances;
  ratesAsked.push_back(record.inputRate);
  inRectsAsked.push_back(record.inRect);
  if (nextAnswer) {
    // Copied out before the reset, which makes the answer serve one advance; the next one delivers
    // pixels again.
    const abi::HostResult answer = *nextAnswer;
    nextAnswer.reset();
    if (!answerKeepsBuffers) record.inData = record.outData = record.maskData = nullptr;
    return answer;
  }
  Deliver(record.inRect, record.inLoPlane, record.inHiPlane, record.inputRate, input_, record.inData,
          record.inRowBytes);
  // The output buffer is also filled from the image, and at the input rate.
  Deliver(record.outRect, record.outLoPlane, record.outHiPlane, record.inputRate, output_, record.outData,
          record.outRowBytes);
  // Cleared first, so that without a selection or with an empty mask rectangle the record keeps no
  // pointer from an earlier advance.
  record.maskData = nullptr;
  if (!selection_.empty() && record.maskRect.right > record.maskRect.left) {
    const std::int32_t step = std::max(record.maskRate / abi::kFixedOne, 1);
    const abi::Rect16& r = record.maskRect;
    mask_.resize(static_cast<std::size_t>(r.right - r.left) * (r.bottom - r.top));
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
      for (std::int32_t x = r.left; x < r.right; ++x) {
        // With a step of 2, mask column 5 reads image column 10; in an image 8 wide that is
        // clamped to 7.
        const std::int32_t sx = std::clamp(x * step, 0, width_ - 1), sy = std::clamp(y * step, 0, height_ - 1);
        mask_[static_cast<std::size_t>(y - r.top) * (r.right - r.left) + (x - r.left)] =
            selection_[static_cast<std::size_t>(sy) * width_ + sx];
      }
    }
    record.maskData = mask_.data();
    record.maskRowBytes = r.right - r.left;
  }
  return 0;
}

void PreviewHost::Deliver(const abi::Rect16& rect, std::int16_t low, std::int16_t high, abi::Fixed rate,
                          std::vector<std::uint8_t>& into, void*& data, std::int32_t& rowBytes) const {
  const std::int32_t columns = rect.right - rect.left, rows = rect.bottom - rect.top;
  // An empty rectangle or plane range yields a null pointer and leaves the row bytes as they were.
  if (columns <= 0 || rows <= 0 || high < low) {
    data = nullptr;
    return;
  }
  // The division drops any fraction, so a rate of 2.5 steps by 2, and rates below one step by 1.
  const std::int32_t step = std::max(rate / abi::kFixedOne, 1);
  const std::int32_t planes = high - low + 1;
  // Resizing may move the storage, so a pointer from an earlier advance must not be used after
  // this.
  into.resize(static_cast<std::size_t>(columns) * rows * planes);
  for (std::int32_t y = 0; y < rows; ++y) {
    for (std::int32_t x = 0; x < columns; ++x) {
      // The rectangle is in reduced coordinates, hence the scaling after adding the offset: left 3
      // at step 2 reads columns 6, 8, 10.
      const std::int32_t sx = std::clamp((rect.left + x) * step, 0, width_ - 1);
      const std::int32_t sy = std::clamp((rect.top + y) * step, 0, height_ - 1);
      for (std::int32_t p = 0; p < planes; ++p) {
        into[(static_cast<std::size_t>(y) * columns + x) * planes + p] = Sample(sx, sy, low + p);
      }
    }
  }
  data = into.data();
  rowBytes = columns * planes;
}

abi::HostResult PreviewHost::DisplayCallback(const abi::PixelMap* map, const abi::Rect32* source,
                                             abi::Point32 destination, void* context) {
  PreviewHost& host = *gHost;
  // Counts successive calls that share a base address as tiles of one picture; a different address
  // starts again at 1.
  if (host.tilesShown == 0 || map->baseAddress != host.shownMap.baseAddress) host.tilesShown = 0;
  host.shownMap = *map;
  host.shownMasks.clear();
  for (const abi::PixelMask* mask = map->masks; mask != nullptr; mask = mask->next) host.shownMasks.push_back(*mask);
  ++host.tilesShown;
  const std::int32_t width = map->bounds.right - map->bounds.left, height = map->bounds.bottom - map->bounds.top;
  // When the size is unchanged, resizing keeps the contents, so tiles from successive calls add up
  // to the full picture.
  host.shownPixels.resize(static_cast<std::size_t>(width) * height * map->columnBytes);
  // The base address holds the map's top-left pixel; the picture is kept from there.
  const auto* base = static_cast<const std::uint8_t*>(map->baseAddress);
  const bool empty = host.shownPixels.empty() || source->right <= source->left;
  // Rows are counted from the top of the map's bounds: bounds starting at 10 and a source of 12 to
  // 15 copy rows 2 to 4.
  for (std::int32_t y = source->top - map->bounds.top; !empty && y < source->bottom - map->bounds.top; ++y) {
    const std::int32_t left = source->left - map->bounds.left;
    std::memcpy(
        host.shownPixels.data() + (static_cast<std::size_t>(y) * width + left) * map->columnBytes,
        base + static_cast<std::int64_t>(y) * map->rowBytes + static_cast<std::int64_t>(left) * map->columnBytes,
        static_cast<std::size_t>(source->right - source->left) * map->columnBytes);
  }
  if (host.paints) Paint(*map, *source, destination, static_cast<cairo_t*>(context));
  return 0;
}

// The first three samples of each pixel as red, green and blue.
void PreviewHost::Paint(const abi::PixelMap& map, const abi::Rect32& source, abi::Point32 destination,
                        cairo_t* context) {
  const std::int32_t width = source.right - source.left, height = source.bottom - source.top;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  auto* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto* base = static_cast<const std::uint8_t*>(map.baseAddress);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const std::uint8_t* pixel = base + static_cast<std::int64_t>(source.top - map.bounds.top + y) * map.rowBytes +
                                  static_cast<std::int64_t>(source.left - map.bounds.left + x) * map.columnBytes;
      // One-byte columns with a larger plane step mean separate planes: with a plane step of 100,
      // green is at +100 and blue at +200. Otherwise the samples are adjacent, at +1 and +2.
      const std::uint8_t* green = map.planeBytes > 1 && map.columnBytes == 1 ? pixel + map.planeBytes : pixel + 1;
      const std::uint8_t* blue = map.planeBytes > 1 && map.columnBytes == 1 ? pixel + 2 * map.planeBytes : pixel + 2;
      // Cairo's RGB24 pixel is a native-endian 32-bit word with red in bits 16 to 23, so samples
      // 0x10, 0x20, 0x30 become 0x102030. The stride is in bytes, so the row is found before the
      // cast.
      reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride)[x] =
          static_cast<std::uint32_t>(pixel[0]) << 16 | static_cast<std::uint32_t>(*green) << 8 | *blue;
    }
  }
  // Cairo must be told that the pixels were written directly, or it may draw from stale cached
  // data.
  cairo_surface_mark_dirty(surface);
  // Saving and restoring keeps the caller's own source pattern in place after the draw.
  cairo_save(context);
  cairo_set_source_surface(context, surface, destination.h, destination.v);
  cairo_paint(context);
  cairo_restore(context);
  cairo_surface_destroy(surface);
}

}  // namespace Project::testing
