/*
 * Draws and measures a slider from one table of pixel sizes per look, so that hit testing, the
 * thumb, the groove, the colour bar and the tick share one geometry. Place turns each measure into
 * a rectangle for the slider's direction and side, and the region methods are thin calls to it.
 * Draw paints background, track, tick, thumb and marker in that order, later parts covering
 * earlier ones. The bar's colours come from GetFillColor and are cached in a one-pixel-thick
 * strip, which stays in use until the fill is changed or invalidated or the bar's length or
 * direction changes. The builder derives a layout's missing sizes from the same table.
 */
#include "framework/controls/sliders/orsel_slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/drawing/brush.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/pictures/picture_set.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/look/widget_skin.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/pixel_operations.h"
#include "framework/views/update_area.h"
#include "framework/windows/native/pane_skin.h"

namespace Tarvo {
namespace {

// A band across the axis, measured inward from the slider's edge: [near, far).
struct Band {
  // Both ends count pixels from the edge that the thumb sits on, so one band serves the flipped
  // and the unflipped slider.
  std::int32_t near;
  std::int32_t far;
};

// Every measure of one look, in the order of the look's table.
struct SliderLook {
  // The thumb's share of a measured length. It can exceed thumbBefore + thumbAfter: the standard
  // look counts 13 pixels but its thumb region covers 11.
  std::int32_t thumbWidth;
  std::int32_t thickness;
  // Pixels from the slider's start to the first thumb position. It is even in all four looks,
  // which GetPositionRange relies on for the far end.
  std::int32_t rangeInset;
  // Extent of the thumb region around its position, the position's own pixel counted in
  // thumbAfter.
  std::int32_t thumbBefore, thumbAfter;
  Band thumb;
  std::int32_t trackInset;
  Band track;
  // In each look this reaches 2 pixels further than the thickness, so a taller pane also accepts
  // clicks just beyond the thumb. HitTrack cuts it back to the pane.
  Band hit;
  // In the Block look this must equal rangeInset, or the marker's colour no longer matches the bar
  // beneath it.
  std::int32_t fillInset;
  Band fill;
  Band tick;
  // The thumb picture has its own extent, apart from the thumb region that clips it.
  std::int32_t pictureBefore, pictureAfter;
  Band picture;
  // Distances from the slider's two ends: the cap pictures run from grooveStart and grooveEnd to
  // grooveCap, and the middle picture fills what lies between the caps.
  std::int32_t grooveStart, grooveEnd, grooveCap;
};

// The values are matched to the fields by position alone. A field added or moved in SliderLook
// shifts the numbers after it without a compile error, so all four tables must change with it.
constexpr SliderLook kDarkvault{13, 12,     6,       6, 7, {0, 12}, 4, {3, 9}, {0, 14},
                                6,  {6, 8}, {0, 12}, 6, 7, {0, 12}, 4, 4,      7};
constexpr SliderLook kBlock{9, 16, 4, 4, 5, {0, 16}, 3, {6, 10}, {0, 18}, 4, {7, 9}, {0, 16}, 4, 5, {0, 16}, 3, 3, 4};
constexpr SliderLook kLarge{17, 16, 8, 7, 8, {0, 13}, 4, {4, 9}, {0, 18}, 8, {5, 8}, {0, 16}, 6, 7, {1, 15}, 4, 4, 8};
constexpr SliderLook kStandard{13, 12, 6, 5, 6, {0, 9}, 2, {2, 7}, {0, 14}, 4, {3, 6}, {0, 12}, 4, 5, {1, 11}, 2, 2, 6};
constexpr Band kBlockMarker{4, 14};
constexpr std::int32_t kBlockMarkerBefore = 1;
constexpr std::int32_t kBlockMarkerAfter = 2;

// Caps only the count derived from the range; a position count given in the layout may be larger.
constexpr std::int32_t kMaxPositions = 303;
constexpr std::int32_t kMinPositions = 33;
constexpr std::int32_t kMinimumExtraLimit = 100;
constexpr std::int32_t kPreferredExtraLow = 50;
constexpr std::int32_t kPreferredExtraHigh = 200;
constexpr std::uint8_t kNoFillGrey = 128;

// The control size matters only for the standard style, so a large Block slider still gets kBlock.
// An unknown style falls back to the standard looks.
const SliderLook& LookOf(std::int32_t style, std::int32_t controlSize) {
  if (style == kSlider_Darkvault) return kDarkvault;
  if (style == kSlider_Block) return kBlock;
  return controlSize == kControlSize_Large ? kLarge : kStandard;
}

bool IsVerticalOrientation(std::int32_t orientation) {
  return orientation == kControlOrient_Vertical || orientation == kControlOrient_Left ||
         orientation == kControlOrient_Right;
}

// A function-local static is built on first use, so a caller that runs before this file's own
// initialisers still gets a finished builder.
COrselSliderBuilder& OrselSliderBuilder() {
  static COrselSliderBuilder builder("COrselSlider");
  return builder;
}

// The comma expression exists for its side effect: it builds the builder at start-up, even if
// nothing else in the program asks for it.
[[maybe_unused]] const bool kRegistered = (OrselSliderBuilder(), true);

// The rectangle [alongStart, alongEnd) along the axis and the band across it, measured from the slider's edge.
CRectL Place(const CCustomSlider& slider, std::int32_t alongStart, std::int32_t alongEnd, Band band) {
  // Only the band depends on flipping, while the positions along the axis are already pane
  // coordinates. In a horizontal pane from 0 to 12 high, the standard track band {2, 7} becomes 5
  // to 10 unflipped, measured up from the bottom, and 2 to 7 flipped.
  const CRectL b = slider.GetBounds();
  if (slider.IsHorizontal()) {
    if (slider.IsFlipped()) return {alongStart, b.top + band.near, alongEnd, b.top + band.far};
    return {alongStart, b.bottom - band.far, alongEnd, b.bottom - band.near};
  }
  if (slider.IsFlipped()) return {b.left + band.near, alongStart, b.left + band.far, alongEnd};
  return {b.right - band.far, alongStart, b.right - band.near, alongEnd};
}

std::int32_t AlongStart(const CCustomSlider& slider) {
  return slider.IsHorizontal() ? slider.GetBounds().left : slider.GetBounds().top;
}

std::int32_t AlongEnd(const CCustomSlider& slider) {
  return slider.IsHorizontal() ? slider.GetBounds().right : slider.GetBounds().bottom;
}

// Shifts of 16, 8 and 0 give the three colour channels; the top byte of a fill colour is never
// read.
std::uint8_t Channel(std::uint32_t colour, int shift) { return static_cast<std::uint8_t>((colour >> shift) & 0xFF); }

// The distance between the rounded ends of a range, kept in floating point: a range may be wider than an int32.
double WholeRange(double minimum, double maximum) {
  // Rounding each end first makes the result a whole number of steps: 0.4 to 9.6 counts as 0 to
  // 10. Reversed ends give the same distance.
  return std::fabs(RoundHalfAwayFromZero(maximum) - RoundHalfAwayFromZero(minimum));
}

// At fraction 0.5 between 0 and 255 this gives 127.5, rounded to 128. The fraction must stay
// within 0 to 1 for the result to fit a byte.
std::uint8_t Blend(std::uint8_t from, std::uint8_t to, double fraction) {
  return static_cast<std::uint8_t>(RoundHalfAwayFromZero(to * fraction + from * (1 - fraction)));
}

// The port clipped to the part of the update area that a face may paint.
class ClipScope {
 public:
  // The new clip is cut from the old one, so nested scopes can only narrow the painted area.
  ClipScope(CSystemPort& port, const CRegion& clip) : port_(port) {
    port.GetClip(saved_);
    CRegion clipped;
    CRegion::Intersect(saved_, clip, clipped);
    port.SetClip(clipped);
  }
  // A copy would restore the clip a second time, possibly after another scope has set its own.
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  ~ClipScope() { port_.SetClip(saved_); }

