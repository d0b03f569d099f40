/*
 * Hands drawing and clicks to the callbacks a dialog has set, and keeps an off-screen grid picture
 * that they can fill and show. BeginGrid makes the picture, the move and line calls draw into it
 * in device pixels, and ShowGrid sends it to the port. Until BeginGrid has run, the other grid
 * calls do nothing.
 */
#include "dialogs/preview/p_static_view.h"

#include <cmath>

#include "abi/image_mode.h"
#include "dialogs/preview/port_tiles.h"
#include "framework/layout/view_builder.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {
namespace {

using StaticViewBuilder = Tarvo::CPaneBuilder<PStaticView, Tarvo::CFramePaneBuilder>;

StaticViewBuilder& Builder() {
  static StaticViewBuilder builder("PStaticView");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (Builder(), StaticViewId(), true);

}  // namespace

Tarvo::CObjID StaticViewId() {
  static const Tarvo::CObjID id("Project/Dialog/StaticView");
  return id;
}

PStaticView* FindStaticView(const Tarvo::CView& dialog) {
  return dynamic_cast<PStaticView*>(dialog.FindSubView(StaticViewId(), true));
}

PStaticView::PStaticView(Tarvo::CView* supervisor, Tarvo::CBuildContext& description)
    : CFramePane(supervisor, description) {}

PStaticView::~PStaticView() { Detach(); }

void PStaticView::SetCallbacks(DrawCallback draw, ClickCallback click, PDialog* dialog) {
  draw_ = std::move(draw);
  click_ = std::move(click);
  dialog_ = dialog;
}

void PStaticView::Draw(const Tarvo::CUpdateArea& area) {
  CFramePane::Draw(area);
  // The frame is drawn first, so that the callback's picture lands on top of it.
  if (draw_) draw_(dialog_, area);
}

void PStaticView::Click(const Tarvo::CMouseClick& click) {
  if (click_) click_(dialog_, click);
}

void PStaticView::BeginGrid() {
  Tarvo::CRectL device = GetImageRect();
  PointsToDevice(device);
  // Frees the old picture before the new one is allocated, so the two never take up memory
  // together.
  grid_.reset();
  grid_ = std::make_unique<GridPicture>(device.Width(), device.Height());
}

std::int32_t PStaticView::ToDevice(double coordinate) const {
  // Truncation goes toward zero: at a backing scale of 2, 10.4 gives 20.8 and so 20, and -0.4
  // gives 0.
  return static_cast<std::int32_t>(std::trunc(coordinate * GetBackingScale()));
}

void PStaticView::GridMoveTo(double x, double y) {
  if (grid_) grid_->MoveTo(ToDevice(x), ToDevice(y));
}

void PStaticView::GridLineTo(double x, double y) {
  if (grid_) grid_->LineTo(ToDevice(x), ToDevice(y));
}

void PStaticView::ShowGrid() {
  const Tarvo::CLumenvalePlugin* filter = Tarvo::GetCurrentFilter();
  Tarvo::CSystemPort* port = GetPort();
  if (!grid_ || filter == nullptr || port == nullptr) return;
  DrawPixmap(*filter, *port, grid_->Pixmap(), static_cast<std::int32_t>(abi::ImageMode::RGB), GetImageRect(), false);
}

Tarvo::CViewBuilderBase* GetStaticViewBuilder() { return &Builder(); }

}  // namespace Project
