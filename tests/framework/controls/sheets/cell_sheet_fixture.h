// Cell sheets for the tests: items that paint one colour when selected and another when not, a sheet whose items
// the test hands over, and a supervisor that records the selection messages that climb to it.
#pragma once

#include <memory>
#include <vector>

#include "framework/controls/sheets/cell_sheet.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/views/pane.h"

namespace Tarvo::testing {

// The two fills differ, so a pixel test can tell from a cell's colour whether its item was
// selected when drawn.
inline constexpr RGBColor kSelectedColour = 0x3060C0;
inline constexpr RGBColor kPlainColour = 0xF0F0E0;

// The item never decides a selection itself. It records what the sheet asks of it and passes
// clicks back through its sheet pointer, so the sheet's own rules run.
class TestItem : public CCellSheetItem {
 public:
  explicit TestItem(CPointL size = {0, 0}) : size_(size) {}
  bool IsSelected() const override { return selected_; }
  void SetSelected(bool selected) override { selected_ = selected; }
  CPointL GetSize() const override { return size_; }
  void UpdateSize() override { ++sizeUpdates; }
  // The three regions are passed on from cell to cell: update is what still needs paint, while
  // frames and marks gather areas. A selected item whose cell starts at (24, 12) keeps out of the
  // corner from (24, 12) to (27, 15).
  void Draw(CCellSheet&, CSystemPort& port, std::int32_t, const CRectL& cellRect, const CRectL& frameRect,
            CRegion& update, CRegion& frames, CRegion& marks) override {
    CRegion cell;
    // A selected item leaves a corner of its cell to the sheet, which paints it red.
    const CRegion corner(CRectL{cellRect.left, cellRect.top, cellRect.left + 3, cellRect.top + 3});
    CRegion drawn(cellRect);
    if (selected_) CRegion::Difference(drawn, corner, drawn);
    // Painting stays inside update, so a cell that needs no paint is not filled.
    if (CRegion::Intersect(drawn, update, cell)) {
      port.FillRegion(cell, CBrush(selected_ ? kSelectedColour : kPlainColour, 0));
    }
    // Taking the painted area out of update stops the sheet from painting over it. The corner of a
    // selected item was cut from drawn, so it stays in update for the sheet.
    CRegion::Difference(update, drawn, update);
    CRegion::Union(frames, CRegion(frameRect), frames);
    if (selected_) CRegion::Union(marks, corner, marks);
  }
  // Part 1 is reported at any position, which gives the hover tests a fixed part to expect.
  bool HitPart(std::int32_t, std::int32_t, std::int32_t, std::int32_t& part) override {
    part = 1;
    return true;
  }
  CMenu* GetMenu(std::int32_t, std::int32_t, std::int32_t, bool& selectFirst) override {
    // The sheet learns through this reference whether to select the cell before the menu opens, so
    // it is set even when menu is null.
    selectFirst = selectFirstOnMenu;
    return menu;
  }
  void AdjustCursor(const CMouseEvent&, std::int32_t, std::int32_t, std::int32_t) override {}
  void AdjustContextCursor(const CMouseEvent&, std::int32_t, std::int32_t, std::int32_t) override {}
  // As a list's rows do: the sheet's click rule.
  void Click(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) override {
    // The position is kept before the sheet acts on the click, and also when the item has no
    // sheet. Context clicks are not kept here, so an entry means that Click ran.
    clicks.push_back({x, y});
    if (sheet != nullptr) sheet->ClickCell(click, index, x, y);
  }
  void ContextClick(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) override {
    if (sheet != nullptr) sheet->ContextClickCell(click, index, x, y);
  }
  bool MultiClick(const CMouseClick&, std::int32_t count, std::int32_t, std::int32_t, std::int32_t) override {
    multiClicks.push_back(count);
    return true;
  }
  bool DoMenu(CMenuMessage&) override { return false; }
  bool DoCommand(CCommandMessage&) override { return false; }
  bool DoValue(CValueMessage&) override { return false; }
  bool HandleKey(CKeyboardMessage&) override { return false; }