 private:
  CSystemPort& port_;
  CRegion saved_;
};

}  // namespace

std::int32_t SliderThumbWidth(std::int32_t style, std::int32_t controlSize) {
  return LookOf(style, controlSize).thumbWidth;
}

std::int32_t SliderThickness(std::int32_t style, std::int32_t controlSize) {
  return LookOf(style, controlSize).thickness;
}

std::int32_t PreferredSliderLength(const CBuildContext& description, std::int32_t style, std::int32_t controlSize) {
  const double minimum = ReadSliderMinimum(description, 0);
  const double maximum = ReadSliderMaximum(description, 0);
  // Both ends are positions, so a range of 0 to 100 needs 101 of them.
  const double whole = WholeRange(minimum, maximum) + 1;
  // The cap is applied while the number is still a double, because a very wide range would not fit
  // the int32 of the cast.
  const auto count = static_cast<std::int32_t>(std::min<double>(whole, kMaxPositions));
  // The lower bound applies to a count from the layout as well as to a derived one.
  const std::int32_t positions = std::max(ReadSliderPositions(description, count), kMinPositions);
  const std::int32_t thumb = SliderThumbWidth(style, controlSize);
  // The thumb width already includes one position, hence the - 1. A standard slider for 0 to 100
  // gets 13 + 101 - 1 = 113 pixels, and GetPositionRange then finds positions 6 to 106 in it, one
  // for each whole number.
  return positions < 1 ? thumb : thumb + positions - 1;
}

COrselSlider::COrselSlider(CView* supervisor, CBuildContext& description)
    : CCustomSlider(supervisor, description),
      style_(ReadSliderStyle(description, kSlider_Standard)),
      tickMode_(ReadSliderTicks(description, kTicks_None)),
      tickLocation_(ReadSliderTickLoc(description, 0)),
      fillKind_(ReadSliderFill(description, kSliderFill_None)),
      colour1_(ReadColor1(description, kFillBlack)),
      colour2_(ReadColor2(description, kFillWhite)) {
  // The bar and the tick are painted only while the view is active, so a change of activation has
  // to repaint the slider.
  SetInvalidOnActivate(true);
  SetDrawBuffer(true);
  Constrain();
}

COrselSlider::COrselSlider(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                           CObjID id, std::int32_t controlSize, std::int32_t orientation, std::int32_t ticks,
                           double tickLocation, double value, double minimum, double maximum)
    : COrselSlider(supervisor, frame, options, binding, id, kSlider_Standard, controlSize, orientation, ticks,
                   tickLocation, value, minimum, maximum) {}

// This form takes no fill: the slider starts without a colour bar until SetFill is called.
COrselSlider::COrselSlider(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                           CObjID id, std::int32_t style, std::int32_t controlSize, std::int32_t orientation,
                           std::int32_t ticks, double tickLocation, double value, double minimum, double maximum)
    : CCustomSlider(supervisor, frame, options, binding, id, controlSize, orientation, value, minimum, maximum),
      style_(style),
      tickMode_(ticks),
      tickLocation_(tickLocation) {
  SetInvalidOnActivate(true);
  SetDrawBuffer(true);
  Constrain();
}

COrselSlider::~COrselSlider() { Detach(); }

// The callback and its data are kept as bare pointers and used at later draws, so the data must
// stay valid until the fill is replaced or the slider is gone.
void COrselSlider::SetFill(std::int32_t kind, std::uint32_t colour1, std::uint32_t colour2, FillCallback callback,
                           void* data) {
  // A callback whose colours now differ, with the same pointers, is not noticed here; such a
  // caller uses InvalidateFill.
  if (kind == fillKind_ && colour1 == colour1_ && colour2 == colour2_ && callback == fillCallback_ &&
      data == fillData_) {
    return;
  }
  fillKind_ = kind;
  colour1_ = colour1;
  colour2_ = colour2;
  fillCallback_ = callback;
  fillData_ = data;
  fillPictureValid_ = false;
  // Other kinds keep the strip's memory and only refill it at the next draw.
  if (kind == kSliderFill_None) fillPicture_.reset();
  InvalidateVisible();
}

// The kind is left as it is, and the callback is asked for colours only while that kind is
// kSliderFill_Custom.
void COrselSlider::SetFillCallback(FillCallback callback, void* data) {
  SetFill(fillKind_, colour1_, colour2_, callback, data);
}

void COrselSlider::ClearFill() { SetFill(kSliderFill_None, kFillBlack, kFillWhite, nullptr, nullptr); }

void COrselSlider::InvalidateFill() {
  fillPictureValid_ = false;
  InvalidateVisible();
}

// The location is a slider value, not a pixel; Draw converts it each time, so the tick follows a
// change of range or size.
void COrselSlider::SetTicks(std::int32_t mode, double location) {
  tickMode_ = mode;
  tickLocation_ = location;
  InvalidateVisible();
}

void COrselSlider::GetPositionRange(std::int32_t& first, std::int32_t& last) const {
  const std::int32_t inset = LookOf(style_, GetControlSize()).rangeInset;
  first = AlongStart(*this) + inset;
  // The last position is inclusive, so the far inset is one pixel larger: with an even inset,
  // inset | 1 equals inset + 1, as 6 becomes 7. In a pane too short for the thumb, such as 10
  // pixels with the standard look, 10 - 7 = 3 would lie before the first position 6, so both ends
  // become 6.
  last = std::max(first, AlongEnd(*this) - (inset | 1));
}

void COrselSlider::GetTrackRegion(CRegion& region) const {
  const SliderLook& look = LookOf(style_, GetControlSize());
  region = Place(*this, AlongStart(*this) + look.trackInset, AlongEnd(*this) - look.trackInset, look.track);
}

void COrselSlider::GetThumbRegion(CRegion& region, std::int32_t position) const {
  const SliderLook& look = LookOf(style_, GetControlSize());
  // At the first position 6 of the standard look this covers pixels 1 to 11, and at the last
  // position it still ends inside the pane.
  region = Place(*this, position - look.thumbBefore, position + look.thumbAfter, look.thumb);
}

void COrselSlider::GetTickRegion(CRegion& region, std::int32_t position) const {
  region = Place(*this, position, position + 1, LookOf(style_, GetControlSize()).tick);
}

bool COrselSlider::GetFillRect(CRectL& rect) const {
  const SliderLook& look = LookOf(style_, GetControlSize());
  rect = Place(*this, AlongStart(*this) + look.fillInset, AlongEnd(*this) - look.fillInset, look.fill);
  // Insets from both ends can meet or cross in a short pane: 8 pixels in the standard look give 4
  // to 4, and the caller then draws no bar.
  return !rect.IsEmpty();
}

bool COrselSlider::GetMarkerRect(CRectL& rect, std::int32_t position) const {
  if (style_ != kSlider_Block) return false;
  rect = Place(*this, position - kBlockMarkerBefore, position + kBlockMarkerAfter, kBlockMarker);
  return true;
}

bool COrselSlider::HitTrack(const CPointD& point) const {
  // The whole length counts, including the ends beyond the first and last position.
  const CRectL hit = Place(*this, AlongStart(*this), AlongEnd(*this), LookOf(style_, GetControlSize()).hit);
  const CRectL bounds = GetBounds();
  // The hit band may reach outside a pane that is only as thick as the look, so each side is
  // limited to the pane's bounds.
  return point.x >= std::max(hit.left, bounds.left) && point.x < std::min(hit.right, bounds.right) &&
         point.y >= std::max(hit.top, bounds.top) && point.y < std::min(hit.bottom, bounds.bottom);
}

// Both the bar's strip and the Block marker get their colours here, so a new fill kind needs its
// case in this switch alone.
void COrselSlider::GetFillColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue, double fraction) {
  const std::uint8_t r1 = Channel(colour1_, 16), g1 = Channel(colour1_, 8), b1 = Channel(colour1_, 0);
  const std::uint8_t r2 = Channel(colour2_, 16), g2 = Channel(colour2_, 8), b2 = Channel(colour2_, 0);
  switch (fillKind_) {
    case kSliderFill_Custom:
      // Set before the call, so a missing callback, or one that leaves a channel untouched, gives
      // mid grey.
      red = green = blue = kNoFillGrey;
      if (fillCallback_ != nullptr) fillCallback_(red, green, blue, fraction, *this, fillData_);
      return;
    case kSliderFill_SolidRGB:
      red = r1, green = g1, blue = b1;
      return;
    case kSliderFill_SolidCMY:
      red = 255 - r1, green = 255 - g1, blue = 255 - b1;
      return;
    case kSliderFill_SolidHSV:
      // The three channels hold hue, saturation and brightness here, and the conversion replaces
      // them in place.
      red = r1, green = g1, blue = b1;
      HSBToRGB(red, green, blue);
      return;
    case kSliderFill_GradientRGB:
    case kSliderFill_GradientCMY:
    case kSliderFill_GradientHSV:
      // The mix is made in the fill's own colour model and converted afterwards. For CMY, channels
      // 0 and 255 at fraction 0.5 mix to 128 and become 127; for HSV the hue itself runs from one
      // number to the other, passing through the hues between.
      red = Blend(r1, r2, fraction);
      green = Blend(g1, g2, fraction);
      blue = Blend(b1, b2, fraction);
      if (fillKind_ == kSliderFill_GradientCMY) red = 255 - red, green = 255 - green, blue = 255 - blue;
      if (fillKind_ == kSliderFill_GradientHSV) HSBToRGB(red, green, blue);
      return;
    default:
      red = green = blue = kNoFillGrey;
      return;
  }
}

