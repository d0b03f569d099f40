/*
 * Draws a menu bar's titles inside a pane and pops up the menu of a clicked title. Layout measures
 * the titles into entries_, and GetTitleRect and GetHighlightRect turn those offsets into the
 * rectangles that drawing, hit testing and invalidation share, so Layout has to run before any of
 * them gives a useful answer. SetState changes the open and highlighted titles and invalidates the
 * ones affected; Draw paints from that state later. Click sets a highlight for the length of the
 * pop-up and a scope object takes it away again.
 */
#include "framework/views/menu_bar_pane.h"

#include <cmath>
#include <memory>

#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/view_builder.h"
#include "framework/look/draw_tools.h"
#include "framework/views/measuring_port.h"
#include "framework/views/menu_bar.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kDefaultWidth = 100;
constexpr std::int32_t kDefaultHeight = 23;
constexpr std::uint32_t kLabelText = kTextPlain | kTextLabelColor;
constexpr std::int32_t kCentred = 1;

CFont DefaultControlFont() { return *GetDrawTools()->GetFontUI(); }

// Puts the state from before a click back however the pop-up ends.
class StateRestorer {
 public:
  // Holds a reference, so the pane must still exist when the scope ends. The open index is not
  // saved: the destructor sets it to -1 in every case.
  StateRestorer(CMenuBarPane& pane, std::int32_t highlighted) : pane_(pane), highlighted_(highlighted) {}
  ~StateRestorer() { pane_.SetState({-1, highlighted_}); }
  StateRestorer(const StateRestorer&) = delete;
  StateRestorer& operator=(const StateRestorer&) = delete;

 private:
  CMenuBarPane& pane_;
  std::int32_t highlighted_;
};

class CMenuBarPaneBuilder final : public CPaneBuilder<CMenuBarPane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CMenuBarPane, CPaneBuilder<CPane>>::CPaneBuilder;
  // The defaults go in before the base call, so that the base measures with a complete size; a
  // width or height the layout gives is kept.
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    if (!CBuildContext::IsGiven(context.width)) context.width = kDefaultWidth;
    if (!CBuildContext::IsGiven(context.height)) context.height = kDefaultHeight;
    CPaneBuilder<CMenuBarPane, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
  }
};

// A function-local static is built on first use, so the builder exists whichever of kRegistered
// and the anchor function asks first.
CMenuBarPaneBuilder& Builder() {
  static CMenuBarPaneBuilder builder("CMenuBarPane");
  return builder;
}

// Initialising this constant constructs the builder at program start, before a layout could name
// the class.
const bool kRegistered = (Builder(), true);

}  // namespace

// A reference to this function makes a linker take this object file out of a static library, and
// kRegistered's initialiser with it.
CViewBuilderBase* CMenuBarPaneBuilderAnchor() { return &Builder(); }

CMenuBarPane::CMenuBarPane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      menuBarFont_(ReadMenuBarFont(description)),
      menuFont_(ReadMenuFont(description)) {}

CMenuBarPane::CMenuBarPane(CView* supervisor, const CRectL& frame, std::uint32_t binding)
    : CPane(supervisor, frame, 0, binding, CObjID()),
      menuBarFont_(DefaultControlFont()),
      menuFont_(DefaultControlFont()) {}

CMenuBarPane::~CMenuBarPane() { Detach(); }

// The bar is only pointed to and never deleted here. Setting the same bar again returns early, so
// after its menus or titles change InvalidateLayout has to be called directly.
void CMenuBarPane::SetMenuBar(CMenuBarBase* bar) {
  if (bar == menuBar_) return;
  menuBar_ = bar;
  InvalidateLayout();
}

void CMenuBarPane::InvalidateLayout() {
  layoutValid_ = false;
  InvalidateOwn();
}

// An index without an entry gives a rectangle of zero width at the image's left edge.
// GetHighlightRect would widen that to a strip of 2 * spacing_, so callers sort out -1 first.
CRectL CMenuBarPane::GetTitleRect(std::int32_t index) const {
  const CRectL image = GetImageRect();
  CRectL rect{image.left, image.top + textTop_, image.left, image.top + textTop_ + textHeight_};
  if (index >= 0 && static_cast<std::size_t>(index) < entries_.size()) {
    rect.left = image.left + entries_[index].x;
    rect.right = rect.left + entries_[index].width;
  }
  return rect;
}

CRectL CMenuBarPane::GetHighlightRect(std::int32_t index) const {
  const CRectL image = GetImageRect();
  const CRectL title = GetTitleRect(index);
  return {title.left - spacing_, image.top, title.right + spacing_, image.bottom};
}

void CMenuBarPane::InvalidateTitle(std::int32_t index, bool immediately) {
  if (!IsVisible()) return;
  InvalidateRegion(CRegion(GetHighlightRect(index)));
  if (immediately) Update();
}

// The old state is read before the members change, because both the old and the new title need
// repainting. Going from {-1, 0} to {-1, 2} skips the equal open indices and invalidates titles 0
// and 2.
void CMenuBarPane::SetState(State state) {
  const State old = GetState();
  openIndex_ = state.first;
  highlightedIndex_ = state.second;
  const auto invalidate = [this](std::int32_t before, std::int32_t after) {
    if (before == after) return;
    if (before >= 0) InvalidateTitle(before, false);
    if (after >= 0) InvalidateTitle(after, false);
  };
  invalidate(old.first, state.first);
  invalidate(old.second, state.second);
}

