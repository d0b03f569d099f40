// The drawing ports. CGraphicsPort is the root; CSystemPort draws with Cairo into the context that a subclass
// supplies, and keeps the current brush, pen, back brush, font, origin, clip and pen position. Every operation
// brackets its work in its own saved state, so what a brush or pen applied lasts until the end of that operation,
// while the handles assigned to the port stay.
//
// Coordinates are whole units, x to the right and y downwards; one unit is one point, covering two device pixels
// at a device scale of 2. Strokes lie on pixel centres and are at least one device pixel wide, so that one-unit
// pens paint whole pixels: a line from (10, 5) to (20, 5) paints row 5 from x 10 to 20, and a framed rectangle
// paints exactly its border pixels.
//
// Reset, SetBrush, SetPen (and the window port's GetContentRegion) are final: a class that is both a view and a
// port cannot override them by accident with a view operation of the same name.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/core/text/string.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/pen.h"

namespace Tarvo {

class CPicture;
class CPixmap;
class CSystemPort;

class CGraphicsPort {
 public:
  CGraphicsPort() = default;
  CGraphicsPort(const CGraphicsPort&) = delete;
  CGraphicsPort& operator=(const CGraphicsPort&) = delete;
  virtual ~CGraphicsPort() = default;
};

// Something that draws itself into a port, such as a button face.
class CPortGraphic {
 public:
  virtual ~CPortGraphic() = default;
  virtual void DrawInto(CSystemPort& port) = 0;
};

struct RGBAColor {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
  friend bool operator==(const RGBAColor&, const RGBAColor&) = default;
};
RGBAColor ToRGBA(const RGBColor16& color);
// A theme value 0xTTRRGGBB: alpha is 1 - TT / 255.
RGBAColor ThemeValueToRGBA(std::uint32_t value);

// The paint of the drawing under way: what beginning a drawing saves and ending it restores.
struct CPaintState {
  RGBAColor fill;
  RGBAColor stroke;
  double lineWidth = 1;
  double dashPhase = 0;
  std::vector<double> dashLengths;
  BlendMode blendMode = BlendMode::kNormal;
};

// The record that ApplyColorState reads.
struct CColorState {
  RGBColor16 stroke;
  RGBColor16 fill;
  BlendMode blendMode = BlendMode::kNormal;
};

// Four integers, in this order.
struct CFontMetrics {
  std::int32_t ascent = 0;
  std::int32_t descent = 0;
  std::int32_t leading = 0;
  std::int32_t maxAdvance = 0;
  // The height of a line: ascent, descent and leading.
  std::int32_t LineHeight() const { return ascent + descent + leading; }
  friend bool operator==(const CFontMetrics&, const CFontMetrics&) = default;
};

// Text flags.
inline constexpr std::uint32_t kTextLabelColor = 0x02;
inline constexpr std::uint32_t kTextWrap = 0x04;
inline constexpr std::uint32_t kTextBrushColor = 0x08;
inline constexpr std::uint32_t kTextPenColor = 0x10;
// Bits that labels and titles pass with the flags above and the port does not read: every label's, a label's whose
// mnemonic marker has been taken out, and the window's text option.
inline constexpr std::uint32_t kTextPlain = 0x01;
inline constexpr std::uint32_t kTextMnemonicStripped = 0x20;
inline constexpr std::uint32_t kTextWindowOption = 0x40;
// A label measured without its mnemonic marker, and a control's title as drawn.
inline constexpr std::uint32_t kTextStrippedLabel = kTextPlain | kTextMnemonicStripped;
inline constexpr std::uint32_t kTextControlTitle = kTextPlain | kTextWindowOption;

// Truncation modes: the ellipsis replaces the beginning, the end, or (any other value but 0) the middle.
inline constexpr std::int32_t kNoTruncation = 0;
inline constexpr std::int32_t kTruncateStart = 1;
inline constexpr std::int32_t kTruncateMiddle = 2;
inline constexpr std::int32_t kTruncateEnd = 3;

// The parts that DrawThemePart draws, numbered as their frame-border insets are.
namespace theme_part {
inline constexpr std::int32_t kFocusRing = 1;
inline constexpr std::int32_t kTextFieldFrame = 2;
inline constexpr std::int32_t kPlacard = 3;
inline constexpr std::int32_t kWell = 4;
inline constexpr std::int32_t kListFrame = 5;
inline constexpr std::int32_t kPrimaryGroupBox = 6;
inline constexpr std::int32_t kSecondaryGroupBox = 7;
inline constexpr std::int32_t kSeparator = 8;
inline constexpr std::int32_t kWindowFrame = 9;
}  // namespace theme_part

// The kinds of button that DrawThemeButton draws, and the states it draws parts and buttons in: an unavailable
// state draws them dimmed.
namespace theme_button {
inline constexpr std::int32_t kPush = 0;
inline constexpr std::int32_t kCheckBox = 1;
inline constexpr std::int32_t kRadio = 2;
}  // namespace theme_button
namespace theme_state {
inline constexpr std::int32_t kActive = 1;
inline constexpr std::int32_t kPressed = 2;
inline constexpr std::int32_t kUnavailable = 7;
inline constexpr std::int32_t kUnavailableInactive = 8;
}  // namespace theme_state

// An icon placed as a picture is: a reference and its size.
struct CIconRecord {
  const void* icon = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Rounds one product when a picture is placed on an anchor.
using PlacementRounding = double (*)(double);

class CSystemPort : public CGraphicsPort {
 public:
  ~CSystemPort() override;

