/*
 * Keeps a band along the edges of a pane, draws a numbered frame in it and answers where the frame
 * and the interior lie. Border widths, fill and lines come from one shared look, reached through a
 * single pointer and asked anew each time. FrameBand joins those widths with the requested frame
 * size; the pane's rectangles and the builder's measuring both rest on it, so they follow the same
 * rule. A new frame size changes the band of a finished pane and marks it for redrawing.
 */
#include "framework/views/panes/frame_pane.h"

#include <algorithm>

#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

// Returns a reference to the pointer so that SetFrameLook can assign through it. The look is not
// owned here and has to stay alive for as long as it is set.
const CFrameLook*& Look() {
  static const CFrameLook* look = nullptr;
  return look;
}

CFramePaneBuilder& FramePaneBuilder() {
  static CFramePaneBuilder builder("CFramePane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (FramePaneBuilder(), true);

// Half of what the band adds to the border, the odd pixel on the outside; the band is never below the border.
std::int32_t HalfUp(std::int32_t value) { return (value + 1) / 2; }

}  // namespace

void SetFrameLook(const CFrameLook* look) { Look() = look; }
const CFrameLook* GetFrameLook() { return Look(); }
// The CRectL holds four widths here, not a rectangle; without a look all four are 0.
CRectL GetFrameBorderWidths(std::int32_t kind) { return Look() != nullptr ? Look()->GetBorderWidths(kind) : CRectL{}; }

// Each side is decided alone: a requested 12 against a border of 3 gives 12, and a requested 0
// gives 3.
CRectL FrameBand(std::int32_t kind, const CRectL& frameSize) {
  const CRectL border = GetFrameBorderWidths(kind);
  return {std::max(frameSize.left, border.left), std::max(frameSize.top, border.top),
          std::max(frameSize.right, border.right), std::max(frameSize.bottom, border.bottom)};
}

CFramePane::CFramePane(CView* supervisor, CBuildContext& description)
    : CFramePane(supervisor, description, ComputeViewFrame(description, supervisor),
                 ReadFrameSize(description, CRectL{}), ReadViewOptions(description, 0, 0, 0),
                 ReadViewBinding(description, 0, 0, 0), ReadViewId(description, 0),
                 ReadFrameStyle(description, CFramePane::kEmptyFrame)) {}

CFramePane::CFramePane(CView* supervisor, CBuildContext& description, const CRectL& frame, const CRectL& frameSize,
                       std::uint32_t options, std::uint32_t binding, CObjID id, std::int32_t frameStyle)
    : CPane(supervisor, description, frame, options | ViewOption::kTarget, binding, ReadViewBoundsWidth(description, 0),
            ReadViewBoundsHeight(description, 0), id),
      frameStyle_(frameStyle),
      frameSize_(frameSize) {}

CFramePane::CFramePane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                       std::int32_t frameStyle)
    : CPane(supervisor, frame, options | ViewOption::kTarget, binding, id), frameStyle_(frameStyle) {}

// Detaches before the base destructor runs, while virtual calls still reach this class.
CFramePane::~CFramePane() { Detach(); }

// Stores the size and marks a visible pane for redrawing; no child is moved here.
void CFramePane::SetFrameSize(const CRectL& size) {
  frameSize_ = size;
  if (IsVisible()) InvalidateOwn();
}

void CFramePane::GetFrameBand(CRectL& band) const { band = FrameBand(frameStyle_, frameSize_); }

// With a band of 9 and a border of 2, the 7 pixels left over put the graphic 4 pixels in; the
// border takes 4 to 6 and 3 pixels stay free inside.
CRectL CFramePane::GetFrameOuterRect() const {
  const CRectL image = GetImageRect();
  const CRectL border = GetFrameBorderWidths(frameStyle_);
  CRectL band;
  GetFrameBand(band);
  return {image.left + HalfUp(band.left - border.left), image.top + HalfUp(band.top - border.top),
          image.right - HalfUp(band.right - border.right), image.bottom - HalfUp(band.bottom - border.bottom)};
}

CRectL CFramePane::GetFrameInterior() const {
  const CRectL image = GetImageRect();
  CRectL band;
  GetFrameBand(band);
  return {image.left + band.left, image.top + band.top, image.right - band.right, image.bottom - band.bottom};
}

CRectL CFramePane::GetInteriorRect(std::uint32_t kind) const {
  const CRectL image = GetImageRect();
  const CRectL inside = GetFrameInterior();
  // The insert bands run the full length of their edge, so two neighbouring ones share the corner.
  // A kind that is not listed gets the inside of the band.
  switch (kind) {
    case kInteriorInsertTop:
      return {image.left, image.top, image.right, inside.top};
    case kInteriorInsertLeft:
      return {image.left, image.top, inside.left, image.bottom};
    case kInteriorInsertBottom:
      return {image.left, inside.bottom, image.right, image.bottom};
    case kInteriorInsertRight:
      return {inside.right, image.top, image.right, image.bottom};
    default:
      return inside;
  }
}

CBrush CFramePane::GetBrush(CPointL* patternOrigin) const {
  CBrush fill = CPane::GetBrush(patternOrigin);
  // The pattern origin is reset only when the look has supplied its own fill; otherwise the brush
  // and the origin from CPane stay together.
  if (Look() != nullptr && Look()->GetFill(frameStyle_, fill) && patternOrigin != nullptr) *patternOrigin = {0, 0};
  return fill;
}

void CFramePane::Draw(const CUpdateArea& area) {
  // The interior covers the whole area, band included, so it has to come first or it would paint
  // over the frame.
  DrawInterior(area);
  if (frameStyle_ == kEmptyFrame || Look() == nullptr) return;
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  // DrawInterior can be overridden and may leave another clip behind, so the clip is set again
  // before the look draws.
  port->SetClip(area.Region());
  Look()->Draw(*port, GetFrameOuterRect(), frameStyle_);
}

// What the description gives wins, from the widest name to the narrowest. With sides of 5, a given
// margin_width and a given top of 20, left and right stay unset, the top stays 20 and the bottom
// becomes 5.
void TakeUnsetMargins(CBuildContext& context, const CRectL& sides) {
  if (CBuildContext::IsGiven(context.margin)) return;
  if (!CBuildContext::IsGiven(context.marginWidth)) {
    if (!CBuildContext::IsGiven(context.marginLeft)) context.marginLeft = sides.left;
    if (!CBuildContext::IsGiven(context.marginRight)) context.marginRight = sides.right;
  }
  if (!CBuildContext::IsGiven(context.marginHeight)) {
    if (!CBuildContext::IsGiven(context.marginTop)) context.marginTop = sides.top;
    if (!CBuildContext::IsGiven(context.marginBottom)) context.marginBottom = sides.bottom;
  }
}

void TakeFrameBands(CBuildContext& context, const CRectL& band) {
  // An unset width counts the bands alone: 5 and 5 give 10, with no room for contents.
  if (!CBuildContext::IsGiven(context.width)) context.width = band.left + band.right;
  if (!CBuildContext::IsGiven(context.height)) context.height = band.top + band.bottom;
  TakeUnsetMargins(context, band);
}

void CFramePaneBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // Uses the same defaults as the constructor that reads a description, so the measured band and
  // the drawn one start from equal values. The context must be filled in before the base class
  // measures it.
  const CRectL band = FrameBand(ReadFrameStyle(context, CFramePane::kEmptyFrame), ReadFrameSize(context, CRectL{}));
  TakeFrameBands(context, band);
  CPaneBuilder<CFramePane, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CFramePaneBuilderAnchor() { return &FramePaneBuilder(); }

}  // namespace Tarvo
