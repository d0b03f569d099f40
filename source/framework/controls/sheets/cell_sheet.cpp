// The cell sheet's grid, geometry, items and drawing; its selection is in cell_sheet_selection.cpp and its input in
// cell_sheet_input.cpp.
#include "framework/controls/sheets/cell_sheet.h"

#include <algorithm>

#include "framework/core/geometry/region.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

// Lays out a number of cells as a wrapped grid, a single column or a single row, sizes the
// scrolled content to match, maps between indexes, cells and view points, and paints the cells an
// update touches. Reflow stores the column and row counts and the validity flag that geometry,
// hit-testing and drawing read, so a change of count, cell size, spacing, margins or bounds has to
// pass through it. The sheet owns its items, but an index may have none; the effective cell size
// and DrawCell then stand in. Drawing hands one shrinking update region through the cells, and
// marks, frames and background fill what is left.
constexpr std::int32_t kDefaultLineStep = 16;
constexpr RGBColor kFrameColour = 0x000000;
constexpr RGBColor kMarkColour = 0xFF0000;

using CellSheetBuilder = CPaneBuilder<CCellSheet, CPaneBuilder<CSheet, CPaneBuilder<CScrollPane, CPaneBuilder<CPane>>>>;

// The function-local static is built on the first call, so the registration below and the anchor
// at the end share one builder whichever runs first.
CellSheetBuilder& Builder() {
  static CellSheetBuilder builder("CCellSheet");
  return builder;
}

// The comma expression exists for its call: it builds the builder during static initialization,
// and the stored true is never read.
[[maybe_unused]] const bool kRegistered = (Builder(), true);

std::int32_t AtLeastZero(std::int32_t value) { return std::max(value, 0); }
CPointL AtLeastZero(const CPointL& point) { return {AtLeastZero(point.x), AtLeastZero(point.y)}; }
// The rectangle here holds four margin widths, not two corners, so the sides are clamped
// separately and left may well exceed right.
CRectL AtLeastZero(const CRectL& rect) {
  return {AtLeastZero(rect.left), AtLeastZero(rect.top), AtLeastZero(rect.right), AtLeastZero(rect.bottom)};
}

CRectL ReadMargins(const CBuildContext& description) {
  return {ReadFrameSizeLeft(description, 0), ReadFrameSizeTop(description, 0), ReadFrameSizeRight(description, 0),
          ReadFrameSizeBottom(description, 0)};
}

// The options SetLayout replaces as a group and compares to detect a change. Options outside this
// mask, such as kCellSheet_FillEmpty, survive a new layout.
constexpr std::uint32_t kLayoutOptions =
    kCellSheet_FlowRight | kCellSheet_OneDimension | kCellSheet_SizeVariable | kCellSheet_VariableResizes;

// One axis of the fixed-size hit test: the column (or row) under a position measured from the content's start;
// half of each gap belongs to each neighbour.
bool HitAxis(std::int32_t position, std::int32_t margin, std::int32_t size, std::int32_t gap, std::int32_t cells,
             std::int32_t& cell) {
  // Accepts a strip one gap wide on either side of the cells. With margin 10, size 20, gap 4 and 3
  // cells, the cells cover 10 to 78 and positions 6 to 81 are accepted.
  if (cells <= 0 || position >= (size + gap) * cells + margin || position < margin - gap) return false;
  // With the same numbers, position 31 gives (2 - 10 + 31) / 24 = 0 and position 32 gives 24 / 24
  // = 1, which splits the gap from 30 to 34 in the middle. The clamp covers the outer strips.
  cell = std::clamp((gap / 2 - margin + position) / (size + gap), 0, cells - 1);
  return true;
}

