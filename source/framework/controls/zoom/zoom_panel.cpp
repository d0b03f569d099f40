/*
 * Implements a zoom strip: two icon buttons at the left, then a field that shows the zoom as a
 * percentage and opens a menu. The builder first fills in missing sizes, then a constructor
 * localizes the text pattern and makes the buttons. SetZoom, SetZoomMenu and SetState store a
 * value and invalidate just the part it affects, which Draw later repaints from the stored state.
 * Both the layout rectangles and the hit test come from the image rectangle and the scaled
 * lengths, so drawing and clicking agree. The default width is shared by the whole module.
 */
#include "framework/controls/zoom/zoom_panel.h"

#include <algorithm>

#include "framework/controls/icon_button.h"
#include "framework/controls/interface_scale.h"
#include "framework/core/text/number_text.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/pictures/picture_set.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/look/widget_skin.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/native/pane_skin.h"
#include "framework/windows/native/scroll_bar.h"

namespace Tarvo {
namespace {

// GetZoomText puts the number in place of "^0"; the rest of the pattern comes through
// localization, so a translation can move or space the percent sign.
constexpr const char* kZoomTextKey = "$$$/Tarvo/ZoomPanel/ZoomStr=^0%";
constexpr std::int32_t kButtonStyle = 11;
constexpr std::uint32_t kMinusBinding = Bind::kLeft | Bind::kBottom;
constexpr std::uint32_t kPlusBinding = Bind::kRight | Bind::kBottom;
// Text colours: the pen's while the panel is live, the label colour otherwise.
constexpr std::uint32_t kLiveTextFlags = kTextPlain | kTextPenColor;
constexpr std::uint32_t kDimTextFlags = kTextPlain | kTextLabelColor;

// A function-local static is initialized on first use, so static initializers in other files can
// call this in any order. The reference lets the setter change it.
std::int32_t& DefaultWidth() {
  static std::int32_t width = 30;
  return width;
}

CZoomPanelBuilder& ZoomPanelBuilder() {
  static CZoomPanelBuilder builder("CZoomPanel");
  return builder;
}

// The comma expression runs the three functions during static initialization, so the builder and
// both IDs exist before a layout asks for them by name.
[[maybe_unused]] const bool kRegistered = (ZoomPanelBuilder(), ZoomPanelDecButtonID(), ZoomPanelIncButtonID(), true);

CString LocalizedPattern() {
  CString pattern(kZoomTextKey);
  pattern.Localize();
  return pattern;
}

}  // namespace

CObjID ZoomPanelDecButtonID() {
  static const CObjID id("Tarvo/ZoomPanel/DecButton");
  return id;
}

CObjID ZoomPanelIncButtonID() {
  static const CObjID id("Tarvo/ZoomPanel/IncButton");
  return id;
}

std::int32_t GetZoomPanelDefaultWidth() { return DefaultWidth(); }
void SetZoomPanelDefaultWidth(std::int32_t width) { DefaultWidth() = width; }

// At scale 1 and the default width of 30 this gives 31 by 18, or 30 by the scroll bar's thickness
// in a scroll gap. The extra pixel is added after scaling, and the scroll bar's thickness is not
// scaled here.
CPointL ZoomPanelDefaultSize(bool inScrollGap, double scale) {
  const std::int32_t width = ScaleLength(DefaultWidth(), scale);
  if (inScrollGap) return {width, CScrollBar::GetThickness()};
  return {width + 1, ScaleLength(CZoomPanel::kHeight, scale)};
}

// With the default width of 30 the sum is 2 * 19 + 19 + 30 = 87 before scaling.
std::int32_t ZoomPanelLeastWidth(double scale) {
  return ScaleLength(2 * CZoomPanel::kButtonWidth + CZoomPanel::kArrowWidth + DefaultWidth(), scale);
}

double CZoomPanel::GetScale() const { return IsNoScaleUIForFont() ? 1.0 : InterfaceScale(); }

std::int32_t CZoomPanel::Scaled(std::int32_t length) const { return ScaleLength(length, GetScale()); }

CZoomPanel::CZoomPanel(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      textPattern_(LocalizedPattern()),
      inScrollGap_(ReadBoolAttribute(description, "in_scroll_gap", false)) {
  MakeButtons();
}

CZoomPanel::CZoomPanel(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                       bool inScrollGap)
    : CPane(supervisor, frame, options, binding, id), textPattern_(LocalizedPattern()), inScrollGap_(inScrollGap) {
  MakeButtons();
}

CZoomPanel::~CZoomPanel() { Detach(); }

// The constructors call this after inScrollGap_ is set, since the icon offset depends on it. The
// button pointers are not kept; the getters look the buttons up by ID.
void CZoomPanel::MakeButtons() {
  const CRectL image = GetImageRect();
  const std::int32_t drop = inScrollGap_ ? 1 : 0;
  const std::int32_t button = Scaled(kButtonWidth);
  // At scale 1 the minus button spans 0 to 19 from the image's left edge and the plus button 19 to
  // 38, which is where GetTextRect starts.
  new CIconButton(this, {image.left, image.top, image.left + button, image.bottom}, 0, kMinusBinding,
                  ZoomPanelDecButtonID(), CPictureSet::LoadByName(CString("ZoomMinus.png")), {Scaled(2), drop},
                  kButtonStyle, 0, 0);
  new CIconButton(this, {image.left + button, image.top, image.left + 2 * button, image.bottom}, 0, kPlusBinding,
                  ZoomPanelIncButtonID(), CPictureSet::LoadByName(CString("ZoomPlus.png")), {0, drop}, kButtonStyle, 0,
                  0);
}

// The cast yields null when the view found under the ID is not an icon button, so callers must
// check the result.
CIconButton* CZoomPanel::GetPlusButton() const {
  return dynamic_cast<CIconButton*>(FindSubView(ZoomPanelIncButtonID(), false));
}

CIconButton* CZoomPanel::GetMinusButton() const {
  return dynamic_cast<CIconButton*>(FindSubView(ZoomPanelDecButtonID(), false));
}

// This includes the arrow. At scale 1, an image from 0 to 120 gives text from 38 to 120, of which
// the arrow takes 101 to 120 and the field 38 to 101.
CRectL CZoomPanel::GetTextRect() const {
  CRectL rect = GetImageRect();
  rect.left += 2 * Scaled(kButtonWidth);
  return rect;
}

CRectL CZoomPanel::GetArrowRect() const {
  CRectL rect = GetImageRect();
  rect.left = rect.right - Scaled(kArrowWidth);
  return rect;
}

// The height is the scaled built-in 18, not the image's height, to which the buttons themselves
// extend.
CRectL CZoomPanel::GetButtonsRect() const {
  const CRectL image = GetImageRect();
  return {image.left, image.top, image.left + 2 * Scaled(kButtonWidth), image.top + Scaled(kHeight)};
}

// An unchanged zoom causes no repaint. A hidden panel still stores the new value, and its next
// drawing shows it.
void CZoomPanel::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  if (IsVisible()) InvalidateOwnRegion(CRegion(GetTextRect()));
}

// A null menu turns clicks on the field off. The panel keeps the bare pointer, so the menu must
// outlive its use here or be replaced first.
void CZoomPanel::SetZoomMenu(CMenu* menu) {
  zoomMenu_ = menu;
  if (IsVisible()) InvalidateOwnRegion(CRegion(GetTextRect()));
}

// Other bits keep their stored value: with state 4 and flags 3, bit 1 is dropped, the highlight is
// cleared and the state becomes 2.
void CZoomPanel::SetState(std::uint32_t flags) {
  const std::uint32_t taken = kMenuOpen | kHighlight;
  const std::uint32_t next = (state_.Get() & ~taken) | (flags & taken);
  if (next == state_.Get()) return;
  state_.SetAll(next);
  if (IsVisible()) InvalidateOwnRegion(CRegion(GetArrowRect()));
}

// The replacement is made in a copy, so textPattern_ keeps its placeholder for the next call. A
// zoom of 0.5 is formatted as 50.
CString CZoomPanel::GetZoomText() const {
  CString text = textPattern_;
  text.ReplaceParameter(0, FormatLocalizedReal(1, false, 100 * zoom_));
  return text;
}

CPointL CZoomPanel::GetMinimumSize() const { return ZoomPanelDefaultSize(inScrollGap_, GetScale()); }

CBrush CZoomPanel::GetBrush(CPointL* patternOrigin) const {
  if (patternOrigin != nullptr) *patternOrigin = {0, 0};
  return *GetDrawTools(true)->GetBrush16();
}

// Later steps paint over earlier ones: panel fill, field fill, popup button, then the text on top.
void CZoomPanel::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CDrawTools& tools = *GetDrawTools(true);
  const CRectL text = GetTextRect();
  const std::int32_t arrow = Scaled(kArrowWidth);
  const CRectL field{text.left, text.top, text.right - arrow, text.bottom};
  port->SetClip(area.Region());
  // What the buttons and the arrow leave uncovered shows the panel's own fill.
  port->FillRegion(area.Region(), GetBrush(nullptr));
  port->FillRect(field, *tools.GetBrush04());
  const bool live = IsEnabled() && IsViewActive();
  {
    // The widget skin is given the pane skin's address, so it is declared second and destroyed
    // first. The block ends both before the text is drawn.
    CPaneSkin skinPane(*this);
    CWidgetSkin skin(&skinPane, VisibleRegion().GetBounds(), port);
    skin.DrawSmallPopupButton(text, arrow, state_.Has(kMenuOpen), live, false);
  }
  const CRectL insets = CEditString::GetDefaultInsets();
  const CRectL inside{field.left + insets.left, field.top + insets.top, field.right - insets.right,
                      field.bottom - insets.bottom};
  if (live) port->SetPen(*tools.GetPen12(), true);
  port->DrawTextInRect(GetZoomText(), inside, *tools.GetFontUISmall(), 2, 2, live ? kLiveTextFlags : kDimTextFlags);
}

