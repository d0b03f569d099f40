// CCellSheet: a scrolling sheet of equal cells in a grid, numbered from 0 in row-major order whatever the flow.
// It keeps a selection with an anchor, follows the mouse over a hot cell, pops up a context menu for a cell and
// moves the selection with the arrow keys, Home and End. A cell may be backed by an item (CCellSheetItem) that
// draws itself and answers clicks; without items the sheet draws and handles every cell itself. Nearly every step
// is virtual, so that a list or a drop-down list replaces one step (drawing a cell, loading its items, hit-testing
// a cell's parts) and keeps the rest.
//
// A selection change with cause 2 (the user's) sends a value message whose what is the sheet's id and whose value
// is the cause; cause 0 changes silently.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/controls/sheets/sheet.h"
#include "framework/core/memory/list.h"

namespace Tarvo {

class CCellSheet;

// The cell options of layouts and constructors.
inline constexpr std::uint32_t kCellSheet_NoOptions = 0;
inline constexpr std::uint32_t kCellSheet_FlowRight = 0x001;
inline constexpr std::uint32_t kCellSheet_OneDimension = 0x002;
inline constexpr std::uint32_t kCellSheet_SizeVariable = 0x004;
inline constexpr std::uint32_t kCellSheet_VariableResizes = 0x008;
inline constexpr std::uint32_t kCellSheet_FillEmpty = 0x010;
inline constexpr std::uint32_t kCellSheet_MultiSelect = 0x020;
inline constexpr std::uint32_t kCellSheet_ContiguousSelect = 0x040;
inline constexpr std::uint32_t kCellSheet_TrackSelect = 0x080;
inline constexpr std::uint32_t kCellSheet_TrackRange = 0x100;
inline constexpr std::uint32_t kCellSheet_DeselectOutside = 0x200;

// Selection causes.
inline constexpr std::int32_t kCellCause_Program = 0;
inline constexpr std::int32_t kCellCause_User = 2;

// One cell's content, owned by its sheet. Positions handed to an item are relative to the cell's top-left.
class CCellSheetItem {
 public:
  CCellSheetItem() = default;
  CCellSheetItem(const CCellSheetItem&) = delete;
  CCellSheetItem& operator=(const CCellSheetItem&) = delete;
  virtual ~CCellSheetItem() = default;

  virtual bool IsSelected() const = 0;
  virtual void SetSelected(bool selected) = 0;
  // The natural width and height.
  virtual CPointL GetSize() const = 0;
  virtual void UpdateSize() = 0;
  // Paints into the port what it covers of the update region and takes that out of it; adds to the frame region
  // what the sheet should paint black and to the mark region what it should paint red.
  virtual void Draw(CCellSheet& sheet, CSystemPort& port, std::int32_t index, const CRectL& cellRect,
                    const CRectL& frameRect, CRegion& update, CRegion& frames, CRegion& marks) = 0;
  virtual bool HitPart(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t& part) = 0;
  virtual CMenu* GetMenu(std::int32_t index, std::int32_t x, std::int32_t y, bool& selectFirst) = 0;
  virtual void AdjustCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) = 0;
  virtual void AdjustContextCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) = 0;
  virtual void Click(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) = 0;
  virtual void ContextClick(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) = 0;
  virtual bool MultiClick(const CMouseClick& click, std::int32_t clickCount, std::int32_t index, std::int32_t x,
                          std::int32_t y) = 0;
  virtual bool DoMenu(CMenuMessage& message) = 0;
  virtual bool DoCommand(CCommandMessage& message) = 0;
  virtual bool DoValue(CValueMessage& message) = 0;
  virtual bool HandleKey(CKeyboardMessage& message) = 0;
};

// The sheet's items in index order.
using CCellItemList = CList<CCellSheetItem>;

class CCellSheet : public CSheet {
 public:
  // A (column, row) pair.
  using Cell = CPointL;
  // Inclusive columns (left, right) and rows (top, bottom).
  using CellRange = CRectL;

  CCellSheet(CView* supervisor, CBuildContext& description);
  // Numbers below 0 become 0.
  CCellSheet(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
             std::uint32_t binding, CObjID id, std::uint32_t cellOptions, const CRectL& margins,
             const CPointL& cellSize, const CPointL& spacing, std::int32_t count);
  ~CCellSheet() override;