void COrselSlider::DrawFill(const CUpdateArea& area, const CRectL& rect) {
  CSystemPort* port = area.GetPort();
  // A disabled or inactive slider shows its empty groove, and the strip is neither built nor
  // refreshed.
  if (port == nullptr || !IsEnabled() || !IsViewActive()) return;
  const std::int32_t length = IsHorizontal() ? rect.Width() : rect.Height();
  // The strip is one pixel thick, as the colour varies only along the axis. DrawPixmap stretches
  // it across the bar's thickness.
  const std::int32_t width = IsHorizontal() ? length : 1;
  const std::int32_t height = IsHorizontal() ? 1 : length;
  // The strip has one entry per pixel of the bar, so a resize or a change of direction makes it
  // useless.
  if (fillPicture_ != nullptr && (fillPicture_->GetWidth() != width || fillPicture_->GetHeight() != height)) {
    fillPicture_.reset();
  }
  if (fillPicture_ == nullptr) {
    fillPicture_ = std::make_unique<CMemoryPixmap>(8, width, height, 3, 1, 0);
    // Fresh memory holds no colours yet, so the flag must force the loop below even if the
    // previous strip was valid.
    fillPictureValid_ = false;
  }
  if (!fillPictureValid_) {
    std::uint8_t* base = fillPicture_->GetBaseAddress();
    const std::int64_t plane = fillPicture_->GetPlaneBytes();
    const std::int32_t rowBytes = fillPicture_->GetRowBytes();
    for (std::int32_t i = 0; i < length; ++i) {
      std::uint8_t rgb[3];
      // Dividing by length - 1 gives the last pixel exactly 1, so the second colour is reached. A
      // bar of one pixel takes fraction 0 instead of dividing by zero.
      GetFillColor(rgb[0], rgb[1], rgb[2], length > 1 ? static_cast<double>(i) / (length - 1) : 0.0);
      // A vertical strip has one pixel per row, so its entries lie rowBytes apart and not next to
      // each other.
      const std::int64_t at = IsHorizontal() ? i : static_cast<std::int64_t>(i) * rowBytes;
      // The colours are stored as three separate planes, not as interleaved triples.
      for (int p = 0; p < 3; ++p) base[p * plane + at] = rgb[p];
    }
    fillPictureValid_ = true;
  }
  port->DrawPixmap(*fillPicture_, fillPicture_->GetBounds(), rect);
}

