// The sheet of the slider controls that the documentation shows: the picture slider in its looks, fills, ticks and
// orientations, a disabled one, angle dials, edit sliders and a pop-up slider, placed in a 420 x 250 area.
#pragma once

#include "framework/controls/sliders/angle_slider.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/controls/sliders/popup_slider.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"

namespace Tarvo::testing {

// A control added to the sheet has to end inside this width. Of the sliders with a written frame,
// those starting at x 310 reach furthest, to 413, which leaves 7 pixels.
inline constexpr std::int32_t kSheetWidth = 420;
inline constexpr std::int32_t kSheetHeight = 250;

// Places a control whose size is partly left to the layout code, such as the edit sliders below,
// which give a width and no height. A text that yields no view returns null and moves nothing.
inline CView* BuildAt(CView* parent, const char* text, CPointL at) {
  CBuildContext context;
  context.defaultParent = parent;
  context.currentParent = parent;
  CView* view = BuildFromLayoutText(context, text);
  if (view != nullptr) {
    const CRectL frame = view->GetFrame();
    // SetFrame takes edges, not a size, so the built width and height are added to the new corner:
    // a view 240 wide placed at x 10 gets the right edge 250, wherever it stood before.
    view->SetFrame({at.x, at.y, at.x + frame.Width(), at.y + frame.Height()});
  }
  return view;
}

// Adds the controls to the parent without laying out or drawing them; the caller runs
// InitializeTree and DrawPending afterwards.
inline void BuildSliderSheet(CView* parent) {
  // Fixes what the picture sliders share: no ticks and a range of 0 to 100, so that a value of 30
  // stands at 30 percent. The slider is returned so that a fill, ticks or the disabled state can
  // be set on it.
  const auto slider = [parent](const CRectL& frame, std::int32_t style, std::int32_t size, std::int32_t orientation,
                               double value) {
    return new COrselSlider(parent, frame, 0, 0, 0, style, size, orientation, kTicks_None, 0, value, 0, 100);
  };
  // The four looks.
  slider({10, 10, 123, 22}, kSlider_Standard, kControlSize_Small, kControlOrient_Horizontal, 30);
  // The frame follows the look and the size: Small Standard and Darkvault take 113 by 12, Large
  // Standard 117 by 16, and Block 109 by 16. The second column repeats these sizes from x 140.
  slider({10, 30, 127, 46}, kSlider_Standard, kControlSize_Large, kControlOrient_Horizontal, 50);
  slider({10, 54, 119, 70}, kSlider_Block, kControlSize_Small, kControlOrient_Horizontal, 70);
  slider({10, 78, 123, 90}, kSlider_Darkvault, kControlSize_Small, kControlOrient_Horizontal, 90);
  // Fills, a tick and the Block look's marker.
  slider({140, 10, 253, 22}, kSlider_Standard, kControlSize_Small, kControlOrient_Horizontal, 40)
      ->SetFill(kSliderFill_GradientRGB, 0xff000000, 0xffffffff, nullptr, nullptr);
  slider({140, 30, 257, 46}, kSlider_Standard, kControlSize_Large, kControlOrient_Horizontal, 60)
      ->SetFill(kSliderFill_GradientHSV, 0xff00ffff, 0xffffffff, nullptr, nullptr);
  COrselSlider* block = slider({140, 54, 249, 70}, kSlider_Block, kControlSize_Small, kControlOrient_Horizontal, 80);
  block->SetFill(kSliderFill_GradientRGB, 0xff0000ff, 0xffff0000, nullptr, nullptr);
  COrselSlider* ticked =
      slider({140, 78, 253, 90}, kSlider_Darkvault, kControlSize_Small, kControlOrient_Horizontal, 20);
  ticked->SetFill(kSliderFill_SolidCMY, 0xff00ff80, 0xffffffff, nullptr, nullptr);
  // The tick's 50 differs from the slider's value of 20, so the tick is not hidden at the thumb's
  // place.
  ticked->SetTicks(kTicks_OneLoc, 50);
  // Other orientations and a disabled slider.
  slider({270, 10, 282, 123}, kSlider_Standard, kControlSize_Small, kControlOrient_Vertical, 25);
  slider({290, 10, 302, 123}, kSlider_Standard, kControlSize_Small, kControlOrient_Right, 75);
  // Down lies flat like a horizontal slider, 103 by 12, while Vertical and Right above it stand
  // upright at 12 by 113.
  slider({310, 10, 423 - 10, 22}, kSlider_Standard, kControlSize_Small, kControlOrient_Down, 50);
  slider({310, 30, 413, 42}, kSlider_Darkvault, kControlSize_Small, kControlOrient_Horizontal, 50)->Disable();
  // Angle dials: counter-clockwise, clockwise from the top, and a 270-degree arc.
  new CAngleSlider(parent, {310, 54, 346, 90}, 0, kAngleSlider_CCW, 0, 360, 45, 0, 360);
  new CAngleSlider(parent, {354, 54, 390, 90}, 0, kAngleSlider_CW, 90, 360, 120, 0, 360);
  // The value equals the maximum, 270 in a range of 0 to 270, so this dial shows the far end of
  // its arc.
  new CAngleSlider(parent, {310, 96, 346, 132}, 0, kAngleSlider_CCW, 0, 270, 270, 0, 270);
  // Edit sliders and a pop-up slider.
  BuildAt(parent,
          "CEditSlider(width: 240, text_digits: 4, slider_minimum: -999, slider_maximum: 999, slider_value: 50);",
          {10, 130});
  BuildAt(parent,
          "PEditSlider(width: 240, text_digits: 3, slider_maximum: 100, slider_value: 35, slider_style: kSlider_Block, "
          "slider_fill: kSliderFill_GradientRGB, color1_r: 255, color2_b: 255);",
          {10, 180});
  // The lowest control: its top at 222 leaves 28 pixels of the 250 for a height that the text does
  // not give.
  BuildAt(parent,
          "CEditSlider(width: 300, text_digits: 3, slider_edit_pos: kPosEdit_Right, slider_maximum: 200, slider_value: "
          "150, "
          "slider_style: kSlider_Darkvault);",
          {10, 222});
  BuildAt(parent, "CPopupSlider(button_style: kButtonStyle_Bevel, icon: 'PopupDnArrowMd.png', slider_maximum: 100);",
          {360, 140});
}

}  // namespace Tarvo::testing
