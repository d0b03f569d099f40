// The cell sheet against separate models of its rules. The grid: the columns and rows, the effective cell size, the
// cell rectangles, the content size, the hit test and the cells a rectangle touches, over random fixed-size layouts in
// one and two dimensions, flowing down and to the right. The selection: random runs of clicks with and without shift
// and command, clicks outside, arrow keys with and without shift, Home, End and the program's own changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "cell_sheet_fixture.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_fixture.h"
#include "selection_model.h"

namespace Tarvo {
namespace {

// Works out the fixed-size grid on its own, as plain arithmetic to compare a sheet with. W and H
// are the bounds less the margins and may be negative, w and h the nominal cell size, sx and sy
// the gaps, and n the cell count. Fill these in and call Compute before anything else: Size, Rect
// and Hit read the columns, rows and valid flag that it leaves behind.
struct GridModel {
  int W, H, w, h, sx, sy, n;
  CRectL margins;
  bool flowRight, oneDimension, fillEmpty;
  int columns = 0, rows = 0;
  bool valid = false;

  // The axis across the flow is fitted to the space first, and the count then decides the other
  // one. Validity is judged separately, so an invalid grid can still have columns and rows: w =
  // 20, h = 0 flowing down gives both, yet is not valid.
  void Compute() {
    int vw = w, vh = h;
    if (oneDimension && !flowRight) {
      columns = 1, rows = n;
      // One column is stretched to the available width, so w = 0 is still valid here as long as W
      // is at least 1.
      vw = std::max(w, W);
    } else if (oneDimension) {
      rows = 1, columns = n;
      vh = std::max(h, H);
    } else if (!flowRight && w > 0) {
      // n cells need only n - 1 gaps, hence W + sx over w + sx: W = 70, w = 20, sx = 4 gives 74 /
      // 24 = 3. The inner max handles margins wider than the bounds, the outer one keeps one
      // column even when it does not fit.
      columns = std::max(1, std::max(0, W + sx) / (w + sx));
      // Rounds up, so a last row that is only partly filled counts: 10 cells in 3 columns make 12
      // / 3 = 4 rows. No cells make no rows.
      rows = (n + columns - 1) / columns;
    } else if (flowRight && h > 0) {
      rows = std::max(1, std::max(0, H + sy) / (h + sy));
      columns = (n + rows - 1) / rows;
    } else {
      // Reached when the cell size along the fitted axis is zero. Without this branch a zero size
      // with a zero gap would divide by zero.
      columns = rows = 0;
    }
    valid = n >= 1 && vw >= 1 && vh >= 1;
  }
  // The effective size, which Rect and the hit test use in place of the nominal one. One dimension
  // stretches across the flow and ignores fillEmpty; a grid with fillEmpty widens (flowing down)
  // or heightens (flowing right) its cells.
  CPointL Size() const {
    CPointL size{w, h};
    if (oneDimension) {
      if (flowRight)
        size.y = std::max(h, H);
      else
        size.x = std::max(w, W);
    } else if (fillEmpty) {
      if (flowRight && rows > 0) {
        const int extra = H + sy - rows * (h + sy);
        if (extra > 0) size.y += extra / rows;
      } else if (!flowRight && columns > 0) {
        // Example: W = 76, w = 20, sx = 4 and 3 columns leave 80 - 72 = 8, so each cell gains 8 /
        // 3 = 2 and the remaining 2 pixels stay unused. A single column wider than W gives a
        // negative extra, and the cell is not shrunk.
        const int extra = W + sx - columns * (w + sx);
        if (extra > 0) size.x += extra / columns;
      }
    }
    return size;
  }
  // The step from one cell to the next is the effective size plus the gap. The origin is the
  // corner of the content, so the result moves with scrolling.
  CRectL Rect(int column, int row, CPointL origin) const {
    const CPointL size = Size();
    const int left = origin.x + margins.left + column * (size.x + sx);
    const int top = origin.y + margins.top + row * (size.y + sy);
    return {left, top, left + size.x, top + size.y};
  }
  // One axis of the hit test: the column (row) or -1.
  static int HitAxis(int p, int length, int gap, int lines, int lead) {
    // The cells are extended by a whole gap at both outer ends. With length 20, gap 4, 3 lines and
    // lead 5, the positions 1 to 76 count, and 0 and 77 miss.
    if (!(p < (length + gap) * lines + lead && lines > 0 && p >= lead - gap)) return -1;
    // Adding half the gap moves the border between two cells to the middle of their gap: with the
    // same numbers 26 gives 23 / 24 = 0 and 27 gives 24 / 24 = 1. At the far end 76 gives 73 / 24
    // = 3, which the clamp brings back to 2.
    return std::clamp((gap / 2 - lead + p) / (length + gap), 0, lines - 1);
  }
  int Hit(CPointL point, CPointL origin) const {
    if (!valid) return -1;
    const CPointL size = Size();
    const int column = HitAxis(point.x - origin.x, size.x, sx, columns, margins.left);
    const int row = HitAxis(point.y - origin.y, size.y, sy, rows, margins.top);
    if (column < 0 || row < 0) return -1;
    // Numbering runs row by row in both flow directions. The last row may be short, so a place
    // inside the grid can still have an index of n or more, which is a miss.
    const int index = columns * row + column;
    return index < n ? index : -1;
  }
  // One axis of the rectangle test, for the half-open span p0 to p1. Unlike in HitAxis, a gap
  // belongs wholly to both of its neighbours. The lines first and last are both inclusive and are
  // written only when the result is true.
  static bool RangeAxis(int p0, int p1, int length, int gap, int lines, int lead, int& first, int& last) {
    const int step = length + gap;
    if (!(p0 < step * lines + lead && lines > 0 && p1 > lead - gap)) return false;
    first = std::clamp((p0 - lead) / step, 0, lines - 1);
    // The last pixel is p1 - 1, and adding the gap lets a cell be touched from the gap before it.
    // For 26 to 28 with length 20, gap 4 and lead 5, first is 21 / 24 = 0 and last is 26 / 24 = 1.
    last = std::clamp((p1 - 1 - lead + gap) / step, 0, lines - 1);
    return true;
  }
};

TEST(CellGridModel, RandomLayoutsAgreeWithTheArithmetic) {
  CBuildContext description;
  testing::ImageContext root{400, 300};
  testing::SelectionRecorder recorder{&root, {0, 0, 400, 300}};
  // The seed is fixed, so with the same standard library the run number in a failure message leads
  // back to the same layout.
  std::mt19937 random(1230);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  int compared = 0;
  for (int run = 0; run < 3000; ++run) {
    testing::SheetSpec spec;
    // The braces matter: most of the fields have no initializer of their own and would otherwise
    // start with indeterminate values.
    GridModel model{};
    model.flowRight = pick(0, 1) != 0;
    model.oneDimension = pick(0, 3) == 0;
    model.fillEmpty = pick(0, 1) != 0;
    spec.options = (model.flowRight ? kCellSheet_FlowRight : 0U) | (model.oneDimension ? kCellSheet_OneDimension : 0U) |
                   (model.fillEmpty ? kCellSheet_FillEmpty : 0U);
    // Bounds as small as 1 with margins of up to 6 on each side make W and H negative in some
    // runs, which exercises the limits in Compute.
    spec.frame = {0, 0, pick(1, 160), pick(1, 120)};
    spec.margins = {pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6)};
    // Each length is zero in about one run of eleven, to reach the invalid grids and the stretched
    // one-dimensional ones. A braced list is evaluated from left to right, so the order of the
    // random draws is fixed.
    spec.cellSize = {pick(0, 10) == 0 ? 0 : pick(1, 40), pick(0, 10) == 0 ? 0 : pick(1, 30)};
    spec.spacing = {pick(0, 7), pick(0, 5)};
    spec.count = pick(0, 40);
    auto* sheet = new testing::ItemSheet(&recorder, description, spec);
    const CRectL bounds = sheet->GetBounds();
    // The model starts from the bounds that the sheet reports, not from the requested frame.
    model.W = bounds.right - bounds.left - spec.margins.left - spec.margins.right;
    model.H = bounds.bottom - bounds.top - spec.margins.top - spec.margins.bottom;
    model.w = spec.cellSize.x, model.h = spec.cellSize.y, model.sx = spec.spacing.x, model.sy = spec.spacing.y;
    model.n = spec.count;
    model.margins = spec.margins;
    model.Compute();
    const std::string where = "run " + std::to_string(run);
    ASSERT_EQ(sheet->GetColumns(), model.columns) << where;
    ASSERT_EQ(sheet->GetRows(), model.rows) << where;
    ASSERT_EQ(sheet->IsGridValid(), model.valid) << where;
    ASSERT_EQ(sheet->GetCellSize(), model.Size()) << where;
    const CRectL content = sheet->GetContentRect();
    const CPointL origin{content.left, content.top};
    if (model.valid) {
      const CPointL size = model.Size();
      // There is no gap after the last column, so one is taken off: margins of 5, 3 columns of 20
      // and gaps of 4 give 5 + 72 - 4 + 5 = 78.
      ASSERT_EQ(content.right - content.left,
                spec.margins.left + model.columns * (size.x + model.sx) - model.sx + spec.margins.right)
          << where;
      ASSERT_EQ(content.bottom - content.top,
                spec.margins.top + model.rows * (size.y + model.sy) - model.sy + spec.margins.bottom)
          << where;
      for (int index = 0; index < model.n; ++index) {
        const CPointL cell = sheet->IndexToCell(index);
        ASSERT_EQ(cell, (CPointL{index % model.columns, index / model.columns})) << where;
        ASSERT_EQ(sheet->GetCellRect(cell), model.Rect(cell.x, cell.y, origin)) << where;
      }
    }
    // Probes reach 10 pixels past the content on each side, so that the margins, the outer gaps
    // and clear misses are all met. They run for invalid grids too, where no probe may hit.
    for (int probe = 0; probe < 40; ++probe) {
      const CPointL point{content.left + pick(-10, content.right - content.left + 10),
                          content.top + pick(-10, content.bottom - content.top + 10)};
      // Starts at a value that is no valid result here, so that a miss has to write -1 and cannot
      // just leave the variable alone.
      std::int32_t index = 99;
      const int expected = model.Hit(point, origin);
      ASSERT_EQ(sheet->HitCell(point, index), expected >= 0) << where << " at " << point.x << "," << point.y;
      ASSERT_EQ(index, expected) << where << " at " << point.x << "," << point.y;

      // Width and height may be 0. Such a rectangle touches nothing, even when it lies in the
      // middle of a cell.
      const CRectL rect{point.x, point.y, point.x + pick(0, 50), point.y + pick(0, 40)};
      CRectL range{};
      int left = 0, right = 0, top = 0, bottom = 0;
      const CPointL size = model.Size();
      // The chain stops at the first false term, so the four limits are complete only when touched
      // is true; the range is compared only then.
      const bool touched = rect.right > rect.left && rect.bottom > rect.top && model.valid &&
                           GridModel::RangeAxis(rect.left - origin.x, rect.right - origin.x, size.x, model.sx,
                                                model.columns, spec.margins.left, left, right) &&
                           GridModel::RangeAxis(rect.top - origin.y, rect.bottom - origin.y, size.y, model.sy,
                                                model.rows, spec.margins.top, top, bottom);
      ASSERT_EQ(sheet->GetCellsInRect(rect, range), touched) << where;
      if (touched) {
        // The range is a rectangle of cell positions, not pixels, and its right and bottom are the
        // last column and row themselves.
        ASSERT_EQ(range, (CRectL{left, top, right, bottom})) << where;
      }
      ++compared;
    }
    delete sheet;
  }
  EXPECT_EQ(compared, 3000 * 40);
}

// Time and both identifiers are the same for each click, so clicks differ only in place and
// modifiers.
CMouseClick ClickAt(CPointD where, unsigned modifiers) {
  return CMouseClick(where, CKeyboardMod(modifiers), CSystemTime(0), CObjID{}, CObjID{});
}

// Turns the model's flags into a list of indices in ascending order, the form in which the sheet's
// selection is compared.
std::vector<std::int32_t> Selected(const SelectionModel& model) {
  std::vector<std::int32_t> cells;
  for (int index = 0; index < model.count; ++index) {
    if (model.sel[index] != 0) cells.push_back(index);
  }
  return cells;
}

// A row or column of cells whose lengths come from their items (the cells past the items take the effective size):
// the cell rectangles, the content size and the hit test, in which each cell reaches over its gap and as far again
// into the next cell.
TEST(CellGridModel, VariableCellsAgreeWithTheWalk) {
  CBuildContext description;
  testing::ImageContext root{400, 300};
  testing::SelectionRecorder recorder{&root, {0, 0, 400, 300}};
  std::mt19937 random(4155);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int run = 0; run < 1000; ++run) {
    testing::SheetSpec spec;
    const bool row = pick(0, 1) != 0;
    spec.options = kCellSheet_OneDimension | kCellSheet_SizeVariable | (row ? kCellSheet_FlowRight : 0U);
    spec.frame = {0, 0, pick(1, 160), pick(1, 120)};
    spec.margins = {pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6)};
    spec.cellSize = {pick(1, 30), pick(1, 30)};
    spec.spacing = {pick(0, 6), pick(0, 6)};
    spec.count = pick(1, 12);
    auto* sheet = new testing::ItemSheet(&recorder, description, spec);
    // There may be fewer items than cells, even none; the cells left over fall back to the nominal
    // length.
    std::vector<CPointL> sizes(static_cast<std::size_t>(pick(0, spec.count)));
    // An item may have length 0. Its cell is then empty but still has a gap, and a hit reach of
    // twice the gap.
    for (CPointL& size : sizes) size = {pick(0, 25), pick(0, 25)};
    sheet->GiveSizedItems(sizes);
    const std::string where = "run " + std::to_string(run);
    const CRectL bounds = sheet->GetBounds();
    const CRectL& m = spec.margins;
    // Along the dimension: lengths, gap and leading margin; across it: the effective size.
    const int gap = row ? spec.spacing.x : spec.spacing.y;
    const int lead = row ? m.left : m.top;
    // Item sizes have no say across the flow: the cell takes the space inside the margins, or the
    // nominal size if that is larger.
    const int across = row ? std::max(spec.cellSize.y, bounds.Height() - m.top - m.bottom)
                           : std::max(spec.cellSize.x, bounds.Width() - m.left - m.right);
    std::vector<int> lengths, starts;
    int at = lead;
    for (int index = 0; index < spec.count; ++index) {
      const std::size_t i = static_cast<std::size_t>(index);
      const int length = i < sizes.size() ? (row ? sizes[i].x : sizes[i].y) : (row ? spec.cellSize.x : spec.cellSize.y);
      lengths.push_back(length);
      starts.push_back(at);
      at += length + gap;
    }
    // The walk has added a gap after the last cell too, so it is taken off before the trailing
    // margin. Cells of 10, 20, 5 and 8 with gaps of 3 and margins of 2 end the walk at 57, which
    // gives 57 - 3 + 2 = 56.
    const int along = at - gap + (row ? m.right : m.bottom);
    const CRectL content = sheet->GetContentRect();
    ASSERT_EQ(content.Width(), row ? along : m.left + across + m.right) << where;
    ASSERT_EQ(content.Height(), row ? m.top + across + m.bottom : along) << where;
    for (int index = 0; index < spec.count; ++index) {
      const std::size_t i = static_cast<std::size_t>(index);
      const CRectL expected = row ? CRectL{content.left + starts[i], content.top + m.top,
                                           content.left + starts[i] + lengths[i], content.top + m.top + across}
                                  : CRectL{content.left + m.left, content.top + starts[i],
                                           content.left + m.left + across, content.top + starts[i] + lengths[i]};
      ASSERT_EQ(sheet->GetCellRect(sheet->IndexToCell(index)), expected) << where << " cell " << index;
    }
    for (int probe = 0; probe < 60; ++probe) {
      const CPointL point{content.left + pick(-5, content.Width() + 5), content.top + pick(-5, content.Height() + 5)};
      int expected = -1;
      // Here the margins never hit, whereas in the fixed grid the outer cells reach a gap's width
      // into them.
      const bool inside = point.x >= content.left + m.left && point.x < content.right - m.right &&
                          point.y >= content.top + m.top && point.y < content.bottom - m.bottom;
      if (inside) {
        const int p = row ? point.x - content.left : point.y - content.top;
        for (int index = 0; index < spec.count && expected < 0; ++index) {
          const std::size_t i = static_cast<std::size_t>(index);
          // The first cell whose reach covers the point wins, so an overlap goes to the earlier
          // cell. A cell at 2 to 12 with gaps of 3 takes everything below 18, although the next
          // one starts at 15. The last cell ends at the inset edge, so each inside point finds a
          // cell.
          if (p < starts[i] + lengths[i] + 2 * gap) expected = index;
        }
      }
      std::int32_t index = 99;
      ASSERT_EQ(sheet->HitCell(point, index), expected >= 0) << where << " at " << point.x << "," << point.y;
      ASSERT_EQ(index, expected) << where << " at " << point.x << "," << point.y;
    }
    delete sheet;
  }
}

