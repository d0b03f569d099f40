// Text of the port: measuring, shortening with the localised ellipsis, and drawing at a point or in a box. Widths
// and heights are the font's own, rounded up to whole units.
#include <cmath>

#include "framework/drawing/port_paint.h"
#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_port.h"
#include "os/screen/text_layout.h"

namespace Tarvo {
namespace {

// A lookup key and not the text to draw: TruncateText localises it before it measures or appends
// it.
constexpr const char* kEllipsisKey = "$$$/Tarvo/Ellipsis=...";

// Rounds towards the larger value, so that a width of 10.1 becomes 11 and space reserved by it is
// not too narrow; 10.0 stays 10.
std::int32_t RoundUp(double value) { return static_cast<std::int32_t>(std::ceil(value)); }

// The colour the flags choose; the port brush or pen is applied first when one of them is chosen.
RGBAColor TextColor(CSystemPort& port, const CFont& font, std::uint32_t flags) {
  // The flags are tested in a fixed order: label, brush, pen. A label colour without an installed
  // theme goes straight to the font's colour, even when the brush or pen flag is set as well.
  if ((flags & kTextLabelColor) != 0) {
    if (CPortTheme* theme = GetPortTheme()) return ThemeValueToRGBA(theme->GetDimmedTextColor());
  } else if ((flags & kTextBrushColor) != 0) {
    // Applying the port's own brush brings the paint state up to date before its fill colour is
    // read.
    port.SetBrush(port.GetBrush(), true);
    return port.GetPaintState()->fill;
  } else if ((flags & kTextPenColor) != 0) {
    port.SetPen(port.GetPen(), true);
    return port.GetPaintState()->stroke;
  }
  return ToRGBA(font.GetData().color16);
}

// Colour mode 1 puts the text on its back colour.
os::screen::TextPaint PaintOf(const RGBAColor& color, const CFont& font) {
  os::screen::TextPaint paint;
  paint.red = color.red;
  paint.green = color.green;
  paint.blue = color.blue;
  paint.alpha = color.alpha;
  paint.underline = (font.GetStyle() & kUnderlineStyle) != 0;
  // In the other modes the opaque flag and the back colour keep the defaults of TextPaint.
  if (font.GetData().colorMode == kOpaqueTextMode) {
    const RGBAColor back = ToRGBA(font.GetData().backColor16);
    paint.opaque = true;
    paint.backRed = back.red;
    paint.backGreen = back.green;
    paint.backBlue = back.blue;
  }
  return paint;
}

// The distance added to the point's y before drawing. With ascent 12, leading 2 and height 18,
// case 0 gives 2, case 2 gives -9, case 3 gives -12 and case 5 gives -18. Values without a case
// leave y unchanged.
double VerticalShift(const os::screen::FontMetrics& metrics, double height, std::int32_t vertical) {
  switch (vertical) {
    case 0:
      return metrics.leading;
    case 2:
      return -height / 2;
    case 3:
      return -metrics.ascent;
    case 4:
      return -(metrics.ascent - metrics.descent);
    case 5:
      return -height;
    default:
      return 0;
  }
}

// Zero and unknown numbers give the natural alignment.
os::screen::ParagraphAlignment ParagraphOf(std::int32_t alignment) {
  switch (alignment) {
    case 1:
      return os::screen::ParagraphAlignment::kLeft;
    case 2:
      return os::screen::ParagraphAlignment::kCentre;
    case 3:
      return os::screen::ParagraphAlignment::kRight;
    case 4:
      return os::screen::ParagraphAlignment::kJustified;
    default:
      return os::screen::ParagraphAlignment::kNatural;
  }
}

// The text that keeps `kept` characters of it around the ellipsis.
CString Candidate(const CString& text, const CString& ellipsis, std::uint32_t kept, std::int32_t mode) {
  // The caller must keep `kept` at or below the length, since the unsigned subtractions below
  // would wrap otherwise.
  const std::uint32_t length = text.GetLength();
  if (mode == kTruncateEnd) return text.Left(CStringIterator(text, kept)) + ellipsis;
  if (mode == kTruncateStart) return ellipsis + text.Right(CStringIterator(text, length - kept));
  // In the remaining mode the ellipsis stands in the middle and an odd character goes to the head.
  // Keeping 5 of "abcdefgh" gives a head of 3 and a tail of 2: "abc", the ellipsis, "gh".
  const std::uint32_t head = (kept + 1) / 2;
  const std::uint32_t tail = kept / 2;
  return text.Left(CStringIterator(text, head)) + ellipsis + text.Right(CStringIterator(text, length - tail));
}

}  // namespace

std::int32_t FontLineHeight(CSystemPort* port, const CFont& font) {
  CFontMetrics metrics;
  // Without a port the result is the line height of default metrics.
  if (port != nullptr) port->GetFontMetrics(font, metrics);
  return metrics.LineHeight();
}

void CSystemPort::GetFontMetrics(CFontMetrics& out) { GetFontMetrics(font_, out); }

void CSystemPort::GetFontMetrics(const CFont& font, CFontMetrics& out) {
  const os::screen::FontMetrics metrics = font.GetNativeFont().GetMetrics();
  // Each value is rounded up by itself, so ascent 11.2 and descent 3.1 become 12 and 4, which
  // together exceed the rounded sum of 15.
  out = CFontMetrics{RoundUp(metrics.ascent), RoundUp(metrics.descent), RoundUp(metrics.leading),
                     RoundUp(metrics.maxAdvance)};
}

std::int32_t CSystemPort::TextWidth(const CString& text, std::uint32_t flags) { return TextWidth(text, font_, flags); }

// The flags have no effect on the width; the parameter is unnamed for that reason.
std::int32_t CSystemPort::TextWidth(const CString& text, const CFont& font, std::uint32_t) {
  if (text.IsEmpty()) return 0;
  return RoundUp(os::screen::MeasureText(font.GetNativeFont(), text.View()).width);
}

void CSystemPort::TextSize(CPointL& out, const CString& text, const CFont& font, std::int32_t width,
                           std::uint32_t flags) {
  out = CPointL{};
  if (text.IsEmpty()) return;
  const os::screen::Font& native = font.GetNativeFont();
  // A width of zero or less means no limit, so the text is measured unwrapped even with the wrap
  // flag.
  if ((flags & kTextWrap) == 0 || width <= 0) {
    const os::screen::TextExtent extent = os::screen::MeasureText(native, text.View());
    out = CPointL{RoundUp(extent.width), RoundUp(extent.height)};
    return;
  }
  const os::screen::TextExtent bounds = os::screen::MeasureWrappedText(native, text.View(), width);
  // The reported width never exceeds that of the unwrapped text: bounds of 200 for a text 80 wide
  // give 80.
  out = CPointL{std::min(RoundUp(bounds.width), TextWidth(text, font, flags)), RoundUp(bounds.height)};
}

void CSystemPort::TruncateText(CString& text, std::int32_t width, std::int32_t mode, std::uint32_t flags) {
  TruncateText(text, font_, width, mode, flags);
}

// Shortens the text in place to the longest candidate that fits, found by halving steps. This
// relies on candidates growing wider as more characters are kept. Text that already fits is left
// untouched, without an ellipsis.
void CSystemPort::TruncateText(CString& text, const CFont& font, std::int32_t width, std::int32_t mode,
                               std::uint32_t flags) {
  if (mode == kNoTruncation) return;
  // Two units of the width are held back, and the limit stays at least 1 for very small or
  // negative widths.
  const std::int32_t limit = std::max(width - 2, 1);
  if (TextWidth(text, font, flags) <= limit) return;
  CString ellipsis(kEllipsisKey);
  ellipsis.Localize();
  const std::uint32_t length = text.GetLength();
  // The first step is the largest power of two below the length, so the steps together can reach
  // length - 1. For 10 characters it is 8.
  std::uint32_t step = 1;
  while (2 * step < length) step *= 2;
  std::uint32_t best = 0;
  CString result;
  // With 10 characters of which 6 fit, 8 fails, 4 fits, 4 + 2 fits and 6 + 1 fails, so 6 are kept.
  // The unsigned step ends the loop when halving 1 gives 0.
  for (; step >= 1; step /= 2) {
    const std::uint32_t kept = best + step;
    if (kept >= length) continue;
    CString candidate = Candidate(text, ellipsis, kept, mode);
    if (TextWidth(candidate, font, flags) <= limit) {
      result = candidate;
      best = kept;
    }
  }
  // When not even one character fits beside the ellipsis, no candidate was stored and the text
  // becomes empty.
  text = result;
}

void CSystemPort::DrawText(const CString& text, const CPointL& point, std::int32_t horizontal, std::int32_t vertical,
                           std::uint32_t flags) {
  // A copy, because the overload sets the port's font while it still reads its argument; a
  // reference to font_ would be the very object being set.
  const CFont font = font_;
  DrawText(text, point, font, horizontal, vertical, flags);
}

void CSystemPort::DrawText(const CString& text, const CPointL& point, const CFont& font, std::int32_t horizontal,
                           std::int32_t vertical, std::uint32_t flags) {
  CDrawingScope drawing(*this);
  // The font becomes the port's even when there is nothing to draw into.
  SetFont(font, true);
  if (!drawing || text.IsEmpty()) return;
  const os::screen::Font& native = font.GetNativeFont();
  const os::screen::TextExtent extent = os::screen::MeasureText(native, text.View());
  double x = point.x;
  // Uses the exact width, not the rounded one. Values other than 2 and 3 start the text at the
  // point.
  if (horizontal == 2) x -= extent.width / 2;
  if (horizontal == 3) x -= extent.width;
  const double y = point.y + VerticalShift(native.GetMetrics(), extent.height, vertical);
  const os::screen::TextPaint paint = PaintOf(TextColor(*this, font, flags), font);
  os::screen::DrawText(drawing.Get(), native, text.View(), x, y, paint);
}

void CSystemPort::DrawTextInRect(const CString& text, const CRectL& rect, std::int32_t horizontal,
                                 std::int32_t vertical, std::uint32_t flags) {
  const CFont font = font_;
  DrawTextInRect(text, rect, font, horizontal, vertical, flags);
}

void CSystemPort::DrawTextInRect(const CString& text, const CRectL& rect, const CFont& font, std::int32_t horizontal,
                                 std::int32_t vertical, std::uint32_t flags) {
  // An empty rectangle returns before DrawText, so the port's font does not change either.
  if (rect.IsEmpty()) return;
  std::int32_t x = rect.left;
  if (horizontal == 3) x = rect.right;
  if (horizontal == 2) x = (rect.left + rect.right) / 2;
  CPointL anchor{x, rect.top};
  // Translates the box's vertical values into those of VerticalShift: bottom becomes 5, the middle
  // stays 2, and the rest hang from the top edge with 0, which adds the leading. DrawText receives
  // only a point, so the text is neither wrapped nor clipped to the rectangle here.
  std::int32_t placement = 0;
  if (vertical == 3) {
    anchor.y = rect.bottom;
    placement = 5;
  } else if (vertical == 2) {
    anchor.y = (rect.top + rect.bottom) / 2;
    placement = 2;
  }
  DrawText(text, anchor, font, horizontal, placement, flags);
}

void CSystemPort::DrawTextBox(const CString& text, const CRectL& rect, std::int32_t alignment, std::uint32_t flags) {
  const CFont font = font_;
  // Font and back brush are copied for the same reason as in DrawText: the full overload sets both
  // on the port.
  const CBrush back = backBrush_;
  DrawTextBox(text, rect, font, back, alignment, flags);
}

void CSystemPort::DrawTextBox(const CString& text, const CRectL& rect, const CFont& font, std::int32_t alignment,
                              std::uint32_t flags) {
  const CBrush back = backBrush_;
  DrawTextBox(text, rect, font, back, alignment, flags);
}

void CSystemPort::DrawTextBox(const CString& text, const CRectL& rect, const CFont& font, const CBrush& back,
                              std::int32_t alignment, std::uint32_t flags) {
  // Back brush and font are set before the checks, so they stay with the port even when the text
  // is empty or there is no context.
  SetBackBrush(back, true);
  SetFont(font, true);
  if (text.IsEmpty()) return;
  CDrawingScope drawing(*this);
  if (!drawing) return;
  font.ApplyTo(*this);
  const os::screen::TextPaint paint = PaintOf(TextColor(*this, font, flags), font);
  os::screen::DrawTextInBox(drawing.Get(), font.GetNativeFont(), text.View(), rect.left, rect.top, rect.Width(),
                            rect.Height(), ParagraphOf(alignment), paint);
}

}  // namespace Tarvo
