// The outline against a separate model of its geometry and its keyboard walk: random trees of rows of random sizes
// (some of height 0), opened and closed at random; the content size, each shown row's rectangle, the hit test and the
// rows that Up and Down walk through are compared with a flat list of the shown rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "framework/controls/outline/list_sheet.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/view_fixture.h"
#include "outline_rows.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

// The top is counted from the top of the content, not of the sheet, so image.top is added before
// it is compared. The nodes belong to the sheet, and a list of these rows describes the tree only
// until the next row opens or closes.
struct ShownRow {
  testing::RowNode* node;
  std::int32_t top, height;
};

// The rows in display order below a node: its children, and below each open one its own rows.
void Flatten(CListSheetNode* node, std::int32_t& y, std::vector<ShownRow>& rows, std::int32_t& width) {
  // Position and width run on through the recursion, so a row's top is the height of what was
  // listed before it. An open row of height 10 with one child of 5, followed by a sibling of 20,
  // gives tops 0, 10 and 15 and leaves y at 35. The width is the widest row's own width, with no
  // indent added for its depth.
  for (std::uint32_t index = 0; index < node->CountChildren(); ++index) {
    auto* row = static_cast<testing::RowNode*>(node->GetChild(index));
    const CPointL own = row->MeasureRow();
    rows.push_back({row, y, own.y});
    width = std::max(width, own.x);
    y += own.y;
    if (row->IsExpanded()) Flatten(row, y, rows, width);
  }
}

// The top level gets 1 to 4 rows and deeper levels 0 to 4, so an open row may have nothing below
// it. Children stop at depth 3, which bounds the recursion. The shared serial keeps names unique
// within a run, so a failure message points to one row.
std::vector<testing::RowSpec> RandomRows(std::mt19937& random, int depth, int& serial) {
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<testing::RowSpec> rows(static_cast<std::size_t>(pick(depth == 0 ? 1 : 0, 4)));
  for (testing::RowSpec& row : rows) {
    row.name = std::to_string(serial++);
    row.height = pick(0, 5) == 0 ? 0 : pick(1, 20);
    row.width = pick(0, 150);
    if (depth < 3 && pick(0, 1) != 0) row.children = RandomRows(random, depth + 1, serial);
  }
  return rows;
}

TEST(OutlineModel, RandomTreesAgreeWithTheFlatListOfShownRows) {
  SetProcess(&testing::Process());
  testing::ImageContext root{300, 200};
  // The fixed seed makes a failing run and step come up again on the same standard library.
  std::mt19937 random(4264);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const CKeyboardMessage down(GetFrameworkNames().keyDown, CKeyInfo{125, 0}, CKeyboardMod());
  const CKeyboardMessage up(GetFrameworkNames().keyDown, CKeyInfo{126, 0}, CKeyboardMod());
  for (int run = 0; run < 300; ++run) {
    int serial = 0;
    auto* sheet = new testing::RowSheet(&root, {0, 0, 120, 80}, RandomRows(random, 0, serial), nullptr);
    sheet->InitializeTree();
    for (int step = 0; step < 25; ++step) {
      // The list is rebuilt at the start of each step because the action that ended the previous
      // one may have opened or closed a row.
      std::int32_t y = 0, width = 0;
      std::vector<ShownRow> rows;
      Flatten(sheet->GetRoot(), y, rows, width);
      const std::string where = "run " + std::to_string(run) + " step " + std::to_string(step);
      const CPointL size = sheet->GetRoot()->GetChildrenSize();
      ASSERT_EQ(size, (CPointL{width, y})) << where;
      sheet->UpdateLayout();
      const CRectL image = sheet->GetImageRect();
      ASSERT_EQ(image.Height(), y) << where;
      // When the shown rows have no height in total, the image is expected to have no width
      // either, even if the rows measured some.
      ASSERT_EQ(image.Width(), y > 0 ? width : 0) << where;
      for (const ShownRow& row : rows) {
        CRectL rect;
        ASSERT_TRUE(row.node->GetRowRect(*sheet, rect)) << where;
        ASSERT_EQ(rect.top, image.top + row.top) << where << " " << row.node->Name();
        ASSERT_EQ(rect.Height(), row.height) << where << " " << row.node->Name();
      }
      for (int probe = 0; probe < 10 && y > 0; ++probe) {
        // The range reaches past the content, so a probe from y to y + 5 expects no row and a null
        // hit.
        const std::int32_t at = pick(0, y + 5);
        testing::RowNode* expected = nullptr;
        std::int32_t expectedTop = -1;
        for (const ShownRow& row : rows) {
          // A row owns its top edge but not its bottom one, and a row of height 0 owns nothing.
          // With heights 10, 0 and 5, a probe at 10 belongs to the third row.
          if (row.height > 0 && at >= row.top && at < row.top + row.height) expected = row.node, expectedTop = row.top;
        }
        std::int32_t top = -1;
        CListSheetNode* hit = sheet->HitNode({5, image.top + at}, top);
        ASSERT_EQ(hit, expected) << where << " at " << at;
        if (expected != nullptr) {
          ASSERT_EQ(top, image.top + expectedTop) << where;
        }
      }
      // Down or Up from the selection, or from nothing.
      const auto position = [&](CListSheetNode* node) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
          if (rows[index].node == node) return static_cast<int>(index);
        }
        // The answer is -1 both for no selection and for a selected row that is not shown, so the
        // caller tests for null separately.
        return -1;
      };
      const int what = pick(0, 5);
      if (what == 0 && !rows.empty()) {
        // Open or close a shown row.
        ShownRow& row = rows[static_cast<std::size_t>(pick(0, static_cast<int>(rows.size()) - 1))];
        sheet->SetNodeExpanded(row.node, !row.node->IsExpanded(), false);
      } else if (what == 1) {
        sheet->Deselect(false);
      } else {
        const bool goingDown = what % 2 == 0;
        const int from = position(sheet->GetSelectedNode());
        int expected = -1;
        // With nothing selected, Down is expected to take the first row and Up the last. Otherwise
        // the walk moves one place in the flat list, rows of height 0 included, and stays put at
        // either end. A selection that is not shown leaves expected at -1, and then the key has to
        // be handled but no particular row is required.
        if (sheet->GetSelectedNode() == nullptr) {
          expected = goingDown ? 0 : static_cast<int>(rows.size()) - 1;
        } else if (from >= 0) {
          expected = goingDown ? std::min(from + 1, static_cast<int>(rows.size()) - 1) : std::max(from - 1, 0);
        }
        CKeyboardMessage key = goingDown ? down : up;
        ASSERT_TRUE(sheet->HandleNavigationKey(key)) << where;
        if (expected >= 0) {
          ASSERT_EQ(sheet->GetSelectedNode(), rows[static_cast<std::size_t>(expected)].node) << where;
        }
      }
    }
    delete sheet;
  }
}

}  // namespace
}  // namespace Tarvo
