/*
 * Carries the preview from the filter record to the screen. Draw lays out the visible part of the
 * image, rebuilds the buffers if asked, fetches source pixels, runs the filter where the view
 * meets the filter rectangle, and has Display pass the buffer to the host in tiles. Runs are set
 * up by changing rectangles and rates in the shared record, so the constructor saves those fields
 * and the destructor puts them back. A finished picture is reused until Made() changes or
 * finished_ is cleared. Running out of memory stops drawing until a new cycle is constructed.
 */
#include "dialogs/preview/preview_cycle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "abi/image_mode.h"
#include "abi/results.h"
#include "dialogs/preview/preview_geometry.h"
#include "filters/common/preview_state.h"
#include "host/plugin/display_pixels.h"
#include "os/fixed_point.h"

namespace Project {

using namespace preview;

namespace {

constexpr std::int32_t kTileSide = 256;
// Room beyond the pane for a magnified picture that overhangs it: a 300-pixel pane at 7x shows 43
// source columns, 301 in the buffer. RebuildBuffers allocates with this margin and SizeDisplay
// caps with it, so the two must agree.
constexpr std::int32_t kBufferMargin = 16;
constexpr std::int32_t kPixelMapVersion = 3;

bool gOutOfMemory = false;

std::int32_t RoundHalfAway(double value) { return static_cast<std::int32_t>(std::round(value)); }

// Deep modes are shown as their 8-bit kin.
std::int32_t ShownMode(std::int16_t mode) {
  using abi::ImageMode;
  struct Kin {
    ImageMode deep, shown;
  };
  // Only the mode number changes; Display still passes the record's own depth, so no samples are
  // converted. A mode missing from the table is returned as it is.
  constexpr Kin kKin[] = {{ImageMode::Grey16, ImageMode::Grey},
                          {ImageMode::RGB16, ImageMode::RGB},
                          {ImageMode::Lab16, ImageMode::Lab},
                          {ImageMode::CMYK16, ImageMode::CMYK},
                          {ImageMode::Multichannel16, ImageMode::Multichannel},
                          {ImageMode::RGB32, ImageMode::RGB},
                          {ImageMode::Grey32, ImageMode::Grey}};
  for (const Kin& kin : kKin) {
    if (static_cast<std::int16_t>(kin.deep) == mode) return static_cast<std::int32_t>(kin.shown);
  }
  return mode;
}

}  // namespace

bool PreviewOutOfMemory() { return gOutOfMemory; }
void SetPreviewOutOfMemory() { gOutOfMemory = true; }

// Clears the marks left by an earlier cycle, then marks the preview unavailable at once if the
// host lacks either callback tested here.
PreviewCycle::PreviewCycle(PreviewEngine& engine) : engine_(engine) {
  gOutOfMemory = false;
  ClearPreviewUnavailable();
  abi::FilterRecord* record = Record();
  if (!record || !record->displayPixels || !record->advanceState) {
    SetPreviewUnavailable();
    if (!record) return;
  }
  // The values follow the order of the members of saved_. They are kept even if a callback is
  // missing, because the destructor restores them whenever there is a record.
  saved_ = {record->inRect,        record->outRect,     record->maskRect,   record->inLoPlane,
            record->inHiPlane,     record->outLoPlane,  record->outHiPlane, record->inputPadding,
            record->outputPadding, record->maskPadding, record->inputRate,  record->maskRate};
}

PreviewCycle::~PreviewCycle() {
  buffers_.Free();
  ResetWholeImageSampling();
  abi::FilterRecord* record = Record();
  // The engine is not asked here: the dialog that implements it may be half gone. A reduced run turns the flag off
  // itself, and the engine clears it when the dialog closes.
  if (!record) return;
  record->inRect = saved_.inRect;
  record->outRect = saved_.outRect;
  record->maskRect = saved_.maskRect;
  record->inLoPlane = saved_.inLoPlane;
  record->inHiPlane = saved_.inHiPlane;
  record->outLoPlane = saved_.outLoPlane;
  record->outHiPlane = saved_.outHiPlane;
  record->inputPadding = saved_.inputPadding;
  record->outputPadding = saved_.outputPadding;
  record->maskPadding = saved_.maskPadding;
  record->inputRate = saved_.inputRate;
  record->maskRate = saved_.maskRate;
}

abi::FilterRecord* PreviewCycle::Record() const { return PreviewRecord(); }

void PreviewCycle::SetInputMargins(std::int16_t padding, std::int32_t topAndLeft, std::int32_t bottomAndRight) {
  finished_ = false;
  padding_ = padding;
  margins_ = {topAndLeft, topAndLeft, bottomAndRight, bottomAndRight};
}

// Turns a zoom into two whole factors, at least one of which is 1. A zoom of 4.7 magnifies by 4,
// 1.5 truncates to 1 and changes nothing, and 0.3 gives 3.33, rounded to a reduction of 3.
void PreviewCycle::SetZoomFactors(double zoom) {
  if (zoom > 1) {
    magnification_ = static_cast<std::int32_t>(zoom);
    reduction_ = 1;
  } else {
    magnification_ = 1;
    reduction_ = std::max(RoundHalfAway(1 / zoom), 1);
  }
}

// Sets up the record for a run at the current factors, then lets the engine prepare. Under a hold
// the record is still updated, but the engine's part is put off and remembered. If the preview
// neither covers the whole image nor runs on a scaled one, rectangles and rates stay as they are.
void PreviewCycle::PreparePreviewRun() {
  finished_ = false;
  preparationHeld_ = false;
  abi::FilterRecord* record = Record();
  if (record) {
    const PreviewRect filter = FromRecord(record->filterRect);
    auto setRun = [&](const PreviewRect& rect, std::int32_t factor) {
      record->outRect = ToRecord(rect);
      record->inRect = record->outRect;
      record->inputRate = factor * Tarvo::os::kFixedOne;
      record->maskRate = record->inputRate;
    };
    if (PreviewWholeImageMode()) {
      engine_.SetEnginePreviewFlag(true);
      const std::int32_t factor = PreviewSamplingFactor();
      setRun(Reduce(filter, factor), factor);
    } else if (engine_.PreviewOnScaledImage()) {
      const bool reduced = magnification_ < 2;
      engine_.SetEnginePreviewFlag(reduced);
      setRun(reduced ? Reduce(filter, reduction_) : filter, reduced ? reduction_ : 1);
    }
  }
  if (holds_ > 0) {
    preparationHeld_ = true;
    return;
  }
  engine_.PreparePreview();
}

// Ends one hold; the postponed preparation runs here once the count reaches zero. An extra release
// leaves the count at zero.
void PreviewCycle::ReleasePreparation() {
  if (holds_ > 0) --holds_;
  if (holds_ == 0) PrepareHeldRun();
}

// The last run asked for while the preparation was held, with the factors and parameters as they are now.
void PreviewCycle::PrepareHeldRun() {
  if (!preparationHeld_) return;
  // Draw may get here with holds still in place. The count is set to 0 so that PreparePreviewRun
  // does not put the run off again, and this object restores it on the way out, even after an
  // exception.
  struct Unheld {
    std::int32_t& holds;
    std::int32_t kept;
    ~Unheld() { holds = kept; }
  } unheld{holds_, holds_};
  holds_ = 0;
  PreparePreviewRun();
}

PreviewStep PreviewCycle::ApplyWholeImageSampling(std::int32_t width, std::int32_t height, double scale) {
  abi::FilterRecord* record = Record();
  if (!record) return PreviewStep::Failed;
  finished_ = false;
  abi::Rect16 reduced{};
  Tarvo::os::Fixed rate = Tarvo::os::kFixedOne;
  FitSamplingFactor(record->filterRect, &reduced, &rate, width, height, scale);
  if (rate == record->inputRate || !record->advanceState) return PreviewStep::Done;
  const Tarvo::os::Fixed before = record->inputRate;
  record->outRect = reduced;
  record->inRect = reduced;
  record->inputRate = rate;
  if (record->haveMask) {
    record->maskRate = rate;
    record->maskRect = reduced;
  }
  const PreviewStep step = Advance();
  // With the old rate back, the next call sees a difference in the test above and tries again; the
  // new rate left in place would pass for success.
  if (step != PreviewStep::Done) record->inputRate = before;
  return step;
}

// Asks the next Draw for new buffers. With keepLayout the zoom and position stand; without it,
// RebuildBuffers goes to 1:1 centred on the filter rectangle, unless the whole image is shown.
void PreviewCycle::Rebuild(bool keepLayout) {
  finished_ = false;
  rebuild_ = true;
  keepLayout_ = keepLayout;
  renderRequested_ = true;
}

// -108 marks the preview out of memory and -128 abandons the draw quietly; any other code fails the step.
PreviewStep PreviewCycle::Advance() {
  const abi::HostResult answer = Record()->advanceState();
  if (answer == abi::kNoError) return PreviewStep::Done;
  if (answer == abi::kUserCancelled) return PreviewStep::Cancelled;
  if (answer == abi::kOutOfMemory) gOutOfMemory = true;
  SetPreviewUnavailable();
  return PreviewStep::Failed;
}

PreviewOutcome PreviewCycle::FailedDraw() {
  finished_ = false;
  SetPreviewUnavailable();
  buffers_.Free();
  return gOutOfMemory ? PreviewOutcome::OutOfMemory : PreviewOutcome::Unavailable;
}

PreviewOutcome PreviewCycle::Draw(const PreviewView& view, PreviewSurface& surface) {
  if (gOutOfMemory) return PreviewOutcome::OutOfMemory;
  abi::FilterRecord* record = Record();
  if (!record) return PreviewOutcome::Unavailable;
  // Done even while holds remain, so that the run below does not use an outdated preparation.
  PrepareHeldRun();
  Layout(view);
  if (PreviewUnavailable()) {
    finished_ = false;
    buffers_.Free();
    return PreviewOutcome::Unavailable;
  }
  if (!enabled_) return FailedDraw();
  // Comes after Layout, because without keepLayout_ it replaces the factors and source rectangle
  // just computed.
  if (rebuild_ && !RebuildBuffers(view)) return FailedDraw();
  auto finish = [&] {
    rebuild_ = false;
    keepLayout_ = false;
  };
  // A redraw without a change (an expose, or one of the several parts of one invalid area) filters nothing.
  if (!renderRequested_ || (finished_ && Made() == made_)) {
    finish();
    return Display(surface, view.update);
  }
  // Stays false until the run below has succeeded, so the next draw does not take a cancelled one
  // for a finished picture.
  finished_ = false;
  const PreviewStep fetched = magnification_ < 2 ? ReducedFetch() : MagnifiedFetch();
  if (fetched == PreviewStep::Cancelled) {
    finish();
    return PreviewOutcome::Cancelled;
  }
  if (fetched == PreviewStep::Failed) return FailedDraw();
  // During a pan the fetched pixels are shown without a filter run. As finished_ stays false, the
  // first draw after the pan filters again.
  if (panning_) {
    finish();
    return Display(surface, view.update);
  }
  selection_ = Intersection(source_, FromRecord(record->filterRect));
  if (!selection_.Empty()) {
    const bool reducedRun = magnification_ < 2 && engine_.PreviewOnScaledImage();
    const PreviewStep ran = reducedRun ? ReducedRun() : FullRun();
    if (ran == PreviewStep::Cancelled) {
      finish();
      return PreviewOutcome::Cancelled;
    }
    if (ran == PreviewStep::Failed) return FailedDraw();
  }
  renderRequested_ = false;
  finish();
  finished_ = true;
  made_ = Made();
  return Display(surface, view.update);
}

// The factors, the part of the image shown and the picture's size for this draw.
void PreviewCycle::Layout(const PreviewView& view) {
  const abi::FilterRecord& record = *Record();
  backingScale_ = view.backingScale;
  const PreviewRect filter = FromRecord(record.filterRect);
  const std::int32_t imageWidth = record.imageSize.h;
  const std::int32_t imageHeight = record.imageSize.v;
  const double scale = view.backingScale;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  if (PreviewWholeImageMode()) {
    magnification_ = 1;
    reduction_ = PreviewSamplingFactor();
    rows = filter.Height() / reduction_ + 1;
    columns = filter.Width() / reduction_ + 1;
  } else if (view.zoom >= 2) {
    magnification_ = static_cast<std::int32_t>(view.zoom);
    reduction_ = 1;
    // The extra row covers a source pixel cut by the pane's edge: 100 points at backing scale 2
    // and 4x give 51.
    rows = static_cast<std::int32_t>(scale * view.bounds.Height() / magnification_ + 1.0);
    columns = static_cast<std::int32_t>(scale * view.bounds.Width() / magnification_ + 1.0);
  } else {
    magnification_ = 1;
    reduction_ = std::max(RoundHalfAway(1 / view.zoom), 1);
    rows = std::min(static_cast<std::int32_t>(scale * view.bounds.Height() * reduction_), imageHeight);
    columns = std::min(static_cast<std::int32_t>(scale * view.bounds.Width() * reduction_), imageWidth);
  }
  const std::int32_t r = reduction_;
  const std::int32_t m = magnification_;
  // The pane's centre, measured from the image's corner and turned into image pixels: with bounds
  // from 0 to 200, the image's left at -50, reduction 2 and backing scale 2, (100 * 2 + 50 * 2) *
  // 2 gives 600.
  const auto centreX = static_cast<std::int32_t>(
      ((view.bounds.left + view.bounds.right) / 2 * r / m - view.imageRect.left * r / m) * scale);
  const auto centreY = static_cast<std::int32_t>(
      ((view.bounds.top + view.bounds.bottom) / 2 * r / m - view.imageRect.top * r / m) * scale);
  SourceFromCentre(centreX, centreY, columns, rows);
  renderRequested_ = true;
  SizeDisplay();
}

void PreviewCycle::SourceFromCentre(std::int32_t centreX, std::int32_t centreY, std::int32_t columns,
                                    std::int32_t rows) {
  const abi::FilterRecord& record = *Record();
  if (PreviewWholeImageMode()) {
    source_ = FromRecord(record.filterRect);
  } else {
    auto axis = [](std::int32_t centre, std::int32_t count, std::int32_t size, std::int32_t& low, std::int32_t& high) {
      // A shortfall, at an edge or from an odd count, is made up below first, then above.
      low = std::max(centre - count / 2, 0);
      // For a size of 500 and a count of 100, centre 10 gives 0 to 60, widened to 0 to 100. Centre
      // 490 gives 440 to 500, where high cannot move, so low drops to 400.
      high = std::min(size, centre + count / 2);
      if (high - low < count) high = std::min(size, low + count);
      if (high - low < count && centre - count / 2 > 0) low = std::max(high - count, 0);
    };
    axis(centreY, rows, record.imageSize.v, source_.top, source_.bottom);
    axis(centreX, columns, record.imageSize.h, source_.left, source_.right);
    // The top-left on the host's sampling grid, so the reduced fetch, the thinned run and the reduced run all put
    // the same image pixel at the same buffer pixel.
    source_.top -= source_.top % reduction_;
    source_.left -= source_.left % reduction_;
  }
  // Trimmed after the corner has moved, since that changes the size. Both sides become multiples
  // of the reduction, so SizeDisplay divides without remainder: left 401 and right 803 at
  // reduction 4 become 400 and 800.
  source_.right -= source_.Width() % reduction_;
  source_.bottom -= source_.Height() % reduction_;
}

// The picture's size in the buffer, never more than the allocation holds.
void PreviewCycle::SizeDisplay() {
  const bool magnified = magnification_ > 1;
  displayColumns_ = magnified ? source_.Width() * magnification_ : source_.Width() / reduction_;
  displayRows_ = magnified ? source_.Height() * magnification_ : source_.Height() / reduction_;
  // Without an allocation there is nothing to cap against; RebuildBuffers calls this again once
  // the new sizes are known. The row size below must follow the cap.
  if (bufferSize_ > 0) {
    displayColumns_ = std::min(displayColumns_, deviceWidth_ + kBufferMargin);
    displayRows_ = std::min(displayRows_, deviceHeight_ + kBufferMargin);
  }
  rowBytes_ = static_cast<std::int64_t>(displayColumns_) * displayPlanes_ * (Record()->depth / 8);
}

bool PreviewCycle::RebuildBuffers(const PreviewView& view) {
  const abi::FilterRecord& record = *Record();
  displayPlanes_ = PreviewDisplayPlanes(record);
  renderRequested_ = true;
  if (!PreviewWholeImageMode() && !keepLayout_) {
    magnification_ = 1;
    reduction_ = 1;
  }
  auto device = [&](std::int32_t edge) {
    // The edges are rounded, not the size: at scale 1.5, edges 1 and 101 become 2 and 152, a width
    // of 150.
    return static_cast<std::int32_t>(std::floor(edge * view.backingScale + 0.51));
  };
  deviceWidth_ = device(view.bounds.right) - device(view.bounds.left);
  deviceHeight_ = device(view.bounds.bottom) - device(view.bounds.top);
  // The cast comes first, so the product is computed in 64 bits. A 300 x 200 pane with three 8-bit
  // planes takes 3 * 216 * 316 = 204768 bytes, and a mask plane a third of that.
  bufferSize_ = static_cast<std::int64_t>(record.depth / 8) * displayPlanes_ * (deviceHeight_ + kBufferMargin) *
                (deviceWidth_ + kBufferMargin);
  planeBufferSize_ = displayPlanes_ > 0 ? bufferSize_ / displayPlanes_ : 0;
  if (!buffers_.Allocate(record, bufferSize_, planeBufferSize_)) {
    enabled_ = false;
    bufferSize_ = 0;
    return false;
  }
  if (!keepLayout_) {
    const PreviewRect filter = FromRecord(record.filterRect);
    SourceFromCentre((filter.left + filter.right) / 2, (filter.top + filter.bottom) / 2, deviceWidth_ * reduction_,
                     deviceHeight_ * reduction_);
  }
  SizeDisplay();
  return true;
}

PreviewOutcome PreviewCycle::Display(PreviewSurface& surface, const PreviewRect& update) {
  const abi::FilterRecord& record = *Record();
  if (!record.displayPixels) {
    SetPreviewUnavailable();
    return PreviewOutcome::Unavailable;
  }
  const std::int32_t sample = record.depth / 8;
  const std::int32_t rows = std::min(displayRows_, deviceHeight_);
  const std::int32_t columns = std::min(displayColumns_, deviceWidth_);
  map_ = {};
  map_.version = kPixelMapVersion;
  // Cut to the pane, so the margin is not shown; rowBytes_ still steps over it.
  map_.bounds = {0, 0, rows, columns};
  map_.imageMode = ShownMode(record.imageMode);
  map_.rowBytes = static_cast<std::int32_t>(rowBytes_);
  map_.columnBytes = displayPlanes_ * sample;
  map_.planeBytes = sample;
  map_.baseAddress = buffers_.colour;
  map_.bitsPerSample = record.depth;
  std::vector<abi::PixelMask> masks;
  auto chain = [&](std::uint8_t* plane, abi::MaskDescription description) {
    if (!plane) return;
    masks.push_back({nullptr, plane, static_cast<std::int32_t>(rowBytes_ / std::max<std::int16_t>(displayPlanes_, 1)),
                     sample, static_cast<std::int32_t>(description)});
  };
  chain(buffers_.transparency, abi::MaskDescription::Simple);
  for (auto* plane : buffers_.layerMasks) chain(plane, abi::MaskDescription::Simple);
  for (auto* plane : buffers_.invertedMasks) chain(plane, abi::MaskDescription::Inverted);
  // Linked only once all masks are in, as push_back may move the elements and leave earlier
  // pointers dangling.
  for (std::size_t i = 0; i + 1 < masks.size(); ++i) masks[i].next = &masks[i + 1];
  map_.masks = masks.empty() ? nullptr : masks.data();
  // A picture smaller than the pane is centred in it.
  const std::int32_t offsetX = std::max((deviceWidth_ - columns) / 2, 0);
  const std::int32_t offsetY = std::max((deviceHeight_ - rows) / 2, 0);
  // The part drawn, in the picture's pixels: each tile is cut to it, and tiles outside it are left alone. The cut
  // edges fall on whole points, so only at a whole backing scale; at another scale whole tiles are drawn.
  PreviewRect drawn{0, 0, rows, columns};
  const bool wholeScale = backingScale_ >= 1 && backingScale_ == std::floor(backingScale_);
  if (!update.Empty()) {
    const auto scale = static_cast<std::int32_t>(backingScale_);
    // From the pane's points to the picture's pixels: at scale 2 with an offset of 50, a left edge
    // of 60 becomes 70.
    drawn = {update.top * scale - offsetY, update.left * scale - offsetX, update.bottom * scale - offsetY,
             update.right * scale - offsetX};
    if (!wholeScale) {
      // Rounded outward so that no touched pixel is missed: at scale 1.5, edges 101 and 103 become
      // 151 and 155.
      auto low = [&](std::int32_t points) { return static_cast<std::int32_t>(std::floor(points * backingScale_)); };
      auto high = [&](std::int32_t points) { return static_cast<std::int32_t>(std::ceil(points * backingScale_)); };
      drawn = {low(update.top) - offsetY, low(update.left) - offsetX, high(update.bottom) - offsetY,
               high(update.right) - offsetX};
    }
  }
  for (std::int32_t top = 0; top < rows; top += kTileSide) {
    for (std::int32_t left = 0; left < columns; left += kTileSide) {
      abi::Rect32 tile{top, left, std::min(top + kTileSide, rows), std::min(left + kTileSide, columns)};
      if (tile.bottom <= drawn.top || drawn.bottom <= tile.top || tile.right <= drawn.left ||
          drawn.right <= tile.left) {
        continue;
      }
      if (wholeScale) {
        tile = {std::max(tile.top, drawn.top), std::max(tile.left, drawn.left), std::min(tile.bottom, drawn.bottom),
                std::min(tile.right, drawn.right)};
      }
      Tarvo::OfferPixelsToHost(record.displayPixels, map_, tile, abi::Point32{0, 0}, surface.TileContext());
      // Copied out before the next tile is drawn, since PortTiles has one scratch image for all of
      // them. The centring offset is added only here; the host is given picture coordinates.
      surface.PlaceTile({tile.top + offsetY, tile.left + offsetX, tile.bottom + offsetY, tile.right + offsetX});
    }
  }
  // The masks vector is local, so map_, which outlives this call, must not keep a pointer into it.
  map_.masks = nullptr;
  return PreviewOutcome::Shown;
}

}  // namespace Project
