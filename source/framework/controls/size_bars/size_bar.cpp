/*
 * Draws the bar between two panes and moves it, dragging the panes' adjoining edges along. Click
 * measures the snap side and starts a tracker for the drag, while a double click goes to
 * ToggleSnap, which remembers the closing pane's size and moves the bar by that amount. ToggleSnap
 * moves the bar through SetPosition, which sets the bar's frame first and then fits both panes to
 * it. The panes are not stored but looked up by id each time. The builders fill in a default size
 * before the layout is measured and publish the constants that layouts may use.
 */
#include "framework/controls/size_bars/size_bar.h"

#include <cstdlib>

#include "framework/controls/interface_scale.h"
#include "framework/controls/size_bars/size_bar_tracker.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/process/process.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/context.h"
#include "framework/views/cursors.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// The thickness of a bar across its axis and its length along the panes' border when a layout gives neither.
constexpr std::int32_t kBarThickness = 7;
constexpr std::int32_t kBarLength = 11;
// The grip reaches this far to both sides of the centre pixel, so it is 5 + 1 + 5 = 11 pixels
// long.
constexpr std::int32_t kGripHalfLength = 5;

constexpr CSizeBar::AttributeNames kLeftRightNames{"left_id", "right_id", "left_min", "right_min"};
constexpr CSizeBar::AttributeNames kTopBottomNames{"top_id", "bottom_id", "top_min", "bottom_min"};

// This builder and the two below are created on first use, either by kRegistered at load or
// earlier by a caller of an anchor function.
CSizeBarBuilder& SizeBarBuilder() {
  static CSizeBarBuilder builder("CSizeBar");
  return builder;
}

CHorizontalSizeBarBuilder& HorizontalSizeBarBuilder() {
  static CHorizontalSizeBarBuilder builder("CHorizontalSizeBar");
  return builder;
}

CVerticalSizeBarBuilder& VerticalSizeBarBuilder() {
  static CVerticalSizeBarBuilder builder("CVerticalSizeBar");
  return builder;
}

[[maybe_unused]] const bool kRegistered =
    (SizeBarBuilder(), HorizontalSizeBarBuilder(), VerticalSizeBarBuilder(), true);

// One clock shared by all bars. It starts as an empty function, which ClockNow takes as a request
// for the system time.
CSizeBar::Clock& AnimationClock() {
  static CSizeBar::Clock clock;
  return clock;
}

double ClockNow() {
  const CSizeBar::Clock& clock = AnimationClock();
  return clock ? clock() : CSystemTime::Now().Seconds();
}

// Without a process object the interface counts as fully light, so colours stay unscaled.
float InterfaceLightness() { return GetProcess() != nullptr ? GetProcess()->GetInterfaceLightness() : 1.0f; }