// One axis of the cells that a span from start to end (exclusive, from the content's start) touches.
bool SpanAxis(std::int32_t start, std::int32_t end, std::int32_t margin, std::int32_t size, std::int32_t gap,
              std::int32_t cells, std::int32_t& first, std::int32_t& last) {
  // A span touches a cell when it meets the cell or the gaps around it, so a gap counts for both
  // neighbours, unlike in HitAxis. With margin 10, size 20 and gap 4, the span 30 to 34 lies
  // inside a gap and gives first = 20 / 24 = 0 and last = 27 / 24 = 1. Redrawing a gap therefore
  // visits both cells whose frames cover it.
  const std::int32_t step = size + gap;
  if (cells <= 0 || start >= step * cells + margin || end <= margin - gap) return false;
  first = std::clamp((start - margin) / step, 0, cells - 1);
  last = std::clamp((end - 1 - margin + gap) / step, 0, cells - 1);
  return true;
}

}  // namespace

// The cell options are stored one bit up because flags_ also carries kGridValid; code that writes
// options into flags_ has to shift them the same way. Negative sizes, gaps, margins and counts
// become 0.
CCellSheet::CCellSheet(CView* supervisor, CBuildContext& description)
    : CSheet(supervisor, description),
      flags_(ReadCellOptions(description, kCellSheet_NoOptions) << 1),
      margins_(AtLeastZero(ReadMargins(description))),
      cellSize_(AtLeastZero(CPointL{ReadCellSizeX(description, 0), ReadCellSizeY(description, 0)})),
      spacing_(AtLeastZero(CPointL{ReadCellSpacingX(description, 0), ReadCellSpacingY(description, 0)})),
      count_(AtLeastZero(ReadCellCount(description, 0))) {
  // There are no items yet, so a variable sheet is laid out here with the effective cell size for
  // all its cells. Initialize loads the items and lays out again.
  Reflow(true, true, false);
}

CCellSheet::CCellSheet(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
                       std::uint32_t binding, CObjID id, std::uint32_t cellOptions, const CRectL& margins,
                       const CPointL& cellSize, const CPointL& spacing, std::int32_t count)
    : CSheet(supervisor, description, frame, options, binding, id),
      flags_(cellOptions << 1),
      margins_(AtLeastZero(margins)),
      cellSize_(AtLeastZero(cellSize)),
      spacing_(AtLeastZero(spacing)),
      count_(AtLeastZero(count)) {
  Reflow(true, true, false);
}

// DeleteAllItems takes the list away from the sheet, so for a sheet that was already detached this
// call finds nothing to delete.
CCellSheet::~CCellSheet() {
  DeleteAllItems();
  CSheet::Detach();
}

bool CCellSheet::IsColumnSheet() const {
  return HasCellOption(kCellSheet_OneDimension) && !HasCellOption(kCellSheet_FlowRight);
}

bool CCellSheet::IsRowSheet() const {
  return HasCellOption(kCellSheet_OneDimension) && HasCellOption(kCellSheet_FlowRight);
}

// Variable lengths count just for a single column or row; on a wrapped grid the size-variable
// option has no effect on geometry.
bool CCellSheet::IsVariable() const {
  return HasCellOption(kCellSheet_OneDimension) && HasCellOption(kCellSheet_SizeVariable);
}

void CCellSheet::Initialize() {
  CSheet::Initialize();
  Reload();
}

// The base class goes first because Reflow reads the new bounds: they decide how many cells fit
// before wrapping and how far a single column or row stretches. The scroll origin is kept.
void CCellSheet::AdjustBounds(const CRectL& frameDelta) {
  CSheet::AdjustBounds(frameDelta);
  Reflow(false, true, false);
}

void CCellSheet::Detach() {
  DeleteAllItems();
  CSheet::Detach();
}

// An axis scrolls by one cell, except across a single row or column, where the step stays 16. A
// page is the view less one line, so a line of context remains, but never less than a line: with
// cells 30 high, a view of 200 pages by 170 and a view of 40 by 30.
void CCellSheet::GetScrollSteps(CPointL& line, CPointL& page) const {
  line = {kDefaultLineStep, kDefaultLineStep};
  if (IsGridValid()) {
    const CPointL size = GetCellSize();
    if (!IsRowSheet()) line.y = size.y;
    if (!IsColumnSheet()) line.x = size.x;
  }
  page = {std::max(GetBoundsWidth() - line.x, line.x), std::max(GetBoundsHeight() - line.y, line.y)};
}

