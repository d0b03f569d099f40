/*
 * Tests the outline sheet without a display, drawing into an image that stands for the window's
 * root view. One fixture calls the sheet and its nodes directly and compares row geometry, lazy
 * child building, selection, scrolling and pixels. A second sends mouse and key events through an
 * input rig, so the event routing takes part. A third uses rows and a sheet that write down which
 * keys and commands reach them. The rows come from plain specs, and a shared table of build counts
 * shows when a node built its children. In the fixtures the sheet's frame starts at (10, 10), so
 * root coordinates are sheet coordinates plus 10 as long as nothing is scrolled.
 */
#include "framework/controls/outline/list_sheet.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/view_builder.h"
#include "framework/views/cursors.h"
#include "framework/views/menu.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "input_fixture.h"
#include "os/native_event.h"
#include "outline_rows.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::BuildCounts;
using testing::FindRow;
using testing::RowNode;
using testing::RowSheet;
using testing::RowSpec;

// The arrows are told apart by their macOS virtual key codes, not by characters.
constexpr std::uint16_t kLeftArrowCode = 123;
constexpr std::uint16_t kRightArrowCode = 124;
constexpr std::uint16_t kDownArrowCode = 125;
constexpr std::uint16_t kUpArrowCode = 126;
// This is the modifier bit of native events, for keys sent through the rig. Messages made by hand
// in OutlineSheetRouting use CKeyboardMod::kCommand instead.
constexpr std::uint32_t kCommandKey = os::native_modifier::kCommand;

// Rows of mixed heights: a row of height 0 (C), and one (A2) with a child below it.
std::vector<RowSpec> MixedRows() {
  // A spec holds name, height, width and children. With A closed the rows are 20 + 18 + 0 + 16 =
  // 54 high; opening A adds 10 + 0 + 14 and gives 78. C has no height but is the widest, so it
  // sets the image's width.
  return {
      {"A", 20, 60, {{"A1", 10, 120, {}}, {"A2", 0, 200, {{"A2a", 12, 50, {}}}}, {"A3", 14, 30, {}}}},
      {"B", 18, 70, {}},
      {"C", 0, 300, {}},
      {"D", 16, 40, {}},
  };
}

class OutlineSheet : public ::testing::Test {
 protected:
  OutlineSheet() { SetProcess(&testing::Process()); }
  // Must run before Row, Hit and RowRect, which use sheet_ unchecked. The default frame gives
  // bounds of 160 by 60, the numbers that the scroll tests reckon with.
  RowSheet* Make(std::vector<RowSpec> rows, const CRectL& frame = {10, 10, 170, 70}) {
    sheet_ = new RowSheet(&root_, frame, std::move(rows), &builds_);
    sheet_->InitializeTree();
    return sheet_;
  }
  // Finds rows that have been built and answers null for others: looking for a row does not build
  // it.
  RowNode* Row(const char* name) { return FindRow(sheet_->GetRoot(), name); }
  // The node under a point in the sheet's coordinates, and its top.
  std::pair<std::string, std::int32_t> Hit(std::int32_t y) {
    // A miss is reported as an empty name and -1, whatever HitNode leaves in top.
    std::int32_t top = -1;
    auto* node = static_cast<RowNode*>(sheet_->HitNode({5, y}, top));
    return {node != nullptr ? node->Name() : "", node != nullptr ? top : -1};
  }
  // The named row must have been built, since the pointer is used unchecked. If it has no
  // rectangle the test fails with the row's name but goes on.
  CRectL RowRect(const char* name) {
    CRectL rect;
    EXPECT_TRUE(Row(name)->GetRowRect(*sheet_, rect)) << name;
    return rect;
  }

  // The width of 200 is also the row length of the pixel array, which the redraw test uses to turn
  // an index into x and y.
  testing::ImageContext root_{200, 160};
  BuildCounts builds_;
  RowSheet* sheet_ = nullptr;
};

TEST_F(OutlineSheet, RowsAreLaidOutBelowEachOtherAndTheImageTakesTheirSize) {
  Make(MixedRows());
  EXPECT_EQ(sheet_->GetImageRect(), (CRectL{0, 0, 300, 54})) << "widest row 300 (C), heights 20 + 18 + 0 + 16";
  // B ends at 38, C takes no height there, and so D begins at the same 38.
  EXPECT_EQ(RowRect("B"), (CRectL{0, 20, 300, 38}));
  EXPECT_EQ(RowRect("D"), (CRectL{0, 38, 300, 54}));

  sheet_->SetNodeExpanded(Row("A"), true, false);
  EXPECT_EQ(sheet_->GetImageRect(), (CRectL{0, 0, 300, 78})) << "A's children add 10 + 0 + 14";
  const std::vector<std::pair<const char*, CRectL>> rows = {
      {"A", {0, 0, 300, 20}},   {"A1", {0, 20, 300, 30}}, {"A2", {0, 30, 300, 30}},
      {"A3", {0, 30, 300, 44}}, {"B", {0, 44, 300, 62}},  {"D", {0, 62, 300, 78}},
  };
  for (const auto& [name, rect] : rows) EXPECT_EQ(RowRect(name), rect) << name;
  CRectL block;
  // The block is the row together with its shown descendants: A's own 20 and its children's 24.
  ASSERT_TRUE(Row("A")->GetBlockRect(*sheet_, block));
  EXPECT_EQ(block, (CRectL{0, 0, 300, 44}));
  // The width is the largest of 60, 120, 200 and 30, the height 20 + 10 + 0 + 14. A2a, below the
  // closed A2, adds nothing.
  EXPECT_EQ(Row("A")->GetTotalSize(), (CPointL{200, 44})) << "A2 is collapsed but its own width counts";
  CRectL hidden;
  EXPECT_EQ(Row("A2a"), nullptr) << "a collapsed row's children are not built";
  // A2 is reached by index here, the second child of the first row. Being closed, it has no
  // rectangle for its children.
  EXPECT_FALSE(sheet_->GetRoot()->GetChild(0)->GetChild(1)->GetChildrenRect(*sheet_, hidden));
}

