/*
 * Draws buttons, check boxes, radio buttons, popups, sliders and an angle dial with cairo in theme
 * colours. Each drawing method brackets its work with Open, which finds the port's graphics
 * context, saves its state and clips it, and Close, which restores it. In between it builds a
 * path, sets a colour through the theme service and fills or strokes. The calls may nest: a
 * counter lets only the outermost pair save and restore, and the context is held only while that
 * pair is open.
 */
#include "framework/look/widget_skin.h"

#include <algorithm>
#include <cmath>

#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

// These constants are row numbers in the theme's colour table, so they must stay in step with it.
constexpr std::int32_t kToggleOffFill = 31;
constexpr std::int32_t kToggleOffFrame = 32;
constexpr std::int32_t kTogglePressedOffFill = 33;
constexpr std::int32_t kTogglePressedOffFrame = 34;
constexpr std::int32_t kToggleDisabledOffFill = 35;
constexpr std::int32_t kToggleDisabledOffFrame = 36;
constexpr std::int32_t kToggleOn = 37;
constexpr std::int32_t kTogglePressedOn = 38;
constexpr std::int32_t kToggleDisabledOn = 39;
constexpr std::int32_t kToggleMark = 40;
constexpr std::int32_t kToggleEmphasisFrame = 41;
constexpr std::int32_t kPopupArrow = 48;
constexpr std::int32_t kDefaultButtonFrame = 49;
constexpr std::int32_t kSliderTrack = 51;
constexpr std::int32_t kSliderThumbFill = 52;
constexpr std::int32_t kSliderThumbFrame = 55;
constexpr std::int32_t kAngleDial = 59;

// Height of the strip in which a toggle is centred. The box drawn inside it is 12 on a side, with
// a margin of 2 all round.
constexpr std::int32_t kToggleSide = 16;
// Scales the alpha of marks and arrows on disabled controls; faces and frames switch to other
// colours instead.
constexpr double kDisabledAlpha = 0.5;

// Disabled wins over pressed, and pressed over emphasis, so emphasis shows only on an enabled
// toggle that is not pressed. On, enabled and emphasised gives fill 37 with frame 41.
FaceColours ToggleColours(bool on, bool pressed, bool enabled, bool emphasis) {
  if (!enabled)
    return on ? FaceColours{kToggleDisabledOn, kToggleDisabledOn}
              : FaceColours{kToggleDisabledOffFill, kToggleDisabledOffFrame};
  if (pressed)
    return on ? FaceColours{kTogglePressedOn, kTogglePressedOn}
              : FaceColours{kTogglePressedOffFill, kTogglePressedOffFrame};
  const std::int32_t frame = emphasis ? kToggleEmphasisFrame : (on ? kToggleOn : kToggleOffFrame);
  return {on ? kToggleOn : kToggleOffFill, frame};
}

// A straight segment drawn as a cubic whose control points are its ends, as the outline's corners are.
void CornerTo(cairo_t* context, double x, double y) {
  // cairo_curve_to takes the first control point explicitly, so the current point has to be read
  // back. The path must already have one.
  double fromX = 0;
  double fromY = 0;
  cairo_get_current_point(context, &fromX, &fromY);
  cairo_curve_to(context, fromX, fromY, x, y, x, y);
}

// Leaves the outline as the current path without painting it; the caller sets the colours and
// paints.
void BevelledOutline(cairo_t* context, const CRectL& rect) {
  CutCornerOutline(context, rect.left, rect.top, rect.right, rect.bottom);
}

// The rectangle has to be at least twice the amount wide and high for its edges to stay in order.
CRectL Deflate(const CRectL& rect, std::int32_t by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// Strokes with whatever source is current, so the colour must be set first. A positive depth
// points the tip downwards. The path is consumed by the stroke.
void Chevron(cairo_t* context, double left, double middle, double right, double y, double depth) {
  cairo_new_path(context);
  cairo_move_to(context, left, y);
  cairo_line_to(context, middle, y + depth);
  cairo_line_to(context, right, y);
  cairo_set_line_width(context, 1);
  cairo_stroke(context);
}

// The theme colour's word, 0 without the theme service.
std::uint32_t ThemeWord(std::int32_t themeColour) {
  // The 0 returned without a service or a colour reads as opaque black in SetThemeColourSource,
  // since a zero top byte means no transparency.
  CDrawTools* tools = GetDrawTools();
  const std::uint32_t* word = tools != nullptr ? tools->GetColor(themeColour) : nullptr;
  return word != nullptr ? *word : 0;
}

}  // namespace