  std::uint32_t GetCellOptions() const { return flags_ >> 1; }
  bool HasCellOption(std::uint32_t option) const { return (flags_ & (option << 1)) != 0; }
  bool IsGridValid() const { return (flags_ & kGridValid) != 0; }
  std::int32_t GetCellCount() const { return count_; }
  std::int32_t GetColumns() const { return columns_; }
  std::int32_t GetRows() const { return rows_; }
  CPointL GetNominalCellSize() const { return cellSize_; }
  CPointL GetSpacing() const { return spacing_; }
  CRectL GetMargins() const { return margins_; }
  std::int32_t GetAnchor() const { return anchor_; }
  std::int32_t GetHotCell() const { return hotCell_; }
  std::int32_t GetHotPart() const { return hotPart_; }
  std::int32_t GetContextCell() const { return contextCell_; }
  std::int32_t GetClickCell() const { return clickCell_; }

  // Views and messenger.
  void Initialize() override;
  void AdjustBounds(const CRectL& frameDelta) override;
  void Draw(const CUpdateArea& area) override;
  // Entering has no event of its own: the mouse's position is read.
  void MouseEntered() override;
  void MouseMoved(const CMouseEvent& event) override;
  void MouseExited() override;
  void AdjustCursor(const CMouseEvent& event) override;
  void AdjustContextCursor(const CMouseEvent& event) override;
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override;
  bool MultiClick(const CMouseClick& click, std::int32_t clickCount) override;
  bool DoMenu(CMenuMessage& message) override;
  bool DoCommand(CCommandMessage& message) override;
  bool DoValue(CValueMessage& message) override;
  bool DoKeyboard(CKeyboardMessage& message) override;
  void Detach() override;
  void GetScrollSteps(CPointL& line, CPointL& page) const override;
  void GetScrollMinimum(CPointL& minimum) const override;
  void GetScrollMaximum(CPointL& maximum) const override;
  bool HandleSheetKey(CKeyboardMessage& message) override;

  // The keys of a visible, active and enabled sheet: the context cell's item, then the sheet's keys, then Tab.
  virtual bool HandleKey(CKeyboardMessage& message);

  // Items and geometry.
  virtual void WillDeleteItem(CCellSheetItem*) {}
  virtual CCellSheetItem* GetItem(std::int32_t index) const;
  virtual std::int32_t FindItem(const CCellSheetItem* item) const;
  // The cell size after stretching (one dimension) or sharing out the leftover space (fill empty).
  virtual CPointL GetCellSize() const;
  // The content rectangle inset by the margins.
  virtual CRectL GetCellArea() const;
  virtual CRectL GetContentRect() const { return GetImageRect(); }
  virtual CRectL GetCellRect(const Cell& cell) const;
  // The cell rectangle grown by the spacing on every side.
  virtual CRectL GetCellFrame(const Cell& cell) const;
  virtual Cell IndexToCell(std::int32_t index) const;
  virtual std::int32_t CellToIndex(const Cell& cell) const { return columns_ * cell.y + cell.x; }
  // Reflows only on a real change unless forced.
  virtual void SetLayout(std::int32_t count, const CPointL& cellSize, const CPointL& spacing, const CRectL& margins,
                         bool flowRight, bool oneDimension, bool sizeVariable, bool variableResizes,
                         bool invalidateFirst, bool invalidateAfter, bool force);
  virtual void SetCellCount(std::int32_t count, std::int32_t firstChanged, bool invalidate);
  virtual void RemoveAllCells();
  // Deletes the items and takes the count of those that LoadItems makes.
  virtual void Reload();
  virtual void UpdateItemSizes();

  // Selection.
  virtual bool HasSelection() const;
  virtual bool GetSelectionRange(std::int32_t& first, std::int32_t& last, std::int32_t& number) const;
  // One byte for each cell, 1 when selected.
  virtual bool GetSelection(CObjectBlock& bytes) const;
  // Applies the bytes to the items; answers whether anything changed.
  virtual bool SetSelection(const CObjectBlock& bytes, std::int32_t cause, bool flag);
  virtual void SelectionChanged(std::int32_t cause, bool flag);
  virtual void SelectNone(std::int32_t cause, bool flag);
  virtual void SelectAll(std::int32_t cause, bool flag);
  virtual void SelectRange(std::int32_t first, std::int32_t last, bool flag);
  // The click rule: extend is a shift-click, toggle a command-click.
  virtual void Select(std::int32_t index, bool extend, bool toggle, std::int32_t cause, bool flag);
  virtual void RevealCell(std::int32_t index, bool centre);
  virtual void InvalidateCell(std::int32_t index);
  // False for an empty rectangle, an invalid grid or a rectangle that touches no cell.
  virtual bool GetCellsInRect(const CRectL& rect, CellRange& range) const;