TEST_F(OutlineSheet, HitTestingFindsTheRowUnderAPointAndSkipsRowsOfHeightZero) {
  Make(MixedRows());
  sheet_->SetNodeExpanded(Row("A"), true, false);
  // A row owns its top line but not its bottom one: 19 is still A and 20 is A1. At 30 both A2 and
  // A3 begin, and A2, with no lines, is passed over. Above the first row and from 78 on there is
  // no hit.
  const std::vector<std::pair<std::int32_t, std::pair<std::string, std::int32_t>>> cases = {
      {0, {"A", 0}},   {19, {"A", 0}},  {20, {"A1", 20}}, {29, {"A1", 20}}, {30, {"A3", 30}}, {43, {"A3", 30}},
      {44, {"B", 44}}, {61, {"B", 44}}, {62, {"D", 62}},  {77, {"D", 62}},  {78, {"", -1}},   {-1, {"", -1}},
  };
  for (const auto& [y, expected] : cases) EXPECT_EQ(Hit(y), expected) << "y = " << y;
}

TEST_F(OutlineSheet, RowsReachTheRightEdgeOfTheBoundsWhenTheTreeIsNarrower) {
  Make(testing::FolderRows());
  EXPECT_EQ(sheet_->GetImageRect(), (CRectL{0, 0, 90, 64}));
  // The image keeps the tree's own width of 90, while a row is as wide as the larger of image and
  // bounds, here 160. In the mixed rows the image wins with 300.
  EXPECT_EQ(RowRect("Gradients"), (CRectL{0, 16, 160, 32}));
}

TEST_F(OutlineSheet, ChildrenAreBuiltOnceOnFirstNeed) {
  Make(testing::FolderRows());
  EXPECT_EQ(builds_, (BuildCounts{{"root", 1}})) << "only the top-level rows at first";
  RowNode* brushes = Row("Brushes");
  sheet_->SetNodeExpanded(brushes, true, false);
  EXPECT_EQ(builds_["Brushes"], 1);
  // Asking with count leaves the table as it is, whereas indexing would add an entry of 0 and
  // upset later comparisons of the whole table.
  EXPECT_EQ(builds_.count("Textures"), 0u) << "a collapsed child's children wait";
  sheet_->SetNodeExpanded(brushes, false, false);
  sheet_->SetNodeExpanded(brushes, true, false);
  EXPECT_EQ(builds_["Brushes"], 1) << "collapsing keeps the children";
  // Unlike closing and opening, a reload gives up the present children and runs the build a second
  // time.
  sheet_->ReloadNodeChildren(brushes, false);
  EXPECT_EQ(builds_["Brushes"], 2);

  RowNode* patterns = Row("Patterns");
  // The children are removed before anything has asked for them. Patterns then counts as loaded
  // with none, so HasChildren has no reason to build.
  patterns->RemoveAllChildren(false, false);
  EXPECT_FALSE(patterns->HasChildren());
  EXPECT_EQ(builds_.count("Patterns"), 0u) << "removing all children marks them loaded";
  patterns->SetExpanded(true);
  EXPECT_FALSE(patterns->IsExpanded()) << "a node without children never expands";
}

TEST_F(OutlineSheet, TheSelectionStaysOnACollapsedRowAndGoesWithAReloadOrARemoval) {
  Make(testing::FolderRows());
  sheet_->SetNodeExpanded(Row("Brushes"), true, false);
  RowNode* flat = Row("Flat");
  EXPECT_TRUE(sheet_->SelectNode(flat, false));
  EXPECT_FALSE(sheet_->SelectNode(flat, false)) << "no change";
  EXPECT_TRUE(flat->IsSelected());
  // Closing the parent hides Flat but leaves it selected; the selection does not move up to
  // Brushes.
  sheet_->SetNodeExpanded(Row("Brushes"), false, false);
  EXPECT_EQ(sheet_->GetSelectedNode(), flat);
  // A reload replaces the child nodes, so a selection kept across it would point at a node no
  // longer in the tree.
  sheet_->ReloadNodeChildren(Row("Brushes"), false);
  EXPECT_EQ(sheet_->GetSelectedNode(), nullptr);

  sheet_->SelectNode(Row("Swatches"), false);
  sheet_->GetRoot()->RemoveChild(Row("Swatches"), true, false);
  EXPECT_EQ(sheet_->GetSelectedNode(), nullptr) << "a removed node is forgotten";
  EXPECT_EQ(sheet_->GetImageRect().bottom, 48);
  // The node names the root as its parent but is never appended to it. IndexOfChild gives 0 for it
  // and for Brushes alike, so the answer cannot tell whether a node is a child at all.
  RowNode stranger(sheet_->GetRoot(), {"Stranger", 16, 80, {}}, nullptr);
  EXPECT_EQ(sheet_->GetRoot()->IndexOfChild(&stranger), 0u) << "an absent child answers 0, as the first does";
  EXPECT_EQ(sheet_->GetRoot()->IndexOfChild(Row("Brushes")), 0u);
}

TEST_F(OutlineSheet, ChildEditsReorderAndResizeTheRows) {
  Make(testing::FolderRows());
  CListSheetRoot* root = sheet_->GetRoot();
  root->MoveChild(Row("Swatches"), 0, true, false);
  EXPECT_EQ(RowRect("Swatches"), (CRectL{0, 0, 160, 16}));
  EXPECT_EQ(RowRect("Brushes"), (CRectL{0, 16, 160, 32}));
  // Swatches takes 0 to 16 and Tall 16 to 46, which pushes Brushes to 46. The total becomes 64 +
  // 30 = 94, and Tall's 400 sets the width.
  root->InsertChild(new RowNode(root, {"Tall", 30, 400, {}}, &builds_), 1, true, false);
  EXPECT_EQ(sheet_->GetImageRect(), (CRectL{0, 0, 400, 94}));
  EXPECT_EQ(RowRect("Brushes"), (CRectL{0, 46, 400, 62}));
  // The spec is changed directly, so the row's size has to be invalidated before the sheet is told
  // that its layout changed. Tall then ends at 16 + 4 = 20, where Brushes begins.
  Row("Tall")->Spec().height = 4;
  Row("Tall")->InvalidateOwnSize();
  sheet_->LayoutChanged(false);
  EXPECT_EQ(RowRect("Brushes"), (CRectL{0, 20, 400, 36})) << "a size change reaches the sheet";
  // Index 1 is Tall. Without it both measures fall back to those of the four folder rows, so the
  // width shrinks as well as the height.
  root->RemoveChildAt(1, true, false);
  EXPECT_EQ(sheet_->GetImageRect(), (CRectL{0, 0, 90, 64}));
}

