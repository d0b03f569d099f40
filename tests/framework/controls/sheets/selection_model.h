// Independent model of the cell sheet's selection rules, written from the rules' words.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

// Needs init before any selection call, because sel and hasItem are indexed without a check. init
// leaves the option flags, messages and revealed as they are.
struct SelectionModel {
  int count = 0, columns = 1;
  bool multi = false, contiguous = false, deselectOutside = false;
  std::vector<bool> hasItem;  // cells without an item never hold a selection
  std::vector<uint8_t> sel;
  // -1 means no anchor. It moves with the gesture even when no cell changes.
  int anchor = -1;
  int messages = 0;   // cause-2 changes reported
  int revealed = -2;  // last cell revealed

  void init(int n, int cols) {
    count = n;
    columns = cols;
    sel.assign(n, 0);
    hasItem.assign(n, true);
    anchor = -1;
  }
  // With nothing selected it returns false and sets all three to 0, so first alone does not show
  // whether cell 0 is selected.
  bool range(int& first, int& last, int& number) const {
    first = last = number = 0;
    bool any = false;
    for (int i = 0; i < count; ++i)
      if (sel[i]) {
        if (!any) first = i;
        last = i;
        ++number;
        any = true;
      }
    return any;
  }
  // However many cells change, at most one message is counted, and none for cause 0.
  bool apply(std::vector<uint8_t> b, int cause) {
    bool changed = false;
    for (int i = 0; i < count; ++i)
      if (hasItem[i] && bool(b[i]) != bool(sel[i])) {
        sel[i] = b[i] ? 1 : 0;
        changed = true;
      }
    if (changed && cause != 0) ++messages;
    return changed;
  }
  void select(int index, bool extend, bool toggle, int cause) {
    std::vector<uint8_t> cur = sel, b(count, 0);
    int first, last, number;
    bool any = range(first, last, number);
    if (!extend && !toggle) {
      b[index] = 1;
      anchor = index;
    } else if (toggle && !extend) {
      b = cur;
      b[index] = !b[index];
      anchor = b[index] ? index : -1;
    } else if (!any) {
      b[index] = 1;
      anchor = index;
    } else if (!toggle) {
      // Extends from the ends of the selection and not from the anchor. With 2 to 4 selected,
      // index 6 gives 2 to 6, 3 gives 2 to 3, and 0 gives 0 to 4.
      if (index >= first)
        for (int i = first; i <= index; ++i) b[i] = 1;
      else
        for (int i = index; i <= last; ++i) b[i] = 1;
      anchor = index;
    } else if (anchor >= 0 && anchor < count) {
      // With both flags the run from the anchor to the index is added, and cells selected
      // elsewhere stay.
      b = cur;
      for (int i = std::min(anchor, index); i <= std::max(anchor, index); ++i) b[i] = 1;
      anchor = index;
    } else {
      b = cur;
      b[index] = !b[index];
      anchor = b[index] ? index : -1;
    }
    apply(b, cause);
  }
  void click(int index, bool shift, bool command) {
    if (index < 0) {
      if (deselectOutside) selectNone(2);
      return;
    }
    // Without multi both modifiers are ignored, and contiguous ignores the command key, which
    // could leave a gap.
    select(index, multi && shift, multi && !contiguous && command, 2);
  }
  void selectNone(int cause) {
    anchor = -1;
    apply(std::vector<uint8_t>(count, 0), cause);
  }
  void selectAll(int cause) {
    anchor = count - 1;
    apply(std::vector<uint8_t>(count, 1), cause);
  }
  void selectRange(int f, int l) {
    std::vector<uint8_t> b(count, 0);
    for (int i = std::max(f, 0); i <= std::min(l, count - 1); ++i) b[i] = 1;
    apply(b, 2);
  }
  void only(int t, bool setAnchor) {
    std::vector<uint8_t> b(count, 0);
    b[t] = 1;
    if (setAnchor) anchor = t;
    apply(b, 2);
    revealed = t;
  }
  void selectFirst() {
    if (count >= 1) only(0, true);
  }
  void selectLast() {
    if (count >= 1) only(count - 1, true);
  }
  void moveTo(int from, int t, bool extend) {
    // A move that stays put selects nothing and reports nothing, but still reveals the cell.
    if (t != from) {
      if (extend)
        select(t, true, false, 2);
      else
        only(t, false);
    }
    revealed = t;
  }
  // dir: 0 right, 1 left, 2 down, 3 up
  void arrow(int dir, bool shift) {
    if (count < 1) return;
    bool extend = shift && multi;
    int first, last, number;
    // Without a selection, right and down start at the first cell, left and up at the last.
    if (!range(first, last, number)) {
      if (dir == 0 || dir == 2)
        selectFirst();
      else
        selectLast();
      return;
    }
    switch (dir) {
      case 0:
        moveTo(last, last == count - 1 ? last : last + 1, extend);
        break;
      case 1:
        moveTo(first, first == 0 ? 0 : first - 1, extend);
        break;
      case 2: {
        int t = last + columns;
        // When no cell lies below, the move goes to the last cell if that is in the very next row,
        // and otherwise stays. With 10 cells in 4 columns, 7 goes to 9 and 8 stays at 8.
        if (t >= count) t = ((count - 1) / columns == last / columns + 1) ? count - 1 : last;
        moveTo(last, t, extend);
        break;
      }
      case 3: {
        int t = first - columns;
        moveTo(first, t < 0 ? first : t, extend);
        break;
      }
    }
  }
};
