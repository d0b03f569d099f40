// The cell sheet's selection: the bytes it is read and written through, the click rule and the keyboard moves.
#include "framework/controls/sheets/cell_sheet.h"
#include "framework/core/geometry/region.h"
#include "framework/core/messaging/message_kinds.h"

namespace Tarvo {
namespace {

std::uint8_t* Bytes(const CObjectBlock& block) { return block.GetDataAs<std::uint8_t>(); }

CObjectBlock Filled(std::int32_t count, std::uint8_t value) {
  return CObjectBlock(static_cast<std::uint64_t>(count), value, 1);
}

}  // namespace

// Selection.

bool CCellSheet::HasSelection() const {
  for (std::int32_t index = 0; index < count_; ++index) {
    const CCellSheetItem* item = GetItem(index);
    if (item != nullptr && item->IsSelected()) return true;
  }
  return false;
}

bool CCellSheet::GetSelectionRange(std::int32_t& first, std::int32_t& last, std::int32_t& number) const {
  first = -1;
  last = -1;
  number = 0;
  for (std::int32_t index = 0; index < count_; ++index) {
    const CCellSheetItem* item = GetItem(index);
    if (item == nullptr || !item->IsSelected()) continue;
    if (first < 0) first = index;
    last = index;
    ++number;
  }
  if (number > 0) return true;
  first = last = 0;
  return false;
}

bool CCellSheet::GetSelection(CObjectBlock& bytes) const {
  bytes.SetLengthFill(static_cast<std::uint64_t>(count_), 0);
  bool any = false;
  for (std::int32_t index = 0; index < count_; ++index) {
    const CCellSheetItem* item = GetItem(index);
    const bool selected = item != nullptr && item->IsSelected();
    Bytes(bytes)[index] = selected ? 1 : 0;
    any = any || selected;
  }
  return any;
}

bool CCellSheet::SetSelection(const CObjectBlock& bytes, std::int32_t cause, bool flag) {
  const auto length = static_cast<std::int32_t>(std::min<std::uint64_t>(bytes.GetLength(), count_));
  bool changed = false;
  CRegion invalid;
  for (std::int32_t index = 0; index < count_; ++index) {
    CCellSheetItem* item = GetItem(index);
    if (item == nullptr) continue;
    const bool wanted = index < length && Bytes(bytes)[index] != 0;
    if (wanted == item->IsSelected()) continue;
    item->SetSelected(wanted);
    changed = true;
    const CRectL frame = Intersect(GetCellFrame(IndexToCell(index)), GetBounds());
    if (!frame.IsEmpty()) CRegion::Union(invalid, CRegion(frame), invalid);
  }
  if (!invalid.IsEmpty()) InvalidateRegion(invalid);
  if (changed) SelectionChanged(cause, flag);
  return changed;
}

void CCellSheet::SelectionChanged(std::int32_t cause, bool /*flag*/) {
  if (cause == kCellCause_Program || GetID() == CObjID{}) return;
  CValueMessage message(this, GetID(), cause);
  PassValue(message);
}

void CCellSheet::SelectNone(std::int32_t cause, bool flag) {
  anchor_ = -1;
  SetSelection(Filled(count_, 0), cause, flag);
}

void CCellSheet::SelectAll(std::int32_t cause, bool flag) {
  anchor_ = count_ - 1;
  SetSelection(Filled(count_, 1), cause, flag);
}

void CCellSheet::SelectRange(std::int32_t first, std::int32_t last, bool flag) {
  CObjectBlock bytes = Filled(count_, 0);
  for (std::int32_t index = std::max(first, 0); index <= last && index < count_; ++index) Bytes(bytes)[index] = 1;
  SetSelection(bytes, kCellCause_User, flag);
}

void CCellSheet::Select(std::int32_t index, bool extend, bool toggle, std::int32_t cause, bool flag) {
  CObjectBlock bytes;
  const bool any = GetSelection(bytes);
  const auto only = [&](std::int32_t cell) {
    bytes = Filled(count_, 0);
    if (cell >= 0 && cell < count_) Bytes(bytes)[cell] = 1;
  };
  const auto flip = [&] {
    if (index < 0 || index >= count_) return;
    Bytes(bytes)[index] ^= 1;
    anchor_ = Bytes(bytes)[index] != 0 ? index : -1;
  };
  if (!extend && !toggle) {
    only(index);
    anchor_ = index;
  } else if (toggle && !extend) {
    flip();
  } else if (!any) {
    only(index);
    anchor_ = index;
  } else if (!toggle) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t number = 0;
    GetSelectionRange(first, last, number);
    const std::int32_t from = index >= first ? first : index;
    const std::int32_t to = index >= first ? index : last;
    bytes = Filled(count_, 0);
    for (std::int32_t cell = std::max(from, 0); cell <= to && cell < count_; ++cell) Bytes(bytes)[cell] = 1;
    anchor_ = index;
  } else if (anchor_ >= 0 && anchor_ < count_) {
    const std::int32_t from = std::min(anchor_, index);
    const std::int32_t to = std::max(anchor_, index);
    for (std::int32_t cell = std::max(from, 0); cell <= to && cell < count_; ++cell) Bytes(bytes)[cell] = 1;
    anchor_ = index;
  } else {
    flip();
  }
  SetSelection(bytes, cause, flag);
}

