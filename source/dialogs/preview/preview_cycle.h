// The live preview's fetch, run and blend cycle, without a window: the preview pane owns one and calls Draw at each
// redraw with its bounds and zoom.
//
// A draw fetches the unfiltered picture of the visible part of the image from the host into the preview buffers,
// has the engine render the visible part of the selection (at full resolution, or on a copy the host reduced),
// lays the result over the picture through the selection mask and shows the buffers through the host's display
// procedure in tiles. The record's rectangles, planes, padding and rates that the preview sets are given back when
// the cycle ends, so the confirmed run sees the record as a script would.
#pragma once

#include <cstdint>

#include "abi/display_pixels.h"
#include "abi/filter_record.h"
#include "dialogs/preview/preview_buffers.h"
#include "dialogs/preview/preview_engine.h"

namespace Project {

struct PreviewRect {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t bottom = 0;
  std::int32_t right = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const PreviewRect&) const = default;
};

// What the pane knows at a redraw, in points: its bounds, where its image lies, the zoom and the backing scale, and
// the part of the bounds that is drawn (empty: all of them).
struct PreviewView {
  PreviewRect bounds;
  PreviewRect imageRect;
  PreviewRect update;
  double zoom = 1;
  double backingScale = 1;
};

// Where the display procedure draws: the pane gives one 256 x 256 scratch image at a time, then places it.
class PreviewSurface {
 public:
  virtual ~PreviewSurface() = default;
  // The drawing context of the scratch image, handed to the host's display procedure.
  virtual void* TileContext() = 0;
  // The scratch image holds the tile; it goes to place, in device pixels of the pane.
  virtual void PlaceTile(const PreviewRect& place) = 0;
};

enum class PreviewOutcome {
  Shown,
  Cancelled,    // the host's user cancelled: nothing shown, the next draw tries again
  Unavailable,  // no preview for the rest of the dialog
  OutOfMemory,  // the pane shows the out-of-memory text
};

// Whether one step's host request went through.
enum class PreviewStep { Failed, Done, Cancelled };

class PreviewCycle {
 public:
  // The cycle works on the record that the filter kept at prepare.
  explicit PreviewCycle(PreviewEngine& engine);
  ~PreviewCycle();
  PreviewCycle(const PreviewCycle&) = delete;
  PreviewCycle& operator=(const PreviewCycle&) = delete;

  // The padding code, and margins added to the filter rectangle's edges to form the input rectangle.
  void SetInputMargins(std::int16_t padding, std::int32_t topAndLeft, std::int32_t bottomAndRight);
  // Above 1: magnification by the truncated zoom; else reduction by 1 / zoom rounded.
  void SetZoomFactors(double zoom);
  // Sets the record for the coming run and lets the engine prepare. While the preparation is held, the engine's
  // preparation waits for the release or the next draw, so that a burst of changes prepares the engine once.
  void PreparePreviewRun();
  void HoldPreparation() { ++holds_; }
  void ReleasePreparation();
  // Ends one hold and leaves a waiting preparation to the next draw.
  void LeaveHeldToDraw() {
    if (holds_ > 0) --holds_;
  }
  // The held preparation now, if one waits; a draw does it first.
  void PrepareHeldRun();
  // Fixes the whole-image reduction that fits width x height points and has the host deliver it. Unless the step
  // is done, nothing was delivered and the next call asks the host again.
  PreviewStep ApplyWholeImageSampling(std::int32_t width, std::int32_t height, double scale);

  PreviewOutcome Draw(const PreviewView& view, PreviewSurface& surface);

  // A new render: the parameters changed. Until then a redraw of the same part of the image at the same factors
  // shows the finished preview again without asking the host or the engine.
  void RequestRender() {
    renderRequested_ = true;
    finished_ = false;
  }
  void SetPanning(bool panning) {
    panning_ = panning;
    finished_ = false;
  }
  // The buffers are made again at the next draw; keepLayout keeps the picture's place (a backing-scale change).
  void Rebuild(bool keepLayout);