void CCellSheet::GetScrollMinimum(CPointL& minimum) const { minimum = {0, 0}; }

// Across a single column or row the maximum is the current scroll position, so the sheet offers no
// further travel that way even when its cells are wider or taller than the view.
void CCellSheet::GetScrollMaximum(CPointL& maximum) const {
  maximum = GetMaxScroll();
  if (IsColumnSheet()) maximum.x = GetScrollX();
  if (IsRowSheet()) maximum.y = GetScrollY();
}

// Items.

CCellSheetItem* CCellSheet::GetItem(std::int32_t index) const {
  // Null is an ordinary answer, for a sheet without a list as for an index out of range; callers
  // fall back to the effective size or to DrawCell.
  if (items_ == nullptr || index < 0 || static_cast<std::uint32_t>(index) >= items_->GetCount()) return nullptr;
  return items_->GetItem(static_cast<std::uint32_t>(index));
}

std::int32_t CCellSheet::FindItem(const CCellSheetItem* item) const {
  if (items_ == nullptr || item == nullptr) return -1;
  return items_->IndexOf(item);
}

void CCellSheet::UpdateItemSizes() {
  for (std::int32_t index = 0; index < count_; ++index) {
    if (CCellSheetItem* item = GetItem(index)) item->UpdateSize();
  }
}

// The list is moved out first, so GetItem already returns null while items are being announced and
// deleted. WillDeleteItem runs for the whole list before the first delete, while the items all
// still exist. The count is left as it was; RemoveAllCells and Reload follow with ApplyCount.
void CCellSheet::DeleteAllItems() {
  std::unique_ptr<CCellItemList> items = std::move(items_);
  if (items == nullptr) return;
  for (CCellSheetItem* item : *items) WillDeleteItem(item);
  for (std::uint32_t index = items->GetCount(); index-- > 0;) delete items->GetItem(index);
}

// Geometry.

void CCellSheet::ComputeGrid(CPointL& columnsRows) {
  // Besides filling in the grid, this updates kGridValid. It works from the plain cellSize_, not
  // the stretched size of GetCellSize, so filling empty space cannot change the number of columns
  // or rows.
  const CRectL bounds = GetBounds();
  const std::int32_t availableWidth = bounds.Width() - margins_.left - margins_.right;
  const std::int32_t availableHeight = bounds.Height() - margins_.top - margins_.bottom;
  std::int32_t width = cellSize_.x;
  std::int32_t height = cellSize_.y;
  if (IsColumnSheet()) {
    columnsRows = {1, count_};
    width = std::max(width, availableWidth);
  } else if (IsRowSheet()) {
    columnsRows = {count_, 1};
    height = std::max(height, availableHeight);
  } else if (!HasCellOption(kCellSheet_FlowRight) && width > 0) {
    // One gap is added to the width because the last column needs none after it. With cells 20
    // wide and gap 4, a width of 116 gives 120 / 24 = 5 columns and 115 gives 4. At least one
    // column remains however narrow the view.
    const std::int32_t columns = std::max(1, std::max(0, availableWidth + spacing_.x) / (width + spacing_.x));
    // Rounds up so that a part-filled last row counts: 11 cells in 5 columns take 15 / 5 = 3 rows.
    columnsRows = {columns, (count_ + columns - 1) / columns};
  } else if (HasCellOption(kCellSheet_FlowRight) && height > 0) {
    const std::int32_t rows = std::max(1, std::max(0, availableHeight + spacing_.y) / (height + spacing_.y));
    columnsRows = {(count_ + rows - 1) / rows, rows};
  } else {
    // The cell size along the wrapping axis is 0, so nothing can be fitted, and dividing by size
    // plus gap could divide by zero.
    columnsRows = {0, 0};
  }
  // Hit-testing and content size check this flag before they use the grid. It guarantees at least
  // one cell and a positive size on both axes, which keeps the divisors in HitAxis and SpanAxis
  // above zero.
  const bool valid = count_ >= 1 && width >= 1 && height >= 1;
  flags_ = valid ? (flags_ | kGridValid) : (flags_ & ~kGridValid);
}