// Disabled is tested before pressed, and isDefault changes only the frame of an enabled button
// that is not pressed.
FaceColours ButtonColours(bool pressed, bool enabled, bool isDefault) {
  if (!enabled) return {theme_colour::kDisabledControlFace, theme_colour::kDisabledControlFrame};
  if (pressed) return {theme_colour::kPressedControlFace, theme_colour::kPressedControlFrame};
  return {theme_colour::kControlFace, isDefault ? kDefaultButtonFrame : theme_colour::kControlFrame};
}

// The half-unit offsets centre a line of width 1 on whole pixels, so it stays sharp. With left 0
// and right 20 the sides lie at 0.5 and 19.5, and the top edge runs from 1.5 to 18.5. Any earlier
// path is dropped, and the new one is left for the caller to fill and stroke.
void CutCornerOutline(cairo_t* context, double left, double top, double right, double bottom) {
  cairo_new_path(context);
  cairo_move_to(context, left + 1.5, top + 0.5);
  cairo_line_to(context, right - 1.5, top + 0.5);
  CornerTo(context, right - 0.5, top + 1.5);
  cairo_line_to(context, right - 0.5, bottom - 1.5);
  CornerTo(context, right - 1.5, bottom - 0.5);
  cairo_line_to(context, left + 1.5, bottom - 0.5);
  CornerTo(context, left + 0.5, bottom - 1.5);
  cairo_line_to(context, left + 0.5, top + 1.5);
  CornerTo(context, left + 1.5, top + 0.5);
  cairo_close_path(context);
}

// Masks off the transparency byte, so 0xFF5075D4 becomes 0x5075D4.
RGBColor ThemeRGB(std::int32_t themeColour) { return ThemeWord(themeColour) & 0xFFFFFF; }

// The top byte counts transparency, not opacity: 0 gives alpha 1 and 0xFF gives alpha 0, before
// alphaScale is applied. A word of 0x00535353 at scale 0.5 sets each channel to 83/255 and alpha
// to 0.5.
void SetThemeColourSource(cairo_t* context, std::int32_t themeColour, double alphaScale) {
  const std::uint32_t value = ThemeWord(themeColour);
  const double alpha = (1.0 - static_cast<double>((value >> 24) & 0xFF) / 255.0) * alphaScale;
  cairo_set_source_rgba(context, static_cast<double>((value >> 16) & 0xFF) / 255.0,
                        static_cast<double>((value >> 8) & 0xFF) / 255.0, static_cast<double>(value & 0xFF) / 255.0,
                        alpha);
}

// Finds a brush's colour by applying it to the port's paint state, reading the fill it produced
// and putting the state back.
void SetBrushSource(cairo_t* context, const CBrush& brush, CSystemPort& port) {
  CPaintState* paint = port.GetPaintState();
  if (paint == nullptr) {
    SetThemeColourSource(context, theme_colour::kPanelBackground);
    return;
  }
  const CPaintState saved = *paint;
  brush.ApplyAsFill(port, true);
  // The fill must be read before the restore, because paint points at the live state that the next
  // line overwrites.
  const RGBAColor fill = paint->fill;
  *paint = saved;
  cairo_set_source_rgba(context, fill.red, fill.green, fill.blue, fill.alpha);
}

// A rectangle taller than 16 gets the strip centred, otherwise it starts at the top. With top 10
// and height 20 the strip starts at 12 and the box runs from 14 to 26. Horizontally the box stays
// at the left edge.
CRectL CWidgetSkin::ToggleBox(const CRectL& rect) {
  std::int32_t y = rect.top;
  if (rect.Height() > kToggleSide) y += (rect.Height() - kToggleSide) / 2;
  return {rect.left + 2, y + 2, rect.left + 14, y + 14};
}

