// The outline sheet's tree, layout, selection, revealing and drawing; the mouse, keys and menus are in
// list_sheet_input.cpp.
#include "framework/controls/outline/list_sheet.h"

#include <algorithm>

#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/view_builder.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

using ListSheetBuilder = CPaneBuilder<CListSheet, CPaneBuilder<CPane>>;

// The function-local static is built on the first call, so registration and the anchor at the end
// share one builder whatever order static initialisers run in.
ListSheetBuilder& Builder() {
  static ListSheetBuilder builder("CListSheet");
  return builder;
}

// Initialising this constant calls Builder() at start-up; the comma expression throws the
// reference away and yields true, and nothing reads the result.
[[maybe_unused]] const bool kRegistered = (Builder(), true);

// The walk starts at the parent, so a node is not below itself. A null node or a null ancestor
// gives false.
bool IsBelow(const CListSheetNode* node, const CListSheetNode* ancestor) {
  for (const CListSheetNode* above = node != nullptr ? node->GetParent() : nullptr; above != nullptr;
       above = above->GetParent()) {
    if (above == ancestor) return true;
  }
  return false;
}

// The shift of one axis that brings a span into view: the least one, or for a span longer than the bounds the
// one that centres it.
std::int32_t IntoView(std::int32_t start, std::int32_t end, std::int32_t boundsStart, std::int32_t boundsEnd) {
  // A span 0 to 100 in bounds 0 to 40 gives 50 - 20 = 30, which leaves its middle part, 30 to 70,
  // in view.
  if (end - start > boundsEnd - boundsStart) return (start + end) / 2 - (boundsStart + boundsEnd) / 2;
  // In bounds 10 to 50, a span 5 to 15 gives -5 and a span 45 to 60 gives 10. A positive result
  // moves the scroll position forward.
  if (start < boundsStart) return start - boundsStart;
  if (end > boundsEnd) return end - boundsEnd;
  return 0;
}

}  // namespace

CListSheet::CListSheet(CView* supervisor, CBuildContext& description) : CSheet(supervisor, description) {}

CListSheet::CListSheet(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id)
    : CSheet(supervisor, frame, options, binding, id) {}

// Frees the tree even if nobody detached the sheet before; after an earlier Detach the root is
// null and deleting it does nothing.
CListSheet::~CListSheet() { Detach(); }

// The root is made on first use. Drawing and hit testing read root_ directly instead, so they
// never create a tree.
CListSheetRoot* CListSheet::GetRoot() {
  if (root_ == nullptr) root_ = CreateRoot();
  return root_;
}

CListSheetRoot* CListSheet::CreateRoot() { return new CListSheetRoot(this); }

// Drops each pointer the sheet holds to the node, so that none dangles once it is gone. A selected
// node is forgotten without a call to SelectionChanged.
void CListSheet::ForgetNode(CListSheetNode* node) {
  if (node == nullptr) return;
  if (selectedNode_ == node) selectedNode_ = nullptr;
  if (hotNode_ == node) {
    hotNode_ = nullptr;
    hotPart_ = 0;
  }
  if (clickNode_ == node) clickNode_ = nullptr;
  // A command from the node's own context menu may remove it while the menu is open.
  if (contextNode_ == node) contextNode_ = nullptr;
}

void CListSheet::UpdateLayout() {
  // While the flag is set nothing is measured, so it must be cleared before a changed tree can get
  // a new image size.
  if (layoutValid_) return;
  const CPointL size = GetRoot()->GetChildrenSize();
  SetImageRect({0, 0, size.y > 0 ? size.x : 0, size.y}, true);
  layoutValid_ = true;
  InvalidateFrame();
}

void CListSheet::LayoutChanged(bool) { UpdateLayout(); }

void CListSheet::LoadNodeChildren(CListSheetNode* node, bool redraw) {
  if (node->LoadChildren()) LayoutChanged(redraw);
}

