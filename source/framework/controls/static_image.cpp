/*
 * Measures a framed picture for the layout, then paints its frame and, centred in the same
 * rectangle, the picture. The builder derives size and margins from the description, and the
 * pane's constructor reads the same attributes again. Both take their bands from FramePaneBands,
 * so the default margins and the drawn frame agree. The scale is fixed at construction, while the
 * picture can be replaced later.
 */
#include "framework/controls/static_image.h"

#include <algorithm>

#include "framework/controls/frame_graphic.h"
#include "framework/controls/interface_scale.h"
#include "framework/controls/sided_attributes.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kDefaultInterior = 32;

std::int32_t ReadFrameStyle(const CBuildContext& context) { return ReadIntAttribute(context, "frame_style", 0); }

double ViewScale(std::uint32_t options) {
  return (options & ViewOption::kNoScaleUIForFont) != 0 ? 1.0 : InterfaceScale();
}

CStaticImageBuilder& StaticImageBuilder() {
  static CStaticImageBuilder builder("CStaticImage");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (StaticImageBuilder(), true);

}  // namespace

// Taking the larger value on each side keeps the frame from outgrowing its band: for a frame kind
// 2 pixels wide, a given 1 becomes 2 and a given 5 stays 5.
CRectL FramePaneBands(const CBuildContext& context) {
  const CRectL given = ReadSidedAttribute(context, "frame_size", 0);
  const CRectL kind = GetFrameInsets(ReadFrameStyle(context));
  return {std::max(given.left, kind.left), std::max(given.top, kind.top), std::max(given.right, kind.right),
          std::max(given.bottom, kind.bottom)};
}

// Each side moves inwards by half of what the border leaves free in its band, rounded up. A band
// of 5 with a border of 2 gives (5 - 2 + 1) / 2 = 2, so 2 pixels stay free outside the frame and 1
// inside. The bands must be at least as wide as the border, as FramePaneBands makes them.
CRectL FrameOuterRect(const CRectL& image, const CRectL& bands, std::int32_t kind) {
  const CRectL border = GetFrameInsets(kind);
  const auto half = [](std::int32_t band, std::int32_t width) { return (band - width + 1) / 2; };
  return {image.left + half(bands.left, border.left), image.top + half(bands.top, border.top),
          image.right - half(bands.right, border.right), image.bottom - half(bands.bottom, border.bottom)};
}

CStaticImage::CStaticImage(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      icon_(ReadIconAttribute(description, "icon")),
      frameStyle_(ReadFrameStyle(description)),
      insets_(FramePaneBands(description)),
      scale_(ViewScale(ReadFlagsAttribute(description, "view_options", 0))) {}

CStaticImage::~CStaticImage() { Detach(); }

void CStaticImage::SetIcon(const CPictureSet& icon) {
  icon_ = icon;
  InvalidateVisible();
}

void CStaticImage::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->SetClip(area.Region());
  const CRectL image = GetImageRect();
  // The frame is drawn before the picture's size is checked, so an icon with an empty picture
  // still shows a framed pane.
  CFrameGraphic(FrameOuterRect(image, insets_, frameStyle_), frameStyle_).Draw(*port);
  const CPicture picture = icon_.GetPictureForState(IsEnabled(), IsViewActive(), false, false);
  const CPointL size = picture.GetSize();
  if (size.x <= 0 || size.y <= 0) return;
  const std::int32_t width = ScaleLength(size.x, scale_);
  const std::int32_t height = ScaleLength(size.y, scale_);
  // A picture 32 wide in an image of 40 starts 4 pixels in. A larger one gets a negative offset,
  // 50 in 40 starting 5 pixels outside, and overhangs both sides evenly as far as the clip allows.
  const std::int32_t left = image.left + (image.Width() - width) / 2;
  const std::int32_t top = image.top + (image.Height() - height) / 2;
  port->DrawPicture(picture, CRectL{left, top, left + width, top + height});
}

CPointL CStaticImage::GetMinimumSize() const {
  const CPointL size = icon_.GetSize();
  return {ScaleLength(size.x + insets_.left + insets_.right, scale_),
          ScaleLength(size.y + insets_.top + insets_.bottom, scale_)};
}

void CStaticImageBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const CRectL insets = FramePaneBands(context);
  const std::uint32_t options = ReadFlagsAttribute(context, "view_options", 0);
  const bool widthGiven = CBuildContext::IsGiven(context.width);
  const bool heightGiven = CBuildContext::IsGiven(context.height);
  // With bands of 2 the default interior of 32 asks for 36 before scaling. Only a missing
  // dimension is replaced.
  if (!widthGiven || !heightGiven) {
    const CPointL size =
        ScaleForInterface({ReadIntAttribute(context, "interior_width", kDefaultInterior) + insets.left + insets.right,
                           ReadIntAttribute(context, "interior_height", kDefaultInterior) + insets.top + insets.bottom},
                          options);
    if (!widthGiven) context.width = size.x;
    if (!heightGiven) context.height = size.y;
  }
  if (!CBuildContext::IsGiven(context.marginLeft)) context.marginLeft = insets.left;
  if (!CBuildContext::IsGiven(context.marginTop)) context.marginTop = insets.top;
  if (!CBuildContext::IsGiven(context.marginRight)) context.marginRight = insets.right;
  if (!CBuildContext::IsGiven(context.marginBottom)) context.marginBottom = insets.bottom;
  CPaneBuilder<CStaticImage, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CStaticImageBuilderAnchor() { return &StaticImageBuilder(); }

}  // namespace Tarvo
