/*
 * Builds, measures, draws and hit-tests the tree of rows. A node makes its children on first use
 * and caches the size of its row and of its children; a change clears cached sizes upward through
 * open ancestors until the root marks the sheet's layout invalid. Positions are not stored: a
 * node's top is found by asking upward to the root, while drawing and hit tests walk down with a
 * running y. Mouse and menu calls go on to the sheet, which holds the default behaviour. A node
 * owns its children, and the sheet forgets a child before it is deleted.
 */
#include "framework/controls/outline/list_sheet_node.h"

#include <algorithm>
#include <memory>

#include "framework/controls/outline/list_sheet.h"

namespace Tarvo {
namespace {

constexpr std::uint64_t kChildQuantum = 64;

// Both spans leave out their end, so neighbours that just touch do not overlap: a row from 20 to
// 40 is outside an area from 40 to 60.
bool Overlaps(std::int32_t start, std::int32_t end, std::int32_t top, std::int32_t bottom) {
  return start < bottom && end > top;
}

// Puts the expanded bit back when the change it belongs to throws.
class ExpansionGuard {
 public:
  ExpansionGuard(std::uint32_t& flags, std::uint32_t bit) : flags_(flags), bit_(bit), was_(flags & bit) {}
  ~ExpansionGuard() {
    // Puts back the one bit and leaves the others as they are now, since LoadChildren may have
    // changed flags of its own in the meantime. An early return from SetExpanded also comes
    // through here, with nothing to undo.
    if (armed_) flags_ = (flags_ & ~bit_) | was_;
  }
  ExpansionGuard(const ExpansionGuard&) = delete;
  ExpansionGuard& operator=(const ExpansionGuard&) = delete;
  void Keep() { armed_ = false; }