  // GiveSizedItems sets this. While it is null, clicks are recorded but change no selection.
  CCellSheet* sheet = nullptr;
  CMenu* menu = nullptr;
  bool selectFirstOnMenu = false;
  int sizeUpdates = 0;
  std::vector<CPointL> clicks;
  std::vector<std::int32_t> multiClicks;

 private:
  CPointL size_;
  bool selected_ = false;
};

// With these defaults three columns take 3 * 20 + 2 * 4 = 68 of the 80 pixels and a fourth would
// need 92, so ten cells fill four rows, 4 * 10 + 3 * 2 = 46 pixels high.
struct SheetSpec {
  CRectL frame{0, 0, 80, 60};
  std::uint32_t options = 0;
  CRectL margins{};
  CPointL cellSize{20, 10};
  CPointL spacing{4, 2};
  std::int32_t count = 10;
  CObjID id = CObjID(77);
  std::uint32_t viewOptions = ViewOption::kTarget;
};

class ItemSheet : public CCellSheet {
 public:
  static constexpr std::uint32_t kBinding = Bind::kScrollable | Bind::kLimitLeft | Bind::kLimitTop;
  ItemSheet(CView* supervisor, CBuildContext& description, const SheetSpec& spec)
      : CCellSheet(supervisor, description, spec.frame, spec.viewOptions, kBinding, spec.id, spec.options, spec.margins,
                   spec.cellSize, spec.spacing, spec.count) {}
  // Detaches while the object is still an ItemSheet, before the base class destructor runs.
  ~ItemSheet() override { Detach(); }

  // Items for the first cells; the rest of the cells stay without.
  std::vector<TestItem*> GiveItems(std::int32_t number) { return GiveSizedItems(std::vector<CPointL>(number)); }
  // Entry i of sizes becomes the item of cell i. The list goes to the sheet, so the returned
  // pointers are for inspection and must not be deleted by the test.
  std::vector<TestItem*> GiveSizedItems(const std::vector<CPointL>& sizes) {
    auto list = std::make_unique<CCellItemList>();
    std::vector<TestItem*> items;
    for (const CPointL& size : sizes) {
      items.push_back(new TestItem(size));
      items.back()->sheet = this;
      list->Append(items.back());
    }
    SetItemList(std::move(list));
    // The layout is redone after the list is in place, since the new items bring their own sizes.
    Reflow(false, true, true);
    return items;
  }
  // Cells are visited in rising order and those without an item are skipped, so tests compare with
  // sorted lists.
  std::vector<std::int32_t> Selected() const {
    std::vector<std::int32_t> selected;
    for (std::int32_t index = 0; index < GetCellCount(); ++index) {
      if (GetItem(index) != nullptr && GetItem(index)->IsSelected()) selected.push_back(index);
    }
    return selected;
  }
  // The selection is handed over as one byte per cell: for {4, 5}, bytes 4 and 5 are set to 1.
  // Cell numbers must lie below GetCellCount().
  void SelectOnly(const std::vector<std::int32_t>& cells) {
    CObjectBlock bytes(static_cast<std::uint64_t>(GetCellCount()), 0, 1);
    for (std::int32_t cell : cells) bytes.GetDataAs<std::uint8_t>()[cell] = 1;
    SetSelection(bytes, 0, false);
  }
};

// Records the value messages that reach it: (what, value).
class SelectionRecorder : public CPane {
 public:
  explicit SelectionRecorder(CView* supervisor, const CRectL& frame)
      : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  ~SelectionRecorder() override { Detach(); }
  bool DoValue(CValueMessage& message) override {
    messages.push_back({static_cast<std::int32_t>(message.GetWhat()), message.GetValue()});
    return true;
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> messages;
};

}  // namespace Tarvo::testing