// A node whose first build throws, and whose expanding hook throws once.
class FailingRow : public RowNode {
 public:
  using RowNode::RowNode;
  void BuildChildren() override {
    // The flag is cleared before the throw, so the next call gets through to the real build.
    if (failBuild) {
      failBuild = false;
      throw std::runtime_error("no children");
    }
    RowNode::BuildChildren();
  }
  // Runs in the course of SetExpanded. An exception from here must leave the row closed, as the
  // test below checks.
  void DidExpand() override {
    if (failExpand) {
      failExpand = false;
      throw std::runtime_error("no expanding");
    }
  }
  bool failBuild = true;
  bool failExpand = true;
};

TEST_F(OutlineSheet, AFailedBuildIsTriedAgainAndAFailedExpansionKeepsTheRowClosed) {
  Make({});
  CListSheetRoot* root = sheet_->GetRoot();
  auto* row = new FailingRow(root, {"F", 16, 80, {{"F1", 16, 80, {}}}}, &builds_);
  root->AppendChild(row, false, false);
  // Counting the children is enough to start the build; the row need not be open. The failed
  // attempt must not mark them as loaded, or the row would stay empty for good.
  EXPECT_THROW(row->CountChildren(), std::runtime_error);
  EXPECT_FALSE(row->ChildrenLoaded());
  EXPECT_EQ(row->CountChildren(), 1u) << "the next access builds them";
  // The children are built by now, so this exception comes from DidExpand alone, and the second
  // attempt finds both flags cleared.
  EXPECT_THROW(row->SetExpanded(true), std::runtime_error);
  EXPECT_FALSE(row->IsExpanded());
  row->SetExpanded(true);
  EXPECT_TRUE(row->IsExpanded());
}

TEST_F(OutlineSheet, WithoutTopLevelRowsTheRootStaysClosedUntilExpanded) {
  Make({});
  EXPECT_FALSE(sheet_->GetRoot()->IsExpanded());
  CListSheetRoot* root = sheet_->GetRoot();
  root->AppendChild(new RowNode(root, {"Late", 16, 80, {}}, &builds_), true, false);
  // Appending to a closed root does not open it: the row exists but is not shown, so the point
  // hits nothing.
  EXPECT_EQ(Hit(5).first, "");
  sheet_->SetNodeExpanded(root, true, false);
  EXPECT_EQ(Hit(5), (std::pair<std::string, std::int32_t>{"Late", 0}));
  EXPECT_EQ(sheet_->GetImageRect(), (CRectL{0, 0, 80, 16}));
}

TEST_F(OutlineSheet, ShowingAHiddenRowOpensItsAncestorsSelectsItAndScrollsItIntoView) {
  Make(testing::FolderRows(), {10, 10, 170, 50});
  RowNode* brushes = Row("Brushes");
  // Counting builds the children of Brushes without opening it. FindRow could not reach Canvas
  // yet, so the next line goes by index, which builds the children of Textures too.
  ASSERT_EQ(brushes->CountChildren(), 3u);
  RowNode* canvas = static_cast<RowNode*>(brushes->GetChild(2)->GetChild(0));
  EXPECT_FALSE(canvas->IsShown());
  sheet_->ShowNode(canvas, true, true, false, false);
  EXPECT_TRUE(canvas->IsShown());
  EXPECT_EQ(sheet_->GetSelectedNode(), canvas);
  // Brushes, Round, Flat and Textures come first, four rows of 16, so Canvas starts at 64.
  EXPECT_EQ(RowRect("Canvas"), (CRectL{0, 64, 160, 80}));
  EXPECT_EQ(sheet_->GetScrollY(), 40) << "the row's bottom 80 at the bounds' bottom, 40 high";

  // The answer tells whether anything was loaded. Shown rows build their children even when
  // closed, but the pass does not go on to rows hidden below a closed one.
  EXPECT_TRUE(sheet_->GetRoot()->LoadVisibleDescendants());
  EXPECT_EQ(builds_["Round"], 1);
  EXPECT_EQ(builds_["Gradients"], 1);
  EXPECT_EQ(builds_.count("Sunset"), 0u) << "Gradients is closed";
  EXPECT_TRUE(sheet_->GetRoot()->LoadAllDescendants());
  EXPECT_EQ(builds_["Sunset"], 1);
  EXPECT_FALSE(sheet_->GetRoot()->LoadAllDescendants()) << "nothing left to load";

  sheet_->SetChildrenExpanded(sheet_->GetRoot(), true, false);
  EXPECT_TRUE(Row("Gradients")->IsExpanded());
  EXPECT_FALSE(Row("Patterns")->IsExpanded()) << "a row without children stays closed";
  // Nine rows of 16 each.
  EXPECT_EQ(sheet_->GetImageRect().bottom, 144) << "the eight rows and Sunset";
}

TEST_F(OutlineSheet, ScrollStepsAndTheLimitThatKeepsTheOutlineFromScrollingSideways) {
  Make(MixedRows());
  // The starting values differ from the expected results, so the checks on the steps show that the
  // call replaced them.
  CPointL line{1, 1}, page{10, 10}, maximum;
  sheet_->GetScrollSteps(line, page);
  EXPECT_EQ(line, (CPointL{16, 16}));
  EXPECT_EQ(page, (CPointL{144, 44})) << "the bounds 160 x 60 less 16";
  sheet_->GetScrollMaximum(maximum);
  EXPECT_EQ(maximum, (CPointL{0, 0})) << "54 rows fit in 60";
  sheet_->SetNodeExpanded(Row("A"), true, false);
  sheet_->ScrollToPosition({30, 0}, false, false);
  sheet_->GetScrollMaximum(maximum);
  // The tree is 300 wide in bounds of 160, yet the horizontal maximum is the present offset of 30,
  // not 140. The sheet can stay where it was put but cannot be scrolled further right.
  EXPECT_EQ(maximum, (CPointL{30, 18})) << "horizontally the current offset; vertically 78 - 60";
}