// Each channel of a look colour scaled, opaque.
RGBColor Scaled(std::uint32_t colour, double factor) {
  // Takes one byte out, scales it, clamps it to 0..255 and puts it back in place. At factor 0.5 a
  // channel of 200 becomes 100; at 1.5 it would be 300 and is held at 255, so it cannot spill into
  // the next channel. Fractions are cut off, and bits above the three channels are dropped.
  auto channel = [&](int shift) {
    const double value = static_cast<double>((colour >> shift) & 0xFF) * factor;
    const auto scaled = static_cast<std::uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    return scaled << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// Width and height are filled separately: a vertical bar whose layout gives only a height keeps
// that height and gets the scaled thickness as its width.
void FillDefaultSize(CBuildContext& context, bool vertical) {
  CPointL size = vertical ? CPointL{kBarThickness, kBarLength} : CPointL{kBarLength, kBarThickness};
  size = ScaleForInterface(size, ReadFlagsAttribute(context, "view_options", 0));
  if (!CBuildContext::IsGiven(context.width)) context.width = size.x;
  if (!CBuildContext::IsGiven(context.height)) context.height = size.y;
}

}  // namespace

// The general bar uses the left and right attribute names in either orientation; for a horizontal
// one "left_id" names the top pane.
CSizeBar::CSizeBar(CView* supervisor, CBuildContext& description)
    : CSizeBar(supervisor, description, ReadIntAttribute(description, "orientation", kSizeBar_Vertical),
               kLeftRightNames) {}

CSizeBar::CSizeBar(CView* supervisor, CBuildContext& description, std::int32_t orientation, const AttributeNames& names)
    : CPane(supervisor, description),
      orientation_(orientation),
      snapDirection_(ReadIntAttribute(description, "snap_direction", kSizeBar_SnapNone)),
      limitKind_(ReadIntAttribute(description, "limit_kind", kSizeBar_LimitNone)),
      paneAId_(ReadObjIDAttribute(description, names.paneA, 0)),
      paneBId_(ReadObjIDAttribute(description, names.paneB, 0)),
      minimumA_(ReadIntAttribute(description, names.minimumA, 0)),
      minimumB_(ReadIntAttribute(description, names.minimumB, 0)),
      animated_(ReadBoolAttribute(description, "animated", false)),
      iconOffset_(ReadIconOffset(description, CPointL{0, 0})),
      icon_(ReadIconAttribute(description, "icon")),
      darkIcon_(ReadIconAttribute(description, "icon_dbg")) {}

// For the two derived bars Detach runs twice, in their own destructor and again here, so it has to
// bear a second call.
CSizeBar::~CSizeBar() { Detach(); }

CHorizontalSizeBar::CHorizontalSizeBar(CView* supervisor, CBuildContext& description)
    : CSizeBar(supervisor, description, kSizeBar_Horizontal, kTopBottomNames) {
  // The bars of a fixed orientation always redraw when the window's activation changes.
  SetInvalidOnActivate(true);
}

CHorizontalSizeBar::~CHorizontalSizeBar() { Detach(); }

CVerticalSizeBar::CVerticalSizeBar(CView* supervisor, CBuildContext& description)
    : CSizeBar(supervisor, description, kSizeBar_Vertical, kLeftRightNames) {
  SetInvalidOnActivate(true);
}

CVerticalSizeBar::~CVerticalSizeBar() { Detach(); }

// An empty clock brings back the system time. A clock set here must advance between calls, because
// the snap animation loops until kAnimationSeconds have passed on it.
void CSizeBar::SetAnimationClock(Clock clock) { AnimationClock() = std::move(clock); }

CPane* CSizeBar::FindPane(CObjID id) const {
  // An empty id names no pane; searching for it could turn up a view that has no id of its own.
  if (id == CObjID{}) return nullptr;
  const CView* root = this;
  while (root->GetSupervisor() != nullptr) root = root->GetSupervisor();
  // A view that carries the id but is not a CPane counts as missing, since the cast then gives
  // null.
  return dynamic_cast<CPane*>(root->FindSubView(id, true));
}

CPane* CSizeBar::FindPaneA() const { return FindPane(paneAId_); }
CPane* CSizeBar::FindPaneB() const { return FindPane(paneBId_); }

// Only records the state and moves nothing. The size is what ToggleSnap later moves the bar back
// by, so it has to be the extent the pane had before it was shut.
void CSizeBar::SetSnapped(bool snapped, std::int32_t size) {
  snapped_ = snapped;
  snappedSize_ = size;
}

// Both edges move by the same offset, so the bar keeps its thickness.
CRectL CSizeBar::MovedAlong(const CRectL& rect, std::int32_t offset) const {
  CRectL moved = rect;
  if (IsVerticalBar()) {
    moved.left += offset;
    moved.right += offset;
  } else {
    moved.top += offset;
    moved.bottom += offset;
  }
  return moved;
}

// Moves one edge and leaves the opposite one alone. The result is empty when the two edges meet,
// which SetPaneFrame takes as a sign to hide the pane.
CRectL CSizeBar::WithNearEdge(const CRectL& rect, std::int32_t edge) const {
  CRectL out = rect;
  (IsVerticalBar() ? out.left : out.top) = edge;
  return out;
}

CRectL CSizeBar::WithFarEdge(const CRectL& rect, std::int32_t edge) const {
  CRectL out = rect;
  (IsVerticalBar() ? out.right : out.bottom) = edge;
  return out;
}

void CSizeBar::SetPaneFrame(CPane* pane, const CRectL& frame) {
  if (pane == nullptr) return;
  if (!frame.IsEmpty()) {
    pane->SetFrame(frame);
    pane->Show();
  } else {
    pane->Hide();
    // The empty frame is stored too. PlacePanesAtBar changes only the edge at the bar, so the
    // pane's outer edge has to survive here for it to open again in the right place.
    pane->SetFrame(frame);
  }
}

// With a vertical bar from 100 to 107, pane A gets the right edge 100 and pane B the left edge
// 107, while their outer edges stay put. Either pane may be null and is then left out.
void CSizeBar::PlacePanesAtBar(CPane* paneA, CPane* paneB) {
  const CRectL bar = GetFrame();
  if (paneA != nullptr) SetPaneFrame(paneA, WithFarEdge(paneA->GetFrame(), NearEdge(bar)));
  if (paneB != nullptr) SetPaneFrame(paneB, WithNearEdge(paneB->GetFrame(), FarEdge(bar)));
}

void CSizeBar::SetPosition(std::int32_t position) {
  CPane* paneA = FindPaneA();
  CPane* paneB = FindPaneB();
  if (paneA == nullptr || paneB == nullptr) return;
  const CRectL bar = GetFrame();
  // The bar moves first, since PlacePanesAtBar reads its frame. For a bar at 100 and position 130
  // the offset is 30, so a 7 pixel bar ends up at 130 to 137.
  SetFrame(MovedAlong(bar, position - NearEdge(bar)));
  PlacePanesAtBar(paneA, paneB);
}

// Shutting and reopening are the same move with opposite signs. With pane A from 0 to 200,
// snapping left stores 200 and moves the bar by -200, which leaves A empty and hidden; the next
// call moves it by +200 again. With pane B from 207 to 500, snapping right stores 293 and moves
// the bar by +293.
void CSizeBar::ToggleSnap() {
  if (snapDirection_ == kSizeBar_SnapNone) return;
  CPane* paneA = FindPaneA();
  CPane* paneB = FindPaneB();
  if (paneA == nullptr || paneB == nullptr) return;
  auto sizeOf = [&](const CPane& pane) {
    const CRectL frame = pane.GetFrame();
    return IsVerticalBar() ? frame.Width() : frame.Height();
  };
  std::int32_t offset = 0;
  if (snapDirection_ == kSizeBar_SnapLeft) {
    if (snapped_) {
      snapped_ = false;
      offset = snappedSize_;
    } else {
      // The size is recorded before the offset is formed, as the offset is read back from
      // snappedSize_.
      SetSnapped(true, sizeOf(*paneA));
      offset = -snappedSize_;
    }
  } else {
    if (snapped_) {
      snapped_ = false;
      offset = -snappedSize_;
    } else {
      SetSnapped(true, sizeOf(*paneB));
      offset = snappedSize_;
    }
  }
  // A pane that had no extent gives nothing to move, though the snapped flag has already changed.
  if (offset == 0) return;
  // Taken once: every step is measured from the start and not from the step before, so rounding
  // does not add up.
  const std::int32_t start = NearEdge(GetFrame());
  if (animated_ && IsVisible()) {
    const double begin = ClockNow();
    const std::int32_t distance = std::abs(offset);
    // The loop holds the caller until the time is up, so each step invalidates, updates and
    // flushes the window itself to become visible.
    for (double elapsed = 0; elapsed < kAnimationSeconds; elapsed = ClockNow() - begin) {
      const std::int32_t step = SineEase(0, distance, elapsed / kAnimationSeconds);
      // The easing runs over a positive distance and the sign is added afterwards, so both
      // directions pass through the same steps.
      SetPosition(start + (offset < 0 ? -step : step));
      if (CContext* context = GetContext()) {
        context->InvalidateVisible();
        context->UpdateVisible();
      }
      if (CWindow* window = GetWindow()) window->Flush();
    }
  }
  // The loop stops short of the full distance, so this sets the exact end. It is also the only
  // move when the bar is hidden or not animated.
  SetPosition(start + offset);
}

// Either pane may be null here, as Click asks for only one. Subclasses can override this to drag
// with a tracker of their own.
std::shared_ptr<CSizeBarTracker> CSizeBar::MakeTracker(const CMouseClick& click, std::int32_t snapSideSize) {
  auto tracker = std::make_shared<CSizeBarTracker>(*this, FindPaneA(), FindPaneB(), snapSideSize);
  tracker->SetClick(click);
  return tracker;
}

CPointL CSizeBar::GetMinimumSize() const {
  return IsVerticalBar() ? CPointL{kBarThickness, kBarLength} : CPointL{kBarLength, kBarThickness};
}

void CSizeBar::MouseEntered() {
  hover_ |= kHover;
  Invalidate();
}

void CSizeBar::MouseExited() {
  hover_ &= ~kHover;
  Invalidate();
}

void CSizeBar::AdjustCursor(const CMouseEvent&) {
  // The cursor for the bar's orientation appears under the same two conditions that Click sets
  // before it looks for the panes.
  if (IsViewActive() && IsEnabled()) {
    (IsVerticalBar() ? IconCursor26021() : IconCursor26022())->Set();
  } else {
    IconCursor26000()->Set();
  }
}

void CSizeBar::Click(const CMouseClick& click) {
  if (!IsViewActive() || !IsEnabled()) return;
  CPane* paneA = FindPaneA();
  CPane* paneB = FindPaneB();
  // One pane is enough for a drag, but the snap side is measured only with both present; otherwise
  // its size stays 0.
  if (paneA == nullptr && paneB == nullptr) return;
  std::int32_t snapSideSize = 0;
  if (paneA != nullptr && paneB != nullptr && snapDirection_ != kSizeBar_SnapNone) {
    const CRectL bar = GetFrame();
    // Measured from the pane's outer edge to the bar. With pane A starting at 0, a bar from 200 to
    // 207 and pane B ending at 500, the result is 200 for snapping left and 500 - 207 = 293 for
    // snapping right.
    snapSideSize = snapDirection_ == kSizeBar_SnapLeft ? NearEdge(bar) - NearEdge(paneA->GetFrame())
                                                       : FarEdge(paneB->GetFrame()) - FarEdge(bar);
  }
  // The click is captured by copy, so the factory does not depend on the caller's reference
  // staying alive.
  StartTracking([this, click, snapSideSize]() -> std::shared_ptr<CNonPollingTracker> {
    return MakeTracker(click, snapSideSize);
  });
}

// The second press of a double click toggles instead of starting a drag; the drag's tracker takes the releases.
bool CSizeBar::MultiClick(const CMouseClick&, std::int32_t count) {
  if (count != 2 || !IsViewActive() || !IsEnabled()) return false;
  // The double click counts as handled even if the toggle does nothing, for instance without a
  // snap direction.
  ToggleSnap();
  return true;
}

void CSizeBar::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->SetClip(area.Region());
  // Only the normal icon decides between the two ways of drawing: a bar given just the dark icon
  // is drawn plain.
  if (icon_.GetWidth() > 0) {
    const bool dark = InterfaceLightness() < kDarkInterfaceLightness;
    DrawIcon(area, dark ? darkIcon_ : icon_);
  } else {
    DrawPlain(area);
  }
}

