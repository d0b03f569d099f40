// CFramePane: a pane that draws a frame of a numbered kind (group box, well, bevel, placard, divider) in a band
// along its edges and keeps its children inside it. The band of a side is the larger of the requested frame size
// and the kind's border width; the frame sits in the middle of its band, the odd pixel on the outside. Inside the
// band the surroundings show through.
#pragma once

#include <cstdint>

#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

// How the frames of each kind look: the controls install it. Without it no kind has a border, a fill or lines.
class CFrameLook {
 public:
  virtual ~CFrameLook() = default;
  // The kind's width on each side (left, top, right, bottom).
  virtual CRectL GetBorderWidths(std::int32_t kind) const = 0;
  // Sets the kind's own fill and answers true, for the kinds that have one.
  virtual bool GetFill(std::int32_t kind, CBrush& brush) const = 0;
  // Draws the kind into the outer rectangle through the port.
  virtual void Draw(CSystemPort& port, const CRectL& outer, std::int32_t kind) const = 0;
};
void SetFrameLook(const CFrameLook* look);
const CFrameLook* GetFrameLook();
CRectL GetFrameBorderWidths(std::int32_t kind);

class CFramePane : public CPane {
 public:
  static constexpr std::int32_t kEmptyFrame = 0;
  static constexpr std::int32_t kScrollerWellFrame = 10;

  // Interior kinds: the inside of the band, and the four bands where frame inserts sit.
  static constexpr std::uint32_t kInteriorFrame = 0;
  static constexpr std::uint32_t kInteriorInsertTop = 1;
  static constexpr std::uint32_t kInteriorInsertLeft = 2;
  static constexpr std::uint32_t kInteriorInsertBottom = 3;
  static constexpr std::uint32_t kInteriorInsertRight = 4;

  // The pane's attributes with the target option always on, "frame_style" and "frame_size" with its side and
  // axis forms.
  CFramePane(CView* supervisor, CBuildContext& description);
  CFramePane(CView* supervisor, CBuildContext& description, const CRectL& frame, const CRectL& frameSize,
             std::uint32_t options, std::uint32_t binding, CObjID id, std::int32_t frameStyle);
  // Without a description the frame size starts at 0 on every side.
  CFramePane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
             std::int32_t frameStyle);
  ~CFramePane() override;

  virtual void GetFrameSize(CRectL& size) const { size = frameSize_; }
  virtual void SetFrameSize(const CRectL& size);
  virtual void GetFrameBand(CRectL& band) const;
  // The surroundings show through the inside of the frame.
  virtual void DrawInterior(const CUpdateArea& area) { DrawSupervisorBehind(area); }

  CRectL GetInteriorRect() const override { return GetInteriorRect(kInteriorFrame); }
  CRectL GetInteriorRect(std::uint32_t kind) const override;
  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;

  std::int32_t GetFrameStyle() const { return frameStyle_; }
  // Where the frame graphic is drawn: the image rectangle less half the band beyond the kind's border.
  CRectL GetFrameOuterRect() const;
  // The image rectangle less the band.
  CRectL GetFrameInterior() const;

 private:
  std::int32_t frameStyle_ = kEmptyFrame;
  CRectL frameSize_;
};

// The band on each side of a frame kind with a requested frame size.
CRectL FrameBand(std::int32_t kind, const CRectL& frameSize);

// Unset margins become the given sides, except on an axis whose margin is given: "margin" for both, "margin_width"
// across, "margin_height" down.
void TakeUnsetMargins(CBuildContext& context, const CRectL& sides);
// An unset width or height becomes the two bands across, and unset margins the bands (as above).
void TakeFrameBands(CBuildContext& context, const CRectL& band);

// An unset width or height is the two bands across; unset margins are the bands, unless "margin" or the axis's
// margin is given.
class CFramePaneBuilder : public CPaneBuilder<CFramePane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CFramePane, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CFramePaneBuilderAnchor();

}  // namespace Tarvo
