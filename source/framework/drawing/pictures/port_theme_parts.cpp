// The system's own drawings of theme parts and theme buttons, made here as plain shapes in the theme's colours:
// the focus ring in the accent colour, frames and group boxes in the control frame colour (its disabled twin for
// an unavailable state), fills in the panel background or the control face.
#include <cmath>
#include <numbers>

#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {

namespace {

// Values of a theme button.
constexpr std::int32_t kButtonOn = 1;
constexpr std::int32_t kButtonMixed = 2;

// Theme colours by number, with their values at the lightest level for a port without a theme.
struct ThemeColour {
  std::int32_t index;
  std::uint32_t fallback;
};
constexpr ThemeColour kPanelBackground{theme_colour::kPanelBackground, 0xF0F0F0};
constexpr ThemeColour kAccent{theme_colour::kAccent, 0x1E76E3};
constexpr ThemeColour kControlFace{theme_colour::kControlFace, 0xFCFCFC};
constexpr ThemeColour kControlFrame{theme_colour::kControlFrame, 0xCCCCCC};
constexpr ThemeColour kDisabledFrame{theme_colour::kDisabledControlFrame, 0xE0E0E0};

// Asks the theme at each call, so nothing is cached here. The colour stays the context's source
// until the next call, and each shape must therefore set its own before it is filled or stroked.
void SetColour(cairo_t* context, const ThemeColour& colour) {
  CPortTheme* theme = GetPortTheme();
  const std::uint32_t value = theme != nullptr ? theme->GetThemeColor(colour.index, colour.fallback) : colour.fallback;
  const RGBAColor rgba = ThemeValueToRGBA(value);
  cairo_set_source_rgba(context, rgba.red, rgba.green, rgba.blue, rgba.alpha);
}

bool IsUnavailable(std::int32_t state) {
  return state == theme_state::kUnavailable || state == theme_state::kUnavailableInactive;
}

// Both results are constants with static lifetime, so the caller may keep the reference.
const ThemeColour& FrameColour(std::int32_t state) { return IsUnavailable(state) ? kDisabledFrame : kControlFrame; }

// A negative amount grows the rectangle: 10 to 20 by -1 becomes 9 to 21.
CRectL Inset(const CRectL& rect, std::int32_t by) {
  return CRectL{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// The left inset stands for all four sides.
std::int32_t BorderOf(std::int32_t part) { return GetFrameBorderInset(part).left; }

// A band of the given width just outside the rectangle.
void Ring(cairo_t* context, const CRectL& rect, double width) {
  // Cairo centres a stroke on its path, so the path runs half a width outside. For a rectangle
  // from 10 to 20 and width 1 it runs from 9.5 to 20.5, and the line covers 9 to 10 and 20 to 21.
  cairo_rectangle(context, rect.left - width / 2, rect.top - width / 2, rect.Width() + width, rect.Height() + width);
  cairo_set_line_width(context, width);
  cairo_stroke(context);
}

void Fill(cairo_t* context, const CRectL& rect) {
  cairo_rectangle(context, rect.left, rect.top, rect.Width(), rect.Height());
  cairo_fill(context);
}

// The content rectangle of a part and how it is drawn around it.
void DrawPart(cairo_t* context, std::int32_t part, const CRectL& given, std::int32_t state, bool content) {
  const ThemeColour& frame = FrameColour(state);
  switch (part) {
    case theme_part::kFocusRing: {
      const std::int32_t outset = BorderOf(part);
      // With content set, the given rectangle is what the part surrounds; otherwise it is the
      // outer bounds and the border comes off first.
      const CRectL inner = content ? given : Inset(given, outset);
      SetColour(context, kAccent);
      // One unit thinner than the border but at least 1: an outset of 3 gives a band of 2 against
      // the inner rectangle and leaves the outermost unit free.
      Ring(context, inner, std::max(1, outset - 1));
      return;
    }
    case theme_part::kTextFieldFrame:
    case theme_part::kListFrame: {
      const CRectL inner = content ? given : Inset(given, BorderOf(part));
      SetColour(context, frame);
      // The line is 1 wide whatever the border, and lies directly against the content.
      Ring(context, inner, 1);
      return;
    }
    case theme_part::kPlacard: {
      // Uses a fixed border of 1 rather than the part's inset.
      const CRectL outer = content ? Inset(given, -1) : given;
      SetColour(context, kControlFace);
      Fill(context, outer);
      SetColour(context, frame);
      // Ring draws outside what it gets, so the inset of 1 puts the line on the outermost unit of
      // the filled area. It has to follow the fill, which would cover it.
      Ring(context, Inset(outer, 1), 1);
      return;
    }
    case theme_part::kWell: {
      const std::int32_t thickness = BorderOf(part);
      const CRectL inner = content ? given : Inset(given, thickness);
      SetColour(context, frame);
      // Here the ring is as thick as the border and fills all the space between content and outer
      // bounds.
      Ring(context, inner, thickness);
      return;
    }
    case theme_part::kPrimaryGroupBox:
    case theme_part::kSecondaryGroupBox: {
      // Both are the system's primary, opaque group box; only their insets differ.
      const CRectL outer = content ? Inset(given, -BorderOf(part)) : given;
      SetColour(context, kPanelBackground);
      Fill(context, outer);
      SetColour(context, frame);
      Ring(context, Inset(outer, 1), 1);
      return;
    }
    case theme_part::kSeparator: {
      SetColour(context, frame);
      // The line runs along the longer side, and a square counts as across. It is 1 thick in the
      // middle: top 10 and height 5 give 12 to 13. The content flag plays no part.
      const bool across = given.Width() >= given.Height();
      if (across) {
        Fill(context,
             CRectL{given.left, given.top + given.Height() / 2, given.right, given.top + given.Height() / 2 + 1});
      } else {
        Fill(context,
             CRectL{given.left + given.Width() / 2, given.top, given.left + given.Width() / 2 + 1, given.bottom});
      }
      return;
    }
    case theme_part::kWindowFrame:
      SetColour(context, frame);
      // The rectangle is taken as the outer bounds whether or not content is set.
      Ring(context, Inset(given, 1), 1);
      return;
  }
}

void DrawButton(cairo_t* context, std::int32_t kind, const CRectL& rect, std::int32_t value, std::int32_t state) {
  // Check boxes and radio buttons take the largest square that fits, centred in the rectangle.
  const double side = std::min(rect.Width(), rect.Height());
  const double cx = rect.left + rect.Width() / 2.0;
  const double cy = rect.top + rect.Height() / 2.0;
  switch (kind) {
    case theme_button::kCheckBox:
      // The half unit puts a line of width 1 on whole units: a side of 16 from 0 gives a path from
      // 0.5 to 15.5, whose stroke covers 0 to 16.
      cairo_rectangle(context, cx - side / 2 + 0.5, cy - side / 2 + 0.5, side - 1, side - 1);
      break;
    case theme_button::kRadio:
      cairo_arc(context, cx, cy, side / 2 - 0.5, 0, 2 * std::numbers::pi);
      break;
    case theme_button::kPush:
    // An unknown kind gets the push button's outline.
    default:
      cairo_rectangle(context, rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1);
      break;
  }
  SetColour(context, state == theme_state::kPressed ? kControlFrame : kControlFace);
  // Keeps the path, so that the stroke below outlines the same shape; that stroke then clears it
  // for the mark.
  cairo_fill_preserve(context);
  SetColour(context, FrameColour(state));
  cairo_set_line_width(context, 1);
  cairo_stroke(context);
  if (kind == theme_button::kPush || (value != kButtonOn && value != kButtonMixed)) return;
  SetColour(context, IsUnavailable(state) ? kDisabledFrame : kAccent);
  // Tested before the kind, so a mixed radio button shows the bar too. With side 16 the bar is 8
  // wide and 2 high.
  if (value == kButtonMixed) {
    cairo_rectangle(context, cx - side / 4, cy - 1, side / 2, 2);
    cairo_fill(context);
  } else if (kind == theme_button::kRadio) {
    cairo_arc(context, cx, cy, side / 5, 0, 2 * std::numbers::pi);
    cairo_fill(context);
  } else {
    // The tick runs down and then up to the right, as y grows downwards. With side 12 its points
    // from the centre are (-3, 0), (-1, 2.4) and (3, -2.4).
    cairo_move_to(context, cx - side / 4, cy);
    cairo_line_to(context, cx - side / 12, cy + side / 5);
    cairo_line_to(context, cx + side / 4, cy - side / 5);
    cairo_set_line_width(context, 1.5);
    cairo_stroke(context);
  }
}

// Runs the drawing between the hooks, which close also when it throws.
template <typename Drawing>
void WithinHooks(CSystemPort& port, const void* object, Drawing drawing) {
  // The token must go back to EndHook on both ways out. A return inside the drawing leaves only
  // the lambda, so it closes the hook as well.
  const std::intptr_t token = port.BeginHook(object);
  try {
    drawing();
  } catch (...) {
    port.EndHook(token);
    throw;
  }
  port.EndHook(token);
}

}  // namespace

void CSystemPort::DrawThemePart(const CRectL& rect, std::int32_t kind, std::int32_t state, bool content) {
  WithinHooks(*this, &rect, [&] {
    // For a number outside the range the hooks still run, but nothing is drawn.
    if (kind < theme_part::kFocusRing || kind > theme_part::kWindowFrame) return;
    // The scope lives inside the lambda, so it ends before EndHook is called.
    CDrawingScope drawing(*this);
    if (drawing) DrawPart(drawing.Get(), kind, rect, state, content);
  });
}

void CSystemPort::DrawThemeButton(const CRectL& rect, std::int32_t kind, std::int32_t value, std::int32_t state,
                                  std::int32_t) {
  WithinHooks(*this, &rect, [&] {
    CDrawingScope drawing(*this);
    // An empty rectangle must not reach the drawing, where a side of 0 would give a radius of
    // -0.5.
    if (drawing && !rect.IsEmpty()) DrawButton(drawing.Get(), kind, rect, value, state);
  });
}

}  // namespace Tarvo