  // The context to draw into, or null when the port cannot draw now.
  virtual cairo_t* GetGraphicsContext() = 0;
  virtual void* GetNativeView() { return nullptr; }
  // The port rectangle becomes the rectangle; a window remembers the context as well.
  virtual void SetContext(cairo_t* context, const CRectL& rect);
  virtual void ContextHook1() {}
  virtual void ContextHook2() {}
  virtual void GetPortBounds(CRectL& out) = 0;
  virtual void GetPortFrame(CRectL& out) = 0;
  virtual CPointL GetGlobalOrigin() { return CPointL{}; }
  virtual void GetOriginAlias(CPointL& out) { GetOrigin(out); }
  virtual cairo_t* GetContextAlias() { return GetGraphicsContext(); }
  // ResetOrigin, ClipToFrame, PrepareAlias.
  virtual void Reset() final;
  virtual std::intptr_t BeginHook(const void* object);
  virtual void EndHook(std::intptr_t token);
  virtual std::int32_t QueryZero() { return 0; }
  virtual bool IsColor() { return GetDepth() > 1; }
  virtual bool IsLowDepth() { return GetDepth() < 9; }
  virtual std::int32_t GetDepth() { return 32; }

  virtual void GetOrigin(CPointL& out) { out = origin_; }
  // The clip moves with the origin, so that it stays where it was on the surface.
  virtual void SetOrigin(const CPointL& origin);
  virtual void OffsetOrigin(const CPointL& delta);
  virtual void UnoffsetOrigin(const CPointL& delta);
  virtual void ResetOrigin();
  // A copy of the port's pixels as a surface the caller destroys; null here.
  virtual cairo_surface_t* CreateImage(bool copy);
  virtual void GetClip(CRegion& out) { out = clip_; }
  virtual void SetClip(const CRegion& clip);
  virtual void ClipToFrame();
  virtual void GetOriginAndClip(CPointL& origin, CRegion& clip);
  virtual void SetOriginAndClip(const CPointL& origin, const CRegion& clip);
  virtual void ResetOriginAndClip();
  // Back to the settings of a new port (black brush and pen, white back brush, system font, pen at (0, 0)), then
  // the origin and the clip given.
  virtual void ResetState(const CPointL& origin, const CRegion& clip);
  virtual cairo_t* GetContextAlias2() { return GetGraphicsContext(); }
  virtual void ApplyColorState(const CColorState& state);
  virtual cairo_t* PrepareAlias() { return GetGraphicsContext(); }