// Keyboard navigation.

void CCellSheet::MoveTo(std::int32_t target, bool extend) {
  if (extend && HasCellOption(kCellSheet_MultiSelect)) {
    Select(target, true, false, kCellCause_User, false);
  } else {
    CObjectBlock bytes = Filled(count_, 0);
    Bytes(bytes)[target] = 1;
    SetSelection(bytes, kCellCause_User, false);
  }
}

// One step of the keyboard from the selection's end (its last cell going forward, its first going back) to the cell
// the rule gives for it; with nothing selected, the step selects the first cell going forward and the last going back.
void CCellSheet::StepSelection(bool forward, bool extend, const std::function<std::int32_t(std::int32_t)>& rule) {
  if (count_ < 1) return;
  std::int32_t first = 0;
  std::int32_t last = 0;
  std::int32_t number = 0;
  if (!GetSelectionRange(first, last, number)) {
    if (forward) {
      SelectFirst();
    } else {
      SelectLast();
    }
    return;
  }
  const std::int32_t from = forward ? last : first;
  const std::int32_t target = rule(from);
  if (target != from) MoveTo(target, extend);
  RevealCell(target, false);
}

void CCellSheet::SelectNext(bool extend) {
  StepSelection(true, extend, [this](std::int32_t last) { return last == count_ - 1 ? last : last + 1; });
}

void CCellSheet::SelectPrevious(bool extend) {
  StepSelection(false, extend, [](std::int32_t first) { return first == 0 ? 0 : first - 1; });
}

void CCellSheet::SelectDown(bool extend) {
  StepSelection(true, extend, [this](std::int32_t last) {
    const std::int32_t columns = std::max(columns_, 1);
    const std::int32_t target = last + columns;
    if (target < count_) return target;
    return (count_ - 1) / columns == target / columns ? count_ - 1 : last;
  });
}

void CCellSheet::SelectUp(bool extend) {
  StepSelection(false, extend, [this](std::int32_t first) {
    const std::int32_t target = first - std::max(columns_, 1);
    return target < 0 ? first : target;
  });
}

// The one cell selected, the anchor of a later extension, and scrolled into view.
void CCellSheet::SelectOnly(std::int32_t index) {
  CObjectBlock bytes = Filled(count_, 0);
  Bytes(bytes)[index] = 1;
  anchor_ = index;
  SetSelection(bytes, kCellCause_User, false);
  RevealCell(index, false);
}

void CCellSheet::SelectFirst() {
  if (count_ >= 1) SelectOnly(0);
}

void CCellSheet::SelectLast() {
  if (count_ >= 1) SelectOnly(count_ - 1);
}

}  // namespace Tarvo