void COrselSlider::DrawTick(const CUpdateArea& area, const CRegion& region) {
  if (area.GetPort() == nullptr || !IsEnabled() || !IsViewActive()) return;
  area.GetPort()->FillRegion(region, *GetDrawTools()->GetBrush09());
}

void COrselSlider::DrawThumb(const CUpdateArea& area, const CRegion& thumb, std::int32_t position) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CDrawTools* tools = GetDrawTools();
  const bool flipped = IsFlipped();
  // Stays null if the tools have no picture set, and then only the marker is drawn.
  CPictureSet* set = nullptr;
  if (IsHorizontal()) {
    switch (style_) {
      case kSlider_Darkvault:
        set = flipped ? tools->GetImageSlider3DnButton() : tools->GetImageSlider3UpButton();
        break;
      case kSlider_Block:
        set = flipped ? tools->GetImageSlider2DnButton() : tools->GetImageSlider2UpButton();
        break;
      default:
        if (GetControlSize() == kControlSize_Large) {
          set = flipped ? tools->GetImageSliderDnButtonLg() : tools->GetImageSliderUpButtonLg();
        } else {
          set = flipped ? tools->GetImageSliderDnButtonSm() : tools->GetImageSliderUpButtonSm();
        }
    }
  } else {
    switch (style_) {
      case kSlider_Darkvault:
        set = flipped ? tools->GetImageSlider3RtButton() : tools->GetImageSlider3LfButton();
        break;
      case kSlider_Block:
        set = flipped ? tools->GetImageSlider2RtButton() : tools->GetImageSlider2LfButton();
        break;
      default:
        if (GetControlSize() == kControlSize_Large) {
          set = flipped ? tools->GetImageSliderRtButtonLg() : tools->GetImageSliderLfButtonLg();
        } else {
          set = flipped ? tools->GetImageSliderRtButtonSm() : tools->GetImageSliderLfButtonSm();
        }
    }
  }
  // The picture may be larger than the thumb region, so the clip trims it, and the marker drawn
  // below falls under the same clip.
  ClipScope clip(*port, thumb);
  const SliderLook& look = LookOf(style_, GetControlSize());
  if (set != nullptr) {
    const std::uint32_t flags = GetStateFlags();
    const CPicture picture =
        set->GetPictureForState(IsEnabled(), IsViewActive(), (flags & kPressed) != 0, (flags & kRollover) != 0);
    port->DrawPicture(picture, Place(*this, position - look.pictureBefore, position + look.pictureAfter, look.picture));
  }
  DrawMarker(area, position);
}

