// The cell sheet towards the user: the hot cell, cursors, clicks, context menus, message routing and keys.
#include <cmath>

#include "framework/controls/sheets/cell_sheet.h"
#include "framework/core/geometry/region.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/cursors.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

using os::key_code::kDownArrow;
using os::key_code::kEnd;
using os::key_code::kHome;
using os::key_code::kLeftArrow;
using os::key_code::kRightArrow;
using os::key_code::kUpArrow;
constexpr double kMenuOffset = 4.0;

CPointL Truncated(const CPointD& point) {
  return {static_cast<std::int32_t>(std::trunc(point.x)), static_cast<std::int32_t>(std::trunc(point.y))};
}

}  // namespace

// Hover and cursors.

void CCellSheet::SetHotCell(std::int32_t index, std::int32_t part) {
  if (index == hotCell_ && part == hotPart_) return;
  const std::int32_t old = hotCell_;
  hotCell_ = index;
  hotPart_ = part;
  if (old >= 0 && old != index) InvalidateCell(old);
  if (index >= 0) InvalidateCell(index);
}

bool CCellSheet::HitCellPart(std::int32_t, std::int32_t, std::int32_t, std::int32_t& part) {
  part = 0;
  return true;
}

// The cell under a point and the point relative to the cell's top-left.
bool CCellSheet::CellAt(const CPointL& point, std::int32_t& index, CPointL& inCell) const {
  if (!HitCell(point, index)) return false;
  const CRectL rect = GetCellRect(IndexToCell(index));
  inCell = {point.x - rect.left, point.y - rect.top};
  return true;
}

void CCellSheet::UpdateHotCell(const CMouseEvent& event) {
  std::int32_t index = -1;
  CPointL at;
  std::int32_t part = 0;
  if (IsEnabled() && IsViewActive() && CellAt(Truncated(event.where), index, at)) {
    CCellSheetItem* item = GetItem(index);
    const bool hit = item != nullptr ? item->HitPart(index, at.x, at.y, part) : HitCellPart(index, at.x, at.y, part);
    if (hit) {
      SetHotCell(index, part);
      return;
    }
  }
  SetHotCell(-1, 0);
}

void CCellSheet::MouseEntered() {
  CSheet::MouseEntered();
  CMouseEvent event;
  GetGlobalMouse(event.where);
  ScreenToLocal(event.where);
  UpdateHotCell(event);
}

void CCellSheet::MouseMoved(const CMouseEvent& event) {
  CSheet::MouseMoved(event);
  UpdateHotCell(event);
}

void CCellSheet::MouseExited() {
  CSheet::MouseExited();
  SetHotCell(-1, 0);
}

void CCellSheet::AdjustCursor(const CMouseEvent& event) {
  std::int32_t index = -1;
  CPointL at;
  if (!CellAt(Truncated(event.where), index, at)) {
    AdjustSheetCursor(event);
  } else if (CCellSheetItem* item = GetItem(index)) {
    item->AdjustCursor(event, index, at.x, at.y);
  } else {
    AdjustCellCursor(event, index, at.x, at.y);
  }
}

void CCellSheet::AdjustContextCursor(const CMouseEvent& event) {
  std::int32_t index = -1;
  CPointL at;
  if (!CellAt(Truncated(event.where), index, at)) {
    AdjustSheetContextCursor(event);
  } else if (CCellSheetItem* item = GetItem(index)) {
    item->AdjustContextCursor(event, index, at.x, at.y);
  } else {
    AdjustCellContextCursor(event, index, at.x, at.y);
  }
}

void CCellSheet::AdjustSheetCursor(const CMouseEvent&) { IconCursor26000()->Set(); }

void CCellSheet::AdjustSheetContextCursor(const CMouseEvent& event) {
  CMouseClick click(event, CObjID{}, CObjID{});
  if (GetSheetMenu(click) != nullptr) {
    IconCursor26046()->Set();
  } else {
    AdjustSheetCursor(event);
  }
}