  bool inputEqualsOutput = false;
  bool inputPlanesEqualOutputPlanes = false;
  bool maskRectEqualsOutput = false;
  // Whether the picture keeps the layer's transparency over it; a filter that draws over its whole area (Fibers)
  // turns it off, so that the old transparency is not laid over what it drew.
  void SetTransparencyKept(bool kept) { buffers_.transparencyKept = kept; }
  bool TransparencyKept() const { return buffers_.transparencyKept; }

  std::int32_t Magnification() const { return magnification_; }
  std::int32_t Reduction() const { return reduction_; }
  const PreviewRect& SourceRect() const { return source_; }
  std::int32_t DisplayColumns() const { return displayColumns_; }
  std::int32_t DisplayRows() const { return displayRows_; }
  std::int64_t RowBytes() const { return rowBytes_; }
  std::int64_t BufferSize() const { return bufferSize_; }

 private:
  // The record's fields that the preview sets, as they were before it.
  struct SavedFields {
    abi::Rect16 inRect{}, outRect{}, maskRect{};
    std::int16_t inLoPlane = 0, inHiPlane = 0, outLoPlane = 0, outHiPlane = 0;
    std::int16_t inputPadding = 0, outputPadding = 0, maskPadding = 0;
    std::int32_t inputRate = 0, maskRate = 0;
  };

  abi::FilterRecord* Record() const;
  void SetPlaneRanges();
  void SetPadding();
  PreviewStep Advance();
  PreviewOutcome FailedDraw();
  void Layout(const PreviewView& view);
  void SourceFromCentre(std::int32_t centreX, std::int32_t centreY, std::int32_t columns, std::int32_t rows);
  void SizeDisplay();
  bool RebuildBuffers(const PreviewView& view);
  PreviewStep MagnifiedFetch();
  PreviewStep ReducedFetch();
  PreviewStep FullRun();
  PreviewStep ReducedRun();
  PreviewOutcome Display(PreviewSurface& surface, const PreviewRect& update);
  void PutInput(std::int32_t originRow, std::int32_t originColumn, std::int32_t repeat);
  void PutOutput(std::int32_t originRow, std::int32_t originColumn, std::int32_t repeat, std::int32_t step);

  PreviewEngine& engine_;
  PreviewBuffers buffers_;
  std::int32_t holds_ = 0;
  bool preparationHeld_ = false;
  SavedFields saved_;
  abi::Rect16 runOutRect_{}, runMaskRect_{};

  // The finished preview that the buffers hold, by what it was made for.
  struct Finished {
    PreviewRect source;
    std::int32_t magnification = 0, reduction = 0, columns = 0, rows = 0;
    bool operator==(const Finished&) const = default;
  };
  Finished Made() const { return {source_, magnification_, reduction_, displayColumns_, displayRows_}; }

  bool renderRequested_ = true;
  bool finished_ = false;
  Finished made_;
  bool rebuild_ = true;
  bool keepLayout_ = false;
  bool enabled_ = true;
  bool panning_ = false;
  std::int32_t magnification_ = 1;
  std::int32_t reduction_ = 1;
  std::int16_t displayPlanes_ = 0;
  PreviewRect source_;
  PreviewRect selection_;
  std::int16_t padding_ = -2;
  PreviewRect margins_;
  double backingScale_ = 1;
  std::int32_t deviceWidth_ = 0;
  std::int32_t deviceHeight_ = 0;
  std::int32_t displayColumns_ = 0;
  std::int32_t displayRows_ = 0;
  std::int64_t rowBytes_ = 0;
  std::int64_t bufferSize_ = 0;
  std::int64_t planeBufferSize_ = 0;
  abi::PixelMap map_{};
};

// Module-wide: the host answered -108 during a preview, or a dialog could not make what its preview needs; the pane
// shows the out-of-memory text until the next dialog's preview.
bool PreviewOutOfMemory();
void SetPreviewOutOfMemory();

}  // namespace Project