TEST_F(OutlineSheet, RevealingARowOfAWideSheetScrollsOnlyVerticallyAndTheRootHasNoRowOfItsOwn) {
  Make(MixedRows());
  sheet_->ScrollToPosition({20, 0}, false, false);
  sheet_->ShowNode(Row("D"), true, false, false, false);
  EXPECT_EQ(sheet_->GetScrollPosition(), (CPointL{20, 0})) << "D (38 to 54) is in view; its 300 wide row stays put";
  sheet_->SetNodeExpanded(Row("A"), true, false);
  EXPECT_EQ(sheet_->GetScrollPosition(), (CPointL{20, 0})) << "A's block, 0 to 44, is in view";
  // Opening A moved D down by 24 without scrolling. Showing it now moves the sheet just far
  // enough, 78 - 60 = 18, and leaves the horizontal offset alone.
  sheet_->ShowNode(Row("D"), true, false, false, false);
  EXPECT_EQ(sheet_->GetScrollPosition(), (CPointL{20, 18})) << "D moved to 62 to 78: its bottom to the bounds' 60";

  CListSheetRoot* root = sheet_->GetRoot();
  CRectL rect;
  EXPECT_FALSE(root->GetRowRect(*sheet_, rect));
  EXPECT_FALSE(root->GetBlockRect(*sheet_, rect));
  ASSERT_TRUE(root->GetChildrenRect(*sheet_, rect));
  // The rectangle starts at 0, 0 although the sheet is scrolled to (20, 18): these rectangles are
  // in image coordinates and do not move with the scrolling.
  EXPECT_EQ(rect, (CRectL{0, 0, 300, 78}));
}

TEST_F(OutlineSheet, NeighboursFollowTheFlagsAndUpWithoutASelectionTakesTheLastShownRow) {
  Make({{"P", 16, 80, {{"P1", 16, 80, {{"P1a", 16, 80, {}}}}, {"P2", 16, 80, {{"P2a", 16, 80, {}}}}}},
        {"Q", 16, 80, {}}});
  const auto name = [](CListSheetNode* node) {
    return node != nullptr ? static_cast<RowNode*>(node)->Name() : std::string("-");
  };
  const CKeyboardMessage up(GetFrameworkNames().keyDown, CKeyInfo{kUpArrowCode, 0}, CKeyboardMod());
  // HandleNavigationKey takes a message that it may change, so each call gets its own copy of up.
  CKeyboardMessage key = up;
  ASSERT_TRUE(sheet_->HandleNavigationKey(key));
  EXPECT_EQ(name(sheet_->GetSelectedNode()), "Q") << "the last top-level row is closed";

  sheet_->SetNodeExpanded(Row("P"), true, false);
  sheet_->SetNodeExpanded(Row("P1"), true, false);
  RowNode* p1 = Row("P1");
  RowNode* p2 = Row("P2");
  // The first flag lets the search go down into open rows, the second lets it climb to an
  // ancestor. With neither, a node sees just its siblings, and P1, the first child, has none
  // before it.
  EXPECT_EQ(name(p1->GetPrevious(false, false)), "-");
  EXPECT_EQ(name(p1->GetPrevious(false, true)), "P");
  // A sibling comes before the parent even when climbing is allowed.
  EXPECT_EQ(name(p2->GetPrevious(false, true)), "P1");
  EXPECT_EQ(name(p2->GetPrevious(true, false)), "P1a") << "deep: into the open sibling";
  EXPECT_EQ(name(p1->GetNext(true, false)), "P1a");
  EXPECT_EQ(name(p1->GetNext(false, false)), "P2");
  EXPECT_EQ(name(p2->GetNext(true, false)), "-") << "P2 is closed and the last child";
  // P2 has no open children and no later sibling, so the search climbs to P and takes P's next
  // sibling.
  EXPECT_EQ(name(p2->GetNext(true, true)), "Q");
  EXPECT_EQ(name(Row("Q")->GetNext(true, true)), "-") << "never the root";

  sheet_->SetNodeExpanded(Row("P2"), true, false);
  // With Q first, P is the last top-level row. The search for the last shown row goes from P
  // through P2, both open, to P2a.
  sheet_->GetRoot()->MoveChild(Row("Q"), 0, true, false);
  sheet_->Deselect(false);
  CKeyboardMessage again = up;
  ASSERT_TRUE(sheet_->HandleNavigationKey(again));
  EXPECT_EQ(name(sheet_->GetSelectedNode()), "P2a") << "down through the open last rows";
}