void COrselSlider::DrawTrack(const CUpdateArea& area, const CRegion& track) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CDrawTools* tools = GetDrawTools();
  const bool horizontal = IsHorizontal();
  CPicture* start = nullptr;
  CPicture* middle = nullptr;
  CPicture* end = nullptr;
  switch (style_) {
    case kSlider_Darkvault:
      start = horizontal ? tools->GetImageSlider3GrooveLeft() : tools->GetImageSlider3GrooveTop();
      middle = horizontal ? tools->GetImageSlider3GrooveHMid() : tools->GetImageSlider3GrooveVMid();
      end = horizontal ? tools->GetImageSlider3GrooveRight() : tools->GetImageSlider3GrooveBottom();
      break;
    case kSlider_Block:
      start = horizontal ? tools->GetImageSlider2GrooveLeft() : tools->GetImageSlider2GrooveTop();
      middle = horizontal ? tools->GetImageSlider2GrooveHMid() : tools->GetImageSlider2GrooveVMid();
      end = horizontal ? tools->GetImageSlider2GrooveRight() : tools->GetImageSlider2GrooveBottom();
      break;
    default:
      start = horizontal ? tools->GetImageSliderGrooveLeft() : tools->GetImageSliderGrooveTop();
      middle = horizontal ? tools->GetImageSliderGrooveHMid() : tools->GetImageSliderGrooveVMid();
      end = horizontal ? tools->GetImageSliderGrooveRight() : tools->GetImageSliderGrooveBottom();
  }
  const SliderLook& look = LookOf(style_, GetControlSize());
  const std::int32_t from = AlongStart(*this);
  const std::int32_t to = AlongEnd(*this);
  {
    ClipScope clip(*port, track);
    // The middle is stretched between the two caps, so it takes up any change in the slider's
    // length while the caps keep their size.
    if (middle != nullptr)
      port->DrawPicture(*middle, Place(*this, from + look.grooveCap, to - look.grooveCap, look.track));
    if (start != nullptr) {
      port->DrawPicture(*start, Place(*this, from + look.grooveStart, from + look.grooveCap, look.track));
    }
    if (end != nullptr) port->DrawPicture(*end, Place(*this, to - look.grooveCap, to - look.grooveEnd, look.track));
  }
  // The groove's clip has ended with the block above, so the bar is limited by the update area
  // alone.
  CRectL fill;
  if (fillKind_ != kSliderFill_None && GetFillRect(fill)) {
    ClipScope clip(*port, area.Region());
    DrawFill(area, fill);
  }
}

