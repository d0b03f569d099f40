// CocoaScrollBar: the native view of a scroll bar. The part geometry is its own: an arrow as long as the bar is
// thick at each end, the knob slot between them, and a knob whose length follows the knob proportion but never
// fills the slot while there is something to scroll. It draws the slot, the arrows and a capsule knob in the
// theme's colours, and tracks the knob, the arrows and the page areas itself.
#pragma once

#include <cstdint>

#include "framework/windows/native/cocoa_control.h"

namespace Tarvo {

class CScrollBar;

class CocoaScrollBar : public CocoaControl {
 public:
  // The platform's part codes.
  enum Part : std::int32_t {
    kNoPart = 0,
    kDecrementPage = 1,
    kKnob = 2,
    kIncrementPage = 3,
    kDecrementLine = 4,
    kIncrementLine = 5,
    kKnobSlot = 6,
  };

  CocoaScrollBar(const CRectD& frame, bool vertical, CScrollBar* scrollBar)
      : CocoaControl(frame), vertical_(vertical), scrollBar_(scrollBar) {}

  void ForgetScrollBar() { scrollBar_ = nullptr; }
  bool IsVertical() const { return vertical_; }

  // The knob position, 0 to 1, and the share of the slot that the knob stands for.
  double GetKnobPosition() const { return position_; }
  void SetKnobPosition(double position);
  double GetKnobProportion() const { return proportion_; }
  void SetKnobProportion(double proportion);
  // Which arrow shows pressed: kDecrementLine, kIncrementLine or kNoPart.
  Part GetHighlightedArrow() const { return highlightedArrow_; }
  void HighlightArrow(Part arrow);

  // In the view's own coordinates; an empty rectangle for a part that the bar does not show.
  CRectD RectForPart(Part part) const;
  Part TestPart(const CPointD& where) const;

  void DrawRect(cairo_t* context, const CRectD& dirty) override;
  void MouseDown(const os::NativeEvent& event) override;
  void MouseUp(const os::NativeEvent& event) override;

  void TrackKnob(const os::NativeEvent& down);
  void TrackScrollButtons(const os::NativeEvent& down);

 private:
  os::NativeEvent TrackKnobUntilRelease(const os::NativeEvent& down);
  os::NativeEvent TrackScrollButtonsUntilRelease(const os::NativeEvent& down);
  bool HasKnob() const;
  double Length() const;
  double Thickness() const;
  double ArrowLength() const;
  void PageClick(Part part);
  void DrawKnobSlot(cairo_t* context, const CRectD& slot) const;
  void DrawArrow(cairo_t* context, Part arrow) const;
  void DrawKnob(cairo_t* context) const;

  bool vertical_;
  CScrollBar* scrollBar_;
  double position_ = 0;
  double proportion_ = 1;
  Part highlightedArrow_ = kNoPart;
};

// Halves away from zero.
double RoundHalfAway(double value);

}  // namespace Tarvo