void CCellSheet::AdjustCellCursor(const CMouseEvent&, std::int32_t, std::int32_t, std::int32_t) {
  IconCursor26000()->Set();
}

void CCellSheet::AdjustCellContextCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) {
  CCellSheetItem* item = GetItem(index);
  bool selectFirst = false;
  CMenu* menu = item != nullptr ? item->GetMenu(index, x, y, selectFirst) : GetCellMenu(index, x, y, selectFirst);
  if (menu != nullptr) {
    IconCursor26046()->Set();
  } else if (item != nullptr) {
    item->AdjustCursor(event, index, x, y);
  } else {
    AdjustCellCursor(event, index, x, y);
  }
}

// Menus.

CMenu* CCellSheet::GetSheetMenu(const CMouseClick&) { return GetContextMenu(); }

CMenu* CCellSheet::GetCellMenu(std::int32_t, std::int32_t, std::int32_t, bool&) { return GetContextMenu(); }

void CCellSheet::PopUpMenu(const CMouseClick& click, CMenu* menu, std::int32_t index) {
  if (menu == nullptr) return;
  CPointD where = click.where;
  LocalToScreen(where);
  where.x += kMenuOffset;
  contextCell_ = index;
  if (index >= 0) InvalidateCell(index);
  menu->PopUp(this, where);
  contextCell_ = -1;
  if (index >= 0) InvalidateCell(index);
}

// Clicks.

void CCellSheet::ClickOutside(const CMouseClick&) {
  if (HasCellOption(kCellSheet_DeselectOutside)) SelectNone(kCellCause_User, true);
}

void CCellSheet::ContextClickOutside(const CMouseClick& click) {
  if (CMenu* menu = GetSheetMenu(click)) {
    PopUpMenu(click, menu, -1);
  } else {
    ClickOutside(click);
  }
}

void CCellSheet::ClickCell(const CMouseClick& click, std::int32_t index, std::int32_t, std::int32_t) {
  const bool multi = HasCellOption(kCellSheet_MultiSelect);
  const bool extend = multi && click.modifiers.IsShift();
  const bool toggle = multi && !HasCellOption(kCellSheet_ContiguousSelect) && click.modifiers.IsCommand();
  Select(index, extend, toggle, kCellCause_User, false);
}

void CCellSheet::ContextClickCell(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) {
  CCellSheetItem* item = GetItem(index);
  bool selectFirst = false;
  CMenu* menu = item != nullptr ? item->GetMenu(index, x, y, selectFirst) : GetCellMenu(index, x, y, selectFirst);
  if (menu == nullptr) {
    if (item != nullptr) {
      item->Click(click, index, x, y);
    } else {
      ClickCell(click, index, x, y);
    }
    return;
  }
  if (selectFirst) Select(index, false, false, kCellCause_User, true);
  PopUpMenu(click, menu, index);
}

void CCellSheet::Click(const CMouseClick& click) {
  std::int32_t index = -1;
  CPointL at;
  if (!IsEnabled() || !IsViewActive()) {
    clickCell_ = -1;
    return;
  }
  if (!CellAt(Truncated(click.where), index, at)) {
    clickCell_ = -1;
    ClickOutside(click);
    return;
  }
  if (index != clickCell_) {
    clickCell_ = index;
    RecordClick(click);
  }
  if (CCellSheetItem* item = GetItem(index)) {
    item->Click(click, index, at.x, at.y);
  } else {
    ClickCell(click, index, at.x, at.y);
  }
}

bool CCellSheet::MultiClick(const CMouseClick& click, std::int32_t clickCount) {
  std::int32_t index = -1;
  CPointL at;
  if (!IsEnabled() || !IsViewActive() || !CellAt(Truncated(click.where), index, at)) {
    clickCell_ = -1;
    return false;
  }
  if (index != clickCell_) {
    RestartClickCount();
    clickCell_ = index;
    return false;
  }
  if (CCellSheetItem* item = GetItem(index)) return item->MultiClick(click, clickCount, index, at.x, at.y);
  return MultiClickCell(click, clickCount, index, at.x, at.y);
}