// Sheet and model receive the same operation at each step and are compared straight after it, so a
// failure names the first step at which they part.
TEST(CellSelectionModel, RandomRunsAgreeWithTheRules) {
  CBuildContext description;
  testing::ImageContext root{400, 200};
  root.SetTargetOptions(true, true, false);
  testing::SelectionRecorder recorder{&root, {0, 0, 400, 200}};
  std::mt19937 random(20261230);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // The position in this array is also the direction number given to the model, so the order must
  // match what its arrow method expects.
  constexpr std::uint32_t kKeys[] = {124, 123, 125, 126};  // right, left, down, up
  const std::uint32_t optionSets[] = {0, kCellSheet_MultiSelect, kCellSheet_MultiSelect | kCellSheet_ContiguousSelect,
                                      kCellSheet_MultiSelect | kCellSheet_DeselectOutside,
                                      kCellSheet_ContiguousSelect | kCellSheet_DeselectOutside};
  int runs = 0;
  for (int run = 0; run < 400; ++run) {
    testing::SheetSpec spec;
    spec.options = optionSets[pick(0, 4)];
    const int columns = pick(1, 5);
    // Cells of 20 x 10 with gaps of 4 and 2: the width holds exactly this many columns; the height shows three rows
    // at most, so that moving the selection scrolls.
    spec.frame = {0, 0, 24 * columns - 4 + pick(0, 23), 34};
    spec.count = pick(1, 17);
    auto* sheet = new testing::ItemSheet(&recorder, description, spec);
    // In about a quarter of the runs the items may end before the cells do, so that the rules for
    // cells without an item come into play.
    const int withItems = pick(0, 3) == 0 ? pick(0, spec.count) : spec.count;
    sheet->GiveItems(withItems);
    // The model is given this column count and does not work it out, so a different layout would
    // make later mismatches misleading.
    ASSERT_EQ(sheet->GetColumns(), columns);
    SelectionModel model;
    model.init(spec.count, columns);
    model.multi = (spec.options & kCellSheet_MultiSelect) != 0;
    model.contiguous = (spec.options & kCellSheet_ContiguousSelect) != 0;
    model.deselectOutside = (spec.options & kCellSheet_DeselectOutside) != 0;
    for (int index = withItems; index < spec.count; ++index) model.hasItem[index] = false;
    // Both message counts run on through all the steps, so whatever was recorded while the sheet
    // was set up must go first.
    recorder.messages.clear();

    for (int step = 0; step < 60; ++step) {
      const int what = pick(0, 19);
      const unsigned shift = pick(0, 1) != 0 ? CKeyboardMod::kShift : 0U;
      const unsigned command = pick(0, 2) == 0 ? CKeyboardMod::kCommand : 0U;
      if (what < 8) {
        const int cell = pick(0, spec.count - 1);
        const CRectL rect = sheet->GetCellRect(sheet->IndexToCell(cell));
        // The rectangle is fetched anew for each click because earlier steps may have scrolled the
        // sheet. The offsets stay inside the 20 x 10 cell, and the half puts the point at a
        // pixel's centre.
        sheet->Click(ClickAt({rect.left + pick(0, 19) + 0.5, rect.top + pick(0, 9) + 0.5}, shift | command));
        model.click(cell, shift != 0, command != 0);
      } else if (what == 8) {
        // Below the last row, past the half gap that belongs to it.
        const CRectL last = sheet->GetCellRect(sheet->IndexToCell(spec.count - 1));
        sheet->Click(ClickAt({last.right + 3.0, last.bottom + 3.0}, shift));
        // The model gets no modifiers here although shift may have been sent: outside the cells it
        // must make no difference.
        model.click(-1, false, false);
      } else if (what < 15) {
        const int dir = pick(0, 3);
        CKeyboardMessage key(GetFrameworkNames().keyDown, CKeyInfo{kKeys[dir], 0}, CKeyboardMod(shift));
        // The key has to be reported as handled even when the selection has nowhere left to go.
        ASSERT_TRUE(sheet->HandleKey(key));
        model.arrow(dir, shift != 0);
      } else if (what == 15) {
        CKeyboardMessage key(GetFrameworkNames().keyDown, CKeyInfo{pick(0, 1) != 0 ? 115U : 119U, 0}, CKeyboardMod());
        const bool home = key.GetKey().keyCode == 115;
        ASSERT_TRUE(sheet->HandleKey(key));
        if (home)
          model.selectFirst();
        else
          model.selectLast();
      } else if (what == 16) {
        const int cause = pick(0, 1) * 2;
        sheet->SelectNone(cause, false);
        model.selectNone(cause);
      } else if (what == 17) {
        sheet->SelectAll(2, false);
        model.selectAll(2);
      } else {
        // The ends may lie up to two places outside the cells and come in either order, so
        // clipping and reversed ranges are covered as well.
        const int first = pick(-2, spec.count + 1);
        const int last = pick(-2, spec.count + 1);
        sheet->SelectRange(first, last, false);
        model.selectRange(first, last);
      }
      ASSERT_EQ(sheet->Selected(), Selected(model)) << "run " << run << " step " << step;
      ASSERT_EQ(sheet->GetAnchor(), model.anchor) << "run " << run << " step " << step;
      // The totals are compared, so a message too many or too few shows up at the step that caused
      // it, even if the selection is right.
      ASSERT_EQ(static_cast<int>(recorder.messages.size()), model.messages) << "run " << run << " step " << step;
      std::int32_t first = 0, last = 0, number = 0;
      int mFirst = 0, mLast = 0, mNumber = 0;
      // The outputs are compared whatever the result, so an empty selection must also leave the
      // same three values as the model.
      ASSERT_EQ(sheet->GetSelectionRange(first, last, number), model.range(mFirst, mLast, mNumber));
      ASSERT_EQ(first, mFirst);
      ASSERT_EQ(last, mLast);
      ASSERT_EQ(number, mNumber);
      ASSERT_EQ(sheet->HasSelection(), mNumber > 0);
      // Only the arrow keys, Home and End are held to this. A negative value means that there is
      // no cell to show. The frame is exactly three rows high, so the cell must fit completely.
      if (what >= 9 && what <= 15 && model.revealed >= 0) {
        const CRectL cell = sheet->GetCellRect(sheet->IndexToCell(model.revealed));
        const CRectL bounds = sheet->GetBounds();
        ASSERT_TRUE(cell.top >= bounds.top && cell.bottom <= bounds.bottom) << "the moved-to cell is shown";
      }
    }
    delete sheet;
    ++runs;
  }
  EXPECT_EQ(runs, 400);
}

}  // namespace
}  // namespace Tarvo