void COrselSlider::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CRegion track;
  GetTrackRegion(track);
  // Read once, so that the thumb and its marker are placed at the same pixel.
  const std::int32_t position = GetThumbPosition();
  CRegion thumb;
  GetThumbRegion(thumb, position);
  // The background comes first, since the parts painted after it do not cover the whole pane.
  DrawSliderBackground(area);

  // Each part is drawn only where it meets the update area, so moving the thumb need not repaint
  // the full track.
  const CRegion trackPart = Intersection(track, area.Region());
  if (!trackPart.IsEmpty()) {
    // Without a colour bar the groove comes from the widget skin; with one, the groove pictures
    // are used and the bar is laid over them.
    if (fillKind_ != kSliderFill_None) {
      DrawTrack(area, trackPart);
    } else {
      // The whole track's bounds place the line, while the part to repaint serves only as the
      // clip. Taking the part's bounds would draw the track's ends in the wrong place on a partial
      // update.
      const CRectL bounds = track.GetBounds();
      const CPaneSkin skinPane(*this);
      CWidgetSkin skin(&skinPane, Intersection(trackPart, VisibleRegion()).GetBounds(), port);
      if (IsHorizontal()) {
        const std::int32_t mid = (bounds.top + bounds.bottom) / 2;
        skin.DrawSliderTrack({bounds.left, mid - 1, bounds.right, mid + 2});
      } else {
        const std::int32_t mid = (bounds.left + bounds.right) / 2;
        skin.DrawSliderTrack({mid - 1, bounds.top, mid + 2, bounds.bottom});
      }
    }
  }
  if (tickMode_ == kTicks_OneLoc) {
    CRegion tick;
    // The tick is painted before the thumb, which therefore hides it when the value stands at the
    // tick.
    GetTickRegion(tick, ValueToPosition(tickLocation_));
    const CRegion tickPart = Intersection(tick, area.Region());
    if (!tickPart.IsEmpty()) DrawTick(area, tickPart);
  }
  const CRegion thumbPart = Intersection(thumb, area.Region());
  if (!thumbPart.IsEmpty()) {
    const CPaneSkin skinPane(*this);
    CWidgetSkin(&skinPane, Intersection(thumbPart, VisibleRegion()).GetBounds(), port)
        .DrawSliderThumb(thumb.GetBounds(), IsHorizontal(), IsFlipped());
  }
  // Comes last because the marker lies on the thumb. The skin painted the thumb here, so DrawThumb
  // has not drawn the marker.
  DrawMarker(area, position);
}