// Counts the call even when it returns false, so every Open needs its Close.
bool CWidgetSkin::Open(const CRectL& rect) {
  face_ = rect;
  // A nested call reuses the outer context and its clip, and reports whether the outer call found
  // one.
  if (nesting_++ > 0) return context_ != nullptr;
  context_ = port_ != nullptr ? port_->GetGraphicsContext() : nullptr;
  if (context_ == nullptr) return false;
  // Keeps the translation, clip, operator and line width set during drawing from leaking into the
  // port's context once Close restores it.
  cairo_save(context_);
  CRectL visible{std::max(rect.left, clip_.left), std::max(rect.top, clip_.top), std::min(rect.right, clip_.right),
                 std::min(rect.bottom, clip_.bottom)};
  // Rectangles that miss each other give a negative size, and cairo would still treat that as a
  // real area. With 0 to 10 against a clip of 20 to 30, the width would be -10.
  if (visible.right <= visible.left || visible.bottom <= visible.top) visible = CRectL{};
  if (pane_ != nullptr) {
    const CPointL offset = pane_->GetSkinOffset();
    // Comes after the intersection, which uses unshifted coordinates, and before the clip path, so
    // the clip and the drawing move together.
    cairo_translate(context_, offset.x, offset.y);
  }
  cairo_rectangle(context_, visible.left, visible.top, visible.Width(), visible.Height());
  cairo_clip(context_);
  return true;
}

// Only the outermost call restores. The null test covers an Open that found no context and
// therefore saved nothing.
void CWidgetSkin::Close() {
  if (--nesting_ > 0) return;
  if (context_ != nullptr) cairo_restore(context_);
  context_ = nullptr;
}

// Usable only between a successful Open and its Close, while context_ is set.
void CWidgetSkin::SetColour(std::int32_t themeColour, double alphaScale) {
  SetThemeColourSource(context_, themeColour, alphaScale);
}

// Adds to the current path, consumes it and changes the source, so callers run it before they
// build an outline or set a colour.
void CWidgetSkin::FillBackground(const CRectL& rect) {
  if (pane_ != nullptr && port_ != nullptr) {
    SetBrushSource(context_, pane_->GetSkinBrush(), *port_);
  } else {
    SetColour(theme_colour::kPanelBackground);
  }
  cairo_rectangle(context_, rect.left, rect.top, rect.Width(), rect.Height());
  cairo_fill(context_);
}

// The second parameter is ignored. The background goes down first because the cut corners leave
// parts of the rectangle uncovered by the face.
void CWidgetSkin::DrawPushButton(const CRectL& rect, std::int32_t, bool pressed, bool enabled, bool isDefault) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    const FaceColours colours = ButtonColours(pressed, enabled, isDefault);
    FillBackground(rect);
    BevelledOutline(context_, Deflate(rect, 1));
    SetColour(colours.fill);
    // Keeps the path, so the frame is stroked along the same outline that was filled.
    cairo_fill_preserve(context_);
    SetColour(colours.frame);
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
  }
  // Stays outside the condition, because a failed Open has raised the nesting count too.
  Close();
}

// Only kOn gets the tick and the on colours; any other value is drawn as off.
void CWidgetSkin::DrawCheckBox(const CRectL& rect, SkinCheckValue value, bool pressed, bool enabled, bool emphasis) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    const bool on = value == SkinCheckValue::kOn;
    const CRectL box = ToggleBox(rect);
    const FaceColours colours = ToggleColours(on, pressed, enabled, emphasis);
    FillBackground(rect);
    BevelledOutline(context_, box);
    SetColour(colours.fill);
    cairo_fill_preserve(context_);
    SetColour(colours.frame);
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
    if (on) {
      const double left = rect.left;
      // Takes back the margin added by ToggleBox, so the tick is measured from the top of the
      // 16-high strip. With the strip at the origin its points are (4, 7), (7, 10) and (12, 5).
      const double y = box.top - 2;
      cairo_new_path(context_);
      cairo_move_to(context_, left + 4, y + 7);
      cairo_line_to(context_, left + 7, y + 10);
      cairo_line_to(context_, left + 12, y + 5);
      SetColour(kToggleMark, enabled ? 1.0 : kDisabledAlpha);
      cairo_set_line_width(context_, 2);
      cairo_stroke(context_);
    }
  }
  Close();
}