// The effective size: cellSize_ stretched across a single column or row, or over the space left
// beside a wrapped grid with kCellSheet_FillEmpty. The latter reads columns_ and rows_, so they
// must be current.
CPointL CCellSheet::GetCellSize() const {
  CPointL size = cellSize_;
  const CRectL bounds = GetBounds();
  const std::int32_t availableWidth = bounds.Width() - margins_.left - margins_.right;
  const std::int32_t availableHeight = bounds.Height() - margins_.top - margins_.bottom;
  if (IsColumnSheet()) {
    size.x = std::max(size.x, availableWidth);
  } else if (IsRowSheet()) {
    size.y = std::max(size.y, availableHeight);
  } else if (HasCellOption(kCellSheet_FillEmpty)) {
    if (HasCellOption(kCellSheet_FlowRight) && rows_ > 0) {
      const std::int32_t extra = availableHeight + spacing_.y - rows_ * (size.y + spacing_.y);
      if (extra > 0) size.y += extra / rows_;
    } else if (!HasCellOption(kCellSheet_FlowRight) && columns_ > 0) {
      // With 4 columns of 20, gap 4 and 100 available, extra is 104 - 96 = 8 and the columns
      // become 22 wide, filling 4 * 26 - 4 = 100. A remainder of the division stays empty, and a
      // negative extra leaves the size alone.
      const std::int32_t extra = availableWidth + spacing_.x - columns_ * (size.x + spacing_.x);
      if (extra > 0) size.x += extra / columns_;
    }
  }
  return size;
}

CRectL CCellSheet::GetCellArea() const {
  const CRectL content = GetContentRect();
  return {content.left + margins_.left, content.top + margins_.top, content.right - margins_.right,
          content.bottom - margins_.bottom};
}

// A cell's length along the dimension of a variable sheet: its item's, else the effective size.
std::int32_t CCellSheet::LengthOf(std::int32_t index, const CPointL& effective) const {
  const bool row = IsRowSheet();
  if (const CCellSheetItem* item = GetItem(index)) {
    const CPointL size = item->GetSize();
    return row ? size.x : size.y;
  }
  return row ? effective.x : effective.y;
}

CRectL CCellSheet::GetCellRect(const Cell& cell) const {
  const CRectL content = GetContentRect();
  const CPointL size = GetCellSize();
  if (IsVariable()) {
    const bool row = IsRowSheet();
    const std::int32_t index = row ? cell.x : cell.y;
    const std::int32_t gap = row ? spacing_.x : spacing_.y;
    std::int32_t position = 0;
    // Adds up the lengths of all earlier cells, so the cost grows with the index. For lengths 10
    // and 30 with gap 5, cell 2 starts 50 past the margin.
    for (std::int32_t before = 0; before < index; ++before) position += LengthOf(before, size) + gap;
    const std::int32_t length = LengthOf(index, size);
    if (row) {
      const std::int32_t left = content.left + margins_.left + position;
      const std::int32_t top = content.top + margins_.top;
      return {left, top, left + length, top + size.y};
    }
    const std::int32_t left = content.left + margins_.left;
    const std::int32_t top = content.top + margins_.top + position;
    return {left, top, left + size.x, top + length};
  }
  const std::int32_t left = content.left + margins_.left + cell.x * (size.x + spacing_.x);
  const std::int32_t top = content.top + margins_.top + cell.y * (size.y + spacing_.y);
  return {left, top, left + size.x, top + size.y};
}