 private:
  std::uint32_t& flags_;
  std::uint32_t bit_;
  std::uint32_t was_;
  bool armed_ = true;
};

}  // namespace

CListSheetNode::CListSheetNode(CListSheetNode* parent) : parent_(parent), children_(kChildQuantum) {}

CListSheetNode::~CListSheetNode() { DeleteChildren(); }

CListSheet* CListSheetNode::GetSheet() const { return parent_ != nullptr ? parent_->GetSheet() : nullptr; }

CListSheetRoot* CListSheetNode::GetRoot() const {
  if (parent_ != nullptr) return parent_->GetRoot();
  return const_cast<CListSheetRoot*>(AsRoot());
}

CListSheetNode* CListSheetNode::GetPrevious(bool deep, bool orParent) {
  if (parent_ == nullptr) return nullptr;
  const std::uint32_t index = parent_->IndexOfChild(this);
  // IndexOfChild gives 0 for an unknown child too, hence the second test. With A open over A1 and
  // A2, and B after A, the deep previous of B is A2; that of A1 is A if orParent is set, else
  // null.
  if (index == 0 || parent_->GetChild(index) != this) return orParent ? parent_ : nullptr;
  CListSheetNode* previous = parent_->GetChild(index - 1);
  while (deep && previous->IsExpanded() && previous->HasChildren()) {
    previous = previous->GetChild(previous->CountChildren() - 1);
  }
  return previous;
}

CListSheetNode* CListSheetNode::GetNext(bool descend, bool ascend) {
  if (descend && IsExpanded() && HasChildren()) return GetChild(0);
  if (parent_ == nullptr) return nullptr;
  const std::uint32_t index = parent_->IndexOfChild(this);
  if (parent_->GetChild(index) == this && index + 1 < parent_->CountChildren()) return parent_->GetChild(index + 1);
  // descend is false here, or an open parent would answer with its own first child and the walk
  // would start the same block again. Past the last row the climb ends in null.
  return ascend ? parent_->GetNext(false, true) : nullptr;
}

void CListSheetNode::SetSelected(bool selected) {
  SetFlag(kSelected, selected);
  if (!SelectsChildren()) return;
  LoadChildren();
  for (CListSheetNode* child : children_) child->SetSelected(selected);
}

void CListSheetNode::InvalidateOwnSize() {
  SetFlag(kOwnSizeValid, false);
  if (parent_ != nullptr) parent_->InvalidateChildrenSize();
}

bool CListSheetNode::MeasureOwnSize() {
  if ((flags_ & kOwnSizeValid) != 0) return false;
  const CPointL measured = MeasureRow();
  const bool changed = !(measured == ownSize_);
  ownSize_ = measured;
  SetFlag(kOwnSizeValid, true);
  return changed;
}

CPointL CListSheetNode::GetOwnSize() {
  MeasureOwnSize();
  return ownSize_;
}

CPointL CListSheetNode::GetChildrenSize() {
  MeasureChildrenSize();
  return childrenSize_;
}

CPointL CListSheetNode::GetTotalSize() {
  const CPointL own = GetOwnSize();
  if (!IsExpanded()) return own;
  const CPointL children = GetChildrenSize();
  return {std::max(own.x, children.x), own.y + children.y};
}

// The answer climbs: GetChildTop needs the parent's own top first, and so on up to the root, which
// supplies the sheet's content top. A closed ancestor or a missing parent gives false and leaves y
// untouched.
bool CListSheetNode::GetTop(std::int32_t& y) { return parent_ != nullptr && parent_->GetChildTop(this, y); }

bool CListSheetNode::GetRowRect(const CListSheet& sheet, CRectL& rect) {
  std::int32_t top = 0;
  if (!GetTop(top)) return false;
  std::int32_t left = 0, right = 0;
  sheet.GetRowSpan(left, right);
  rect = {left, top, right, top + GetOwnSize().y};
  return true;
}

bool CListSheetNode::GetBlockRect(const CListSheet& sheet, CRectL& rect) {
  std::int32_t top = 0;
  if (!GetTop(top)) return false;
  std::int32_t left = 0, right = 0;
  sheet.GetRowSpan(left, right);
  rect = {left, top, right, top + GetTotalSize().y};
  return true;
}

bool CListSheetNode::IsShown() const { return parent_ != nullptr && parent_->IsExpanded() && parent_->IsShown(); }

void CListSheetNode::ShowInTree() {
  for (CListSheetNode* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
    ancestor->SetExpanded(true);
  }
}

void CListSheetNode::InvalidateRow(bool now) {
  if (!IsShown()) return;
  if (CListSheet* sheet = GetSheet()) sheet->InvalidateNodeRow(this, now);
}

void CListSheetNode::DrawRow(CListSheet& sheet, CRowDrawing& drawing, const CRectL& rect, std::int32_t depth) {
  sheet.DrawNodeRow(this, drawing, rect, depth);
}

void CListSheetNode::Draw(CListSheet& sheet, CRowDrawing& drawing, std::int32_t top, std::int32_t bottom,
                          std::int32_t y, std::int32_t depth) {
  const std::int32_t height = GetOwnSize().y;
  if (height > 0 && Overlaps(y, y + height, top, bottom)) {
    std::int32_t left = 0, right = 0;
    sheet.GetRowSpan(left, right);
    const CRectL rect{left, y, right, y + height};
    DrawRow(sheet, drawing, rect, depth);
    // Takes the drawn row out of the region, so that what remains after the walk is the area no
    // row has covered.
    CRegion::Difference(drawing.region, CRegion(rect), drawing.region);
  }
  if (IsExpanded()) DrawChildren(sheet, drawing, top, bottom, y + height, depth + 1);
}

CListSheetNode* CListSheetNode::HitTest(const CPointL& point, std::int32_t& y) {
  const std::int32_t height = GetOwnSize().y;
  // A row holds its top but not its bottom: at y 100 with height 20 it takes 100 to 119, and 120
  // goes to the children. y moves past the row before they are tried, and ends as the top of the
  // node found.
  if (point.y >= y && point.y < y + height) return this;
  if (!IsExpanded()) return nullptr;
  y += height;
  return HitChildren(point, y);
}

bool CListSheetNode::HitPart(std::int32_t, std::int32_t, std::int32_t& part) {
  part = 0;
  return true;
}

CMenu* CListSheetNode::GetMenu(CListSheet& sheet, bool& selectFirst) { return sheet.GetNodeMenu(this, selectFirst); }

void CListSheetNode::GetMenuPoint(CListSheet& sheet, CPointD& point, std::int32_t& a, std::int32_t& b) {
  sheet.GetMenuPoint(this, point, a, b);
}

void CListSheetNode::AdjustCursor(CListSheet& sheet, const CMouseEvent& event, std::int32_t x, std::int32_t y) {
  sheet.AdjustNodeCursor(this, event, x, y);
}

void CListSheetNode::AdjustContextCursor(CListSheet& sheet, const CMouseEvent& event, std::int32_t x, std::int32_t y) {
  sheet.AdjustNodeContextCursor(this, event, x, y);
}

void CListSheetNode::Click(CListSheet& sheet, const CMouseClick& click, std::int32_t x, std::int32_t y) {
  sheet.ClickNode(this, click, x, y);
}

void CListSheetNode::ContextClick(CListSheet& sheet, const CMouseClick& click, std::int32_t x, std::int32_t y) {
  sheet.ContextClickNode(this, click, x, y);
}

bool CListSheetNode::MultiClick(CListSheet& sheet, const CMouseClick& click, std::int32_t clickCount, std::int32_t x,
                                std::int32_t y) {
  return sheet.MultiClickNode(this, click, clickCount, x, y);
}

void CListSheetNode::SetExpanded(bool expanded) {
  if (expanded == IsExpanded()) return;
  ExpansionGuard guard(flags_, kExpanded);
  if (expanded) {
    LoadChildren();
    if (!CanExpand()) return;
    SetFlag(kExpanded, true);
    NotifySizeChanged();
    DidExpand();
  } else {
    if (!CanCollapse()) return;
    SetFlag(kExpanded, false);
    // Tells the parent directly, because InvalidateChildrenSize would stop at this node now that
    // it is closed.
    NotifySizeChanged();
    DidCollapse();
  }
  guard.Keep();
}

void CListSheetNode::UnloadChildren() {
  // The old child objects stay in the list until the next LoadChildren deletes them;
  // UnloadAndDeleteChildren drops them at once.
  SetFlag(kChildrenLoaded, false);
  InvalidateChildrenSize();
}

bool CListSheetNode::LoadChildren() {
  if (ChildrenLoaded()) return false;
  // Marked before the build, because BuildChildren may call InsertChild or CountChildren, which
  // load too and would recurse without end. If the build throws, the mark is cleared, and the next
  // use deletes the partial list and starts over.
  SetFlag(kChildrenLoaded, true);
  try {
    DeleteChildren();
    BuildChildren();
  } catch (...) {
    UnloadChildren();
    throw;
  }
  InvalidateRow(false);
  return true;
}

bool CListSheetNode::ReloadChildren() {
  UnloadChildren();
  return LoadChildren();
}

void CListSheetNode::UnloadAndDeleteChildren() {
  UnloadChildren();
  DeleteChildren();
}

bool CListSheetNode::LoadAllDescendants() {
  bool loaded = LoadChildren();
  // The call stands to the left of ||, so a child is still loaded when an earlier one has already
  // made loaded true.
  for (CListSheetNode* child : children_) loaded = child->LoadAllDescendants() || loaded;
  return loaded;
}

bool CListSheetNode::LoadVisibleDescendants() {
  bool loaded = LoadChildren();
  if (!IsExpanded()) return loaded;
  for (CListSheetNode* child : children_) loaded = child->LoadVisibleDescendants() || loaded;
  return loaded;
}

bool CListSheetNode::HasChildren() { return CountChildren() != 0; }

std::uint32_t CListSheetNode::CountChildren() {
  LoadChildren();
  return children_.GetCount();
}

CListSheetNode* CListSheetNode::GetChild(std::uint32_t index) {
  LoadChildren();
  return index < children_.GetCount() ? children_[index] : nullptr;
}

std::uint32_t CListSheetNode::IndexOfChild(const CListSheetNode* child) {
  LoadChildren();
  return static_cast<std::uint32_t>(std::max(children_.IndexOf(child), 0));
}

void CListSheetNode::InsertChild(CListSheetNode* child, std::uint32_t index, bool notify, bool redraw) {
  // Ownership is taken at once, so the child is deleted if loading or inserting throws; it is
  // released when the list holds the child. An index past the end appends.
  std::unique_ptr<CListSheetNode> owned(child);
  LoadChildren();
  children_.Insert(child, std::min(index, children_.GetCount()));
  owned.release();
  InvalidateChildrenSize();
  if (notify) LayoutChangedInSheet(redraw);
}

void CListSheetNode::AppendChild(CListSheetNode* child, bool notify, bool redraw) {
  std::unique_ptr<CListSheetNode> owned(child);
  const std::uint32_t count = CountChildren();
  InsertChild(owned.release(), count, notify, redraw);
}

void CListSheetNode::PrependChild(CListSheetNode* child, bool notify, bool redraw) {
  InsertChild(child, 0, notify, redraw);
}

void CListSheetNode::MoveChild(CListSheetNode* child, std::uint32_t index, bool notify, bool redraw) {
  const std::uint32_t count = CountChildren();
  const std::int32_t at = children_.IndexOf(child);
  if (index >= count || at < 0 || static_cast<std::uint32_t>(at) == index) return;
  // index is the place after the removal: in A, B, C, D, moving A to 2 leaves B, C, D and then
  // gives B, C, A, D. The sheet keeps its pointers, since the node lives on.
  children_.RemoveAt(static_cast<std::uint32_t>(at));
  children_.Insert(child, index);
  InvalidateChildrenSize();
  if (notify) LayoutChangedInSheet(redraw);
}

void CListSheetNode::RemoveChild(CListSheetNode* child, bool notify, bool redraw) {
  LoadChildren();
  const std::int32_t at = children_.IndexOf(child);
  if (at >= 0) RemoveChildAt(static_cast<std::uint32_t>(at), notify, redraw);
}

void CListSheetNode::RemoveChildAt(std::uint32_t index, bool notify, bool redraw) {
  if (index >= CountChildren()) return;
  CListSheetNode* child = children_[index];
  // The sheet drops its pointers while the child is alive and still in the tree; after the delete
  // they would dangle.
  ForgetInSheet(child);
  children_.RemoveAt(index);
  delete child;
  InvalidateChildrenSize();
  if (notify) LayoutChangedInSheet(redraw);
}

void CListSheetNode::RemoveAllChildren(bool notify, bool redraw) {
  if (!children_.IsEmpty()) DeleteChildren();
  // Marked as loaded so that the emptied list stays empty; otherwise the next CountChildren would
  // build the children again. Children not yet built are not built just to be removed.
  SetFlag(kChildrenLoaded, true);
  InvalidateChildrenSize();
  if (notify) LayoutChangedInSheet(redraw);
}

bool CListSheetNode::GetChildrenTop(std::int32_t& y) {
  if (!GetTop(y)) return false;
  y += GetOwnSize().y;
  return true;
}

bool CListSheetNode::GetChildTop(const CListSheetNode* child, std::int32_t& y) {
  if (!IsExpanded()) return false;
  std::int32_t top = 0;
  if (!GetChildrenTop(top)) return false;
  LoadChildren();
  for (CListSheetNode* each : children_) {
    if (each == child) {
      y = top;
      return true;
    }
    // An open sibling counts with its whole block, not just its row: if the children start at 0
    // and the first two blocks are 20 and 60 high, the third child's top is 80.
    top += each->GetTotalSize().y;
  }
  return false;
}

bool CListSheetNode::GetChildrenRect(const CListSheet& sheet, CRectL& rect) {
  std::int32_t top = 0;
  if (!IsExpanded() || !GetChildrenTop(top)) return false;
  std::int32_t left = 0, right = 0;
  sheet.GetRowSpan(left, right);
  rect = {left, top, right, top + GetChildrenSize().y};
  return true;
}

void CListSheetNode::NotifySizeChanged() {
  if (parent_ != nullptr) parent_->InvalidateChildrenSize();
}

void CListSheetNode::InvalidateChildrenSize() {
  SetFlag(kChildrenSizeValid, false);
  // A closed node's children add nothing to its total size, so the change stops here; SetExpanded
  // tells the parent when the node opens.
  if (IsExpanded()) NotifySizeChanged();
}

bool CListSheetNode::MeasureChildrenSize() {
  if ((flags_ & kChildrenSizeValid) != 0) return false;
  const CPointL computed = ComputeChildrenSize();
  const bool changed = !(computed == childrenSize_);
  childrenSize_ = computed;
  SetFlag(kChildrenSizeValid, true);
  return changed;
}

void CListSheetNode::InvalidateBlock(bool now) {
  if (!IsShown()) return;
  if (CListSheet* sheet = GetSheet()) sheet->InvalidateNodeBlock(this, now);
}

void CListSheetNode::DrawChildren(CListSheet& sheet, CRowDrawing& drawing, std::int32_t top, std::int32_t bottom,
                                  std::int32_t y, std::int32_t depth) {
  const std::int32_t height = GetChildrenSize().y;
  if (height <= 0 || !Overlaps(y, y + height, top, bottom)) return;
  LoadChildren();
  for (CListSheetNode* child : children_) {
    const std::int32_t total = child->GetTotalSize().y;
    // A block that ends at or above the area is skipped but still moves y: with top at 100, one
    // from 60 to 100 is not drawn. The loop ends once y reaches bottom.
    if (total > 0 && y + total > top) child->Draw(sheet, drawing, top, bottom, y, depth);
    y += total;
    if (y >= bottom) break;
  }
}

CListSheetNode* CListSheetNode::HitChildren(const CPointL& point, std::int32_t& y) {
  const std::int32_t height = GetChildrenSize().y;
  if (height <= 0 || point.y < y || point.y >= y + height) return nullptr;
  LoadChildren();
  for (CListSheetNode* child : children_) {
    const std::int32_t total = child->GetTotalSize().y;
    if (total > 0 && point.y >= y && point.y < y + total) return child->HitTest(point, y);
    y += total;
    if (y > point.y) break;
  }
  return nullptr;
}

void CListSheetNode::DeleteChildren() {
  // Deeper nodes are forgotten in turn by the children's destructors, which still reach the sheet
  // through their parent. Below, a child leaves the list before it is deleted, so the list does
  // not hold a dead pointer.
  for (CListSheetNode* child : children_) ForgetInSheet(child);
  for (std::uint32_t index = children_.GetCount(); index-- > 0;) {
    CListSheetNode* child = children_[index];
    children_.RemoveAt(index);
    delete child;
  }
  children_.RemoveAll();
}

CPointL CListSheetNode::ComputeChildrenSize() {
  LoadChildren();
  CPointL size;
  for (CListSheetNode* child : children_) {
    const CPointL total = child->GetTotalSize();
    size.x = std::max(size.x, total.x);
    size.y += total.y;
  }
  return size;
}

void CListSheetNode::LayoutChangedInSheet(bool redraw) {
  if (CListSheet* sheet = GetSheet()) sheet->LayoutChanged(redraw);
}

void CListSheetNode::ForgetInSheet(CListSheetNode* node) {
  if (CListSheet* sheet = GetSheet()) sheet->ForgetNode(node);
}

CListSheetRoot::CListSheetRoot(CListSheet* sheet) : CListSheetNode(nullptr), sheet_(sheet) {}

CListSheetRoot::~CListSheetRoot() {
  // The children go here rather than in the node's destructor, while the sheet can still be reached.
  DeleteChildren();
}

// The root adds no row height of its own: its children start right at the content's top, and the
// climb begun in GetTop ends here.
bool CListSheetRoot::GetChildrenTop(std::int32_t& y) {
  if (sheet_ == nullptr) return false;
  y = sheet_->GetContentTop();
  return true;
}

void CListSheetRoot::NotifySizeChanged() {
  // The last stop for a size change coming up through the tree; the root has no parent to tell, so
  // the sheet's layout is marked instead.
  if (sheet_ != nullptr) sheet_->InvalidateLayout();
}

void CListSheetRoot::BuildChildren() {
  if (sheet_ != nullptr) sheet_->BuildRootChildren(Children());
}

}  // namespace Tarvo
