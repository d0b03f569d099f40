// A size bar: a thin pane between two sibling panes that the user drags to move the border between them. Pane A is
// the left pane of a vertical bar (the top pane of a horizontal one) and pane B the right (bottom) pane; a pane's
// size is its extent along the bar's axis. The panes are found by id on every click, so a missing pane is no error.
// A double click shuts the pane on the snap side and a second one brings it back to the size it had.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/drawing/pictures/picture_set.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CSizeBarTracker;

enum ESizeBarConstants : std::int32_t {
  kSizeBar_Vertical = 0,
  kSizeBar_Horizontal = 1,
  kSizeBar_LimitNone = 0,
  kSizeBar_LimitHard = 1,
  kSizeBar_LimitSoft = 2,
  kSizeBar_SnapNone = 0,
  kSizeBar_SnapLeft = 1,
  kSizeBar_SnapRight = 2,
};

class CSizeBar : public CPane {
 public:
  static constexpr std::uint32_t kHover = 0x4;
  // Soft minimums pull a pane within this many pixels of them, and shut a pane this small.
  static constexpr std::int32_t kSnapDistance = 10;
  static constexpr double kAnimationSeconds = 0.1;

  // The names under which a layout gives the bar's panes, snap side and minimums.
  struct AttributeNames {
    const char* paneA;
    const char* paneB;
    const char* minimumA;
    const char* minimumB;
  };

  // "CSizeBar": "orientation", "snap_direction", "limit_kind", "left_id", "right_id", "left_min", "right_min",
  // "animated", the icon offset, "icon" and "icon_dbg".
  CSizeBar(CView* supervisor, CBuildContext& description);
  ~CSizeBar() override;

  virtual bool IsSnapped() const { return snapDirection_ != kSizeBar_SnapNone && snapped_; }
  virtual void ToggleSnap();
  virtual bool IsAnimated() const { return animated_; }
  virtual void SetAnimated(bool animated) { animated_ = animated; }
  virtual std::int32_t GetFrameLeft() const { return GetFrame().left; }
  // Moves the bar's near edge to the coordinate along the axis, and the panes' edges after it; both panes must exist.
  virtual void SetPosition(std::int32_t position);
  // A non-empty rectangle becomes the pane's frame and shows it; an empty one hides the pane first.
  virtual void SetPaneFrame(CPane* pane, const CRectL& frame);
  virtual std::shared_ptr<CSizeBarTracker> MakeTracker(const CMouseClick& click, std::int32_t snapSideSize);

  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseExited() override;
  void AdjustCursor(const CMouseEvent& event) override;
  void Click(const CMouseClick& click) override;
  bool MultiClick(const CMouseClick& click, std::int32_t count) override;

  bool IsVerticalBar() const { return orientation_ == kSizeBar_Vertical; }
  std::int32_t GetOrientation() const { return orientation_; }
  std::int32_t GetSnapDirection() const { return snapDirection_; }
  std::int32_t GetLimitKind() const { return limitKind_; }
  CObjID GetPaneAID() const { return paneAId_; }
  CObjID GetPaneBID() const { return paneBId_; }
  std::int32_t GetMinimumA() const { return minimumA_; }
  std::int32_t GetMinimumB() const { return minimumB_; }
  std::int32_t GetSnappedSize() const { return snappedSize_; }
  void SetSnapped(bool snapped, std::int32_t size);
  void ClearSnapped() { snapped_ = false; }
  std::uint32_t GetHoverState() const { return hover_; }
  // The two panes, found by id in the window's whole tree; null when missing.
  CPane* FindPaneA() const;
  CPane* FindPaneB() const;
  // The coordinate along the axis, of a point or of a rectangle's near or far edge.
  std::int32_t Along(const CPointL& point) const { return IsVerticalBar() ? point.x : point.y; }
  std::int32_t NearEdge(const CRectL& rect) const { return IsVerticalBar() ? rect.left : rect.top; }
  std::int32_t FarEdge(const CRectL& rect) const { return IsVerticalBar() ? rect.right : rect.bottom; }
  CRectL MovedAlong(const CRectL& rect, std::int32_t offset) const;
  CRectL WithNearEdge(const CRectL& rect, std::int32_t edge) const;
  CRectL WithFarEdge(const CRectL& rect, std::int32_t edge) const;
  // The edges of A and B that meet the bar follow its frame.
  void PlacePanesAtBar(CPane* paneA, CPane* paneB);

  // The clock of the snap animation: seconds on the event clock.
  using Clock = std::function<double()>;
  static void SetAnimationClock(Clock clock);

 protected:
  CSizeBar(CView* supervisor, CBuildContext& description, std::int32_t orientation, const AttributeNames& names);

 private:
  CPane* FindPane(CObjID id) const;
  void DrawIcon(const CUpdateArea& area, const CPictureSet& icon);
  void DrawPlain(const CUpdateArea& area);

  std::int32_t orientation_;
  std::int32_t snapDirection_;
  std::int32_t limitKind_;
  CObjID paneAId_;
  CObjID paneBId_;
  std::int32_t minimumA_;
  std::int32_t minimumB_;
  bool snapped_ = false;
  std::int32_t snappedSize_ = 0;
  bool animated_;
  std::uint32_t hover_ = 0;
  CPointL iconOffset_;
  CPictureSet icon_;
  CPictureSet darkIcon_;
};

// Between a top and a bottom pane: "top_id", "bottom_id", "top_min", "bottom_min".
class CHorizontalSizeBar : public CSizeBar {
 public:
  CHorizontalSizeBar(CView* supervisor, CBuildContext& description);
  ~CHorizontalSizeBar() override;
};

// Between a left and a right pane, with the attribute names of "CSizeBar" but a fixed orientation.
class CVerticalSizeBar : public CSizeBar {
 public:
  CVerticalSizeBar(CView* supervisor, CBuildContext& description);
  ~CVerticalSizeBar() override;
};

class CSizeBarBuilder : public CPaneBuilder<CSizeBar, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CSizeBar, CPaneBuilder<CPane>>::CPaneBuilder;
  void DefineConstants(CBuildContext& context) override;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

class CHorizontalSizeBarBuilder : public CPaneBuilder<CHorizontalSizeBar, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CHorizontalSizeBar, CPaneBuilder<CPane>>::CPaneBuilder;
  void DefineConstants(CBuildContext& context) override;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

class CVerticalSizeBarBuilder : public CPaneBuilder<CVerticalSizeBar, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CVerticalSizeBar, CPaneBuilder<CPane>>::CPaneBuilder;
  void DefineConstants(CBuildContext& context) override;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CSizeBarBuilderAnchor();
CViewBuilderBase* CHorizontalSizeBarBuilderAnchor();
CViewBuilderBase* CVerticalSizeBarBuilderAnchor();

}  // namespace Tarvo