// Uses the same box and colours as the check box; the radius of 6 makes the ring fill the 12-wide
// box.
void CWidgetSkin::DrawRadioButton(const CRectL& rect, bool selected, bool pressed, bool enabled, bool emphasis) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    const CRectL box = ToggleBox(rect);
    const FaceColours colours = ToggleColours(selected, pressed, enabled, emphasis);
    FillBackground(rect);
    // cairo_arc joins itself by a line to an existing current point, so the path has to start
    // empty.
    cairo_new_path(context_);
    cairo_arc(context_, box.left + 6.0, box.top + 6.0, 6.0, 0, 2 * M_PI);
    SetColour(colours.fill);
    cairo_fill_preserve(context_);
    SetColour(colours.frame);
    // No caller sets a width for the ring, and a fresh context would stroke it 2 wide: it is 1, like the box's frame.
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
    if (selected) {
      cairo_new_path(context_);
      cairo_arc(context_, box.left + 6.0, box.top + 6.0, 2.0, 0, 2 * M_PI);
      SetColour(kToggleMark, enabled ? 1.0 : kDisabledAlpha);
      cairo_fill(context_);
    }
  }
  Close();
}

// Paints no background, so the pixels outside the cut corners stay as they were.
void CWidgetSkin::DrawPopupButton(const CRectL& rect, bool pressed, bool enabled, bool isDefault) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    const FaceColours colours = ButtonColours(pressed, enabled, isDefault);
    BevelledOutline(context_, Deflate(rect, 1));
    SetColour(colours.fill);
    cairo_fill_preserve(context_);
    SetColour(colours.frame);
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
    // The division is done in integers before the conversion: a height of 21 puts the arrow 9
    // below the top.
    const double middle = rect.top + (rect.Height() - 2) / 2;
    SetColour(kPopupArrow, enabled ? 1.0 : kDisabledAlpha);
    Chevron(context_, rect.right - 12, rect.right - 9, rect.right - 6, middle, 3);
  }
  Close();
}

// Works in two passes: the first fills only the arrow box on the right, the second strokes the
// whole outline and the divider. The area left of the box is not filled. With a rectangle from 0
// to 100 and boxWidth 16, the divider is at 82 and the arrow spans 87 to 93.
void CWidgetSkin::DrawSmallPopupButton(const CRectL& rect, std::int32_t boxWidth, bool pressed, bool enabled,
                                       bool isDefault) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    const FaceColours colours = ButtonColours(pressed, enabled, isDefault);
    const double l = rect.left + 1;
    const double t = rect.top + 1;
    const double r = rect.right - 2;
    const double b = rect.bottom - 1;
    const double w = boxWidth;
    cairo_new_path(context_);
    cairo_move_to(context_, r - w, t);
    cairo_line_to(context_, rect.right - 3, t);
    CornerTo(context_, r, rect.top + 2);
    cairo_line_to(context_, r, rect.bottom - 2);
    CornerTo(context_, rect.right - 3, b);
    cairo_line_to(context_, r - w, b);
    cairo_close_path(context_);
    SetColour(colours.fill);
    cairo_fill(context_);
    cairo_new_path(context_);
    cairo_move_to(context_, l, t);
    cairo_line_to(context_, rect.right - 3, t);
    CornerTo(context_, r, rect.top + 2);
    cairo_line_to(context_, r, rect.bottom - 2);
    CornerTo(context_, rect.right - 3, b);
    cairo_line_to(context_, l, b);
    cairo_close_path(context_);
    // Starts a second subpath after the closed outline, so one stroke draws both the frame and the
    // divider.
    cairo_move_to(context_, r - w, t);
    cairo_line_to(context_, r - w, b);
    SetColour(colours.frame);
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
    const double centre = r - w / 2;
    const std::int32_t middle = rect.top + ((rect.bottom - 1) - (rect.top + 1)) / 2;
    SetColour(kPopupArrow, enabled ? 1.0 : kDisabledAlpha);
    Chevron(context_, centre - 3, centre, centre + 3, middle, 3);
  }
  Close();
}

