/*
 * Sits in the border band of a frame pane and paints itself by borrowing the drawing of the views
 * behind it. Construction turns the placement into a side and makes room there through
 * ReserveBand. Draw gets two regions from GetDrawRegions: the insert's own part is painted by its
 * supervisor, so the frame line shows, and the part near the children by the supervisor one level
 * further out, so the line is left out. GetBrush goes the same two levels up for the fill.
 */
#include "framework/views/panes/frame_insert.h"

#include <algorithm>

#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/views/panes/frame_pane.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kClearance = 2;

// A function-local static is made on the first call, so the anchor and the registration get a
// finished builder whatever the order of static initialisation between source files.
CPaneBuilder<CFrameInsert, CPaneBuilder<CPane>>& FrameInsertBuilder() {
  static CPaneBuilder<CFrameInsert, CPaneBuilder<CPane>> builder("CFrameInsert");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (FrameInsertBuilder(), true);

// The vertical placement wins at a corner: start across with end down gives kBottom.
CFrameInsert::Side SideOf(const CBuildContext& description) {
  if (description.vertical == kContextAlign_Start) return CFrameInsert::Side::kTop;
  if (description.vertical == kContextAlign_End) return CFrameInsert::Side::kBottom;
  if (description.horizontal == kContextAlign_Start) return CFrameInsert::Side::kLeft;
  if (description.horizontal == kContextAlign_End) return CFrameInsert::Side::kRight;
  return CFrameInsert::Side::kTop;
}

}  // namespace

CFrameInsert::CFrameInsert(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, 0, 0) | ViewOption::kTarget, ReadViewBinding(description, 0, 0, 0),
            ReadViewBoundsWidth(description, 0), ReadViewBoundsHeight(description, 0), ReadViewId(description, 0)) {
  // Runs in the constructor body because it needs the supervisor and the image rectangle that the
  // base class has set up.
  ReserveBand(SideOf(description));
}

CFrameInsert::CFrameInsert(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                           CObjID id, Side side)
    : CPane(supervisor, frame, options | ViewOption::kTarget, binding, id) {
  ReserveBand(side);
}

// Detaches while the object is still a CFrameInsert; once the base destructor runs, virtual calls
// no longer reach this class.
CFrameInsert::~CFrameInsert() { Detach(); }

// A side is only ever raised: an insert 20 high turns a top of 12 into 20, while one 8 high leaves
// it at 12. Several inserts on one side so get room for the largest. Under a supervisor that is
// not a CFramePane nothing is reserved.
void CFrameInsert::ReserveBand(Side side) {
  auto* frame = dynamic_cast<CFramePane*>(GetSupervisor());
  if (frame == nullptr) return;
  CRectL size;
  frame->GetFrameSize(size);
  const CRectL image = GetImageRect();
  switch (side) {
    case Side::kLeft:
      size.left = std::max(size.left, image.Width());
      break;
    case Side::kTop:
      size.top = std::max(size.top, image.Height());
      break;
    case Side::kRight:
      size.right = std::max(size.right, image.Width());
      break;
    case Side::kBottom:
      size.bottom = std::max(size.bottom, image.Height());
      break;
  }
  frame->SetFrameSize(size);
}

// A child's frame region is in the child's coordinates: it moves by the child's origin offset into ours.
void CFrameInsert::GetDrawRegions(CRegion& own, CRegion& near) const {
  own = CRegion(GetBounds());
  near.MakeEmpty();
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    const CPane* child = GetChild(index);
    if (!child->IsVisible()) continue;
    CRegion frame;
    child->GetFrameRegion(frame);
    if (frame.IsEmpty()) continue;
    const CPointL offset = child->GetOriginOffset();
    const CRectL box = frame.GetBounds();
    // The clearance surrounds the bounding box, so a child whose frame is not a rectangle still
    // clears a full rectangle. A child frame from 0 to 40 at an offset of 20 clears 18 to 62.
    const CRegion clearance(box.left + offset.x - kClearance, box.top + offset.y - kClearance,
                            box.right + offset.x + kClearance, box.bottom + offset.y + kClearance);
    near = CRegion(near, clearance, CRegion::Operation::Union);
  }
  // The order matters: near is first cut to the bounds and then taken out of own, so the two do
  // not overlap and together fill the bounds exactly.
  near = CRegion(near, own, CRegion::Operation::Intersect);
  own = CRegion(own, near, CRegion::Operation::Difference);
}

void CFrameInsert::Draw(const CUpdateArea& area) {
  CRegion own;
  CRegion near;
  GetDrawRegions(own, near);
  const CRegion ownPart(own, area.Region(), CRegion::Operation::Intersect);
  if (!ownPart.IsEmpty()) DrawSupervisorBehind(CUpdateArea(area, ownPart));
  CRegion nearPart(near, area.Region(), CRegion::Operation::Intersect);
  auto* frame = dynamic_cast<CPane*>(GetSupervisor());
  CSystemPort* port = area.GetPort();
  if (nearPart.IsEmpty() || frame == nullptr || port == nullptr) return;
  CPortDrawScope scope(port);
  const CPointL offset = GetOriginOffset();
  // The frame pane's method expects its own coordinates and adds its own offset to the supervisor
  // behind it. An insert at 8 in a frame at 100 thus ends up with the origin shifted by 108.
  nearPart.Offset(offset.x, offset.y);
  port->OffsetOrigin(offset);
  frame->DrawSupervisorBehind(CUpdateArea(port, nearPart));
}

// The fill of the view around the frame pane, so that the insert matches what it shows.
CBrush CFrameInsert::GetBrush(CPointL* patternOrigin) const {
  const CView* frame = GetSupervisor();
  const CView* outer = frame != nullptr ? frame->GetSupervisor() : nullptr;
  if (outer == nullptr) return CPane::GetBrush(patternOrigin);
  CBrush brush = outer->GetBrush(patternOrigin);
  if (patternOrigin != nullptr) {
    const CPointL own = GetOriginOffset();
    const CPointL framed = frame->GetOriginOffset();
    // The outer view's pattern origin is turned into the insert's coordinates by taking off both
    // offsets: 0 outside becomes -108 for an insert at 8 in a frame at 100.
    patternOrigin->x -= own.x + framed.x;
    patternOrigin->y -= own.y + framed.y;
  }
  return brush;
}

CViewBuilderBase* CFrameInsertBuilderAnchor() { return &FrameInsertBuilder(); }

}  // namespace Tarvo