void CListSheet::ReloadNodeChildren(CListSheetNode* node, bool redraw) {
  // Done before the reload, while the selected node and its parent chain can still be walked. A
  // selection on the node itself stays, since only its descendants count as below it.
  if (IsBelow(selectedNode_, node)) Deselect(redraw);
  if (node->ReloadChildren()) LayoutChanged(redraw);
}

void CListSheet::SetNodeExpanded(CListSheetNode* node, bool expanded, bool redraw) {
  if (node->IsExpanded() == expanded) return;
  node->SetExpanded(expanded);
  LayoutChanged(redraw);
  RevealNodeBlock(node, true);
}

// Changes the direct children only, and lays out once after the loop instead of once for each
// child.
void CListSheet::SetChildrenExpanded(CListSheetNode* node, bool expanded, bool redraw) {
  bool changed = false;
  const std::uint32_t count = node->CountChildren();
  for (std::uint32_t index = 0; index < count; ++index) {
    CListSheetNode* child = node->GetChild(index);
    if (child->IsExpanded() == expanded) continue;
    child->SetExpanded(expanded);
    changed = true;
  }
  if (changed) LayoutChanged(redraw);
}

// Null clears the selection. The result is false when the node was already selected, and then
// nothing is redrawn or announced.
bool CListSheet::SelectNode(CListSheetNode* node, bool redraw) {
  if (node == selectedNode_) return false;
  CListSheetNode* old = selectedNode_;
  selectedNode_ = node;
  const auto invalidate = [this](CListSheetNode* changed) {
    // A node whose selection covers its children needs its whole block redrawn, not just its row.
    if (changed->SelectsChildren()) {
      InvalidateNodeBlock(changed, false);
    } else {
      InvalidateNodeRow(changed, false);
    }
  };
  if (old != nullptr) {
    old->SetSelected(false);
    invalidate(old);
  }
  if (node != nullptr) {
    node->SetSelected(true);
    invalidate(node);
  }
  SelectionChanged(redraw);
  return true;
}

void CListSheet::ScrollRectIntoView(const CRectL& rect) {
  const CRectL bounds = GetBounds();
  const std::int32_t dx = IntoView(rect.left, rect.right, bounds.left, bounds.right);
  const std::int32_t dy = IntoView(rect.top, rect.bottom, bounds.top, bounds.bottom);
  if (dx == 0 && dy == 0) return;
  const CPointL position = GetScrollPosition();
  ScrollToPosition({position.x + dx, position.y + dy}, true, false);
}

void CListSheet::RevealVertically(CRectL rect, bool centre) {
  // A row spans the whole content width, which a sheet wider than its bounds cannot show: revealing one leaves
  // the horizontal offset where the user put it, so that the rows' starts stay in view.
  const CRectL bounds = GetBounds();
  // With the bounds' own left and right, IntoView returns 0 for the horizontal axis.
  rect.left = bounds.left;
  rect.right = bounds.right;
  if (centre) {
    RevealRect(rect, true, true, false);
  } else {
    ScrollRectIntoView(rect);
  }
}

void CListSheet::RevealNode(CListSheetNode* node, bool centre) {
  CRectL rect;
  if (node == nullptr || !node->IsShown() || !node->GetRowRect(*this, rect)) return;
  RevealVertically(rect, centre);
}

void CListSheet::RevealNodeBlock(CListSheetNode* node, bool centre) {
  CRectL rect;
  if (node == nullptr || !node->IsShown() || !node->GetBlockRect(*this, rect)) return;
  RevealVertically(rect, centre);
}