void CSizeBar::DrawIcon(const CUpdateArea& area, const CPictureSet& icon) {
  CSystemPort& port = *area.GetPort();
  const CRectL image = GetImageRect();
  const CView* supervisor = GetSupervisor();
  // The supervisor's brush covers the whole rectangle first, because the picture is drawn at its
  // own size and may leave part of the bar bare.
  port.FillRect(image, supervisor != nullptr ? supervisor->GetBrush(nullptr) : GetBrush(nullptr));
  const CPicture picture = icon.GetPicture(
      static_cast<std::int32_t>((hover_ & kHover) != 0 ? PictureState::kRollover : PictureState::kNormal));
  const CPointL at{image.left + iconOffset_.x, image.top + iconOffset_.y};
  port.DrawPicture(picture, CRectL{at.x, at.y, at.x + picture.GetWidth(), at.y + picture.GetHeight()});
}

void CSizeBar::DrawPlain(const CUpdateArea& area) {
  CSystemPort& port = *area.GetPort();
  CDrawTools& tools = *GetDrawTools(true);
  const double lightness = InterfaceLightness();
  const CBrush edge(Scaled(*tools.GetColor56(), lightness), kCopyTransfer);
  const CBrush body(Scaled(*tools.GetColor01(), lightness), kCopyTransfer);
  // In a dark interface the factor is turned round so that the grip stands out from the darkened
  // body: a lightness of 0.2, if it counts as dark, gives the grip 0.8.
  const double gripFactor = lightness < kDarkInterfaceLightness ? 1.0 - lightness : lightness;
  const CBrush grip(Scaled(*tools.GetColor56(), gripFactor), kCopyTransfer);
  const CRectL image = GetImageRect();
  // For a bar from 0 to 7 the centre is 3: the edge lines lie at 0 and 6, the body fills 1 to 5
  // and the grip lines lie at 2 and 4. Right and bottom coordinates are exclusive, so the strips
  // meet without overlapping.
  const std::int32_t centreX = image.left + (image.right - image.left) / 2;
  const std::int32_t centreY = image.top + (image.bottom - image.top) / 2;
  if (IsVerticalBar()) {
    port.FillRect({image.left, image.top, image.left + 1, image.bottom}, edge);
    port.FillRect({image.left + 1, image.top, centreX, image.bottom}, body);
    port.FillRect({centreX, image.top, centreX + 1, image.bottom}, body);
    port.FillRect({centreX + 1, image.top, image.right - 1, image.bottom}, body);
    port.FillRect({image.right - 1, image.top, image.right, image.bottom}, edge);
    // A disabled bar shows no grip.
    if (IsEnabled()) {
      for (const std::int32_t x : {centreX - 1, centreX + 1}) {
        port.FillRect({x, centreY - kGripHalfLength, x + 1, centreY + kGripHalfLength + 1}, grip);
      }
    }
  } else {
    port.FillRect({image.left, image.top, image.right, image.top + 1}, edge);
    port.FillRect({image.left, image.top + 1, image.right, centreY}, body);
    port.FillRect({image.left, centreY, image.right, centreY + 1}, body);
    port.FillRect({image.left, centreY + 1, image.right, image.bottom - 1}, body);
    port.FillRect({image.left, image.bottom - 1, image.right, image.bottom}, edge);
    if (IsEnabled()) {
      for (const std::int32_t y : {centreY - 1, centreY + 1}) {
        port.FillRect({centreX - kGripHalfLength, y, centreX + kGripHalfLength + 1, y + 1}, grip);
      }
    }
  }
}