// The Block look shows the bar's colour at the thumb's position in a marker over the thumb.
void COrselSlider::DrawMarker(const CUpdateArea& area, std::int32_t position) {
  CRectL marker;
  // GetMarkerRect refuses every look but Block, so the other looks stop here.
  if (area.GetPort() == nullptr || fillKind_ == kSliderFill_None || !GetMarkerRect(marker, position)) return;
  std::int32_t first = 0;
  std::int32_t last = 0;
  GetPositionRange(first, last);
  // In the Block look the bar and the positions start and end on the same pixels, so the marker
  // matches the bar beneath it. In a pane 109 long the positions are 4 to 104; position 29 gives
  // 25 / 100 = 0.25, the same fraction as the bar's pixel 25. A single position gives 0.
  const double fraction = last > first ? static_cast<double>(position - first) / (last - first) : 0.0;
  std::uint8_t r = 0, g = 0, b = 0;
  GetFillColor(r, g, b, fraction);
  ClipScope clip(*area.GetPort(), area.Region());
  // The colour is packed in the order that Channel unpacks.
  area.GetPort()->FillRect(marker, CBrush((std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b, kCopyTransfer));
}

// One pixel per whole step of the range, but no more than 100 beyond the thumb: a standard slider
// for 0 to 255 can shrink to 113 pixels. An empty range leaves the thumb width alone.
CPointL COrselSlider::GetMinimumSize() const {
  const double range = WholeRange(minimum_, maximum_);
  const std::int32_t length = SliderThumbWidth(style_, GetControlSize()) +
                              static_cast<std::int32_t>(std::min<double>(range, kMinimumExtraLimit));
  const std::int32_t thickness = SliderThickness(style_, GetControlSize());
  return IsHorizontal() ? CPointL{length, thickness} : CPointL{thickness, length};
}

CPointL COrselSlider::GetPreferredSize() const {
  const double range = WholeRange(minimum_, maximum_);
  const std::int32_t length =
      SliderThumbWidth(style_, GetControlSize()) +
      static_cast<std::int32_t>(std::clamp<double>(range, kPreferredExtraLow, kPreferredExtraHigh));
  const std::int32_t thickness = SliderThickness(style_, GetControlSize());
  return IsHorizontal() ? CPointL{length, thickness} : CPointL{thickness, length};
}

void COrselSliderBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const std::int32_t style = ReadSliderStyle(context, kSlider_Standard);
  const std::int32_t size = ReadControlSize(context, kControlSize_Normal);
  const bool vertical = IsVerticalOrientation(ReadControlOrient(context, kControlOrient_Default));
  // References into the context, so the assignments below fill in the layout's own width and
  // height for either direction.
  std::int32_t& along = vertical ? context.height : context.width;
  std::int32_t& across = vertical ? context.width : context.height;
  // Only unset sizes are replaced, and this happens before the base class measures, so that it
  // sees complete numbers.
  if (!CBuildContext::IsGiven(along)) along = PreferredSliderLength(context, style, size);
  if (!CBuildContext::IsGiven(across)) across = SliderThickness(style, size);
  CPaneBuilder<COrselSlider, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

// Returns the same builder as the start-up registration. A reference to this function also makes a
// linker keep this object file when it sits in a static library.
CViewBuilderBase* COrselSliderBuilderAnchor() { return &OrselSliderBuilder(); }

}  // namespace Tarvo