void CListSheet::ShowNode(CListSheetNode* node, bool reveal, bool select, bool expand, bool updateNow) {
  if (node == nullptr) return;
  if (select) SelectNode(node, false);
  bool expanded = false;
  if (expand && !node->IsExpanded()) {
    node->SetExpanded(true);
    // The node is asked again, so a layout follows only if it really reports itself expanded.
    expanded = node->IsExpanded();
  }
  // Either branch lays out once, and that comes before the reveal because the reveal works from
  // the row's rectangle.
  if (!node->IsShown()) {
    node->ShowInTree();
    LayoutChanged(false);
  } else if (expanded) {
    LayoutChanged(false);
  }
  if (updateNow && IsVisible()) Update();
  if (reveal) RevealNode(node, false);
}

void CListSheet::InvalidateNodeRow(CListSheetNode* node, bool now) {
  CRectL rect;
  if (!IsVisible() || node == nullptr || !node->GetRowRect(*this, rect)) return;
  rect = Intersect(rect, GetBounds());
  if (!rect.IsEmpty()) RedrawRegion(CRegion(rect), now);
}

void CListSheet::InvalidateNodeBlock(CListSheetNode* node, bool now) {
  CRectL rect;
  if (!IsVisible() || node == nullptr || !node->GetBlockRect(*this, rect)) return;
  rect = Intersect(rect, GetBounds());
  if (!rect.IsEmpty()) RedrawRegion(CRegion(rect), now);
}

void CListSheet::DrawNodeRow(CListSheetNode*, CRowDrawing& drawing, const CRectL& rect, std::int32_t) {
  if (drawing.port != nullptr) drawing.port->FillRect(rect, GetBrush(nullptr));
}

void CListSheet::FillBackground(CRowDrawing& drawing) {
  if (drawing.port != nullptr && !drawing.region.IsEmpty()) drawing.port->FillRegion(drawing.region, GetBrush(nullptr));
}

void CListSheet::Draw(const CUpdateArea& area) {
  CRowDrawing drawing{area.GetPort(), area.Region()};
  // A missing or collapsed root draws no rows, and the background then fills the whole area.
  if (root_ != nullptr && root_->IsExpanded()) {
    const CRectL bounds = drawing.region.GetBounds();
    root_->DrawChildren(*this, drawing, bounds.top, bounds.bottom, GetContentTop(), 0);
  }
  // Runs last and paints all that drawing.region still holds, so a row keeps its pixels only if
  // its area was taken out of that region.
  FillBackground(drawing);
}

CListSheetNode* CListSheet::HitNode(const CPointL& point, std::int32_t& y) {
  // On this path y is left unset, so a caller must check the returned node before using it.
  if (root_ == nullptr || !root_->IsExpanded()) return nullptr;
  y = GetContentTop();
  return root_->HitChildren(point, y);
}

void CListSheet::GetRowSpan(std::int32_t& left, std::int32_t& right) const {
  left = GetImageRect().left;
  // The wider of the two wins: an image ending at 300 with a scroll range ending at 500 gives rows
  // that reach 500.
  right = std::max(GetScrollRange().right, GetImageRect().right);
}

// The horizontal maximum is the current offset, so it follows wherever the sheet is scrolled; only
// the vertical one comes from GetMaxScroll.
void CListSheet::GetScrollMaximum(CPointL& maximum) const { maximum = {GetScrollX(), GetMaxScroll().y}; }

void CListSheet::Initialize() {
  CSheet::Initialize();
  // The root has to be expanded, since Draw and HitNode pass over the children of a collapsed one.
  GetRoot()->SetExpanded(true);
  LayoutChanged(false);
}

void CListSheet::AdjustBounds(const CRectL& frameDelta) { CSheet::AdjustBounds(frameDelta); }

void CListSheet::Detach() {
  CListSheetRoot* root = root_;
  // Cleared before the delete, so that code reached while the nodes are destroyed finds no root
  // instead of a half-destroyed one.
  root_ = nullptr;
  delete root;
  selectedNode_ = hotNode_ = contextNode_ = clickNode_ = nullptr;
  hotPart_ = 0;
  CSheet::Detach();
}

CViewBuilderBase* CListSheetBuilderAnchor() { return &Builder(); }

}  // namespace Tarvo