  // With apply, each is also applied to the current drawing; the handle becomes the port's in any case.
  virtual void SetBrush(const CBrush& brush, bool apply) final;
  virtual void SetPen(const CPen& pen, bool apply) final;
  virtual void SetBrushAndPen(const CBrush& brush, const CPen& pen, bool apply);
  virtual void SetBackBrush(const CBrush& brush, bool apply);
  virtual void SetFont(const CFont& font, bool apply);

  // Lines. The coordinates are taken as 16-bit values. The forms without a pen use the port pen; every form but
  // the first moves the pen position to the end.
  virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const CPen& pen);
  virtual void MoveTo(std::int32_t x, std::int32_t y);
  virtual void MoveTo(const CPointL& point);
  virtual void LineTo(std::int32_t x, std::int32_t y);
  virtual void LineTo(const CPointL& point);
  virtual void Line(std::int32_t dx, std::int32_t dy);
  virtual void Line(const CPointL& delta);
  virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  virtual void DrawLine(const CPointL& from, const CPointL& to);
  virtual void DrawLineMoving(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const CPen& pen);
  virtual void DrawLineMoving(const CPointL& from, const CPointL& to, const CPen& pen);

  // Shapes: fill, then frame inside it; frame alone; else erase; nothing when none is given.
  virtual void DrawRect(const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase);
  virtual void FillRect(const CRectL& rect);
  virtual void FillRect(const CRectL& rect, const CBrush& brush);
  virtual void FrameRect(const CRectL& rect);
  virtual void FrameRect(const CRectL& rect, const CPen& pen);
  virtual void PaintRect(const CRectL& rect);
  virtual void PaintRect(const CRectL& rect, const CBrush& brush, const CPen& pen);
  virtual void EraseRect(const CRectL& rect);
  virtual void EraseRect(const CRectL& rect, const CBrush& brush);
  // Inverts through the theme's inverting brush.
  virtual void FillRectWithTheme(const CRectL& rect);

  virtual void DrawOval(const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase);
  virtual void FillOval(const CRectL& rect);
  virtual void FillOval(const CRectL& rect, const CBrush& brush);
  virtual void FrameOval(const CRectL& rect);
  virtual void FrameOval(const CRectL& rect, const CPen& pen);
  virtual void PaintOval(const CRectL& rect);
  virtual void PaintOval(const CRectL& rect, const CBrush& brush, const CPen& pen);
  virtual void EraseOval(const CRectL& rect);
  virtual void EraseOval(const CRectL& rect, const CBrush& brush);
  virtual void FillOvalWithTheme(const CRectL& rect);

