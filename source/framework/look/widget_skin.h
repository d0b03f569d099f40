// CWidgetSkin draws the faces of the look's own controls (push buttons, check boxes, radio buttons, pop-up
// buttons, the small pop-up beside fields, the slider's track and thumb, the angle dial) in the theme colours of
// the current brightness. It is made on the stack by a control's drawing, draws in the control's own coordinates
// into its port's context, and clips every face to the visible part of the control. Faces may nest: one drawn
// while another is open reuses the open context and clip.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/drawing/brush.h"

namespace Tarvo {

class CSystemPort;

// What the skin needs of the control being drawn: where its coordinates lie in its window, and the brush it
// draws its background with (inherited from its supervisors).
class CSkinPane {
 public:
  virtual ~CSkinPane() = default;
  virtual CPointL GetSkinOffset() const = 0;
  virtual CBrush GetSkinBrush() const = 0;
};

// Check box values as the skin takes them.
enum class SkinCheckValue : std::int32_t { kOn = 0, kMixed = 1, kOff = 2 };

class CWidgetSkin {
 public:
  // The clip rectangle is the visible part of the pane in the pane's coordinates; without a pane the port's own
  // coordinates are used.
  CWidgetSkin(const CSkinPane* pane, const CRectL& clip, CSystemPort* port) : pane_(pane), port_(port), clip_(clip) {}
  CWidgetSkin(const CWidgetSkin&) = delete;
  CWidgetSkin& operator=(const CWidgetSkin&) = delete;
  virtual ~CWidgetSkin() = default;

  void DrawPushButton(const CRectL& rect, std::int32_t unused, bool pressed, bool enabled, bool isDefault);
  void DrawCheckBox(const CRectL& rect, SkinCheckValue value, bool pressed, bool enabled, bool emphasis);
  void DrawRadioButton(const CRectL& rect, bool selected, bool pressed, bool enabled, bool emphasis);
  void DrawPopupButton(const CRectL& rect, bool pressed, bool enabled, bool isDefault);
  void DrawSmallPopupButton(const CRectL& rect, std::int32_t boxWidth, bool pressed, bool enabled, bool isDefault);
  void DrawSliderTrack(const CRectL& rect);
  void DrawSliderThumb(const CRectL& rect, bool pointsVertically, bool flipped);
  void DrawAngleDial(const CRectL& rect, const CPointL& indicator);

  // The box of a check box or radio button: 12 by 12, two in from the left, centred in a rectangle taller
  // than 16.
  static CRectL ToggleBox(const CRectL& rect);

 private:
  // Opens a face: nothing to draw into when it answers false.
  bool Open(const CRectL& rect);
  void Close();
  void FillBackground(const CRectL& rect);
  void SetColour(std::int32_t themeColour, double alphaScale = 1.0);

  cairo_t* context_ = nullptr;
  std::int32_t nesting_ = 0;
  const CSkinPane* pane_;
  CSystemPort* port_;
  CRectL face_;
  CRectL clip_;
};

// The theme colours of a face's fill and frame.
struct FaceColours {
  std::int32_t fill;
  std::int32_t frame;
};
// A push button's: disabled wins over pressed; an enabled, unpressed default button has its own frame.
FaceColours ButtonColours(bool pressed, bool enabled, bool isDefault);
// A new path on the line half a unit inside the edges, each corner cut by one unit: the outline of the skin's
// button faces.
void CutCornerOutline(cairo_t* context, double left, double top, double right, double bottom);
// Sets a context's source to a theme colour, its transparency byte and the extra alpha applied.
void SetThemeColourSource(cairo_t* context, std::int32_t themeColour, double alphaScale = 1.0);
// A theme colour without its transparency byte, as a font's colour takes it; black without the theme service.
RGBColor ThemeRGB(std::int32_t themeColour);
// Sets a context's source to the colour that a brush fills with in a port.
void SetBrushSource(cairo_t* context, const CBrush& brush, CSystemPort& port);

}  // namespace Tarvo