TEST_F(OutlineSheet, APartialRedrawLeavesTheSamePixelsAsAFullOne) {
  Make(testing::FolderRows(), {10, 10, 170, 150});
  sheet_->SetNodeExpanded(Row("Brushes"), true, false);
  sheet_->SelectNode(Row("Flat"), false);
  root_.DrawPending();
  // The image is wiped and the whole sheet drawn again, so the reference comes from one full
  // drawing and holds no remains of the steps before.
  root_.Clear(0xFFFFFF);
  sheet_->Invalidate();
  root_.DrawPending();
  const auto full = root_.Pixels();
  // Parts in the sheet's coordinates: across a row's text, a selected row's edge, the empty space below the rows.
  // Each part is painted over in green on a copy of the full picture and redrawn alone: every pixel of the root
  // must come back as it was, so the part is drawn whole and nothing outside it changes.
  for (const CRectL part : {CRectL{20, 3, 60, 12}, CRectL{0, 30, 160, 40}, CRectL{100, 100, 160, 130}}) {
    // A full drawing first brings the picture back to the reference, so that one part's outcome
    // cannot carry over into the next.
    sheet_->Invalidate();
    root_.DrawPending();
    cairo_t* cr = root_.GetGraphicsContext();
    // The fill works in the root's own pixels, so transform and clip are reset for it. Restoring
    // them afterwards keeps the change from reaching the sheet's own drawing.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_rectangle(cr, part.left + 10, part.top + 10, part.Width(), part.Height());
    cairo_fill(cr);
    cairo_restore(cr);
    // Shows that the paint landed; otherwise the comparison below would hold even if nothing were
    // redrawn.
    ASSERT_EQ(root_.Pixel(part.left + 10, part.top + 10), 0x00FF00u);
    sheet_->InvalidateRegion(CRegion(part));
    root_.DrawPending();
    const auto partial = root_.Pixels();
    // The seven rows end at 112, so the last part, from 100 to 130, covers the lower edge of
    // Swatches as well as the space below it.
    for (std::size_t at = 0; at < full.size(); ++at) {
      ASSERT_EQ(partial[at], full[at]) << "x " << at % 200 << ", y " << at / 200 << " after redrawing " << part.left
                                       << "," << part.top;
    }
  }
  // The index is y times 200 plus x, for the root's point (160, 50). That is (150, 40) in the
  // sheet, near the right end of Flat and clear of its text.
  EXPECT_EQ(full[(10 + 40) * 200 + 10 + 150], testing::kSelectionColour) << "Flat is the third row, 32 to 48";
}

TEST(OutlineSheetBuilder, ALayoutMakesAnOutlineSheetAndItsMeasureAddsTheCushions) {
  SetProcess(&testing::Process());
  LinkViewTreeBuilders();
  LinkControlBuilders();
  testing::ImageContext root(200, 100);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* sheet = dynamic_cast<CListSheet*>(BuildFromLayoutText(context, "CListSheet(width: 100, height: 50);"));
  // The sheet was made under the parent given in the context, by the builder that is also looked
  // up by name below.
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetFrame().Width(), 100);
  EXPECT_EQ(sheet->GetBinding(), 0xC303u);
  EXPECT_TRUE(sheet->GetViewState().Has(ViewState::kContextClick));
  EXPECT_FALSE(sheet->GetViewState().Has(ViewState::kDrawParts));

  auto* builder = dynamic_cast<CPaneBuilderBase*>(FindViewBuilder("CListSheet"));
  ASSERT_NE(builder, nullptr);
  CBuildContext measure;
  measure.width = 100;
  measure.height = 50;
  // The cushion for the axis serves a side that has none of its own. The left has its own 2, the
  // right falls back to 5, giving 100 + 2 + 5. Vertically just the top is set, giving 50 + 3.
  measure.cushionX = 5;
  measure.cushionLeft = 2;
  measure.cushionTop = 3;
  builder->MeasureSpec(&root, measure);
  EXPECT_EQ(measure.width, 107) << "left 2, right 5 from the axis";
  EXPECT_EQ(measure.height, 53) << "top 3, bottom none";
}

// The same gestures as the user makes them, through the window's event routing.
class OutlineSheetInput : public ::testing::Test {
 protected:
  // Call this first in each test, as the other helpers use sheet_. The sheet has to be the target
  // for the rig's keys to reach it, and it is made so once the tree is initialized and its options
  // are set.
  void Make(const CRectL& frame) {
    SetProcess(&testing::Process());
    sheet_ = new RowSheet(&rig_.root, frame, testing::FolderRows(), &builds_);
    rig_.root.InitializeTree();
    sheet_->SetTargetOptions(true, true, false);
    ASSERT_TRUE(sheet_->BecomeTarget(false));
  }
  // The rig queues the event, and Deliver sends it through the routing, so the effect can be
  // checked as soon as this returns.
  void Key(std::uint16_t code, std::uint32_t modifiers = 0) {
    rig_.Key(code, 0, modifiers);
    rig_.Deliver();
  }
  std::string Selected() const {
    auto* node = static_cast<RowNode*>(sheet_->GetSelectedNode());
    return node != nullptr ? node->Name() : "";
  }
  // The point is in root coordinates. Callers write 10 + y for a line y of the sheet, so 10 + 20
  // falls in the second row, 16 to 32.
  void Click(double x, double y) {
    rig_.Press(x, y);
    rig_.Release(x, y);
    rig_.Deliver();
  }

  testing::InputRig rig_;
  BuildCounts builds_;
  RowSheet* sheet_ = nullptr;
};

TEST_F(OutlineSheetInput, TheArrowKeysWalkTheShownRowsAndRevealThemMinimally) {
  Make({10, 10, 170, 50});
  // The bounds are 40 high. Patterns ends at 48 and needs an offset of 8, Swatches ends at 64 and
  // needs 24. A further Down stays on the last row.
  const std::vector<std::pair<std::string, std::int32_t>> down = {
      {"Brushes", 0}, {"Gradients", 0}, {"Patterns", 8}, {"Swatches", 24}, {"Swatches", 24}};
  for (const auto& [name, scroll] : down) {
    Key(kDownArrowCode);
    EXPECT_EQ(Selected(), name);
    EXPECT_EQ(sheet_->GetScrollY(), scroll) << name;
  }
  // On the way back Patterns, 32 to 48, is already inside 24 to 64, so nothing scrolls. Gradients
  // then needs its top 16 at the upper edge, and Brushes its top 0.
  const std::vector<std::pair<std::string, std::int32_t>> up = {
      {"Patterns", 24}, {"Gradients", 16}, {"Brushes", 0}, {"Brushes", 0}};
  for (const auto& [name, scroll] : up) {
    Key(kUpArrowCode);
    EXPECT_EQ(Selected(), name) << "the root is never selected";
    EXPECT_EQ(sheet_->GetScrollY(), scroll) << name;
  }
}