std::int32_t CMenuBarPane::FindTitle(const CPointD& point) const {
  const CPointL at{static_cast<std::int32_t>(point.x), static_cast<std::int32_t>(point.y)};
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const CRectL rect = GetHighlightRect(static_cast<std::int32_t>(i));
    // Left and top edges count as inside, right and bottom edges do not, so a point on the border
    // of two neighbours belongs to the right-hand one alone.
    if (at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

// Hovering highlights nothing here; it only drops a highlight and keeps the open index. An
// override that reads the event must cope with the default one that MouseEntered passes.
void CMenuBarPane::TrackHover(const CMouseEvent& /*event*/) { ClearHighlight(); }

void CMenuBarPane::Layout(bool force) {
  if (layoutValid_ && !force) return;
  CMeasuringPort measuring(this);
  CSystemPort& port = measuring.Get();
  CFontMetrics metrics;
  port.GetFontMetrics(menuBarFont_, metrics);
  textHeight_ = metrics.ascent + metrics.descent;
  spacing_ = port.TextWidth(CString("0"), menuBarFont_, 0);
  firstOffset_ = 2 * spacing_;
  const CRectL image = GetImageRect();
  textTop_ = (image.bottom - image.top - textHeight_) / 2;
  entries_.clear();
  if (menuBar_ != nullptr) {
    std::int32_t x = firstOffset_;
    for (std::uint32_t i = 0; i < menuBar_->GetMenuCount(); ++i) {
      const std::int32_t width = port.TextWidth(GetTitleText(*menuBar_->GetMenuAt(i)), menuBarFont_, 0);
      entries_.push_back({x, width});
      // Two spacings between titles make the highlight rectangles meet without overlap. With
      // spacing 8 and a first width of 40, title 0 starts at 16 and its highlight covers 8 to 64;
      // title 1 starts at 72 and its highlight begins at 64.
      x += width + 2 * spacing_;
    }
  }
  layoutValid_ = true;
}

CString CMenuBarPane::GetTitleText(const CMenu& menu) const { return menu.GetText(); }

CBrush CMenuBarPane::GetBrush(CPointL* /*patternOrigin*/) const { return *GetDrawTools()->GetBrush16(); }

bool CMenuBarPane::IsLive() const { return IsViewActive() && IsEnabled(); }

void CMenuBarPane::Draw(const CUpdateArea& area) {
  Layout(false);
  CSystemPort& port = *area.GetPort();
  port.FillRegion(area.Region(), GetBrush(nullptr));
  if (menuBar_ == nullptr) return;
  const bool live = IsLive();
  // The second bound guards entries_ when the bar has gained menus since the last layout; such
  // menus stay undrawn until the layout is invalidated.
  for (std::uint32_t i = 0; i < menuBar_->GetMenuCount() && i < entries_.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    CMenu* menu = menuBar_->GetMenuAt(i);
    const CRectL title = GetTitleRect(index);
    if (live && index == highlightedIndex_) {
      port.FillRect(GetHighlightRect(index), *GetDrawTools()->GetBrush15());
      // The colour is set on a copy, so menuBarFont_ keeps its own for the other titles.
      CFont white = menuBarFont_;
      white.SetColour(kWhiteColor);
      port.DrawTextInRect(GetTitleText(*menu), title, white, kCentred, kCentred, kTextPlain);
    } else {
      const std::uint32_t flags = live && menu->IsEnabled() ? kTextPlain : kLabelText;
      port.DrawTextInRect(GetTitleText(*menu), title, menuBarFont_, kCentred, kCentred, flags);
    }
  }
}

void CMenuBarPane::MouseEntered() {
  Layout(false);
  TrackHover(CMouseEvent());
}

void CMenuBarPane::MouseMovedWithin(const CMouseEvent& event) {
  Layout(false);
  TrackHover(event);
}

void CMenuBarPane::ContextMouseMovedWithin(const CMouseEvent& event) {
  Layout(false);
  TrackHover(event);
}

void CMenuBarPane::MouseExited() {
  Layout(false);
  ClearHighlight();
}

void CMenuBarPane::AdjustCursor(const CMouseEvent& event) {
  Layout(false);
  CPane::AdjustCursor(event);
}

void CMenuBarPane::Click(const CMouseClick& click) {
  Layout(false);
  if (!IsLive() || menuBar_ == nullptr) return;
  const std::int32_t index = FindTitle(click.where);
  if (index < 0 || static_cast<std::uint32_t>(index) >= menuBar_->GetMenuCount()) return;
  CMenu* menu = menuBar_->GetMenuAt(static_cast<std::uint32_t>(index));
  // Asked before any state changes, so a refused click leaves the highlight as it was.
  if (menu->RefusesBarClick(click.time)) return;
  const CRectL highlight = GetHighlightRect(index);
  // The menu's corner is the highlight's left edge, one unit below its bottom, converted to screen
  // coordinates before PopUp gets it.
  CPointD where{static_cast<double>(highlight.left), static_cast<double>(highlight.bottom + 1)};
  LocalToScreen(where);
  CMouseClick popUpClick = click;
  popUpClick.where = where;
  const State before = GetState();
  // Built before SetState, so the old highlight returns on every way out, an exception from PopUp
  // included.
  StateRestorer restorer(*this, before.second);
  SetState({before.first, index});
  menu->PopUp(GetMenuTarget(), popUpClick.where);
}

}  // namespace Tarvo