CRectL CCellSheet::GetCellFrame(const Cell& cell) const {
  const CRectL rect = GetCellRect(cell);
  // An empty cell stays empty; growing it by the spacing would make a frame around nothing.
  if (rect.IsEmpty()) return rect;
  return {rect.left - spacing_.x, rect.top - spacing_.y, rect.right + spacing_.x, rect.bottom + spacing_.y};
}

// Indexes run across a row and then down, whichever way the sheet flows: with 5 columns, index 7
// is column 2 of row 1. An invalid grid may have no columns, hence the guard before the division.
CCellSheet::Cell CCellSheet::IndexToCell(std::int32_t index) const {
  if (columns_ <= 0) return {0, 0};
  return {index % columns_, index / columns_};
}

CRectL CCellSheet::ComputeContentSize() const {
  if (!IsGridValid()) return {};
  const CPointL size = GetCellSize();
  const std::int32_t marginsX = margins_.left + margins_.right;
  const std::int32_t marginsY = margins_.top + margins_.bottom;
  if (IsVariable()) {
    const bool row = IsRowSheet();
    const std::int32_t gap = row ? spacing_.x : spacing_.y;
    // There is one gap fewer than there are cells; the validity check above guarantees a count of
    // at least 1, so this is not negative.
    std::int32_t along = (count_ - 1) * gap;
    for (std::int32_t index = 0; index < count_; ++index) along += LengthOf(index, size);
    if (row) return {0, 0, marginsX + along, marginsY + size.y};
    return {0, 0, marginsX + size.x, marginsY + along};
  }
  // The gap after the last column and row is taken off again: 5 columns of 20 with gap 4 and
  // margins of 10 on both sides give 20 + 120 - 4 = 136.
  return {0, 0, marginsX + columns_ * (size.x + spacing_.x) - spacing_.x,
          marginsY + rows_ * (size.y + spacing_.y) - spacing_.y};
}

// The order matters. Item sizes are refreshed first because the content size adds them up, and
// columns_ and rows_ are stored before ComputeContentSize, which reads them directly and through
// GetCellSize.
void CCellSheet::Reflow(bool resetScroll, bool invalidateFirst, bool invalidateAfter) {
  if (HasCellOption(kCellSheet_SizeVariable) && HasCellOption(kCellSheet_VariableResizes)) UpdateItemSizes();
  CPointL grid;
  ComputeGrid(grid);
  columns_ = grid.x;
  rows_ = grid.y;
  const CRectL content = ComputeContentSize();
  if (resetScroll) {
    SetImageRectAnchored(0, 0, content, {content.left, content.top}, nullptr, invalidateFirst);
  } else {
    // Keeps the image's origin and changes its extent alone, so a relayout does not send the view
    // back to the start.
    const CRectL image = GetImageRect();
    SetImageRect({image.left, image.top, image.left + content.Width(), image.top + content.Height()}, invalidateFirst);
  }
  // After a new layout the remembered hot and clicked indexes may lie under other points or past
  // the count.
  ResetHover();
  if (invalidateFirst && invalidateAfter && IsVisible()) CView::Invalidate();
}

void CCellSheet::ResetHover() {
  hotCell_ = -1;
  hotPart_ = 0;
  clickCell_ = -1;
}

void CCellSheet::SetLayout(std::int32_t count, const CPointL& cellSize, const CPointL& spacing, const CRectL& margins,
                           bool flowRight, bool oneDimension, bool sizeVariable, bool variableResizes,
                           bool invalidateFirst, bool invalidateAfter, bool force) {
  count = AtLeastZero(count);
  const CPointL size = AtLeastZero(cellSize);
  const CPointL gap = AtLeastZero(spacing);
  const CRectL frame = AtLeastZero(margins);
  const std::uint32_t layout = (flowRight ? kCellSheet_FlowRight : 0) | (oneDimension ? kCellSheet_OneDimension : 0) |
                               (sizeVariable ? kCellSheet_SizeVariable : 0) |
                               (variableResizes ? kCellSheet_VariableResizes : 0);
  // Compares the clamped values, so asking for a size of -5 when the size is 0 counts as no
  // change.
  const bool unchanged = count == count_ && size == cellSize_ && gap == spacing_ && frame == margins_ &&
                         (GetCellOptions() & kLayoutOptions) == layout;
  // Force is for callers whose items changed while the layout values did not.
  if (!force && unchanged) return;
  count_ = count;
  cellSize_ = size;
  spacing_ = gap;
  margins_ = frame;
  // Swaps the four layout options and leaves the other bits alone; Reflow then settles kGridValid.
  flags_ = (flags_ & ~(kLayoutOptions << 1)) | (layout << 1);
  Reflow(false, invalidateFirst, invalidateAfter);
}

