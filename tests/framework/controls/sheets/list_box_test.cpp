/*
 * Checks a list box on a pane drawn in memory: how list options map to cell options, how items
 * become rows, how rows are sized, and how selection and redrawing behave. Lists are built from
 * layout text under a recorder that collects their messages. Items and rows are separate steps: an
 * item added without a refresh is in the list at once but gets its row only with the next refresh.
 * Items are addressed both by an index from 0 and by a number from 1, and the tests use both.
 */
#include "framework/controls/sheets/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_sheet_fixture.h"
#include "framework/controls/control_builders.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/view_builder.h"
#include "framework/views/measuring_port.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;
using testing::SelectionRecorder;

class ListBoxes : public ::testing::Test {
 protected:
  ListBoxes() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    root_.SetTargetOptions(true, true, false);
    context_.defaultParent = &recorder_;
    context_.currentParent = &recorder_;
  }
  // Calls Initialize by hand, as no window does it for the tree here. Text that does not build a
  // list box gives null.
  CListBox* Build(const char* text) {
    auto* list = dynamic_cast<CListBox*>(BuildFromLayoutText(context_, text));
    if (list != nullptr) list->Initialize();
    return list;
  }
  // Reads the items and not the rows, so it shows the order even before a refresh.
  static std::vector<std::string> Texts(const CListBox& list) {
    std::vector<std::string> texts;
    for (std::int32_t index = 0; index < list.GetItemCount(); ++index) {
      texts.emplace_back(list.GetItem(index)->GetText().View());
    }
    return texts;
  }
  // Ascent, descent and leading of the list's font, and two pixels.
  std::int32_t TextHeight(const CListBox& list) {
    CMeasuringPort measuring(&list);
    CFontMetrics metrics;
    measuring.Get().GetFontMetrics(list.GetListFont(), metrics);
    // With an ascent of 11, a descent of 3 and a leading of 1 a row is 17 high.
    return metrics.ascent + metrics.descent + metrics.leading + 2;
  }

  ImageContext root_{240, 160};
  // Declared after root_ because its constructor is given root_ as the supervisor. Members are
  // built in the order of declaration.
  SelectionRecorder recorder_{&root_, {0, 0, 240, 160}};
  CBuildContext context_;
};

TEST_F(ListBoxes, ListOptionsBecomeCellOptionsOfOneColumn) {
  struct Case {
    const char* layout;
    std::uint32_t cellOptions;
  };
  // The last case sets the six lowest list options at once and expects 0x02 + 0x3E0 = 0x3E2.
  const Case cases[] = {
      {"CListBox(width: 100, height: 60);", kCellSheet_OneDimension},
      {"CListBox(width: 100, height: 60, list_multi_select: true);", kCellSheet_OneDimension | kCellSheet_MultiSelect},
      {"CListBox(width: 100, height: 60, list_options: kListBox_ContiguousSelect + kListBox_DeselectOutside);",
       kCellSheet_OneDimension | kCellSheet_ContiguousSelect | kCellSheet_DeselectOutside},
      {"CListBox(width: 100, height: 60, list_options: 63);", 0x02 + 0x1F * 0x20},
  };
  for (const Case& c : cases) {
    CListBox* list = Build(c.layout);
    ASSERT_NE(list, nullptr) << c.layout;
    EXPECT_EQ(list->GetCellOptions(), c.cellOptions) << c.layout;
    EXPECT_EQ(list->GetBinding(), 0xC202u) << c.layout;
    // An empty list already has its row height from the font, while the cell width stays 0 until
    // there are items.
    EXPECT_EQ(list->GetNominalCellSize(), (CPointL{0, TextHeight(*list)})) << c.layout;
    EXPECT_EQ(list->GetCellCount(), 0) << c.layout;
  }
}

TEST_F(ListBoxes, TheBuilderAddsTheCushionsToARequestedSize) {
  auto* builder = dynamic_cast<CPaneBuilderBase*>(FindViewBuilder("CListBox"));
  ASSERT_NE(builder, nullptr);
  CBuildContext measure;
  measure.width = 100;
  measure.height = 50;
  // The most particular cushion wins: a side's own, then its axis, then the general one. So the
  // width becomes 107 and the height 55.
  measure.cushion = 1;
  measure.cushionX = 5;
  measure.cushionLeft = 2;
  measure.cushionBottom = 4;
  builder->MeasureSpec(&recorder_, measure);
  EXPECT_EQ(measure.width, 100 + 2 + 5) << "left its own, right from the axis";
  EXPECT_EQ(measure.height, 50 + 1 + 4) << "top from the cushion, bottom its own";
  CBuildContext unsized;
  builder->MeasureSpec(&recorder_, unsized);
  EXPECT_EQ(unsized.width, CBuildContext::kNotGiven) << "nothing is added to a size that was not asked for";
}

