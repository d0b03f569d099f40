/*
 * Describes the rendered output as a pixel map plus a chain of masks, without copying pixels: the
 * map and masks point into the host's buffers named by the record, so those buffers must outlive
 * this object. The constructor does the work in order: map fields, then masks, then the links
 * between them, then the centred place in points.
 */
#include "dialogs/preview/whole_image_picture.h"

#include <algorithm>
#include <cstdint>

namespace Project {

namespace {

constexpr std::int32_t kPixelMapVersion = 3;

abi::PixelMask PlaneMask(void* data, std::int32_t plane, std::int32_t planeBytes, std::int32_t rowBytes,
                         std::int32_t columnBytes, abi::MaskDescription description) {
  // The product is taken in 64 bits because plane times planeBytes can pass the 32-bit range on a
  // large buffer. The next pointer stays null until the constructor links the masks.
  return {nullptr, static_cast<std::uint8_t*>(data) + static_cast<std::int64_t>(plane) * planeBytes, rowBytes,
          columnBytes, static_cast<std::int32_t>(description)};
}

}  // namespace

WholeImagePicture::WholeImagePicture(const abi::FilterRecord& record, const PreviewRect& bounds, double backingScale) {
  const abi::Rect16& out = record.outRect;
  map_.version = kPixelMapVersion;
  map_.bounds = {out.top, out.left, out.bottom, out.right};
  map_.imageMode = record.imageMode;
  map_.rowBytes = record.outRowBytes;
  map_.columnBytes = record.outColumnBytes;
  map_.planeBytes = record.outPlaneBytes;
  map_.baseAddress = record.outData;
  map_.bitsPerSample = record.depth;

  // A floating selection takes its single mask from maskData, one byte per column; the layer
  // branch below is then skipped.
  if (record.isFloating) {
    if (record.maskData) {
      masks_.push_back(
          {nullptr, record.maskData, record.maskRowBytes, 1, static_cast<std::int32_t>(abi::MaskDescription::Simple)});
    }
  } else if (record.inLayerPlanes > 0 || record.outLayerPlanes > 0) {
    // The transparency from the output when it has one, else from the input.
    if (record.outTransparencyMask > 0 && record.outData) {
      // Planes count from 0, so the index outLayerPlanes is the plane just past the layer's own:
      // with 3 layer planes it starts at 3 * planeBytes.
      masks_.push_back(PlaneMask(record.outData, record.outLayerPlanes, record.outPlaneBytes, record.outRowBytes,
                                 record.outColumnBytes, abi::MaskDescription::Simple));
    } else if (record.inTransparencyMask > 0 && record.inData) {
      masks_.push_back(PlaneMask(record.inData, record.inLayerPlanes, record.inPlaneBytes, record.inRowBytes,
                                 record.inColumnBytes, abi::MaskDescription::Simple));
    }
    const auto layerMask =
        record.inInvertedLayerMasks > 0 ? abi::MaskDescription::Inverted : abi::MaskDescription::Simple;
    if (record.outLayerMasks > 0 && record.outData) {
      masks_.push_back(PlaneMask(record.outData, record.outLayerPlanes + 1, record.outPlaneBytes, record.outRowBytes,
                                 record.outColumnBytes, layerMask));
    } else if (record.inLayerMasks > 0 && record.inData) {
      masks_.push_back(PlaneMask(record.inData, record.inLayerPlanes + 1, record.inPlaneBytes, record.inRowBytes,
                                 record.inColumnBytes, layerMask));
    }
  }
  // Linking waits until the last push_back, since growth of the vector moves its elements and
  // would leave earlier next pointers dangling. Writing i + 1 < size keeps an empty vector from
  // wrapping below zero.
  for (std::size_t i = 0; i + 1 < masks_.size(); ++i) masks_[i].next = &masks_[i + 1];
  map_.masks = masks_.empty() ? nullptr : masks_.data();

  // The output's size in points, centred in the bounds.
  const auto width = static_cast<std::int32_t>((out.right - out.left) / backingScale);
  const auto height = static_cast<std::int32_t>((out.bottom - out.top) / backingScale);
  // An output larger than the bounds gets offset 0 and starts at their top-left corner. For
  // example, 400 pixels at scale 2 are 200 points; in bounds 300 wide the offset is 50.
  const std::int32_t offsetX = std::max((bounds.Width() - width) / 2, 0);
  const std::int32_t offsetY = std::max((bounds.Height() - height) / 2, 0);
  place_ = {bounds.top + offsetY, bounds.left + offsetX, bounds.top + offsetY + height, bounds.left + offsetX + width};
  destination_ = {static_cast<std::int32_t>(out.top / backingScale) + offsetY,
                  static_cast<std::int32_t>(out.left / backingScale) + offsetX};
}

}  // namespace Project