// A rectangle wider than it is high gets caps at left and right; any other, a square included,
// gets them at top and bottom.
void CWidgetSkin::DrawSliderTrack(const CRectL& rect) {
  if (Open(rect)) {
    const double l = rect.left;
    const double t = rect.top;
    const double r = rect.right;
    const double b = rect.bottom;
    cairo_new_path(context_);
    if (rect.Width() > rect.Height()) {
      const double radius = rect.Height() / 2;
      cairo_move_to(context_, l + radius, t);
      cairo_line_to(context_, r - radius, t);
      // One cubic makes the whole cap. Its control points sit on the corners, so the curve stops a
      // quarter of the radius short of the edge: with r 100 and radius 4 it reaches 99.
      cairo_curve_to(context_, r, t, r, b, r - radius, b);
      cairo_line_to(context_, l + radius, b);
      cairo_curve_to(context_, l, b, l, t, l + radius, t);
    } else {
      const double radius = rect.Width() / 2;
      cairo_move_to(context_, r, t + radius);
      cairo_line_to(context_, r, b - radius);
      cairo_curve_to(context_, r, b, l, b, l, b - radius);
      cairo_line_to(context_, l, t + radius);
      cairo_curve_to(context_, l, t, r, t, r, t + radius);
    }
    cairo_close_path(context_);
    SetColour(kSliderTrack);
    cairo_fill(context_);
  }
  Close();
}

// Draws a five-sided thumb with one pointed end. The vertical form points up, or down when
// flipped; the other form points left and does not look at flipped.
void CWidgetSkin::DrawSliderThumb(const CRectL& rect, bool pointsVertically, bool flipped) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    cairo_new_path(context_);
    if (pointsVertically) {
      // The right edge is placed at twice this half, which keeps the tip centred: a width of 11
      // gives a tip at 5 and an edge at 10.
      const std::int32_t half = rect.Width() / 2;
      const double tipY = flipped ? rect.bottom - 1 : rect.top;
      // Truncation keeps the shoulder on a whole coordinate. A height of 17 puts it 9 below the
      // top, or 6 when flipped.
      const double shoulder = rect.top + std::trunc((flipped ? 0.4 : 0.6) * static_cast<double>(rect.Height() - 1));
      const double base = flipped ? rect.top : rect.bottom - 1;
      cairo_move_to(context_, rect.left + half, tipY);
      cairo_line_to(context_, rect.left, shoulder);
      cairo_line_to(context_, rect.left, base);
      cairo_line_to(context_, rect.left + 2 * half, base);
      cairo_line_to(context_, rect.left + 2 * half, shoulder);
    } else {
      const std::int32_t half = rect.Height() / 2;
      const double shoulder = rect.left + std::trunc(0.6 * static_cast<double>(rect.Width()));
      cairo_move_to(context_, rect.left, rect.top + half);
      cairo_line_to(context_, shoulder, rect.top + 2 * half);
      cairo_line_to(context_, rect.right, rect.top + 2 * half);
      cairo_line_to(context_, rect.right, rect.top);
      cairo_line_to(context_, shoulder, rect.top);
    }
    cairo_close_path(context_);
    SetColour(kSliderThumbFill);
    cairo_fill_preserve(context_);
    SetColour(kSliderThumbFrame);
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
  }
  Close();
}

// The ring is sized by the height alone: 22 gives a radius of 10 centred 11 in from the left and
// top. The indicator is the dot's centre in the same coordinates as the rectangle, and the dot is
// filled in the ring's colour, which is still the current source.
void CWidgetSkin::DrawAngleDial(const CRectL& rect, const CPointL& indicator) {
  if (Open(rect)) {
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    const double side = rect.Height() - 2;
    cairo_new_path(context_);
    cairo_arc(context_, rect.left + 1 + side / 2, rect.top + 1 + side / 2, side / 2, 0, 2 * M_PI);
    SetColour(kAngleDial);
    cairo_set_line_width(context_, 1);
    cairo_stroke(context_);
    cairo_new_path(context_);
    cairo_arc(context_, indicator.x, indicator.y, 2, 0, 2 * M_PI);
    cairo_fill(context_);
  }
  Close();
}

}  // namespace Tarvo