TEST_F(OutlineSheetInput, CommandArrowsOpenAndCloseTheSelectedRowLazily) {
  Make({10, 10, 170, 110});
  Key(kDownArrowCode);
  Key(kRightArrowCode);
  EXPECT_FALSE(sheet_->GetSelectedNode()->IsExpanded()) << "a plain right arrow does nothing";
  Key(kRightArrowCode, kCommandKey);
  EXPECT_EQ(builds_["Brushes"], 1);
  ASSERT_TRUE(sheet_->GetSelectedNode()->IsExpanded());
  Key(kDownArrowCode);
  Key(kDownArrowCode);
  Key(kDownArrowCode);
  EXPECT_EQ(Selected(), "Textures");
  Key(kRightArrowCode, kCommandKey);
  Key(kDownArrowCode);
  EXPECT_EQ(Selected(), "Canvas");
  Key(kDownArrowCode);
  EXPECT_EQ(Selected(), "Gradients") << "down leaves the deepest row for the next one up the tree";
  Key(kUpArrowCode);
  EXPECT_EQ(Selected(), "Canvas");
  // On a row without children, Command-Left does not move to the parent either.
  Key(kLeftArrowCode, kCommandKey);
  EXPECT_EQ(Selected(), "Canvas") << "nothing to close";
  // The four steps are Textures, Flat, Round and Brushes.
  Key(kUpArrowCode);
  Key(kUpArrowCode);
  Key(kUpArrowCode);
  Key(kUpArrowCode);
  EXPECT_EQ(Selected(), "Brushes");
  Key(kLeftArrowCode, kCommandKey);
  EXPECT_FALSE(sheet_->GetSelectedNode()->IsExpanded());
  // Opening Brushes again brings back the children it had, with Textures still loaded, so neither
  // count goes up.
  Key(kRightArrowCode, kCommandKey);
  EXPECT_EQ(builds_["Brushes"], 1) << "built once";
  EXPECT_EQ(builds_["Textures"], 1);
}

TEST_F(OutlineSheetInput, AClickSelectsADoubleClickTogglesAndAClickBelowTheRowsDeselects) {
  Make({10, 10, 170, 110});
  Click(30, 10 + 20);
  EXPECT_EQ(Selected(), "Gradients");
  // This click follows at once on the one before, but on a different row, so it starts a new count
  // and must not toggle Brushes.
  Click(30, 10 + 4);
  EXPECT_EQ(Selected(), "Brushes") << "a click on another row is a first click";
  EXPECT_FALSE(sheet_->GetSelectedNode()->IsExpanded());
  Click(30, 10 + 4);
  EXPECT_TRUE(sheet_->GetSelectedNode()->IsExpanded()) << "the second click on the same row";
  EXPECT_EQ(FindRow(sheet_->GetRoot(), "Round")->GetParent(), sheet_->GetSelectedNode());
  // Moves the rig's clock on, so that the next click starts a new count instead of being the third
  // in a row.
  rig_.Advance(2);
  Click(30, 10 + 4);
  Click(30, 10 + 4);
  EXPECT_FALSE(sheet_->GetSelectedNode()->IsExpanded());
  rig_.Advance(2);
  // Brushes is closed again, so 36 lies in Patterns, 32 to 48.
  Click(30, 10 + 36);
  Click(30, 10 + 36);
  EXPECT_EQ(Selected(), "Patterns") << "a double click on a row without children changes nothing else";
  EXPECT_FALSE(sheet_->GetSelectedNode()->IsExpanded());
  rig_.Advance(2);
  // The four rows end at 64, so 90 is inside the sheet, whose bounds are 100 high, but below the
  // rows.
  Click(30, 10 + 90);
  EXPECT_EQ(Selected(), "");
}

TEST_F(OutlineSheetInput, ADisabledSheetOpensNoRowHoweverOftenItIsClicked) {
  Make({10, 10, 170, 110});
  sheet_->Disable();
  // Even repeated clicks must not select, open or build anything while the sheet is disabled.
  for (int click = 0; click < 3; ++click) Click(30, 10 + 4);
  EXPECT_FALSE(FindRow(sheet_->GetRoot(), "Brushes")->IsExpanded());
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(builds_.count("Brushes"), 0u);
  // Without the pause the clicks made while the sheet was disabled could be counted together with
  // the two that follow.
  rig_.Advance(2);
  sheet_->Enable();
  Click(30, 10 + 4);
  Click(30, 10 + 4);
  EXPECT_TRUE(FindRow(sheet_->GetRoot(), "Brushes")->IsExpanded()) << "enabled again, a double click opens it";
}

TEST_F(OutlineSheetInput, AContextMenuPopsUpBesideTheClickAndForgetsARowThatItsCommandRemoved) {
  Make({10, 10, 170, 110});
  CMenu menu(CMenuID(0x6F75746C), 0);
  sheet_->SetContextMenu(&menu);
  CListSheetNode* during = nullptr;
  // The screen runs this while the menu is up, as a menu command would. It removes the very row
  // that was clicked, so the sheet must drop its context node too.
  rig_.Screen().SetWhileModal([&] {
    during = sheet_->GetContextNode();
    sheet_->GetRoot()->RemoveChild(during, true, false);
  });
  rig_.Press(40, 10 + 20, os::NativeEventType::kRightMouseDown);
  rig_.Release(40, 10 + 20, os::NativeEventType::kRightMouseUp);
  rig_.Deliver();
  ASSERT_EQ(rig_.Screen().MenuPoints().size(), 1u);
  // The sheet's point (30, 20) moved 4 to the right, on the screen at (210, 110), and 4 down by the menu.
  EXPECT_EQ(rig_.Screen().MenuPoints()[0].x, 200 + 10 + 30 + 4);
  EXPECT_EQ(rig_.Screen().MenuPoints()[0].y, 100 + 10 + 20 + 4);
  // The removed row is compared with null and not used otherwise, since it is no longer in the
  // tree.
  ASSERT_NE(during, nullptr);
  EXPECT_EQ(sheet_->GetContextNode(), nullptr);
  EXPECT_EQ(FindRow(sheet_->GetRoot(), "Gradients"), nullptr);
  EXPECT_EQ(Selected(), "") << "the sheet's menu does not select the row first";

  sheet_->SetContextMenu(nullptr);
  // Takes the work away so that the next context click cannot run the removal again.
  rig_.Screen().SetWhileModal(nullptr);
  rig_.Press(40, 10 + 20, os::NativeEventType::kRightMouseDown);
  rig_.Release(40, 10 + 20, os::NativeEventType::kRightMouseUp);
  rig_.Deliver();
  // With Gradients gone Patterns has moved up to 16 to 32, so the same point now falls on it.
  EXPECT_EQ(Selected(), "Patterns") << "without a menu a context click is a click";
}