  // Drawing, into the port of the area being drawn.
  virtual void DrawFocusFrame(CSystemPort& port, const CRectL& rect);
  virtual void DrawCellBackground(CSystemPort& port, const CRectL& rect);
  virtual void DrawCell(CSystemPort& port, std::int32_t index, const CRectL& cellRect, const CRectL& frameRect,
                        CRegion& update, CRegion& frames, CRegion& marks, bool hot);
  virtual void FillFrames(CSystemPort& port, const CRegion& region);
  virtual void FillMarks(CSystemPort& port, const CRegion& region);
  virtual void FillBackground(CSystemPort& port, const CRegion& region);

  // Hover, menus and cursors.
  virtual bool HitCell(const CPointL& point, std::int32_t& index) const;
  virtual void SetHotCell(std::int32_t index, std::int32_t part);
  virtual bool HitCellPart(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t& part);
  virtual void UpdateHotCell(const CMouseEvent& event);
  virtual CMenu* GetSheetMenu(const CMouseClick& click);
  virtual CMenu* GetCellMenu(std::int32_t index, std::int32_t x, std::int32_t y, bool& selectFirst);
  virtual void PopUpMenu(const CMouseClick& click, CMenu* menu, std::int32_t index);
  virtual void AdjustSheetCursor(const CMouseEvent& event);
  virtual void AdjustSheetContextCursor(const CMouseEvent& event);
  virtual void AdjustCellCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y);
  virtual void AdjustCellContextCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y);

  // Clicks.
  virtual void ClickOutside(const CMouseClick& click);
  virtual void ContextClickOutside(const CMouseClick& click);
  virtual void ClickCell(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y);
  virtual void ContextClickCell(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y);
  virtual bool MultiClickCell(const CMouseClick&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return false;
  }
  // Messages go to the context cell's item first, then to the sheet's hooks.
  virtual bool DoCellMenu(CMenuMessage& message);
  virtual bool DoCellCommand(CCommandMessage& message);
  virtual bool DoCellValue(CValueMessage& message);

  // Layout.
  virtual void ComputeGrid(CPointL& columnsRows);
  virtual CRectL ComputeContentSize() const;
  virtual void Reflow(bool resetScroll, bool invalidateFirst, bool invalidateAfter);
  // Makes the items and answers their number; none here.
  virtual std::int32_t LoadItems() { return 0; }
  virtual void DeleteAllItems();

  // Keyboard navigation.
  virtual void SelectNext(bool extend);
  virtual void SelectPrevious(bool extend);
  virtual void SelectUp(bool extend);
  virtual void SelectDown(bool extend);
  virtual void SelectFirst();
  virtual void SelectLast();

  // As SetCellCount, but always through SetLayout with the given force.
  void SetCellCountAt(std::int32_t count, std::int32_t firstChanged, bool invalidate, bool force);
  void SetCellSize(const CPointL& size, bool invalidate, bool force);

 protected:
  CCellItemList* GetItemList() const { return items_.get(); }
  void SetItemList(std::unique_ptr<CCellItemList> items) { items_ = std::move(items); }
  void ResetHover();

 private:
  static constexpr std::uint32_t kGridValid = 0x1;

  bool IsColumnSheet() const;
  bool IsRowSheet() const;
  bool IsVariable() const;
  std::int32_t LengthOf(std::int32_t index, const CPointL& effective) const;
  bool AffectsView(std::int32_t firstChanged) const;
  void SetCount(std::int32_t count, std::int32_t firstChanged, bool invalidate, bool force);
  void ApplyCount(std::int32_t count, std::int32_t firstChanged);
  bool CellAt(const CPointL& point, std::int32_t& index, CPointL& inCell) const;
  void MoveTo(std::int32_t target, bool extend);
  void StepSelection(bool forward, bool extend, const std::function<std::int32_t(std::int32_t)>& rule);
  void SelectOnly(std::int32_t index);
  bool PassHeldItem(const std::function<bool(CCellSheetItem&)>& step);

  std::uint32_t flags_ = 0;
  CRectL margins_;
  std::unique_ptr<CCellItemList> items_;
  CPointL cellSize_;
  CPointL spacing_;
  std::int32_t count_ = 0;
  std::int32_t columns_ = 0;
  std::int32_t rows_ = 0;
  std::int32_t anchor_ = -1;
  std::int32_t hotCell_ = -1;
  std::int32_t hotPart_ = 0;
  std::int32_t contextCell_ = -1;
  std::int32_t clickCell_ = -1;
};

CViewBuilderBase* CCellSheetBuilderAnchor();

}  // namespace Tarvo