TEST_F(ListBoxes, ItemsGoInAtTheirNumberAndBecomeRowsOnRefresh) {
  CListBox* list = Build("CListBox(width: 100, height: 60, view_id: 8);");
  ASSERT_NE(list, nullptr);
  list->AppendItem(new CListBoxItem("b"), false, false);
  // Numbers out of range are pulled to the nearest end: 0 puts "a" in front of "b" and 99 puts "z"
  // last. Number 3 then places "c" before "z", giving a, b, c, z.
  list->InsertItem(new CListBoxItem("a"), 0, false, false);
  list->InsertItem(new CListBoxItem("z"), 99, false, false);
  list->InsertItem(new CListBoxItem("c"), 3, false, false);
  list->PrependItem(new CListBoxItem("first"), false, false);
  // A null item is ignored and leaves no gap in the list.
  list->InsertItem(nullptr, 1, false, false);
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"first", "a", "b", "c", "z"}));
  EXPECT_EQ(list->GetCellCount(), 0) << "not rows until the refresh";
  list->Refresh(false);
  EXPECT_EQ(list->GetCellCount(), 5);
  const std::int32_t rowHeight = TextHeight(*list);
  EXPECT_EQ(list->GetNominalCellSize().y, rowHeight);
  EXPECT_EQ(list->GetImageRect().Height(), 5 * rowHeight);
  // The cell is given as column, then row. With rows 17 high, row 2 runs from 34 to 51.
  EXPECT_EQ(list->GetCellRect({0, 2}), (CRectL{0, 2 * rowHeight, 100, 3 * rowHeight}));

  // Removal pulls its number into range as well: 0 takes "first" and 42 takes the last item, "z".
  // Only the second call refreshes, and it brings the rows up to date for both.
  list->RemoveItem(0, false, false);
  list->RemoveItem(42, true, false);
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(list->GetCellCount(), 3);
  EXPECT_EQ(list->GetItemNumber(list->GetItem(2)), 3);
  EXPECT_EQ(list->GetItemIndex(list->GetItem(0)), 0);
  // An item that is not in the list has index 0, the same as the first item. Only the number tells
  // them apart, since numbers of real items start at 1.
  CListBoxItem stranger("x");
  EXPECT_EQ(list->GetItemIndex(&stranger), 0);
  EXPECT_EQ(list->GetItemNumber(&stranger), 0);
  // Lookup by number does not pull into range: with three items both 0 and 4 give null.
  EXPECT_EQ(list->GetItemByNumber(0), nullptr);
  EXPECT_EQ(list->GetItemByNumber(4), nullptr);

  list->RemoveAllItems(true, false);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(list->GetCellCount(), 0);
}

TEST_F(ListBoxes, TheColumnIsAsWideAsTheWidestItem) {
  CListBox* list = Build("CListBox(width: 40, height: 60);");
  ASSERT_NE(list, nullptr);
  list->AppendItem(new CListBoxItem("short"), false, false);
  list->AppendItem(new CListBoxItem("a much longer row"), true, false);
  CMeasuringPort measuring(list);
  // The cell is 8 pixels wider than the longest text: text 90 wide gives 98.
  const std::int32_t widest = measuring.Get().TextWidth("a much longer row", list->GetListFont(), 0) + 8;
  EXPECT_EQ(list->GetItemWidth(), widest);
  EXPECT_EQ(list->GetNominalCellSize().x, widest);
}

TEST_F(ListBoxes, ATallerPictureSetsTheRowHeight) {
  CListBox* list = Build("CListBox(width: 100, height: 60);");
  ASSERT_NE(list, nullptr);
  // Measured first, because the pictures are made exactly as tall as the text and one pixel
  // taller, to meet the threshold from both sides.
  const std::int32_t text = TextHeight(*list);
  testing::ScratchResources resources;
  resources.Add("PNGf", 9001, "RowSame.png", testing::SolidPng(6, static_cast<std::uint32_t>(text), 0x40, 0xFF));
  resources.Add("PNGf", 9002, "RowTaller.png", testing::SolidPng(6, static_cast<std::uint32_t>(text + 1), 0x40, 0xFF));
  // The pictures below are looked up by name, so the resources are opened before the first one is
  // created.
  resources.Open();
  list->AppendItem(new CListBoxItem("plain"), false, false);
  list->AppendItem(new CListBoxItem("same", CPicture(CString("RowSame.png"))), true, false);
  EXPECT_EQ(list->GetNominalCellSize().y, text) << "a picture as tall as the text leaves the text height";
  list->AppendItem(new CListBoxItem("taller", CPicture(CString("RowTaller.png"))), true, false);
  // With text 17 high, a picture of 17 leaves the row at 17, but one of 18 makes it 18 + 2 = 20.
  // The two pixels are added only once the picture is taller than the text.
  EXPECT_EQ(list->MeasurePictureHeight(), text + 1);
  EXPECT_EQ(list->GetNominalCellSize().y, text + 3) << "picture height + 2, three more than the text";
}