TEST_F(OutlineSheetInput, TheRowUnderTheMouseIsHotUntilTheMouseLeavesAndTheMenuCursorShowsWhereAMenuIs) {
  Make({10, 10, 170, 110});
  rig_.Move(30, 10 + 40);
  rig_.Deliver();
  ASSERT_NE(sheet_->GetHotNode(), nullptr);
  EXPECT_EQ(static_cast<RowNode*>(sheet_->GetHotNode())->Name(), "Patterns");
  EXPECT_EQ(rig_.Screen().CurrentCursor(), IconCursor26000()->GetLastShown());
  rig_.Move(30, 10 + 90);
  rig_.Deliver();
  EXPECT_EQ(sheet_->GetHotNode(), nullptr) << "below the rows";
  rig_.Move(30, 10 + 4);
  rig_.Deliver();
  EXPECT_EQ(static_cast<RowNode*>(sheet_->GetHotNode())->Name(), "Brushes");
  // This point is beyond the frame, which ends at 170 and 110, so the sheet sees the mouse leave.
  rig_.Move(190, 150);
  rig_.Deliver();
  EXPECT_EQ(sheet_->GetHotNode(), nullptr) << "the mouse left the sheet";

  CMenu menu(CMenuID(0x6F75746D), 0);
  sheet_->SetContextMenu(&menu);
  // It takes both the sheet's menu and the Control key; without the menu, the same key further
  // down gives the arrow.
  rig_.Move(30, 10 + 20, os::native_modifier::kControl);
  rig_.Deliver();
  ASSERT_NE(rig_.Screen().CurrentCursor(), nullptr);
  EXPECT_EQ(rig_.Screen().CurrentCursor(), IconCursor26046()->GetLastShown()) << "Control shows the menu cursor";
  // Makes sure that the two cursors differ, as otherwise the checks here could not tell one from
  // the other.
  ASSERT_NE(IconCursor26046()->GetLastShown(), IconCursor26000()->GetLastShown());
  EXPECT_EQ(static_cast<RowNode*>(sheet_->GetHotNode())->Name(), "Gradients");
  sheet_->SetContextMenu(nullptr);
  // Another move, still within Gradients, makes the sheet choose its cursor again after the menu
  // was taken away.
  rig_.Move(30, 10 + 24, os::native_modifier::kControl);
  rig_.Deliver();
  EXPECT_EQ(rig_.Screen().CurrentCursor(), IconCursor26000()->GetLastShown()) << "no menu, the arrow";
}

// Rows that tell which of them heard a key or a command; the rows named in `claimKeys` take every key, those in
// `claimCommands` every command, and those in `blocks` select their children with them.
class ListeningRow : public RowNode {
 public:
  // The row keeps pointers to the lists, not copies. They have to outlive it, and a later change
  // to them affects rows that already exist.
  ListeningRow(CListSheetNode* parent, RowSpec spec, std::vector<std::string>* heard,
               const std::vector<std::string>* claimKeys, const std::vector<std::string>* claimCommands,
               const std::vector<std::string>* blocks)
      : RowNode(parent, std::move(spec), nullptr),
        heard_(heard),
        claimKeys_(claimKeys),
        claimCommands_(claimCommands),
        blocks_(blocks) {}

  // The key is noted before the answer is given, so heard also lists rows that pass the key on.
  bool HandleKey(CKeyboardMessage&) override {
    heard_->push_back(Name() + " key");
    return Listed(*claimKeys_);
  }
  bool DoCommand(CCommandMessage&) override {
    heard_->push_back(Name() + " command");
    return Listed(*claimCommands_);
  }
  bool SelectsChildren() const override { return Listed(*blocks_); }
  // Replaces RowNode's build, so that the children listen too and share the same lists. No builds
  // are counted for these rows.
  void BuildChildren() override {
    for (const RowSpec& child : Spec().children) {
      AppendChild(new ListeningRow(this, child, heard_, claimKeys_, claimCommands_, blocks_), false, false);
    }
  }

 private:
  bool Listed(const std::vector<std::string>& names) const {
    return std::find(names.begin(), names.end(), Name()) != names.end();
  }
  std::vector<std::string>* heard_;
  const std::vector<std::string>* claimKeys_;
  const std::vector<std::string>* claimCommands_;
  const std::vector<std::string>* blocks_;
};

// Puts listening rows in place of RowSheet's and keeps the lists they point to, so rows and sheet
// write into heard in the order in which they are asked.
class ListeningSheet : public RowSheet {
 public:
  ListeningSheet(CView* supervisor, const CRectL& frame)
      : RowSheet(supervisor, frame, testing::FolderRows(), nullptr) {}

  // A base constructor would not reach this override. The rows are made later, when the lists
  // whose addresses they are given exist.
  void BuildRootChildren(CListSheetChildren& children) override {
    for (const RowSpec& row : rows_)
      children.Append(new ListeningRow(GetRoot(), row, &heard, &claimKeys, &claimCommands, &blocks));
  }
  // Takes whatever command the rows leave, so DoCommand succeeds even when no row claims the
  // command.
  bool DoSheetCommand(CCommandMessage&) override {
    heard.push_back("sheet command");
    return true;
  }

  std::vector<std::string> heard;
  std::vector<std::string> claimKeys{"Gradients"};
  std::vector<std::string> claimCommands{"Gradients", "Patterns"};
  std::vector<std::string> blocks{"Brushes"};
};