void CSizeBarBuilder::DefineConstants(CBuildContext& context) {
  DefineLayoutEnum(context, "kSizeBar_Vertical", kSizeBar_Vertical);
  DefineLayoutEnum(context, "kSizeBar_Horizontal", kSizeBar_Horizontal);
  DefineLayoutEnum(context, "kSizeBar_LimitNone", kSizeBar_LimitNone);
  DefineLayoutEnum(context, "kSizeBar_LimitHard", kSizeBar_LimitHard);
  DefineLayoutEnum(context, "kSizeBar_LimitSoft", kSizeBar_LimitSoft);
  DefineLayoutEnum(context, "kSizeBar_SnapNone", kSizeBar_SnapNone);
  DefineLayoutEnum(context, "kSizeBar_SnapLeft", kSizeBar_SnapLeft);
  DefineLayoutEnum(context, "kSizeBar_SnapRight", kSizeBar_SnapRight);
}

void CSizeBarBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // The orientation is read from the layout here, because the bar itself is not built yet. The
  // defaults go in before the base class measures, so that it finds a width and a height.
  FillDefaultSize(context, ReadIntAttribute(context, "orientation", kSizeBar_Vertical) != kSizeBar_Horizontal);
  CPaneBuilder<CSizeBar, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

void CHorizontalSizeBarBuilder::DefineConstants(CBuildContext& context) {
  DefineLayoutEnum(context, "kHorizontalSizeBar_SnapNone", kSizeBar_SnapNone);
  // Up is the side of pane A and down that of pane B, so they share the values of left and right;
  // ToggleSnap then needs no case of its own for horizontal bars.
  DefineLayoutEnum(context, "kHorizontalSizeBar_SnapUp", kSizeBar_SnapLeft);
  DefineLayoutEnum(context, "kHorizontalSizeBar_SnapDown", kSizeBar_SnapRight);
}

void CHorizontalSizeBarBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  FillDefaultSize(context, false);
  CPaneBuilder<CHorizontalSizeBar, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

void CVerticalSizeBarBuilder::DefineConstants(CBuildContext& context) {
  DefineLayoutEnum(context, "kVerticalSizeBar_SnapNone", kSizeBar_SnapNone);
  DefineLayoutEnum(context, "kVerticalSizeBar_SnapLeft", kSizeBar_SnapLeft);
  DefineLayoutEnum(context, "kVerticalSizeBar_SnapRight", kSizeBar_SnapRight);
}

void CVerticalSizeBarBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  FillDefaultSize(context, true);
  CPaneBuilder<CVerticalSizeBar, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

// Each anchor returns the same builder that was registered at load, and creates it if load has not
// got that far.
CViewBuilderBase* CSizeBarBuilderAnchor() { return &SizeBarBuilder(); }
CViewBuilderBase* CHorizontalSizeBarBuilderAnchor() { return &HorizontalSizeBarBuilder(); }
CViewBuilderBase* CVerticalSizeBarBuilderAnchor() { return &VerticalSizeBarBuilder(); }

}  // namespace Tarvo