  virtual void DrawRoundRect(const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase,
                             std::int32_t rx, std::int32_t ry);
  virtual void FillRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry);
  virtual void FillRoundRect(const CRectL& rect, const CBrush& brush, std::int32_t rx, std::int32_t ry);
  virtual void FrameRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry);
  virtual void FrameRoundRect(const CRectL& rect, const CPen& pen, std::int32_t rx, std::int32_t ry);
  virtual void PaintRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry);
  virtual void PaintRoundRect(const CRectL& rect, const CBrush& brush, const CPen& pen, std::int32_t rx,
                              std::int32_t ry);
  virtual void EraseRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry);
  virtual void EraseRoundRect(const CRectL& rect, const CBrush& brush, std::int32_t rx, std::int32_t ry);
  virtual void FillRoundRectWithTheme(const CRectL& rect, std::int32_t rx, std::int32_t ry);

  virtual void DrawRegion(const CRegion& region, const CBrush* fill, const CPen* frame, const CBrush* erase);
  virtual void FillRegion(const CRegion& region);
  virtual void FillRegion(const CRegion& region, const CBrush& brush);
  virtual void FrameRegion(const CRegion& region);
  virtual void FrameRegion(const CRegion& region, const CPen& pen);
  virtual void PaintRegion(const CRegion& region);
  virtual void PaintRegion(const CRegion& region, const CBrush& brush, const CPen& pen);
  virtual void EraseRegion(const CRegion& region);
  virtual void EraseRegion(const CRegion& region, const CBrush& brush);
  virtual void FillRegionWithTheme(const CRegion& region);

  // The rectangle less the rectangle deflated by the insets (left, top, right, bottom).
  virtual void FillRing(const CRectL& rect, const CRectL& insets, const CBrush& brush);
  // Edge bands of the given widths; raised draws bottom, right, top, left (top and left cover the corners), else
  // top, left, bottom, right. A null brush skips its band.
  virtual void DrawBevel(const CRectL& rect, const CRectL& widths, const CBrush* left, const CBrush* top,
                         const CBrush* right, const CBrush* bottom, bool raised);
  // Edges and corners of the sizes, each with its brush when given: left edge, top-left, top edge, top-right,
  // right edge, bottom-right, bottom edge, bottom-left. The centre is not touched.
  virtual void DrawNinePart(const CRectL& rect, const CRectL& sizes, const CBrush* const (&brushes)[8]);

  // Text. Widths are rounded up to whole units; the forms without a font use the port font.
  virtual void GetFontMetrics(CFontMetrics& out);
  virtual void GetFontMetrics(const CFont& font, CFontMetrics& out);
  virtual std::int32_t TextWidth(const CString& text, std::uint32_t flags);
  virtual std::int32_t TextWidth(const CString& text, const CFont& font, std::uint32_t flags);
  // With kTextWrap the text wraps to the width.
  virtual void TextSize(CPointL& out, const CString& text, const CFont& font, std::int32_t width, std::uint32_t flags);
  // Shortens the text with the localised ellipsis until it fits in width - 2; empty when nothing fits.
  virtual void TruncateText(CString& text, std::int32_t width, std::int32_t mode, std::uint32_t flags);
  virtual void TruncateText(CString& text, const CFont& font, std::int32_t width, std::int32_t mode,
                            std::uint32_t flags);
  // Horizontal 2 centres on the point, 3 puts the right edge on it. Vertical 0 below the leading, 1 top,
  // 2 centred, 3 baseline, 4 descender line, 5 bottom.
  virtual void DrawText(const CString& text, const CPointL& point, std::int32_t horizontal, std::int32_t vertical,
                        std::uint32_t flags);
  virtual void DrawText(const CString& text, const CPointL& point, const CFont& font, std::int32_t horizontal,
                        std::int32_t vertical, std::uint32_t flags);
  virtual void DrawTextInRect(const CString& text, const CRectL& rect, std::int32_t horizontal, std::int32_t vertical,
                              std::uint32_t flags);
  virtual void DrawTextInRect(const CString& text, const CRectL& rect, const CFont& font, std::int32_t horizontal,
                              std::int32_t vertical, std::uint32_t flags);
  // Wrapped inside the rectangle; alignment 1 left, 2 centred, 3 right, 4 justified, else natural.
  virtual void DrawTextBox(const CString& text, const CRectL& rect, std::int32_t alignment, std::uint32_t flags);
  virtual void DrawTextBox(const CString& text, const CRectL& rect, const CFont& font, std::int32_t alignment,
                           std::uint32_t flags);
  virtual void DrawTextBox(const CString& text, const CRectL& rect, const CFont& font, const CBrush& back,
                           std::int32_t alignment, std::uint32_t flags);

  // Pictures, pixmaps, masks, copies between ports and theme parts.
  virtual void DrawPicture(const CPicture& picture, const CPointL& anchor, PlacementRounding round, double fx,
                           double fy);
  virtual void DrawPicture(const CPicture& picture, const CRectL& rect);
  virtual void FillThroughPicture(const CPicture& picture, const CPointL& anchor, const CBrush& brush, bool invert,
                                  PlacementRounding round, double fx, double fy);
  virtual void FillThroughPicture(const CPicture& picture, const CRectL& rect, const CBrush& brush, bool invert);
  virtual void DrawIconRecord(const CIconRecord& record, const CPointL& anchor, PlacementRounding round, double fx,
                              double fy);
  virtual void DrawIconRecord(const CIconRecord& record, const CRectL& rect);
  virtual void DrawPixmap(const CPixmap& pixmap, const CRectL& source, const CRectL& destination);
  virtual void FillThroughMask(const CPixmap& mask, const CRectL& source, const CRectL& destination,
                               const CBrush& brush, bool invert);
  // The graphic draws itself between BeginHook and EndHook; the hooks close also when it throws.
  virtual void DrawButtonGraphic(CPortGraphic& graphic);
  virtual void CopyBits(CSystemPort& source, const CRectL& sourceRect, const CRectL& destinationRect);
  // Through the theme's scratch port.
  virtual void CopyBitsBuffered(CSystemPort& source, const CRectL& sourceRect, const CRectL& destinationRect);
  virtual void Flush();
  virtual void SetThemeFill(std::int16_t themeBrush);
  virtual void SetThemeStroke(std::int16_t themeBrush);
  virtual void SetThemeTextFill(std::int16_t themeTextColor);
  virtual void DrawThemePart(const CRectL& rect, std::int32_t kind, std::int32_t state, bool content);
  virtual void DrawThemeButton(const CRectL& rect, std::int32_t kind, std::int32_t value, std::int32_t state,
                               std::int32_t adornment);
  virtual void DrawIconRef(const void* icon, const CRectL& rect);
  virtual void DrawIconRef(const void* icon, const CRectL& rect, std::int16_t alignment, std::int16_t transform);

  // Non-virtual access for the drawing helpers.
  const CBrush& GetBrush() const { return brush_; }
  const CPen& GetPen() const { return pen_; }
  const CBrush& GetBackBrush() const { return backBrush_; }
  const CFont& GetFont() const { return font_; }
  CPointL GetPenPosition() const { return penPosition_; }
  // The paint of the drawing under way; null while the port has no context.
  CPaintState* GetPaintState();

 protected:
  CSystemPort();
  // When the outermost drawing ends.
  virtual void DrawingEnded() {}

 private:
  friend cairo_t* BeginDraw(CSystemPort& port);
  friend void EndDraw(CSystemPort& port, cairo_t* context);
  friend void ResetClip(CSystemPort& port);

  // The clip as rectangles in port units, made again only after the clip changed.
  const std::vector<CRectD>& ClipRects();
  void StrokeLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const CPen& pen);

  CRectL portRect_;
  CPointL penPosition_;
  CPointL sparePoint_;
  CBrush brush_;
  CPen pen_;
  CBrush backBrush_;
  CFont font_;
  CPointL origin_;
  CRegion clip_;

  CPaintState paint_;
  std::vector<CPaintState> savedPaint_;
  std::vector<CRectD> clipRects_;
  bool clipRectsValid_ = false;
};