void CCellSheet::ContextClick(const CMouseClick& click) {
  clickCell_ = -1;
  if (!IsEnabled() || !IsViewActive()) return;
  std::int32_t index = -1;
  CPointL at;
  if (!CellAt(Truncated(click.where), index, at)) {
    ContextClickOutside(click);
  } else if (CCellSheetItem* item = GetItem(index)) {
    item->ContextClick(click, index, at.x, at.y);
  } else {
    ContextClickCell(click, index, at.x, at.y);
  }
}

// Messages.

bool CCellSheet::PassHeldItem(const std::function<bool(CCellSheetItem&)>& step) {
  CCellSheetItem* item = contextCell_ >= 0 ? GetItem(contextCell_) : nullptr;
  return item != nullptr && step(*item);
}

bool CCellSheet::DoCellMenu(CMenuMessage& message) {
  if (PassHeldItem([&](CCellSheetItem& item) { return item.DoMenu(message); })) return true;
  return DoSheetMenu(message);
}

bool CCellSheet::DoCellCommand(CCommandMessage& message) {
  if (PassHeldItem([&](CCellSheetItem& item) { return item.DoCommand(message); })) return true;
  return DoSheetCommand(message);
}

bool CCellSheet::DoCellValue(CValueMessage& message) {
  if (PassHeldItem([&](CCellSheetItem& item) { return item.DoValue(message); })) return true;
  return DoSheetValue(message);
}

bool CCellSheet::DoMenu(CMenuMessage& message) { return DoCellMenu(message); }
bool CCellSheet::DoCommand(CCommandMessage& message) { return DoCellCommand(message); }
bool CCellSheet::DoValue(CValueMessage& message) { return DoCellValue(message); }

// Keys.

bool CCellSheet::DoKeyboard(CKeyboardMessage& message) { return HandleKey(message); }

bool CCellSheet::HandleKey(CKeyboardMessage& message) {
  if (IsVisible() && IsViewActive() && IsEnabled()) {
    if (PassHeldItem([&](CCellSheetItem& item) { return item.HandleKey(message); })) return true;
    if (HandleSheetKey(message)) return true;
  }
  return CSheet::DoKeyboard(message);
}

bool CCellSheet::HandleSheetKey(CKeyboardMessage& message) {
  const FrameworkNames& names = GetFrameworkNames();
  const bool keyDown = message.GetWhat() == names.keyDown || message.GetWhat() == names.sysKeyDown;
  if (keyDown && IsVisible() && IsViewActive() && IsEnabled() && !IsEditing()) {
    const unsigned modifiers = message.GetModifiers().Get();
    const bool arrowsFree =
        (modifiers & (CKeyboardMod::kCommand | CKeyboardMod::kOption | CKeyboardMod::kControl)) == 0;
    const bool noModifier = (modifiers & CKeyboardMod::kMainModifiers) == 0;
    const bool shift = message.GetModifiers().IsShift();
    switch (message.GetKey().keyCode) {
      case kRightArrow:
        if (!arrowsFree) break;
        SelectNext(shift);
        return true;
      case kLeftArrow:
        if (!arrowsFree) break;
        SelectPrevious(shift);
        return true;
      case kDownArrow:
        if (!arrowsFree) break;
        SelectDown(shift);
        return true;
      case kUpArrow:
        if (!arrowsFree) break;
        SelectUp(shift);
        return true;
      case kHome:
        if (!noModifier) break;
        SelectFirst();
        return true;
      case kEnd:
        if (!noModifier) break;
        SelectLast();
        return true;
      default:
        break;
    }
  }
  return CSheet::HandleSheetKey(message);
}

}  // namespace Tarvo
