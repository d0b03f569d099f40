// Frames by number: group boxes and the focus ring drawn by the theme, one-pixel frames in the look's brushes, and
// one-sided dividers. A frame graphic draws one kind into a rectangle; the frame border, the static image and the
// target ring put it around a pane. A kind outside the table takes no room and draws nothing.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"
#include "framework/drawing/paint.h"
#include "framework/drawing/pictures/graphic.h"

namespace Tarvo {

class CBrush;
class CSystemPort;

enum EFrameKind : std::int32_t {
  kFrameEmpty = 0,
  kFramePrimaryGroup = 1,
  kFrameSecondaryGroup = 2,
  kFrameSolidDark = 3,
  kFrameSolidGray = 4,
  kFrameSolidLight = 5,
  kFrameActiveBorder = 6,
  kFrameDimBorder = 7,
  kFrameOut3D = 8,
  kFrameIn3D = 9,
  kFrameScrollerWell = 10,
  kFrameEtched = 11,
  kFrameTargetRing = 12,
  kFramePlacard = 13,
  kDividerLeft = 50,
  kDividerTop = 51,
  kDividerRight = 52,
  kDividerBottom = 53,
  kDividerLeftRight = 54,
  kDividerTopBottom = 55,
  kDividerLeftUIB = 60,
  kDividerTopUIB = 61,
  kDividerRightUIB = 62,
  kDividerBottomUIB = 63,
};

// Left, top, right and bottom insets of a kind.
CRectL GetFrameInsets(std::int32_t kind);
// Sets the brush of kinds 2, 13 and 60 to 63 and answers true; false for every other kind.
bool GetFramePen(std::int32_t kind, CBrush& brush);
// The grey of the interface-lightness dividers, from a lightness between 0 and 1.
RGBColor DividerGrey(double lightness);

class CFrameGraphic : public CGraphic {
 public:
  CFrameGraphic(const CRectL& rect, std::int32_t kind) : rect_(rect), kind_(kind) {}

  CObjID GetGraphicID() const override { return CObjID{}; }
  virtual void Draw(CSystemPort& port);
  // The theme-drawn kinds leave parts of their rectangle unpainted, so the pane's background goes first.
  virtual bool NeedsBackground() const;

  const CRectL& GetRect() const { return rect_; }
  std::int32_t GetKind() const { return kind_; }
  CRectL GetInteriorRect() const;
  CRectL GetOuterRect(const CRectL& interior) const;

 private:
  CRectL rect_;
  std::int32_t kind_;
};

}  // namespace Tarvo