bool CCellSheet::AffectsView(std::int32_t firstChanged) const {
  CellRange visible;
  // With no cell in view the answer is yes, so that an empty sheet gaining its first cells is
  // redrawn.
  if (!GetCellsInRect(GetBounds(), visible)) return true;
  // If the last visible cell is index 14, a change starting at 15 is out of view and one starting
  // at 14 is not.
  return firstChanged <= CellToIndex({visible.right, visible.bottom});
}

void CCellSheet::SetCount(std::int32_t count, std::int32_t firstChanged, bool invalidate, bool force) {
  // Has to be asked before SetLayout, while the grid still describes what is on screen.
  const bool affecting = AffectsView(firstChanged);
  SetLayout(count, cellSize_, spacing_, margins_, HasCellOption(kCellSheet_FlowRight),
            HasCellOption(kCellSheet_OneDimension), HasCellOption(kCellSheet_SizeVariable),
            HasCellOption(kCellSheet_VariableResizes), affecting, invalidate, force);
}

void CCellSheet::SetCellCount(std::int32_t count, std::int32_t firstChanged, bool invalidate) {
  count = AtLeastZero(count);
  // An equal count still means that cells from firstChanged on may show something else, so the
  // frame is redrawn without a new layout.
  if (count == count_) {
    if (AffectsView(firstChanged)) InvalidateFrame();
    return;
  }
  SetCount(count, firstChanged, invalidate, true);
}

// Unlike SetCellCount, an equal count without force does nothing here, not even a redraw; with
// force the sheet is laid out again.
void CCellSheet::SetCellCountAt(std::int32_t count, std::int32_t firstChanged, bool invalidate, bool force) {
  SetCount(count, firstChanged, invalidate, force);
}

void CCellSheet::SetCellSize(const CPointL& size, bool invalidate, bool force) {
  SetLayout(count_, size, spacing_, margins_, HasCellOption(kCellSheet_FlowRight),
            HasCellOption(kCellSheet_OneDimension), HasCellOption(kCellSheet_SizeVariable),
            HasCellOption(kCellSheet_VariableResizes), true, invalidate, force);
}

// Empties the sheet and takes the new count, as the cell count does.
void CCellSheet::ApplyCount(std::int32_t count, std::int32_t firstChanged) {
  // Forced because a reload can bring the same number of items with different lengths, which still
  // needs a new content size.
  SetCount(count, firstChanged, false, true);
  InvalidateFrame();
}

// The hover and the selection are dropped while the items and the count are still in place; the
// items go next, and the count last.
void CCellSheet::RemoveAllCells() {
  ResetHover();
  SelectNone(kCellCause_Program, false);
  DeleteAllItems();
  ApplyCount(0, 0);
}

void CCellSheet::Reload() {
  ResetHover();
  SelectNone(kCellCause_Program, false);
  DeleteAllItems();
  // LoadItems runs before ApplyCount is entered, so the layout already measures the new items. Its
  // result becomes the count.
  ApplyCount(LoadItems(), 0);
}

void CCellSheet::RevealCell(std::int32_t index, bool centre) {
  if (index < 0 || index >= count_) return;
  const CRectL rect = GetCellRect(IndexToCell(index));
  if (centre) {
    RevealRect(rect, true, true, false);
  } else {
    RevealHiddenRect(rect, true, false);
  }
}