TEST_F(ListBoxes, SelectingByNumberSendsNothingAndClicksSendCauseTwo) {
  CListBox* list = Build("CListBox(width: 100, height: 60, view_id: 8, list_multi_select: true);");
  ASSERT_NE(list, nullptr);
  for (const char* text : {"one", "two", "three", "four"}) list->AppendItem(new CListBoxItem(text), false, false);
  list->Refresh(false);
  list->SelectNumber(3, false);
  EXPECT_EQ(list->GetSelectedNumber(), 3);
  // Number 0 clears the selection, and GetSelectedNumber gives 0 when nothing is selected.
  list->SelectNumber(0, false);
  EXPECT_EQ(list->GetSelectedNumber(), 0);
  EXPECT_TRUE(recorder_.messages.empty());

  const std::int32_t row = list->GetNominalCellSize().y;
  const auto click = [&](std::int32_t number, unsigned modifiers) {
    // Clicks the middle of the row: number 4 with rows 17 high gives y = 51 + 8.5 = 59.5.
    list->Click(
        CMouseClick({20, (number - 1) * row + row / 2.0}, CKeyboardMod(modifiers), CSystemTime(0), CObjID{}, CObjID{}));
  };
  click(2, 0);
  click(4, CKeyboardMod::kShift);
  // Shift extended the selection from row 2 to row 4, and the number reported is that of the first
  // selected row.
  EXPECT_EQ(list->GetSelectedNumber(), 2);
  EXPECT_TRUE(list->GetItem(3)->IsSelected());
  EXPECT_EQ(recorder_.messages, (std::vector<std::pair<std::int32_t, std::int32_t>>{{8, 2}, {8, 2}}));
  EXPECT_EQ(list->GetHotCell(), -1);
  list->MouseMoved(CMouseEvent({20, row / 2.0}, CKeyboardMod(), CSystemTime(0)));
  EXPECT_EQ(list->GetHotCell(), -1) << "a list has no hot cell";
}

TEST_F(ListBoxes, APartialRedrawLeavesTheSamePixelsAsAFullOne) {
  CListBox* list = Build("CListBox(width: 120, height: 100, view_id: 8);");
  ASSERT_NE(list, nullptr);
  list->SetFrame({10, 10, 130, 110});
  for (const char* text : {"Alpha", "Beta", "Gamma", "Delta"}) list->AppendItem(new CListBoxItem(text), false, false);
  list->Refresh(false);
  // One row is selected so that the comparison also covers how a selected row is drawn.
  list->SelectNumber(2, false);
  root_.DrawPending();
  // Whatever was pending has been drawn by now, so the reference comes from one full redraw on
  // white.
  root_.Clear(0xFFFFFF);
  list->Invalidate();
  root_.DrawPending();
  const auto full = root_.Pixels();
  const std::int32_t row = list->GetNominalCellSize().y;
  // The parts cut through rows: one ends 3 pixels into the second row, one straddles the border of
  // the first two, one is a 6 pixel strip down the list, and one starts a pixel inside the fourth
  // row.
  for (const CRectL part : {CRectL{0, 0, 30, row + 3}, CRectL{5, row - 2, 120, row + 4}, CRectL{14, 0, 20, 100},
                            CRectL{0, 3 * row + 1, 120, 100}}) {
    // Green makes a pixel that the partial redraw missed differ from the reference.
    root_.Clear(0x00FF00);
    list->InvalidateRegion(CRegion(part));
    root_.DrawPending();
    for (std::int32_t y = part.top; y < part.bottom; ++y) {
      for (std::int32_t x = part.left; x < part.right; ++x) {
        // The image is 240 pixels wide and the list sits at 10,10 in it, so x 14, y 0 is pixel 10
        // * 240 + 24 = 2424.
        const std::size_t at = static_cast<std::size_t>(y + 10) * 240 + static_cast<std::size_t>(x + 10);
        ASSERT_EQ(root_.Pixel(x + 10, y + 10), full[at])
            << x << "," << y << " in part " << part.left << "," << part.top;
      }
    }
  }
}

}  // namespace
}  // namespace Tarvo
