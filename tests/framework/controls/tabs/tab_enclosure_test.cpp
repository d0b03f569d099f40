/*
 * Checks an enclosure pane built from layout text: what the layout leaves in its fields, what it
 * paints, and how it tells the tab it holds of a new size. The fixture builds into an image
 * context, so drawing can be read back as pixels and redraw requests as a pending region. The
 * recording tab writes to a log outside itself, which a test can still read after pane and tab are
 * gone.
 */
#include "framework/controls/tabs/tab_enclosure.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "partial_redraw.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

struct TabLog {
  int sizeChanges = 0;
  bool deleted = false;
};

class RecordingTab : public CEnclosureTab {
 public:
  // The log is kept by reference and written to even in the destructor, so it must outlive the
  // tab.
  explicit RecordingTab(TabLog& log) : log_(log) {}
  ~RecordingTab() override { log_.deleted = true; }
  void EnclosedSizeChanged() override { ++log_.sizeChanges; }

 private:
  TabLog& log_;
};

class TabEnclosureTest : public ::testing::Test {
 protected:
  TabEnclosureTest() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  // Gives nullptr when the text builds something other than an enclosure pane; the tests assert on
  // that before they use it.
  CTabEnclosurePane* Build(const char* text) {
    return dynamic_cast<CTabEnclosurePane*>(BuildFromLayoutText(context_, text));
  }

  // Declared before context_, which holds its address: members are destroyed in reverse order, so
  // the context goes first.
  ImageContext root_{300, 120};
  CBuildContext context_;
};

TEST_F(TabEnclosureTest, ALayoutEnclosureIsATargetPaneWithItsIndexAndNoDockLinks) {
  CTabEnclosurePane* pane = Build("CTabEnclosurePane(height: 80, enclosure_index: 3);");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetFrame().Width(), 206) << "the width a layout leaves unset";
  EXPECT_EQ(pane->GetFrame().Height(), 80);
  EXPECT_EQ(pane->GetEnclosureIndex(), 3);
  EXPECT_TRUE(pane->HasTargetOption());
  CTabEnclosure& enclosure = *pane;
  EXPECT_EQ(enclosure.GetEnclosedPane(), pane);
  EXPECT_EQ(pane->GetPane(), pane);
  EXPECT_EQ(enclosure.GetHolder(), nullptr);
  EXPECT_EQ(enclosure.GetTab(), nullptr);
  EXPECT_FALSE(enclosure.KeepsSize());
  EXPECT_EQ(enclosure.GetContentSize(), (CPointL{206, 80}));
  EXPECT_EQ(enclosure.GetEnclosedWindow(), nullptr) << "the image context is no window";
  CTabEnclosurePane* wide = Build("CTabEnclosurePane(width: 120, height: 40);");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->GetFrame().Width(), 120);
  EXPECT_EQ(wide->GetEnclosureIndex(), 0);
}

TEST_F(TabEnclosureTest, ThePaneFillsWithTheBackgroundBrushUnderItsChildren) {
  CTabEnclosurePane* pane = Build("CTabEnclosurePane(width: 200, height: 100);");
  ASSERT_NE(pane, nullptr);
  pane->SetFrame({10, 10, 210, 110});
  new testing::ColourPane(pane, {20, 20, 60, 50}, 0x00C000);
  root_.InitializeTree();
  // What brush 18 paints, on its own.
  ImageContext reference(4, 4);
  reference.SetViewBrush(*GetDrawTools(true)->GetBrush18(), true);
  reference.Redraw(true);
  const std::uint32_t background = reference.Pixel(1, 1);
  root_.Redraw(true);
  EXPECT_EQ(root_.Pixel(12, 12), background);
  EXPECT_EQ(root_.Pixel(205, 105), background);
  EXPECT_EQ(root_.Pixel(40, 40), 0x00C000u) << "a child draws over it";
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {25, 25, 80, 70}));
  // The dock's redraw notice invalidates the pane.
  root_.ValidateRegion(CRegion(0, 0, 300, 120));
  // The validation just above leaves nothing pending, so what is found now comes from this call:
  // (100, 100) lies in the pane's 10 to 210, (250, 100) to the right of it.
  pane->DockHook2();
  EXPECT_TRUE(root_.Pending().Contains({100, 100}));
  EXPECT_FALSE(root_.Pending().Contains({250, 100}));
}

TEST_F(TabEnclosureTest, ATabHearsOfSizeChangesAndGoesWithThePane) {
  CTabEnclosurePane* pane = Build("CTabEnclosurePane(width: 200, height: 100);");
  ASSERT_NE(pane, nullptr);
  pane->SetSize(220, 100);  // without a tab nothing else happens
  TabLog log;
  pane->SetTab(std::make_unique<RecordingTab>(log));
  pane->SetSize(240, 90);
  // One, not two: the resize to 220 came before there was a tab to tell.
  EXPECT_EQ(log.sizeChanges, 1);
  EXPECT_FALSE(log.deleted);
  delete pane;
  EXPECT_TRUE(log.deleted);
}

}  // namespace
}  // namespace Tarvo