void CCellSheet::InvalidateCell(std::int32_t index) {
  if (index < 0 || index >= count_ || !IsVisible()) return;
  // Covers the cell without the gaps around it, clipped to the view; a cell scrolled out of sight
  // costs no redraw.
  const CRectL rect = Intersect(GetCellRect(IndexToCell(index)), GetBounds());
  if (!rect.IsEmpty()) InvalidateRegion(CRegion(rect));
}

// Hit-testing.

bool CCellSheet::HitCell(const CPointL& point, std::int32_t& index) const {
  // Set first so that each failing return leaves -1 behind.
  index = -1;
  if (!IsGridValid()) return false;
  const CRectL content = GetContentRect();
  if (IsVariable()) {
    const CRectL area = GetCellArea();
    // On a variable sheet the margins hit nothing, whereas the fixed-size test below also accepts
    // a strip one gap wide outside the cells.
    if (point.x < area.left || point.x >= area.right || point.y < area.top || point.y >= area.bottom) return false;
    const bool row = IsRowSheet();
    const std::int32_t along = row ? point.x - content.left : point.y - content.top;
    const std::int32_t gap = row ? spacing_.x : spacing_.y;
    const CPointL size = GetCellSize();
    std::int32_t start = row ? margins_.left : margins_.top;
    for (std::int32_t cell = 0; cell < count_; ++cell) {
      const std::int32_t length = LengthOf(cell, size);
      if (along < start + length + 2 * gap) {
        index = cell;
        return true;
      }
      start += length + gap;
    }
    return false;
  }
  const CPointL size = GetCellSize();
  Cell cell;
  if (!HitAxis(point.x - content.left, margins_.left, size.x, spacing_.x, columns_, cell.x)) return false;
  if (!HitAxis(point.y - content.top, margins_.top, size.y, spacing_.y, rows_, cell.y)) return false;
  const std::int32_t hit = CellToIndex(cell);
  // The last row of a wrapped grid may be part-filled: with 11 cells in 5 columns, indexes 11 to
  // 14 have a place in the grid but no cell.
  if (hit < 0 || hit >= count_) return false;
  index = hit;
  return true;
}

// The range is inclusive at both ends and is written on success alone. On a wrapped grid it may
// take in places past the last cell, so callers have to check the index against the count, as Draw
// does.
bool CCellSheet::GetCellsInRect(const CRectL& rect, CellRange& range) const {
  if (rect.IsEmpty() || !IsGridValid()) return false;
  const CRectL content = GetContentRect();
  if (IsVariable()) {
    const CRectL area = GetCellArea();
    if (Intersect(rect, area).IsEmpty()) return false;
    const bool row = IsRowSheet();
    const std::int32_t leading = row ? rect.left - content.left : rect.top - content.top;
    const std::int32_t trailing = row ? rect.right - content.left : rect.bottom - content.top;
    const std::int32_t gap = row ? spacing_.x : spacing_.y;
    const CPointL size = GetCellSize();
    std::int32_t start = row ? margins_.left : margins_.top;
    std::int32_t first = -1;
    std::int32_t last = -1;
    for (std::int32_t cell = 0; cell < count_ && start < trailing; ++cell) {
      const std::int32_t length = LengthOf(cell, size);
      if (first < 0 && start + length + 2 * gap > leading) first = cell;
      last = cell;
      start += length + gap;
    }
    if (first < 0) return false;
    // The axis across a single row or column has one cell, so its range is 0 to 0.
    range = row ? CellRange{first, 0, last, 0} : CellRange{0, first, 0, last};
    return true;
  }
  const CPointL size = GetCellSize();
  CellRange found;
  if (!SpanAxis(rect.left - content.left, rect.right - content.left, margins_.left, size.x, spacing_.x, columns_,
                found.left, found.right)) {
    return false;
  }
  if (!SpanAxis(rect.top - content.top, rect.bottom - content.top, margins_.top, size.y, spacing_.y, rows_, found.top,
                found.bottom)) {
    return false;
  }
  range = found;
  return true;
}