// The right and bottom edges are exclusive, so a click at text.right misses. Clicks on the arrow
// count, as the text rectangle includes it.
void CZoomPanel::Click(const CMouseClick& click) {
  if (zoomMenu_ == nullptr || !IsViewActive() || !IsEnabled()) return;
  const CRectL text = GetTextRect();
  if (click.where.x < text.left || click.where.x >= text.right || click.where.y < text.top ||
      click.where.y >= text.bottom) {
    return;
  }
  // The menu is asked before the state changes, so a refused click leaves the panel as it was.
  if (zoomMenu_->RefusesBarClick(click.time)) return;
  // The highlight is dropped for good: a state of 4 becomes 2 while the menu is open and 0
  // afterwards.
  const std::uint32_t before = state_.Get() & ~kHighlight;
  SetState(before | kMenuOpen);
  CPointD where{static_cast<double>(text.right), static_cast<double>(GetImageRect().top)};
  LocalToScreen(where);
  try {
    zoomMenu_->PopUp(this, where);
  } catch (...) {
    // Without this, an exception from the menu would leave the field drawn as pressed.
    SetState(before);
    throw;
  }
  SetState(before);
}

void CZoomPanelBuilder::DefineConstants(CBuildContext& context) {
  DefineLayoutEnum(context, "kZoomPanel_DefaultWidth", GetZoomPanelDefaultWidth());
}

// The built-in sizes grow with the interface scale; a width the layout gives is kept while it holds the buttons, the
// arrow and a field, each at that scale.
void CZoomPanelBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // The panel does not exist yet, so the scale is worked out from the description by the same rule
  // as GetScale.
  const bool scales = (ReadFlagsAttribute(context, "view_options", 0) & ViewOption::kNoScaleUIForFont) == 0;
  const double scale = scales ? InterfaceScale() : 1.0;
  const CPointL size = ZoomPanelDefaultSize(ReadBoolAttribute(context, "in_scroll_gap", false), scale);
  if (!CBuildContext::IsGiven(context.width)) {
    context.width = size.x;
  } else if (scale > 1) {
    // With the default width of 30, a given width of 60 stays 60 at scale 1 but rises to 174 at
    // scale 2.
    context.width = std::max(context.width, ZoomPanelLeastWidth(scale));
  }
  if (!CBuildContext::IsGiven(context.height)) context.height = size.y;
  // The base runs last, so it sees the sizes filled in above.
  CPaneBuilder<CZoomPanel, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CZoomPanelBuilderAnchor() { return &ZoomPanelBuilder(); }

}  // namespace Tarvo
