// The outline sheet's mouse, keys, cursors and context menus. Points reach the nodes with x from the content's
// left edge and y from the node's top.
#include <cmath>

#include "framework/controls/outline/list_sheet.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/views/cursors.h"
#include "framework/views/menu.h"
#include "framework/views/menu_keys.h"
#include "framework/views/mouse_event.h"

namespace Tarvo {
namespace {

// A context menu opens this far to the right of the click, with y unchanged: GetMenuPoint adds it
// for a row, PopUpMenu for the bare sheet. A click at x 100.5 gives 104.5.
constexpr double kMenuPointShift = 4.0;

// Drops the fraction toward zero, so 12.9 becomes 12 and -0.5 becomes 0. Hit tests and the y
// handed to a node both use it, so a node is told the same pixel it was found by.
CPointL Truncated(const CPointD& point) {
  return {static_cast<std::int32_t>(std::trunc(point.x)), static_cast<std::int32_t>(std::trunc(point.y))};
}

}  // namespace

// Truncates before taking off the image's left edge, in step with Truncated. With the image
// scrolled to left -30, an x of 12.7 gives 12 + 30 = 42.
std::int32_t CListSheet::ContentX(double x) const {
  return static_cast<std::int32_t>(std::trunc(x)) - GetImageRect().left;
}

void CListSheet::SetHotNode(CListSheetNode* node, std::int32_t part) {
  // A move within the same part of the same node ends here without a redraw. A new part of the
  // same node goes on, and the row is then invalidated once.
  if (node == hotNode_ && part == hotPart_) return;
  CListSheetNode* old = hotNode_;
  hotNode_ = node;
  hotPart_ = part;
  if (old != nullptr && old != node) InvalidateNodeRow(old, false);
  if (node != nullptr) InvalidateNodeRow(node, false);
}

void CListSheet::UpdateHotNode(const CMouseEvent& event) {
  if (!IsLiveSheet()) return;
  const CPointL point = Truncated(event.where);
  std::int32_t top = 0;
  CListSheetNode* node = HitNode(point, top);
  std::int32_t part = 0;
  // HitPart may refuse a point inside the node's row; the sheet then has no hot node, just as over
  // empty space. The y passed counts from the node's top: a point at 130 in a row starting at 120
  // arrives as 10.
  if (node != nullptr && !node->HitPart(ContentX(event.where.x), point.y - top, part)) {
    node = nullptr;
    part = 0;
  }
  SetHotNode(node, part);
}

void CListSheet::MouseMovedWithin(const CMouseEvent& event) { UpdateHotNode(event); }

void CListSheet::ContextMouseMovedWithin(const CMouseEvent& event) { UpdateHotNode(event); }

void CListSheet::MouseExited() { SetHotNode(nullptr, 0); }

CMenu* CListSheet::GetSheetMenu(const CMouseClick&) { return GetContextMenu(); }

CMenu* CListSheet::GetNodeMenu(CListSheetNode*, bool&) { return GetContextMenu(); }

void CListSheet::GetMenuPoint(CListSheetNode*, CPointD& point, std::int32_t& a, std::int32_t& b) {
  point.x += kMenuPointShift;
  a = 0;
  b = 0;
}

void CListSheet::PopUpMenu(const CMouseClick& click, CMenu* menu, CListSheetNode* node) {
  CMouseClick copy = click;
  std::int32_t a = 0;
  std::int32_t b = 0;
  if (node != nullptr) {
    node->GetMenuPoint(*this, copy.where, a, b);
  } else {
    copy.where.x += kMenuPointShift;
  }
  CPointD where = copy.where;
  LocalToScreen(where);
  // Set before the menu runs, because MessageNode and DoKeyboard look here first; set later, a
  // chosen command would go to the selected row instead. The row is invalidated both now and after
  // the menu closes, as GetContextNode changes each time.
  contextNode_ = node;
  if (node != nullptr) InvalidateNodeRow(node, false);
  menu->PopUp(this, where);
  // The chosen command may have removed the node; ForgetNode then cleared the pointer.
  if (CListSheetNode* still = contextNode_) {
    contextNode_ = nullptr;
    InvalidateNodeRow(still, false);
  }
}

void CListSheet::AdjustSheetCursor(const CMouseEvent&) { IconCursor26000()->Set(); }

void CListSheet::AdjustSheetContextCursor(const CMouseEvent& event) {
  CMouseClick click(event, CObjID{}, CObjID{});
  if (GetSheetMenu(click) != nullptr) {
    IconCursor26046()->Set();
  } else {
    AdjustSheetCursor(event);
  }
}

void CListSheet::AdjustNodeCursor(CListSheetNode*, const CMouseEvent&, std::int32_t, std::int32_t) {
  IconCursor26000()->Set();
}

void CListSheet::AdjustNodeContextCursor(CListSheetNode* node, const CMouseEvent& event, std::int32_t x,
                                         std::int32_t y) {
  // The answer in selectFirst is dropped, since only the presence of a menu matters for the
  // cursor. Without one the node's ordinary cursor is set, matching ContextClickNode, which then
  // handles the click as an ordinary one.
  bool selectFirst = false;
  if (node->GetMenu(*this, selectFirst) != nullptr) {
    IconCursor26046()->Set();
  } else {
    node->AdjustCursor(*this, event, x, y);
  }
}

void CListSheet::AdjustCursor(const CMouseEvent& event) {
  std::int32_t top = 0;
  if (CListSheetNode* node = HitNode(Truncated(event.where), top)) {
    node->AdjustCursor(*this, event, ContentX(event.where.x), Truncated(event.where).y - top);
  } else {
    AdjustSheetCursor(event);
  }
}

void CListSheet::AdjustContextCursor(const CMouseEvent& event) {
  std::int32_t top = 0;
  if (CListSheetNode* node = HitNode(Truncated(event.where), top)) {
    node->AdjustContextCursor(*this, event, ContentX(event.where.x), Truncated(event.where).y - top);
  } else {
    AdjustSheetContextCursor(event);
  }
}

void CListSheet::ClickOutside(const CMouseClick&) { Deselect(true); }

void CListSheet::ContextClickOutside(const CMouseClick& click) {
  if (CMenu* menu = GetSheetMenu(click)) {
    PopUpMenu(click, menu, nullptr);
  } else {
    ClickOutside(click);
  }
}

void CListSheet::ClickNode(CListSheetNode* node, const CMouseClick&, std::int32_t, std::int32_t) {
  SelectNode(node, true);
}

void CListSheet::ContextClickNode(CListSheetNode* node, const CMouseClick& click, std::int32_t x, std::int32_t y) {
  bool selectFirst = false;
  // GetMenu may set selectFirst, so it is asked before the selection is touched. The selection
  // then changes ahead of PopUpMenu, so the menu opens over the new selection.
  CMenu* menu = node->GetMenu(*this, selectFirst);
  if (menu == nullptr) {
    node->Click(*this, click, x, y);
    return;
  }
  if (selectFirst) SelectNode(node, true);
  PopUpMenu(click, menu, node);
}

bool CListSheet::MultiClickNode(CListSheetNode* node, const CMouseClick&, std::int32_t clickCount, std::int32_t,
                                std::int32_t) {
  if (clickCount < 2) return false;
  SetNodeExpanded(node, !node->IsExpanded(), true);
  return true;
}

void CListSheet::Click(const CMouseClick& click) {
  if (!IsLiveSheet()) return;
  const CPointL point = Truncated(click.where);
  std::int32_t top = 0;
  CListSheetNode* node = HitNode(point, top);
  // Recorded before the node handles the click: the handler may delete the node, and storing the
  // pointer afterwards could leave it dangling. A click on empty space records null.
  clickNode_ = node;
  if (node != nullptr) {
    node->Click(*this, click, ContentX(click.where.x), point.y - top);
  } else {
    ClickOutside(click);
  }
}

void CListSheet::ContextClick(const CMouseClick& click) {
  // With no last clicked node, a multiple click that follows on a row restarts its count in
  // MultiClick instead of reaching the row.
  clickNode_ = nullptr;
  if (!IsLiveSheet()) return;
  const CPointL point = Truncated(click.where);
  std::int32_t top = 0;
  if (CListSheetNode* node = HitNode(point, top)) {
    node->ContextClick(*this, click, ContentX(click.where.x), point.y - top);
  } else {
    ContextClickOutside(click);
  }
}

bool CListSheet::MultiClick(const CMouseClick& click, std::int32_t count) {
  // Clicks are counted whatever the sheet's state; a disabled or inactive sheet acts on none of them.
  if (!IsLiveSheet()) {
    clickNode_ = nullptr;
    return false;
  }
  const CPointL point = Truncated(click.where);
  std::int32_t top = 0;
  CListSheetNode* node = HitNode(point, top);
  // Two quick clicks on different rows are not a double click. If row A was clicked and the second
  // click lands on row B, the count restarts and B becomes the clicked node, so another click on B
  // can complete the pair.
  if (node != nullptr && node != clickNode_) {
    RestartClickCount();
    clickNode_ = node;
    return false;
  }
  if (node != nullptr) return node->MultiClick(*this, click, count, ContentX(click.where.x), point.y - top);
  clickNode_ = nullptr;
  return false;
}

// Follows last children down through open nodes to the bottom row on show; null for an empty tree.
// If the last top-level row is open over X and Y, and Y is closed, the result is Y.
CListSheetNode* CListSheet::LastShownNode() {
  CListSheetRoot* root = GetRoot();
  if (!root->HasChildren()) return nullptr;
  CListSheetNode* node = root->GetChild(root->CountChildren() - 1);
  while (node->IsExpanded() && node->HasChildren()) node = node->GetChild(node->CountChildren() - 1);
  return node;
}

bool CListSheet::HandleNavigationKey(CKeyboardMessage& message) {
  const CKeyboardMod command(CKeyboardMod::kCommand);
  CListSheetRoot* root = GetRoot();
  if (message.IsKey(kKeyDown)) {
    // GetNext looks only into open nodes, so ShowNode is not asked to expand anything. At the last
    // row it gives null, and the key still counts as handled and does not reach CSheet.
    CListSheetNode* next = selectedNode_ == nullptr ? root->GetChild(0) : selectedNode_->GetNext(true, true);
    if (next != nullptr && next != root) ShowNode(next, true, true, false, false);
    return true;
  }
  if (message.IsKey(kKeyUp)) {
    CListSheetNode* previous = selectedNode_ == nullptr ? LastShownNode() : selectedNode_->GetPrevious(true, true);
    // For the first top-level row GetPrevious answers with the hidden root; the test against root
    // keeps that from being selected.
    if (previous != nullptr && previous != root) ShowNode(previous, true, true, false, false);
    return true;
  }
  if (message.IsKeyWithMods(kKeyRight, command, false)) {
    if (selectedNode_ != nullptr && !selectedNode_->IsExpanded() && selectedNode_->HasChildren()) {
      SetNodeExpanded(selectedNode_, true, false);
    }
    return true;
  }
  if (message.IsKeyWithMods(kKeyLeft, command, false)) {
    if (selectedNode_ != nullptr && selectedNode_->IsExpanded()) SetNodeExpanded(selectedNode_, false, false);
    return true;
  }
  return false;
}

bool CListSheet::HandleSheetKey(CKeyboardMessage& message) {
  return HandleNavigationKey(message) || CSheet::HandleSheetKey(message);
}

bool CListSheet::DoKeyboard(CKeyboardMessage& message) {
  if (IsVisible() && IsViewActive() && IsEnabled()) {
    // The first to answer true ends the search: the row with the open menu, the selected row, then
    // the sheet's own keys. CSheet gets what is left, and gets the key directly when the sheet is
    // hidden, inactive or disabled.
    if (contextNode_ != nullptr && contextNode_->HandleKey(message)) return true;
    if (selectedNode_ != nullptr && selectedNode_->HandleKey(message)) return true;
    if (HandleSheetKey(message)) return true;
  }
  return CSheet::DoKeyboard(message);
}

// While a row's context menu is up its commands are for that row, else for the selected one; what the row leaves
// goes to the sheet.
CListSheetNode* CListSheet::MessageNode() const { return contextNode_ != nullptr ? contextNode_ : selectedNode_; }

// The sheet's own handler runs when there is no node or the node declines; DoMenu passes on to
// CSheet what both leave. DoNodeCommand and DoNodeValue keep the same order.
bool CListSheet::DoNodeMenu(CMenuMessage& message) {
  CListSheetNode* node = MessageNode();
  if (node != nullptr && node->DoMenu(message)) return true;
  return DoSheetMenu(message);
}

bool CListSheet::DoNodeCommand(CCommandMessage& message) {
  CListSheetNode* node = MessageNode();
  if (node != nullptr && node->DoCommand(message)) return true;
  return DoSheetCommand(message);
}

bool CListSheet::DoNodeValue(CValueMessage& message) {
  CListSheetNode* node = MessageNode();
  if (node != nullptr && node->DoValue(message)) return true;
  return DoSheetValue(message);
}

bool CListSheet::DoMenu(CMenuMessage& message) { return DoNodeMenu(message) || CSheet::DoMenu(message); }

bool CListSheet::DoCommand(CCommandMessage& message) { return DoNodeCommand(message) || CSheet::DoCommand(message); }

bool CListSheet::DoValue(CValueMessage& message) { return DoNodeValue(message) || CSheet::DoValue(message); }

}  // namespace Tarvo
