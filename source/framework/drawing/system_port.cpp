/*
 * Keeps a port's drawing settings and brackets each drawing in the port's Cairo context. BeginDraw
 * saves the Cairo state and the paint, aligns the origin and applies the clip; EndDraw undoes
 * this, so the two must be paired and nested. Brush, pen, font, origin and clip belong to the port
 * and outlast a drawing. Changing the origin or clip only marks the cached clip rectangles stale,
 * and the next BeginDraw rebuilds them.
 */
#include "framework/drawing/system_port.h"

#include <cmath>
#include <cstdlib>

#include "framework/drawing/port_paint.h"
#include "framework/drawing/port_theme.h"

namespace Tarvo {
namespace {

constexpr double kNegligibleShift = 0.01;
// The clip of an empty region: one rectangle far outside any surface.
constexpr CRectD kNothingVisible{65534, 65534, 65535, 65535};

// One theme shared by all ports, null until SetPortTheme is called. It is not owned here, so
// whoever sets it must keep it alive while it is in use.
CPortTheme* portTheme = nullptr;

}  // namespace

CPortTheme* GetPortTheme() { return portTheme; }
void SetPortTheme(CPortTheme* theme) { portTheme = theme; }

RGBAColor ToRGBA(const RGBColor16& color) {
  constexpr double kChannelMax = 65535.0;
  return RGBAColor{color.red / kChannelMax, color.green / kChannelMax, color.blue / kChannelMax, 1};
}

// The top byte counts transparency, not opacity: 0x00FF0000 is opaque red, and 0x80FF0000 is red
// with alpha of about 0.5.
RGBAColor ThemeValueToRGBA(std::uint32_t value) {
  constexpr double kByteMax = 255.0;
  const auto channel = [&](int shift) { return ((value >> shift) & 0xFF) / kByteMax; };
  return RGBAColor{channel(16), channel(8), channel(0), 1 - channel(24)};
}

// The clip is not set to the frame here, because GetPortFrame is pure virtual and cannot be
// reached while the base is being built. A subclass calls ClipToFrame in its own constructor, as
// CSurfacePort does.
CSystemPort::CSystemPort()
    : brush_(kBlackColor, kCopyTransfer),
      pen_(kBlackColor, 1, 1, kCopyTransfer),
      backBrush_(kWhiteColor, kCopyTransfer),
      font_(0) {}

CSystemPort::~CSystemPort() = default;

void CSystemPort::SetContext(cairo_t*, const CRectL& rect) { portRect_ = rect; }

// The origin must go first: SetOrigin shifts the clip, so resetting an origin of (10, 0) after
// ClipToFrame would leave the frame clip 10 units too far left.
void CSystemPort::Reset() {
  ResetOrigin();
  ClipToFrame();
  PrepareAlias();
}

std::intptr_t CSystemPort::BeginHook(const void*) { return 0; }

void CSystemPort::EndHook(std::intptr_t) {}

// The shift is taken from the old origin, so the clip has to move before origin_ is overwritten.
// Going from (0, 0) to (10, 20) moves a clip starting at (0, 0) to (10, 20), the same place on the
// surface.
void CSystemPort::SetOrigin(const CPointL& origin) {
  clip_.Offset(origin.x - origin_.x, origin.y - origin_.y);
  origin_ = origin;
  clipRectsValid_ = false;
}

void CSystemPort::OffsetOrigin(const CPointL& delta) { SetOrigin(CPointL{origin_.x + delta.x, origin_.y + delta.y}); }

void CSystemPort::UnoffsetOrigin(const CPointL& delta) { SetOrigin(CPointL{origin_.x - delta.x, origin_.y - delta.y}); }

void CSystemPort::ResetOrigin() { SetOrigin(CPointL{}); }

cairo_surface_t* CSystemPort::CreateImage(bool) { return nullptr; }

void CSystemPort::SetClip(const CRegion& clip) {
  clip_ = clip;
  clipRectsValid_ = false;
}

void CSystemPort::ClipToFrame() {
  CRectL frame;
  GetPortFrame(frame);
  SetClip(CRegion(frame));
}

void CSystemPort::GetOriginAndClip(CPointL& origin, CRegion& clip) {
  GetOrigin(origin);
  GetClip(clip);
}

// The given clip is already in the coordinates of the new origin. Set before the origin, it would
// be shifted by SetOrigin.
void CSystemPort::SetOriginAndClip(const CPointL& origin, const CRegion& clip) {
  sparePoint_ = CPointL{};
  SetOrigin(origin);
  SetClip(clip);
}

void CSystemPort::ResetOriginAndClip() {
  ResetOrigin();
  ClipToFrame();
}

// Replaces the handles without applying them, so the paint of a drawing under way stays as it is.
void CSystemPort::ResetState(const CPointL& origin, const CRegion& clip) {
  brush_ = CBrush(kBlackColor, kCopyTransfer);
  pen_ = CPen(kBlackColor, 1, 1, kCopyTransfer);
  backBrush_ = CBrush(kWhiteColor, kCopyTransfer);
  font_ = CFont(0);
  penPosition_ = CPointL{};
  sparePoint_ = CPointL{};
  SetOrigin(origin);
  SetClip(clip);
}

// Line width and dashes are left alone.
void CSystemPort::ApplyColorState(const CColorState& state) {
  CPaintState* paint = GetPaintState();
  if (paint == nullptr) return;
  paint->stroke = ToRGBA(state.stroke);
  paint->fill = ToRGBA(state.fill);
  paint->blendMode = state.blendMode;
}

void CSystemPort::SetBrush(const CBrush& brush, bool apply) {
  if (apply) brush.ApplyAsFill(*this, true);
  brush_ = brush;
}

void CSystemPort::SetPen(const CPen& pen, bool apply) {
  if (apply) pen.ApplyAsStroke(*this);
  pen_ = pen;
}

void CSystemPort::SetBrushAndPen(const CBrush& brush, const CPen& pen, bool apply) {
  if (apply) brush.ApplyAsFill(*this, true, &pen);
  brush_ = brush;
  pen_ = pen;
}

void CSystemPort::SetBackBrush(const CBrush& brush, bool apply) {
  if (apply) brush.ApplyAsFill(*this, false);
  backBrush_ = brush;
}

void CSystemPort::SetFont(const CFont& font, bool apply) {
  if (apply) font.ApplyTo(*this);
  font_ = font;
}

CPaintState* CSystemPort::GetPaintState() { return GetGraphicsContext() == nullptr ? nullptr : &paint_; }

// The returned reference is to the cache itself, whose contents change when the list is next
// rebuilt after a clip or origin change.
const std::vector<CRectD>& CSystemPort::ClipRects() {
  if (clipRectsValid_) return clipRects_;
  clipRects_.clear();
  if (clip_.IsEmpty()) {
    clipRects_.push_back(kNothingVisible);
  } else {
    std::vector<ScreenRect> rects(static_cast<std::size_t>(clip_.GetRectCount()));
    const std::int32_t count = clip_.GetRects(rects.data(), static_cast<std::int32_t>(rects.size()));
    for (std::int32_t i = 0; i < count; ++i) {
      const ScreenRect& r = rects[static_cast<std::size_t>(i)];
      clipRects_.push_back(CRectD{r.x, r.y, r.x + r.width, r.y + r.height});
    }
  }
  clipRectsValid_ = true;
  return clipRects_;
}

cairo_t* BeginDraw(CSystemPort& port) {
  cairo_t* context = port.GetGraphicsContext();
  if (context == nullptr) return nullptr;
  cairo_save(context);
  // Pushed only once a context is known to exist, which matches EndDraw popping nothing for a null
  // context.
  port.savedPaint_.push_back(port.paint_);

  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  // A zero scale, as under a quarter turn, is replaced by 1 to avoid dividing by zero below.
  const double scaleX = std::abs(matrix.xx) > 0 ? std::abs(matrix.xx) : 1;
  const double scaleY = std::abs(matrix.yy) > 0 ? std::abs(matrix.yy) : 1;
  // Only the missing part of the shift is applied. With origin x 10 and scale 2, a fresh matrix
  // needs -10, which makes x0 -20; a nested drawing then finds -10 + 10 = 0 and does not shift
  // twice.
  const double shiftX = -port.origin_.x - matrix.x0 / scaleX;
  const double shiftY = -port.origin_.y - matrix.y0 / scaleY;
  if (std::abs(shiftX) > kNegligibleShift || std::abs(shiftY) > kNegligibleShift) {
    cairo_translate(context, shiftX, shiftY);
  }

  // The rectangles are in port units, so they come after the translation. They form one path
  // clipped once, because separate clips would intersect instead of adding up.
  const std::vector<CRectD>& clip = port.ClipRects();
  for (const CRectD& r : clip) cairo_rectangle(context, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(context);
  return context;
}

void EndDraw(CSystemPort& port, cairo_t* context) {
  if (context == nullptr) return;
  cairo_restore(context);
  if (!port.savedPaint_.empty()) {
    port.paint_ = std::move(port.savedPaint_.back());
    port.savedPaint_.pop_back();
  }
  // Nested drawings leave entries on the stack, so only the outermost EndDraw reaches this call.
  if (port.savedPaint_.empty()) port.DrawingEnded();
}

// Writes the fields directly, as SetOrigin would shift the clip. Until a new clip is set, drawing
// is confined to kNothingVisible.
void ResetClip(CSystemPort& port) {
  port.clip_.MakeEmpty();
  port.origin_ = CPointL{};
  port.clipRectsValid_ = false;
}

void OffsetRegionByOrigin(CSystemPort& port, CRegion& region) {
  CPointL origin;
  port.GetOrigin(origin);
  region.Offset(-origin.x, -origin.y);
}

// Adds the horizontal parts of both unit vectors, so a scale of 2 is found upright (2 + 0) and
// after a quarter turn (0 + 2).
float GetDeviceScale(CSystemPort& port) {
  cairo_t* context = port.GetGraphicsContext();
  if (context == nullptr) return 1;
  double ax = 1;
  double ay = 0;
  double bx = 0;
  double by = 1;
  UserToDevicePixels(context, ax, ay);
  UserToDevicePixels(context, bx, by);
  return static_cast<float>(std::abs(ax) + std::abs(bx));
}

}  // namespace Tarvo