// The pair that brackets every drawing: BeginDraw saves the state, puts the port's origin at the top-left of the
// surface and clips to the port's clip; it answers null when the port cannot draw. EndDraw restores the state and
// does nothing for null.
cairo_t* BeginDraw(CSystemPort& port);
void EndDraw(CSystemPort& port, cairo_t* context);

// BeginDraw and EndDraw for one scope.
class CDrawingScope {
 public:
  explicit CDrawingScope(CSystemPort& port) : port_(port), context_(BeginDraw(port)) {}
  CDrawingScope(const CDrawingScope&) = delete;
  CDrawingScope& operator=(const CDrawingScope&) = delete;
  ~CDrawingScope() { EndDraw(port_, context_); }
  cairo_t* Get() const { return context_; }
  explicit operator bool() const { return context_ != nullptr; }

 private:
  CSystemPort& port_;
  cairo_t* context_;
};

// The rectangle of a width x height thing placed so that its point (fx x width, fy x height), each product rounded
// and then truncated, lies on the anchor.
CRectL PlaceOnAnchor(const CPointL& anchor, std::int32_t width, std::int32_t height, PlacementRounding round, double fx,
                     double fy);

// Empties the clip and sets the origin to (0, 0) without moving anything.
void ResetClip(CSystemPort& port);
// From port coordinates to surface coordinates: by minus the origin.
void OffsetRegionByOrigin(CSystemPort& port, CRegion& region);
// Device pixels per port unit; 1 without a context.
float GetDeviceScale(CSystemPort& port);
// The height of a line of the font as the port measures it; 0 without a port.
std::int32_t FontLineHeight(CSystemPort* port, const CFont& font);

}  // namespace Tarvo
