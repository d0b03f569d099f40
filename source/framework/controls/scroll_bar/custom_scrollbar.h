// CCustomScrollbar: a scroll bar that draws itself in one of four styles, with the scroll-bar value model. It
// hit-tests its parts, shows the part under the pointer and the pressed part, and its tracker steps the value from
// the arrows and page areas with an accelerating repeat while the button is held, or follows a drag of the thumb.
// Scrollers use it for their bars in every style but the native one.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/layout/view_builder.h"
#include "framework/views/control_orient.h"
#include "framework/views/pane.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/scrollbar_control.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CScrollbarTracker;

// The parts of a bar, as hit-testing, drawing, invalidation and tracking name them.
enum EScrollbarPart : std::int32_t {
  kScrollbarPart_None = 0,
  kScrollbarPart_Track = 1,
  kScrollbarPart_Thumb = 2,
  kScrollbarPart_StartArrow = 3,
  kScrollbarPart_EndArrow = 4,
  kScrollbarPart_PageBefore = 5,
  kScrollbarPart_PageAfter = 6,
};

class CCustomScrollbar : public CPane, public CScrollbarControl {
 public:
  // "slider_value", "slider_minimum", "slider_maximum" (each falling back to the number attribute), "scroll_page",
  // "scroll_button_increment", "scroll_page_increment", "scrollbar_style" and "slider_orientation".
  CCustomScrollbar(CView* supervisor, CBuildContext& description);
  // The arrows step by 1 and the page areas by 10. An orientation other than horizontal or vertical follows the
  // frame's shape (taller than wide: vertical).
  CCustomScrollbar(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                   std::int32_t style, std::int32_t orientation, double value, double minimum, double maximum,
                   double page, bool wholeValues);
  ~CCustomScrollbar() override;

  // The metrics of a style; style 0 and unknown styles are the native bar's.
  static std::int32_t GetThickness(std::int32_t style);
  static std::int32_t GetMinimumLength(std::int32_t style);
  static std::int32_t GetOverlap(std::int32_t style);

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  virtual bool IsHorizontal() const { return !vertical_; }
  virtual bool IsVertical() const { return vertical_; }
  virtual bool HasRange() const;
  // Stores and constrains; redraws a visible bar when anything changed. Sends nothing.
  void SetValues(double value, double minimum, double maximum, double page) override;
  virtual std::int32_t ThumbOffsetForValue(double value) const;
  virtual double ValueForThumbOffset(std::int32_t offset) const;
  // The rectangles for a set of values, in view coordinates; any pointer may be null.
  virtual void ComputeParts(double value, double minimum, double maximum, double page, CRectL* track, CRectL* thumb,
                            CRectL* startArrow, CRectL* endArrow) const;
  virtual void GetPartRects(CRectL* track, CRectL* thumb, CRectL* startArrow, CRectL* endArrow) const;
  // The page areas reach to the thumb's centre with toCentre, else to its near edge.
  virtual CRectL GetPartRect(std::int32_t part, bool toCentre) const;
  virtual void SetHotPart(std::int32_t part, bool redraw);
  virtual void SetPressedPart(std::int32_t part, bool redraw);
  virtual void SetParts(std::int32_t hot, std::int32_t pressed, bool redraw);
  // Clamps and stores the value without telling anyone, and updates both parts.
  virtual void SetValueAndParts(double value, std::int32_t hot, std::int32_t pressed, bool redraw);
  virtual void InvalidatePart(std::int32_t part, bool now);
  virtual std::int32_t HitTestPart(const CPointL& point) const;

  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void ContextMouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void AdjustContextCursor(const CMouseEvent& event) override { AdjustCursor(event); }
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }
  // The tracker a click starts; null unless the bar has a range and is active and enabled.
  virtual std::shared_ptr<CScrollbarTracker> MakeTracker(const CMouseClick& click);

  std::int32_t GetStyle() const { return style_; }
  std::int32_t GetHotPart() const { return hotPart_; }
  std::int32_t GetPressedPart() const { return pressedPart_; }
  bool HasWholeValues() const { return wholeValues_; }
  // A number value message from the bar with the given phase and values.
  void SendValue(std::int32_t phase, double value, double oldValue, double oldValue2, CKeyboardMod modifiers,
                 CSystemTime time);

 private:
  void FinishConstruction(std::int32_t orientation);
  void Hover(const CPointD& where);
  void DrawFlat(CSystemPort& port, const CRectL& track, const CRectL& thumb, const CRectL& startArrow,
                const CRectL& endArrow);
  void DrawLook(CSystemPort& port, const CUpdateArea& area, const CRectL& thumb, const CRectL& startArrow,
                const CRectL& endArrow);

  std::int32_t style_;
  std::int32_t hotPart_ = kScrollbarPart_None;
  std::int32_t pressedPart_ = kScrollbarPart_None;
  bool wholeValues_ = true;
  bool vertical_ = false;
};

// Follows a click on a bar until the release: arrows and page areas step at the press and repeat while held over
// the part, each repeat coming sooner than the last; the thumb follows the pointer along the axis. The drag reports
// 6 at the press, 7 for every change, 2 at the end when the value moved, and 8 last.
class CScrollbarTracker : public CCoalescedTracker {
 public:
  static constexpr double kInitialDelay = 0.333;
  static constexpr double kMinimumDelay = 0.001;

  CScrollbarTracker(CCustomScrollbar& bar, const CMouseClick& click);

  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  bool IdleDuringTracking(CSystemTime now) override;
  void EndTracking(bool cancelled) override;

  std::int32_t GetClickedPart() const { return clickedPart_; }
  double GetRepeatDelay() const { return repeatDelay_; }

 private:
  std::int32_t PartUnder(const CPointD& point) const;
  std::int32_t Along(const CPointD& point) const;
  void Send(std::int32_t phase, double value, double oldValue);

  CCustomScrollbar* bar_;
  std::int32_t clickedPart_ = kScrollbarPart_None;
  std::int32_t pressedPart_ = kScrollbarPart_None;
  double startValue_ = 0;
  std::int32_t thumbStartOffset_ = 0;
  double step_ = 0;
  double lastStepTime_ = 0;
  double repeatDelay_ = 0;
  double minimumDelay_ = kMinimumDelay;
  double initialDelay_ = kInitialDelay;
};

class CCustomScrollbarBuilder : public CPaneBuilder<CCustomScrollbar> {
 public:
  using CPaneBuilder<CCustomScrollbar>::CPaneBuilder;
  // Unset sizes come from the style: thickness across, the minimum length along.
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CCustomScrollbarBuilderAnchor();
// Lets scrollers make drawn bars for their styles other than the native one.
void InstallCustomScrollbars();

}  // namespace Tarvo