// The sheet is not made the target here; the tests that need this do it themselves.
class OutlineSheetRouting : public ::testing::Test {
 protected:
  OutlineSheetRouting() {
    SetProcess(&testing::Process());
    sheet_ = new ListeningSheet(&rig_.root, {10, 10, 170, 110});
    rig_.root.InitializeTree();
    sheet_->SetTargetOptions(true, true, false);
  }
  std::string Selected() const {
    auto* node = static_cast<RowNode*>(sheet_->GetSelectedNode());
    return node != nullptr ? node->Name() : "";
  }
  // Calls the sheet directly instead of going through the rig. This way a test can set the repeat
  // flag and see whether the key was taken.
  bool Send(std::uint16_t code, std::uint32_t modifiers = 0, bool repeat = false) {
    CKeyboardMessage key(GetFrameworkNames().keyDown, CKeyInfo{code, 0}, CKeyboardMod(modifiers), repeat);
    return sheet_->DoKeyboard(key);
  }

  testing::InputRig rig_;
  ListeningSheet* sheet_ = nullptr;
};

TEST_F(OutlineSheetRouting, CommandsGoToTheContextRowElseTheSelectedRowAndWhatTheyLeaveToTheSheet) {
  ASSERT_TRUE(sheet_->BecomeTarget(false));
  CCommandMessage command(0x6F75746E);
  // Holds in each of the cases below, because the sheet itself takes what the rows pass on.
  const auto send = [&] { EXPECT_TRUE(sheet_->DoCommand(command)); };
  // The screen runs the work once, while the menu that the click pops up is open.
  const auto contextClick = [&](double y) {
    rig_.Screen().SetWhileModal(send);
    rig_.Press(40, 10 + y, os::NativeEventType::kRightMouseDown);
    rig_.Release(40, 10 + y, os::NativeEventType::kRightMouseUp);
    rig_.Deliver();
    rig_.Advance(2);
  };
  // With nothing selected and no menu up, the command goes straight to the sheet.
  send();
  sheet_->SelectNode(FindRow(sheet_->GetRoot(), "Patterns"), false);
  send();

  CMenu menu(CMenuID(0x6F75746F), 0);
  sheet_->SetContextMenu(&menu);
  contextClick(20);
  contextClick(52);
  // The menu has closed, so the command goes to the selected row again, which is still Patterns.
  send();
  sheet_->SelectNode(FindRow(sheet_->GetRoot(), "Swatches"), false);
  send();
  EXPECT_EQ(sheet_->heard,
            (std::vector<std::string>{"sheet command", "Patterns command", "Gradients command", "Swatches command",
                                      "sheet command", "Patterns command", "Swatches command", "sheet command"}))
      << "while its menu is up the clicked row hears the command, not the selected one";
}

TEST_F(OutlineSheetRouting, KeysReachTheSelectedRowFirstAndCommandArrowsIgnoreRepeats) {
  ASSERT_TRUE(sheet_->BecomeTarget(false));
  const unsigned command = CKeyboardMod::kCommand;
  // Nothing is selected yet, so no row hears this key and heard starts with the one after it.
  EXPECT_TRUE(Send(kDownArrowCode));
  EXPECT_EQ(Selected(), "Brushes");
  EXPECT_FALSE(Send(kRightArrowCode, command, true)) << "a held Command-Right neither opens nor counts";
  EXPECT_FALSE(sheet_->GetSelectedNode()->IsExpanded());
  EXPECT_TRUE(Send(kRightArrowCode, command));
  EXPECT_TRUE(sheet_->GetSelectedNode()->IsExpanded());
  EXPECT_TRUE(Send(kLeftArrowCode, command));
  EXPECT_FALSE(Send(kLeftArrowCode, command | CKeyboardMod::kShift)) << "exactly Command";
  // Brushes was closed two steps above, so Down leads to Gradients and not to Round.
  EXPECT_TRUE(Send(kDownArrowCode, CKeyboardMod::kShift, true)) << "the down arrow takes any modifiers and repeats";
  EXPECT_EQ(Selected(), "Gradients");
  EXPECT_TRUE(Send(kDownArrowCode));
  EXPECT_EQ(Selected(), "Gradients") << "the selected row took the key";
  // The five keys sent while Brushes was selected were offered to it and passed on, even the two
  // that the sheet refused. Gradients claims the sixth, so the selection stays.
  EXPECT_EQ(sheet_->heard, (std::vector<std::string>{"Brushes key", "Brushes key", "Brushes key", "Brushes key",
                                                     "Brushes key", "Gradients key"}));
}

TEST_F(OutlineSheetRouting, ARowThatSelectsItsChildrenRedrawsItsWholeBlock) {
  sheet_->SetNodeExpanded(FindRow(sheet_->GetRoot(), "Brushes"), true, false);
  rig_.root.DrawPending();
  // Round, the first child, 16 to 32 in the sheet: the row's background at its right end.
  const auto roundPixel = [&] { return rig_.root.Pixel(10 + 150, 10 + 24); };
  // Without this starting point, the check for the selection colour below could pass on a row that
  // had that colour all along.
  ASSERT_NE(roundPixel(), testing::kSelectionColour);
  RowNode* brushes = FindRow(sheet_->GetRoot(), "Brushes");
  sheet_->SelectNode(brushes, false);
  // The children report themselves as selected through Brushes, although the selection itself is
  // one node.
  for (const char* name : {"Round", "Flat", "Textures"}) EXPECT_TRUE(FindRow(brushes, name)->IsSelected()) << name;
  EXPECT_FALSE(FindRow(sheet_->GetRoot(), "Gradients")->IsSelected());
  // Draws just what is pending, so Round changes colour only if selecting Brushes invalidated the
  // lines of its children as well.
  rig_.root.DrawPending();
  EXPECT_EQ(roundPixel(), testing::kSelectionColour);
  // Clearing the selection has to invalidate the same block, or the children would keep the
  // selection colour on the image.
  sheet_->Deselect(false);
  EXPECT_FALSE(FindRow(brushes, "Flat")->IsSelected());
  rig_.root.DrawPending();
  EXPECT_NE(roundPixel(), testing::kSelectionColour);
}

}  // namespace
}  // namespace Tarvo
