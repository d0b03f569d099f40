#include "filters/common/tile_requests.h"

#include <algorithm>
#include <limits>

#include "host/engine_services/filter_rect.h"

namespace Project {

namespace {

constexpr std::int16_t kReplicateEdges = -1;

std::int16_t ClampToInt16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

abi::Rect16 GrownByOneRowAndColumn(const abi::Rect16& rect) {
  abi::Rect16 grown = rect;
  grown.bottom = ClampToInt16(rect.bottom + 1);
  grown.right = ClampToInt16(rect.right + 1);
  return grown;
}

abi::Rect16 FirstTile(const abi::Rect16& filter, std::int32_t tileWidth, std::int32_t tileHeight) {
  abi::Rect16 tile{};
  tile.top = filter.top;
  tile.left = filter.left;
  tile.bottom = ClampToInt16(filter.top + tileHeight);
  tile.right = ClampToInt16(filter.left + tileWidth);
  return tile;
}

// With layers, the planes up to the last mask of the layer; otherwise every plane.
std::int16_t LastPlane(std::int16_t planes, bool floating, std::int16_t layerPlanes, std::int16_t transparency,
                       std::int16_t layerMasks, std::int16_t invertedMasks) {
  if (!floating && layerPlanes != 0 && transparency != 0) {
    return static_cast<std::int16_t>(layerPlanes + transparency + layerMasks + invertedMasks - 1);
  }
  return static_cast<std::int16_t>(planes - 1);
}

}  // namespace

void RequestFirstTile(abi::FilterRecord& record, std::int32_t tileWidth, std::int32_t tileHeight, MaskBlend blend) {
  record.inRect = GrownByOneRowAndColumn(record.filterRect);
  record.outRect = FirstTile(record.filterRect, tileWidth, tileHeight);
  if (record.haveMask) {
    record.maskRate = record.inputRate;
    if (record.isFloating) {
      record.maskRect = record.outRect;
    } else {
      record.maskRect = record.inRect;
      if (blend == MaskBlend::ByEngine) record.autoMask = false;
    }
  }
  RequestRunPlanes(record);
  record.inputPadding = kReplicateEdges;
  record.outputPadding = kReplicateEdges;
  record.maskPadding = kReplicateEdges;
}

void RequestRunPlanes(abi::FilterRecord& record) {
  const bool floating = record.isFloating;
  record.inLoPlane = 0;
  record.inHiPlane = LastPlane(record.planes, floating, record.inLayerPlanes, record.inTransparencyMask,
                               record.inLayerMasks, record.inInvertedLayerMasks);
  record.outLoPlane = 0;
  record.outHiPlane = LastPlane(record.planes, floating, record.outLayerPlanes, record.outTransparencyMask,
                                record.outLayerMasks, record.outInvertedLayerMasks);
}

void KeepPreviewRequests(abi::FilterRecord& record, std::int32_t tileWidth, std::int32_t tileHeight, MaskBlend blend) {
  const abi::Rect16 in = record.inRect;
  const abi::Rect16 out = record.outRect;
  RequestFirstTile(record, tileWidth, tileHeight, blend);
  record.inRect = in;
  record.outRect = out;
  if (record.haveMask) record.maskRect = record.isFloating ? record.outRect : record.inRect;
}

void MoveToNextTile(abi::FilterRecord& record, std::int32_t tileWidth, std::int32_t tileHeight) {
  const abi::Rect16& filter = record.filterRect;
  abi::Rect16& out = record.outRect;
  if (out.right != filter.right) {
    out.left = ClampToInt16(out.left + tileWidth);
    out.right = ClampToInt16(std::min<std::int32_t>(out.right + tileWidth, filter.right));
  } else if (out.bottom != filter.bottom) {
    out.left = filter.left;
    out.right = ClampToInt16(std::min<std::int32_t>(filter.left + tileWidth, filter.right));
    out.top = ClampToInt16(out.top + tileHeight);
    out.bottom = ClampToInt16(std::min<std::int32_t>(out.bottom + tileHeight, filter.bottom));
  } else {
    SetFilterRect(&record.inRect, 0, 0, 0, 0);
    record.outRect = record.inRect;
    if (record.haveMask) record.maskRect = record.inRect;
  }
}

void CancelRequests(abi::FilterRecord& record) {
  record.inRect.bottom = record.inRect.top;
  record.outRect.bottom = record.outRect.top;
  record.maskRect = record.inRect;
}

bool AnythingRequested(const abi::FilterRecord& record) {
  return !IsFilterRectEmpty(&record.inRect) || !IsFilterRectEmpty(&record.outRect) ||
         (record.haveMask && !IsFilterRectEmpty(&record.maskRect));
}

MaskRows SelectionMask(const abi::FilterRecord& record) {
  if (!record.haveMask || record.isFloating || IsFilterRectEmpty(&record.maskRect) || !record.maskData) return {};
  return MaskRows{static_cast<const std::uint8_t*>(record.maskData), record.maskRowBytes};
}

std::int32_t WholeRate(Tarvo::os::Fixed rate) { return std::max<std::int32_t>(rate >> Tarvo::os::kFixedShift, 1); }

Origin InputOrigin(const abi::FilterRecord& record) {
  const std::int32_t rate = WholeRate(record.inputRate);
  return Origin{record.filterRect.left / rate, record.filterRect.top / rate};
}

}  // namespace Project