// Drawing.

void CCellSheet::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  // Holds what is still to be painted. Cells take their area out of it as they draw, while frames
  // and marks collect areas to be filled after the loop.
  CRegion update = area.GetRegion();
  CRegion frames;
  CRegion marks;
  CellRange range;
  if (GetCellsInRect(update.GetBounds(), range)) {
    for (std::int32_t row = range.top; row <= range.bottom; ++row) {
      for (std::int32_t column = range.left; column <= range.right; ++column) {
        const std::int32_t index = CellToIndex({column, row});
        if (index >= count_) continue;
        const CRectL cellRect = GetCellRect({column, row});
        const CRectL frameRect{cellRect.left - spacing_.x, cellRect.top - spacing_.y, cellRect.right + spacing_.x,
                               cellRect.bottom + spacing_.y};
        if (CCellSheetItem* item = GetItem(index)) {
          item->Draw(*this, *port, index, cellRect, frameRect, update, frames, marks);
        } else {
          DrawCell(*port, index, cellRect, frameRect, update, frames, marks, index == hotCell_);
        }
      }
    }
  }
  // Marks go first, then frames, then background, and each takes what it painted out of the
  // update. Where a mark overlaps a frame the mark therefore shows, and these three passes paint
  // no pixel twice, which avoids flicker.
  CRegion painted;
  if (CRegion::Intersect(marks, update, painted)) {
    FillMarks(*port, painted);
    CRegion::Difference(update, painted, update);
  }
  if (CRegion::Intersect(frames, update, painted)) {
    FillFrames(*port, painted);
    CRegion::Difference(update, painted, update);
  }
  if (!update.IsEmpty()) FillBackground(*port, update);
}

// An override has to keep the same bargain: paint within the update, then remove the painted area
// from it. The frame rectangle added here covers the cell's interior too, so an interior left in
// the update would be painted over with the frame colour.
void CCellSheet::DrawCell(CSystemPort& port, std::int32_t /*index*/, const CRectL& cellRect, const CRectL& frameRect,
                          CRegion& update, CRegion& frames, CRegion& /*marks*/, bool /*hot*/) {
  CRegion cell;
  if (CRegion::Intersect(CRegion(cellRect), update, cell)) port.FillRegion(cell, GetBrush(nullptr));
  CRegion::Union(frames, CRegion(frameRect), frames);
  // Leaves just the surrounding ring for the frame pass: a cell from 10 to 30 with spacing 4 has a
  // frame from 6 to 34, so 4 units show on each side. With no spacing there is no ring and no
  // frame line.
  CRegion::Difference(update, CRegion(cellRect), update);
}

// Subtracting the rectangle inset by 1 leaves a ring one unit wide. It is painted at once and
// leaves the update region alone, so it belongs over a finished cell.
void CCellSheet::DrawFocusFrame(CSystemPort& port, const CRectL& rect) {
  CRegion ring;
  CRegion::Difference(CRegion(rect), CRegion(CRectL{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}),
                      ring);
  port.FillRegion(ring, CBrush(kFrameColour, 0));
}

void CCellSheet::DrawCellBackground(CSystemPort& port, const CRectL& rect) { port.FillRect(rect, GetBrush(nullptr)); }

void CCellSheet::FillFrames(CSystemPort& port, const CRegion& region) {
  port.FillRegion(region, CBrush(kFrameColour, 0));
}

void CCellSheet::FillMarks(CSystemPort& port, const CRegion& region) {
  port.FillRegion(region, CBrush(kMarkColour, 0));
}

void CCellSheet::FillBackground(CSystemPort& port, const CRegion& region) {
  port.FillRegion(region, GetBrush(nullptr));
}

// A call to this from elsewhere makes the linker take this object file out of a static library,
// and the registration above comes with it.
CViewBuilderBase* CCellSheetBuilderAnchor() { return &Builder(); }

}  // namespace Tarvo
