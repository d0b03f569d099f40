/*
 * Places a zoom panel and a progress bar side by side in one pane and fills the background behind
 * them. The builder completes the size, the constructor makes both children from the image
 * rectangle, and the getters find them again by ID. The panel's share of the width comes from the
 * zoom panel's module-wide default, so changing that default affects combos measured or built
 * afterwards.
 */
#include "framework/controls/zoom/zoom_progress_combo.h"

#include "framework/controls/zoom/zoom_panel.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/windows/native/system_progress.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kZoomBinding = Bind::kLeft | Bind::kYSizeable;
constexpr std::uint32_t kProgressBinding = Bind::kTop | Bind::kXSizeable;
constexpr std::int32_t kProgressTop = 2;

std::int32_t& ComboDefaultWidth() {
  static std::int32_t width = 80;
  return width;
}

CZoomProgressComboBuilder& ComboBuilder() {
  static CZoomProgressComboBuilder builder("CZoomProgressCombo");
  return builder;
}

// Runs during static initialization, so the builder and the child IDs exist before a layout is
// read.
[[maybe_unused]] const bool kRegistered = (ComboBuilder(), ZoomComboZoomID(), ZoomComboProgressID(), true);

// The zoom panel's width inside a combo.
std::int32_t PanelWidth(bool inScrollGap) { return GetZoomPanelDefaultWidth() + (inScrollGap ? 0 : 1); }

}  // namespace

CObjID ZoomComboZoomID() {
  static const CObjID id("Tarvo/ZoomProgressCombo/Zoom");
  return id;
}

CObjID ZoomComboProgressID() {
  static const CObjID id("Tarvo/ZoomProgressCombo/Progress");
  return id;
}

std::int32_t GetZoomComboDefaultWidth() { return ComboDefaultWidth(); }
void SetZoomComboDefaultWidth(std::int32_t width) { ComboDefaultWidth() = width; }

// With defaults of 30 and 80 the width is 111, or 110 in a scroll gap. The height is the zoom
// panel's at scale 1.
CPointL ZoomComboDefaultSize(bool inScrollGap) {
  return {PanelWidth(inScrollGap) + ComboDefaultWidth(), ZoomPanelDefaultSize(inScrollGap).y};
}

CZoomProgressCombo::CZoomProgressCombo(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description), inScrollGap_(ReadBoolAttribute(description, "in_scroll_gap", false)) {
  MakeChildren();
}

CZoomProgressCombo::~CZoomProgressCombo() { Detach(); }

// Outside a scroll gap with the default width, an image from 0 to 200 gives the panel 0 to 31 and
// the progress bar 32 to 199, leaving one pixel free on each side of the bar.
void CZoomProgressCombo::MakeChildren() {
  const CRectL image = GetImageRect();
  const std::int32_t width = PanelWidth(inScrollGap_);
  auto* panel = new CZoomPanel(this, {image.left, image.top, image.left + width, image.bottom}, 0, kZoomBinding,
                               ZoomComboZoomID(), inScrollGap_);
  try {
    new CSystemProgress(this,
                        {image.left + width + 1, image.top + kProgressTop, image.right - 1,
                         image.top + kProgressTop + CSystemProgress::GetDefaultHeight()},
                        0, kProgressBinding, ZoomComboProgressID(), true);
  } catch (...) {
    // When a constructor throws, its own class's destructor does not run, so the panel already
    // made is deleted here before the exception goes on.
    delete panel;
    throw;
  }
}

// Gives null if the view found under the ID is of another type.
CZoomPanel* CZoomProgressCombo::GetZoomPanel() const {
  return dynamic_cast<CZoomPanel*>(FindSubView(ZoomComboZoomID(), false));
}

CSystemProgress* CZoomProgressCombo::GetProgress() const {
  return dynamic_cast<CSystemProgress*>(FindSubView(ZoomComboProgressID(), false));
}

// The rectangle can reach outside the image, but Draw clips to the update area before filling it.
CRectL CZoomProgressCombo::GetBackgroundRect() const {
  CRectL rect = GetImageRect();
  if (inScrollGap_) {
    rect.left -= 1;
    rect.bottom += 1;
  }
  return rect;
}

CPointL CZoomProgressCombo::GetMinimumSize() const { return ZoomComboDefaultSize(inScrollGap_); }

CBrush CZoomProgressCombo::GetBrush(CPointL* patternOrigin) const {
  if (patternOrigin != nullptr) *patternOrigin = {0, 0};
  return *GetDrawTools(true)->GetBrush16();
}

void CZoomProgressCombo::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->SetClip(area.Region());
  port->FillRect(GetBackgroundRect(), GetBrush(nullptr));
}

void CZoomProgressComboBuilder::DefineConstants(CBuildContext& context) {
  // This is the plain sum, 30 + 80 = 110, without the extra pixel that ZoomComboDefaultSize adds
  // outside a scroll gap.
  DefineLayoutEnum(context, "kZoomCombo_DefaultWidth", GetZoomPanelDefaultWidth() + GetZoomComboDefaultWidth());
}

// Each dimension is filled in separately, so a layout may give just one; given values are kept as
// they are, with no minimum applied here.
void CZoomProgressComboBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const CPointL size = ZoomComboDefaultSize(ReadBoolAttribute(context, "in_scroll_gap", false));
  if (!CBuildContext::IsGiven(context.width)) context.width = size.x;
  if (!CBuildContext::IsGiven(context.height)) context.height = size.y;
  CPaneBuilder<CZoomProgressCombo, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CZoomProgressComboBuilderAnchor() { return &ComboBuilder(); }

}  // namespace Tarvo
