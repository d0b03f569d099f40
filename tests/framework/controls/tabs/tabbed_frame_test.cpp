/*
 * Drives a tabbed frame built from layout text through layout, clicks, hover, the flyout menu and
 * painting. The frame sits in a recorder pane, which collects the value messages and commands that
 * come up from it, and the recorder sits in an image context, whose pixels and pending region show
 * what was drawn or asked to be redrawn. An offscreen screen stands in for the real one, so that
 * menu choices can be scripted before the click that opens the menu. The strip's layout is checked
 * twice, with worked numbers and against a separate model on random rows. A click leaves a tracker
 * running, which must be finished before the next step.
 */
#include "framework/controls/tabs/tabbed_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/controls/tabs/tabbed_pane.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/measuring_port.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/mouse_event.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "os/screen/offscreen/offscreen_screen.h"
#include "partial_redraw.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

constexpr std::uint32_t kRenameCommand = 7101;

// The dialog above the frame: it keeps the value messages and commands that reach it.
class Recorder : public CPane {
 public:
  explicit Recorder(CView* supervisor) : CPane(supervisor, CRectL{0, 0, 300, 200}, 0, 0, 0) {}
  ~Recorder() override { Detach(); }
  // Returning true marks the message as handled; the tests count the entries, so a selection that
  // sent two messages would show.
  bool DoValue(CValueMessage& message) override {
    values.push_back({message.GetWhat(), message.GetValue()});
    return true;
  }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::pair<std::uint32_t, std::int32_t>> values;
  std::vector<std::uint32_t> commands;
};

// The point is in the frame's own coordinates, as it goes straight to the frame's Click and not
// through the window.
CMouseClick Press(double x, double y) {
  return CMouseClick({x, y}, CKeyboardMod(), CSystemTime(0), CObjID{}, CObjID{});
}

// The pages get the ids Page1 to PageN, which case_id and SelectTabID refer to, and no title, so
// their tabs take the minimum width.
std::string Pages(int count) {
  std::string pages;
  for (int i = 1; i <= count; ++i) pages += " CTabbedPane(view_id: 'Page" + std::to_string(i) + "');";
  return pages;
}

class TabbedFrameTest : public ::testing::Test {
 protected:
  TabbedFrameTest() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &recorder_;
    context_.currentParent = &recorder_;
  }
  ~TabbedFrameTest() override {
    // The current tracker is reached through a free function and not through the fixture. A test
    // that ends early on a failed ASSERT, between a press and its release, would otherwise leave
    // its tracker to the next test.
    if (auto tracker = GetCurrentTracker()) tracker->Finish(true);
  }
  // The text is built first and the frame rectangle set afterwards, so a test's numbers come from
  // the rectangle passed here and not from sizes in the text. Gives nullptr if the text builds no
  // tabbed frame.
  CTabbedFrame* Build(const std::string& text, const CRectL& frame) {
    auto* built = dynamic_cast<CTabbedFrame*>(BuildFromLayoutText(context_, text.c_str()));
    if (built == nullptr) return nullptr;
    built->SetFrame(frame);
    root_.InitializeTree();
    return built;
  }
  // What a brush of the look paints, on its own.
  static std::uint32_t BrushPixel(const CBrush& brush) {
    ImageContext reference(4, 4);
    reference.SetViewBrush(brush, true);
    reference.Redraw(true);
    return reference.Pixel(1, 1);
  }
  // Tab indices start at 1, and 0 stands for no tab. Hidden pages are counted too, so this suits
  // rows in which every page is shown.
  static std::vector<std::int32_t> Lefts(const CTabbedFrame& frame) {
    std::vector<std::int32_t> lefts;
    for (std::int32_t i = 1; i <= frame.CountTabs(); ++i) lefts.push_back(frame.GetTab(i)->GetTabRect().left);
    return lefts;
  }
  // Ends the press that a click began; without a tracker it does nothing.
  void Release() {
    if (auto tracker = GetCurrentTracker()) tracker->Finish(false);
  }

  // The order of these members matters. The screen is installed before the image context and the
  // recorder are made, and since members are destroyed in reverse, the recorder goes before the
  // context it sits in and the screen goes last.
  os::screen::OffscreenScreen screen_;
  os::screen::ScopedScreen installed_{screen_};
  ImageContext root_{300, 200};
  Recorder recorder_{&root_};
  CBuildContext context_;
};

TEST_F(TabbedFrameTest, TheFrameKeepsItsStripAndBorderOutsideThePageArea) {
  CTabbedFrame* frame = Build("CTabbedFrame(view_id: 'TabFrame') {" + Pages(2) + " }", {0, 0, 100, 150});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetMetrics().height, 18);
  // One pixel of border on each side turns 0,0,100,150 into 1,1,99,149. The page area lies one
  // further in, and its top is 1 + 18 + 1 = 20. The flyout is a square of the strip's height at
  // the right end: 99 - 18 = 81.
  EXPECT_EQ(frame->GetFrameRect(), (CRectL{1, 1, 99, 149}));
  EXPECT_EQ(frame->GetImageRect(), (CRectL{2, 20, 98, 148}));
  EXPECT_EQ(frame->GetFlyoutRect(), (CRectL{81, 1, 99, 19}));
  EXPECT_EQ(frame->CountTabs(), 2);
  EXPECT_EQ(frame->CountShownTabs(), 2);
  // The builder's defaults: a strip of 18 and a margin of 2 around the page area.
  auto* bare = dynamic_cast<CTabbedFrame*>(BuildFromLayoutText(context_, "CTabbedFrame();"));
  ASSERT_NE(bare, nullptr);
  // Without pages only the margins and the strip are left: 2 + 2 wide and 18 + 2 + 2 high. In the
  // sized frame below, the same sums leave the page 120 - 4 = 116 by 90 - 22 = 68.
  EXPECT_EQ(bare->GetFrame().Width(), 4);
  EXPECT_EQ(bare->GetFrame().Height(), 22);
  auto* sized = dynamic_cast<CTabbedFrame*>(BuildFromLayoutText(
      context_, "CTabbedFrame(width: 120, height: 90) { CTabbedPane(view_id: 'Inner', width: 116, height: 68); }"));
  ASSERT_NE(sized, nullptr);
  ASSERT_EQ(sized->CountTabs(), 1);
  EXPECT_EQ(sized->GetTab(1)->GetFrame().left, 2);
  EXPECT_EQ(sized->GetTab(1)->GetFrame().top, 20) << "the page starts below the strip";
}

class LargeTabsProcess : public testing::PictureProcess {
 public:
  bool IsLargeTabs() const override { return true; }
};

TEST_F(TabbedFrameTest, TheHostsLargeTabsMakeTheTextStripTwentyEightHigh) {
  LargeTabsProcess large;
  // The process must be in place before the frames are built, since the builder already uses the
  // strip height for the bare frame's size.
  SetProcess(&large);
  auto* bare = dynamic_cast<CTabbedFrame*>(BuildFromLayoutText(context_, "CTabbedFrame();"));
  CTabbedFrame* frame = Build("CTabbedFrame() {" + Pages(2) + " }", {0, 0, 100, 150});
  // This comes before the assertions: a failed ASSERT leaves the test at once, and large is a
  // local that must not be the current process after that.
  testing::Process();
  ASSERT_NE(bare, nullptr);
  ASSERT_NE(frame, nullptr);
  // Ten more than with small tabs: 28 + 2 + 2 = 32, and the page area starts at 1 + 28 + 1 = 30.
  // The flyout grows in height only and stays 18 wide.
  EXPECT_EQ(bare->GetFrame().Height(), 32);
  EXPECT_EQ(frame->GetMetrics().height, 28);
  EXPECT_EQ(frame->GetImageRect().top, 30);
  EXPECT_EQ(frame->GetFlyoutRect(), (CRectL{81, 1, 99, 29}));
  frame->LayoutTabs(true);
  // The minimum width is 34, and untitled tabs take it.
  EXPECT_EQ(frame->GetTab(2)->GetTabRect(), (CRectL{35, 1, 69, 29}));
}

TEST_F(TabbedFrameTest, ManyTextTabsAreSqueezedIntoTheRow) {
  // Six untitled tabs of the minimum width 24 in a row from 1 to 99: unsqueezed they would start 24 apart.
  CTabbedFrame* frame =
      Build("CTabbedFrame(view_id: 'TabFrame', case_id: 'Page1') {" + Pages(6) + " }", {0, 0, 100, 150});
  ASSERT_NE(frame, nullptr);
  // The last tab would start at 121 and end at 145, which is 46 past the limit 99, and the starts
  // spread over 120. The second tab, 24 from the first, moves to 1 + (24 * 74 + 60) / 120 = 16.
  frame->LayoutTabs(true);
  // left' = 1 + ((left - 1) * (120 - 46) + 60) / 120, then pulled back from the right limit 99.
  EXPECT_EQ(Lefts(*frame), (std::vector<std::int32_t>{1, 16, 31, 45, 60, 75}));
  for (std::int32_t i = 1; i <= 6; ++i) {
    const CRectL tab = frame->GetTab(i)->GetTabRect();
    EXPECT_EQ(tab.Width(), 24);
    EXPECT_EQ(tab.top, 1);
    EXPECT_EQ(tab.bottom, 19);
  }
  EXPECT_EQ(frame->GetTab(6)->GetTabRect().right, 99) << "the last tab ends at the right limit";
  // Hit regions run from one left of the tab to six short of its right, above the strip's last row.
  EXPECT_EQ(frame->GetTab(1)->GetTabRegion().GetBounds(), (CRectL{1, 1, 19, 18}));
  EXPECT_EQ(frame->GetTab(3)->GetTabRegion().GetBounds(), (CRectL{30, 1, 49, 18}));
  // Where regions overlap, the current tab wins, then its left neighbours, then its right ones.
  const struct {
    std::int32_t current;
    double x;
    double y;
    std::int32_t hit;
  } cases[] = {{1, 32, 5, 2}, {2, 32, 5, 2},    {4, 32, 5, 3},  {6, 32, 5, 3},  {3, 46, 5, 3},    {3, 50, 5, 4},
               {1, 95, 5, 0}, {1, 10, 17.9, 1}, {1, 10, 18, 0}, {1, 0.5, 5, 0}, {5, 59.2, 0.5, 0}};
  // At x = 32 the regions of tab 2 (15 to 34) and tab 3 (30 to 49) overlap. With tab 1 current the
  // search goes right and meets 2 first; with 4 or 6 current it goes left and meets 3 first. At x
  // = 95 no tab is hit, as the last region ends at 99 - 6 = 93. The remaining misses lie just
  // outside the strip: 18 is already below it, 0.5 still left of it or above it.
  for (const auto& c : cases) {
    frame->SelectTabIndex(c.current);
    const CTabbedPane* hit = frame->TabAtPoint({c.x, c.y});
    EXPECT_EQ(hit, c.hit == 0 ? nullptr : frame->GetTab(c.hit)) << c.current << " at " << c.x << "," << c.y;
  }
  // Two tabs fit unsqueezed.
  CTabbedFrame* two = Build("CTabbedFrame() {" + Pages(2) + " }", {0, 0, 100, 150});
  two->LayoutTabs(true);
  // The second tab ends at 25 + 24 = 49, well before 99, so nothing is moved.
  EXPECT_EQ(Lefts(*two), (std::vector<std::int32_t>{1, 25}));
}

// The strip's layout rule written out on its own: tab widths from the titles, then the squeeze into the row.
struct ModelTab {
  std::int32_t left;
  std::int32_t right;
  // Clipped to the frame and the strip; a region with nothing left is the default rectangle, so
  // that it compares equal to the bounds of an empty region.
  CRectL hitBounds;
};

// Works in three steps: each tab gets a width and a start, the starts are squeezed if the last tab
// passes the right limit, and the hit regions are cut from the result. It takes the shown tabs'
// title widths alone and gives back one entry for each, in the same order; an empty list gives an
// empty result.
std::vector<ModelTab> ModelLayout(const CRectL& f, const TabStripMetrics& m, bool iconBar,
                                  const std::vector<std::int32_t>& titleWidths) {
  const std::int32_t x0 = f.left + m.firstInset;
  const std::int32_t top = f.top + m.topInset;
  const std::int32_t bottom = f.top + (iconBar ? 25 : m.height);
  const std::int32_t r = f.right - m.endInset;
  const std::int32_t n = static_cast<std::int32_t>(titleWidths.size());
  // The widest a tab may be: the row less the smallest spacing for each of the other tabs, but
  // never under the minimum width. A single tab may fill the row.
  const std::int32_t a = std::max(r - x0 - (n > 1 ? (n - 1) * m.squeezeSpacing : 0), m.minimumWidth);
  std::vector<std::int32_t> lefts, widths;
  std::int32_t x = x0, offset = 0, over = 0;
  for (const std::int32_t title : titleWidths) {
    std::int32_t w;
    if (iconBar) {
      // With a minimum under 23, an icon tab is 22 wide whenever there is room: a = 40 gives 22,
      // while a = 18 gives 18.
      w = m.minimumWidth >= 23 ? m.minimumWidth : (a < 23 ? a : 22);
    } else {
      const std::int32_t t = title + m.titleMargin;
      // As a is at least the minimum width, the result lies between the two: a short title is
      // widened to the minimum, a long one held at a.
      w = t < m.minimumWidth ? m.minimumWidth : std::min(t, a);
    }
    lefts.push_back(x);
    widths.push_back(w);
    // Both are overwritten on each pass, so after the loop they belong to the last tab: how far it
    // starts from x0, and how far it reaches past r.
    offset = x - x0;
    over = std::max(0, x + w - r);
    // An overlap below zero leaves a gap: icon tabs 22 wide that start 24 apart have an overlap of
    // -2.
    x += w - m.overlap;
  }
  // A single tab has offset 0, so this test also keeps the division below from dividing by zero.
  if (offset > 0 && over > 0) {
    for (std::int32_t k = 0; k < n; ++k) {
      // Scales each start so that the last tab moves left by exactly its overhang; adding offset /
      // 2 rounds to the nearest pixel. The product is taken in 64 bits, so that it can't overflow.
      // The starts are then kept at least squeezeSpacing apart, counted from x0.
      const long long scaled = x0 + ((long long)(lefts[k] - x0) * (offset - over) + offset / 2) / offset;
      lefts[k] = std::max<std::int32_t>(static_cast<std::int32_t>(scaled), x0 + k * m.squeezeSpacing);
    }
    // Keeps the right edges within the limit, from the last tab back, with the limit moving left
    // by one spacing for each tab. This pass comes second and so has the last word: in a row too
    // narrow for both rules, a tab may start left of x0.
    for (std::int32_t k = n - 1, limit = r; k >= 0; --k, limit -= m.squeezeSpacing) {
      lefts[k] = std::min(lefts[k] + widths[k], limit) - widths[k];
    }
  }
  std::vector<ModelTab> tabs;
  // The strip's last row belongs to no tab's region, which is why the bottom is one less than the
  // strip's end.
  const std::int32_t stripBottom = std::min(f.top + m.height - 1, f.bottom);
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t right = lefts[k] + widths[k];
    // An icon region reaches 2 past its tab on both sides, so neighbours 24 apart share 2 pixels.
    // A text region is shifted instead: 1 more on the left, 6 less on the right.
    CRectL hit = iconBar ? CRectL{lefts[k] - 2, top, right + 2, bottom} : CRectL{lefts[k] - 1, top, right - 6, bottom};
    hit = {std::max(hit.left, f.left), std::max(hit.top, f.top), std::min(hit.right, f.right),
           std::min(hit.bottom, stripBottom)};
    if (hit.left >= hit.right || hit.top >= hit.bottom) hit = CRectL{};
    tabs.push_back({lefts[k], right, hit});
  }
  return tabs;
}

TEST_F(TabbedFrameTest, TheStripLayoutFollowsItsRuleOnRandomRows) {
  const char* const words[] = {"", "A", "Layers", "Channels and paths", "Mi", "Colour swatches of the document", "W"};
  // The seed is fixed, and mt19937 gives the same numbers in every standard library, so a failing
  // round can be run again. The remainders are taken by hand, since the standard distributions may
  // differ between libraries.
  std::mt19937 random(12130);
  int compared = 0;
  for (int round = 0; round < 400; ++round) {
    const bool iconBar = round % 2 == 1;
    const int count = 1 + static_cast<int>(random() % 9);
    std::string text = std::string("CTabbedFrame(") + (iconBar ? "tab_style: kTabStyle_IconBar" : "") + ") {";
    for (int i = 1; i <= count; ++i) {
      text += " CTabbedPane(view_id: 'P" + std::to_string(i) + "', title: '" + words[random() % 7] + "');";
    }
    text += " }";
    // From 6 to 305, so the rows run from far too narrow for nine tabs to wide enough for many
    // long titles.
    const std::int32_t width = 6 + static_cast<std::int32_t>(random() % 300);
    CTabbedFrame* frame = Build(text, {0, 0, width, 120});
    ASSERT_NE(frame, nullptr);
    for (int i = 1; i <= count; ++i) {
      // About one page in four is hidden. In a round that hides them all, both lists stay empty
      // and nothing is compared.
      if (random() % 4 == 0) frame->ShowTabIndex(i, false);
    }
    frame->LayoutTabs(true);
    CMeasuringPort measuring(frame);
    std::vector<std::int32_t> titles;
    std::vector<CTabbedPane*> shown;
    for (int i = 1; i <= count; ++i) {
      CTabbedPane* page = frame->GetTab(i);
      // The model knows nothing of hidden pages: titles and shown are filled together, so index k
      // means the same tab in both and in the model's result.
      if (!page->IsShownInStrip()) continue;
      CString title;
      page->GetTitle(title);
      // Measured with the frame's own tab font, as the model takes its widths from here and not
      // from the finished layout.
      titles.push_back(measuring.Get().TextWidth(title, frame->GetCurrentTabFont(), 0));
      shown.push_back(page);
    }
    const std::vector<ModelTab> model = ModelLayout(frame->GetFrameRect(), frame->GetMetrics(), iconBar, titles);
    for (std::size_t k = 0; k < shown.size(); ++k, ++compared) {
      const CRectL tab = shown[k]->GetTabRect();
      EXPECT_EQ(tab.left, model[k].left) << round << " tab " << k;
      EXPECT_EQ(tab.right, model[k].right) << round << " tab " << k;
      EXPECT_EQ(tab.top, 1 + frame->GetMetrics().topInset);
      EXPECT_EQ(shown[k]->GetTabRegion().GetBounds(), model[k].hitBounds) << round << " tab " << k;
    }
    // The next round builds a new frame in the same recorder, so this one has to go first.
    delete frame;
  }
  // Guards against a loop that compares almost nothing: 400 rounds with 5 pages on average, a
  // quarter of them hidden, come to about 1500 tabs.
  EXPECT_GT(compared, 1000);
}

TEST_F(TabbedFrameTest, IconBarTabsAreTwentyTwoWideAndTwentyFourApart) {
  CTabbedFrame* frame =
      Build("CTabbedFrame(view_id: 'TabFrame', tab_style: kTabStyle_IconBar, case_id: 'Page1') {" + Pages(3) + " }",
            {0, 0, 200, 100});
  ASSERT_NE(frame, nullptr);
  CMeasuringPort measuring(frame);
  CFontMetrics metrics;
  measuring.Get().GetFontMetrics(frame->GetCurrentTabFont(), metrics);
  // The strip's height depends on the font, so it is worked out from the metrics and not written
  // as a number. The tabs' height does not: they end at 1 + 25 = 26 whatever the font.
  const std::int32_t height = metrics.ascent + metrics.descent + 30;
  EXPECT_EQ(frame->GetMetrics().height, height);
  EXPECT_EQ(frame->GetImageRect(), (CRectL{2, 1 + height + 1, 198, 98}));
  // The flyout sits under the tabs' bottom edge, 26, and leaves out the strip's last row, so it
  // ends at height and not at height + 1.
  EXPECT_EQ(frame->GetFlyoutRect(), (CRectL{181, 26, 199, height}));
  frame->LayoutTabs(true);
  EXPECT_EQ(Lefts(*frame), (std::vector<std::int32_t>{3, 27, 51}));
  // The first tab starts 2 inside the frame's edge, at 3, and the second at 3 + 22 + 2 = 27. Its
  // region reaches 2 further on either side, from 25 to 51.
  EXPECT_EQ(frame->GetTab(2)->GetTabRect(), (CRectL{27, 2, 49, 26}));
  EXPECT_EQ(frame->GetTab(2)->GetTabRegion().GetBounds(), (CRectL{25, 2, 51, 26}));
  const struct {
    std::int32_t current;
    double x;
    double y;
    std::int32_t hit;
  } cases[] = {{1, 26, 10, 1}, {2, 26, 10, 2}, {3, 26, 10, 2}, {3, 50, 10, 3}, {1, 30, 24.5, 2}, {1, 30, 25, 0}};
  // At x = 26 the regions of tab 1 (1 to 27) and tab 2 (25 to 51) overlap: the current one wins,
  // and with tab 3 current the nearer left neighbour, 2. The last two cases fix the lower edge: y
  // = 24.5 still hits and 25 does not, although the region's bounds reach to 26.
  for (const auto& c : cases) {
    frame->SelectTabIndex(c.current);
    const CTabbedPane* hit = frame->TabAtPoint({c.x, c.y});
    EXPECT_EQ(hit, c.hit == 0 ? nullptr : frame->GetTab(c.hit)) << c.current << " at " << c.x << "," << c.y;
  }
}

TEST_F(TabbedFrameTest, ATabClickSelectsOnTheMouseDownAndShowsThePressedTabUntilRelease) {
  CTabbedFrame* frame =
      Build("CTabbedFrame(view_id: 'TabFrame', case_id: 'Page1') {" + Pages(3) + " }", {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetCurrentTabIndex(), 1);
  EXPECT_TRUE(frame->GetTab(1)->IsVisible());
  frame->LayoutTabs(true);
  const CRectL second = frame->GetTab(2)->GetTabRect();
  // The tab is selected by the press itself; the checks up to Release run while the tracker is
  // still active.
  frame->Click(Press(second.left + 5, 8));
  EXPECT_EQ(frame->GetCurrentTabIndex(), 2);
  EXPECT_TRUE(frame->GetTab(2)->IsVisible());
  EXPECT_FALSE(frame->GetTab(1)->IsVisible());
  // One message for the click and none from building the frame, although case_id selected a page
  // then.
  ASSERT_EQ(recorder_.values.size(), 1u);
  EXPECT_EQ(recorder_.values[0].first, static_cast<std::uint32_t>(CObjID("TabFrame")));
  EXPECT_EQ(recorder_.values[0].second, 2) << "phase 2";
  EXPECT_EQ(frame->GetPressedTab(), frame->GetTab(2));
  Release();
  EXPECT_EQ(frame->GetPressedTab(), nullptr);
  // The current tab again: pressed, but no message.
  frame->Click(Press(second.left + 5, 8));
  EXPECT_EQ(frame->GetPressedTab(), frame->GetTab(2));
  EXPECT_EQ(recorder_.values.size(), 1u);
  Release();
  // The program's selection sends the same message.
  frame->SelectTabID(CObjID("Page3"));
  EXPECT_EQ(recorder_.values.size(), 2u);
  // Below the strip, on a disabled or inactive frame, nothing.
  frame->Click(Press(second.left + 5, 40));
  frame->Disable();
  frame->Click(Press(second.left + 5, 8));
  frame->Enable();
  frame->Deactivate();
  frame->Click(Press(second.left + 5, 8));
  EXPECT_EQ(frame->GetCurrentTabIndex(), 3);
  EXPECT_EQ(recorder_.values.size(), 2u);
  EXPECT_EQ(GetCurrentTracker(), nullptr);
}

TEST_F(TabbedFrameTest, HidingTheCurrentPageSelectsTheNearestShownOne) {
  CTabbedFrame* frame = Build("CTabbedFrame(case_id: 'Page3') {" + Pages(5) + " }", {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  // With five pages and the third current, pages are hidden one after another. Page 2 goes first,
  // so that the later search to the left has a gap to step over: from 3 it passes 2 and finds 1,
  // and from 1 it passes 2 and 3 and finds 4.
  frame->ShowTabIndex(2, false);
  EXPECT_EQ(frame->GetCurrentTabIndex(), 3) << "hiding another page keeps the current one";
  frame->ShowTabIndex(3, false);
  EXPECT_EQ(frame->GetCurrentTabIndex(), 1) << "the nearest shown page to the left";
  frame->ShowTabIndex(1, false);
  EXPECT_EQ(frame->GetCurrentTabIndex(), 4) << "none to the left: the nearest to the right";
  frame->ShowTabIndex(5, false);
  frame->ShowTabIndex(4, false);
  EXPECT_EQ(frame->GetCurrentTabIndex(), 0) << "none shown";
  EXPECT_EQ(frame->CountShownTabs(), 0);
  // The earlier selections may have sent messages, so the count is compared with this one and not
  // with zero.
  const std::size_t sent = recorder_.values.size();
  frame->ShowTabIndex(4, false);
  EXPECT_EQ(recorder_.values.size(), sent) << "hiding a hidden page does nothing";
  frame->ShowTabID(CObjID("Page2"), true);
  EXPECT_EQ(frame->CountShownTabs(), 1);
  frame->LayoutTabs(false);
  // Page 2 is now the only one in the strip and takes the first place, which page 1 had before.
  EXPECT_EQ(frame->GetTab(2)->GetTabRect().left, 1) << "the strip is laid out again";
  EXPECT_EQ(frame->TabAtPoint({5, 5}), frame->GetTab(2));
}

TEST_F(TabbedFrameTest, TheFlyoutOffersTheCurrentPagesMenu) {
  // The frame stands away from the window's origin, so a mix-up of frame, window and screen
  // coordinates would show in the menu's position.
  CTabbedFrame* frame =
      Build("CTabbedFrame(view_id: 'TabFrame', case_id: 'Page1') {" + Pages(2) + " }", {10, 20, 210, 170});
  ASSERT_NE(frame, nullptr);
  const CRectL flyout = frame->GetFlyoutRect();
  // The middle of the button, which is 18 wide and high.
  const CPointD inFlyout{flyout.left + 9.0, flyout.top + 9.0};
  frame->Click(Press(inFlyout.x, inFlyout.y));
  EXPECT_TRUE(screen_.MenuPoints().empty()) << "no menu, no pop-up";
  CMenu menu(CMenuID(), MenuFlags::kEnabled);
  new CCommandItem(&menu, "Rename", kRenameCommand, MenuFlags::kDefaultEnabled);
  frame->GetTab(2)->SetPageMenu(&menu);
  frame->Click(Press(inFlyout.x, inFlyout.y));
  EXPECT_TRUE(screen_.MenuPoints().empty()) << "only the current page's menu";
  frame->GetTab(1)->SetPageMenu(&menu);
  frame->UpdateFlyoutRollover(inFlyout);
  EXPECT_EQ(frame->GetFlyoutState(), CTabbedFrame::kFlyoutRollover);
  std::int32_t stateWhileOpen = 0;
  // The click returns only after the menu has closed and the state is back to 0, so the pressed
  // state has to be caught while the menu is open. The choice is scripted before the click for the
  // same reason.
  screen_.SetWhileModal([&] { stateWhileOpen = frame->GetFlyoutState(); });
  screen_.ScriptMenuChoice(kRenameCommand);
  frame->Click(Press(inFlyout.x, inFlyout.y));
  ASSERT_EQ(screen_.MenuPoints().size(), 1u);
  EXPECT_EQ(stateWhileOpen, CTabbedFrame::kFlyoutPressed);
  EXPECT_EQ(frame->GetFlyoutState(), 0);
  EXPECT_EQ(recorder_.commands, (std::vector<std::uint32_t>{kRenameCommand})) << "through the page to the dialog";
  // Below the flyout's left edge, in screen coordinates (the window's content is at 200, 100).
  CPointD expected{flyout.left + 1.0, static_cast<double>(flyout.bottom)};
  frame->LocalToScreen(expected);
  EXPECT_EQ(screen_.MenuPoints()[0].x, expected.x);
  EXPECT_GE(screen_.MenuPoints()[0].y, expected.y);
  // Squeezed tabs reach under the flyout button; a click on the button still opens the menu.
  frame->ShowTabIndex(1, true);
  for (std::int32_t i = 0; i < 6; ++i) {
    new CTabbedPane(frame, CRectL{2, 20, 198, 148}, 0, 0, CObjID(100 + i), CString("Another page"));
  }
  // Pages added straight to the frame need a new layout before the strip can be asked about them.
  frame->InvalidateTabLayout();
  frame->LayoutTabs(false);
  // The premise of this step: with eight tabs in the row, one really lies under the button.
  // Without it, the checks below would pass for the wrong reason.
  ASSERT_NE(frame->TabAtPoint(inFlyout), nullptr);
  // No choice: the menu opens and closes without a command, and the tab under the button is not
  // selected.
  screen_.ScriptMenuChoice(std::nullopt);
  frame->Click(Press(inFlyout.x, inFlyout.y));
  EXPECT_EQ(screen_.MenuPoints().size(), 2u);
  EXPECT_EQ(frame->GetCurrentTabIndex(), 1);
  // The pages keep a plain pointer to the menu, a local of this test, while the frame lives on
  // until the fixture goes. The pointers are cleared before the menu is destroyed.
  frame->GetTab(1)->SetPageMenu(nullptr);
  frame->GetTab(2)->SetPageMenu(nullptr);
}

// A page menu that refuses the click before it pops up, or fails while it is up.
class TroubledMenu : public CMenu {
 public:
  TroubledMenu() : CMenu(CMenuID(), MenuFlags::kEnabled) {}
  bool RefusesBarClick(CSystemTime) const override { return refuses; }
  void PopUp(CMessenger* target, const CPointD&) override {
    // The call is recorded before the throw, so the test can check it after the exception.
    ++popUps;
    shownFor = target;
    throw std::runtime_error("no menu");
  }
  bool refuses = false;
  int popUps = 0;
  CMessenger* shownFor = nullptr;
};

TEST_F(TabbedFrameTest, AMenuThatRefusesOrFailsLeavesTheFlyoutAtRest) {
  CTabbedFrame* frame = Build("CTabbedFrame(case_id: 'Page2') {" + Pages(2) + " }", {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  TroubledMenu menu;
  frame->GetTab(2)->SetPageMenu(&menu);
  const CRectL flyout = frame->GetFlyoutRect();
  const CPointD inFlyout{flyout.left + 9.0, flyout.top + 9.0};
  menu.refuses = true;
  // Puts the flyout in its rollover state first, so that a refused click that reset the state
  // would be noticed.
  frame->UpdateFlyoutRollover(inFlyout);
  frame->Click(Press(inFlyout.x, inFlyout.y));
  EXPECT_EQ(menu.popUps, 0);
  EXPECT_EQ(frame->GetFlyoutState(), CTabbedFrame::kFlyoutRollover) << "a refused click changes nothing";
  menu.refuses = false;
  // The exception must come out of Click, and the pressed state must be taken back on the way;
  // otherwise the button would stay drawn as pressed with no menu open.
  EXPECT_THROW(frame->Click(Press(inFlyout.x, inFlyout.y)), std::runtime_error);
  EXPECT_EQ(menu.popUps, 1);
  EXPECT_EQ(menu.shownFor, static_cast<CMessenger*>(frame->GetTab(2))) << "for the current page";
  EXPECT_EQ(frame->GetFlyoutState(), 0);
  frame->GetTab(2)->SetPageMenu(nullptr);
}

TEST_F(TabbedFrameTest, HoverMarksTheTabAndTheFlyoutUnderThePointer) {
  CTabbedFrame* frame = Build("CTabbedFrame(case_id: 'Page1') {" + Pages(3) + " }", {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  CMenu menu(CMenuID(), MenuFlags::kEnabled);
  frame->GetTab(1)->SetPageMenu(&menu);
  frame->LayoutTabs(true);
  const CRectL third = frame->GetTab(3)->GetTabRect();
  frame->MouseMovedWithin(CMouseEvent({third.left + 4.0, 6}, CKeyboardMod(), CSystemTime()));
  EXPECT_EQ(frame->GetHotTab(), 3);
  const CRectL flyout = frame->GetFlyoutRect();
  // Moving from a tab to the button must clear the one mark as it sets the other.
  frame->MouseMovedWithin(CMouseEvent({flyout.left + 3.0, 6}, CKeyboardMod(), CSystemTime()));
  EXPECT_EQ(frame->GetHotTab(), 0);
  EXPECT_EQ(frame->GetFlyoutState(), CTabbedFrame::kFlyoutRollover);
  // Back to the tab first, so that leaving the frame has a mark to clear.
  frame->MouseMovedWithin(CMouseEvent({third.left + 4.0, 6}, CKeyboardMod(), CSystemTime()));
  frame->MouseExited();
  EXPECT_EQ(frame->GetHotTab(), 0);
  EXPECT_EQ(frame->GetFlyoutState(), 0);
  frame->GetTab(1)->SetPageMenu(nullptr);
}

TEST_F(TabbedFrameTest, HoverAsksForARedrawOfTheStripOrTheFlyoutWhileTheFrameIsVisible) {
  CTabbedFrame* frame = Build("CTabbedFrame(case_id: 'Page1') {" + Pages(3) + " }", {10, 20, 210, 170});
  ASSERT_NE(frame, nullptr);
  const CRegion all(0, 0, 300, 200);
  // Clears what building the frame has left pending. The same is done before each later step, so
  // the pending region shows the effect of one call.
  root_.ValidateRegion(all);
  frame->SetHotTab(2);
  // The rows 20 to 37 of the frame, in the window; the image context's origin is the window's.
  EXPECT_EQ(root_.Pending().GetBounds(), (CRectL{10, 20, 210, 38}));
  root_.ValidateRegion(all);
  frame->SetHotTab(2);
  EXPECT_TRUE(root_.Pending().IsEmpty()) << "no change, no redraw";
  frame->SetFlyoutState(CTabbedFrame::kFlyoutRollover);
  CRectL flyout = frame->GetFlyoutRect();
  // The flyout is given in the frame's coordinates, the pending region in the window's:
  // 181,1,199,19 becomes 191,21,209,39.
  frame->LocalToContext(flyout);
  EXPECT_EQ(root_.Pending().GetBounds(), flyout);
  root_.ValidateRegion(all);
  frame->SetFlyoutState(CTabbedFrame::kFlyoutRollover | 0x1);
  EXPECT_TRUE(root_.Pending().IsEmpty()) << "only bits 2 and 4 are drawn";
  frame->Hide();
  // Hiding the frame may ask for a redraw of its own, so the region is cleared after it. The
  // hidden frame still takes the new hot tab but asks for no drawing.
  root_.ValidateRegion(all);
  frame->SetHotTab(3);
  frame->SetFlyoutState(0);
  EXPECT_TRUE(root_.Pending().IsEmpty());
  EXPECT_EQ(frame->GetHotTab(), 3);
}

TEST_F(TabbedFrameTest, APageTipIsItsTitleOverItsTab) {
  CTabbedFrame* frame = Build(
      "CTabbedFrame(case_id: 'Colours') { CTabbedPane(view_id: 'Colours', title: 'Colours', width: 196, height: 128);"
      " CTabbedPane(view_id: 'Shapes', title: 'Shapes', view_tip: 'The shape tools', width: 196, height: 128); }",
      {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  CTabbedPane* colours = frame->GetTab(1);
  ASSERT_NE(colours->GetTips(), nullptr);
  // This page has no view_tip in the layout, so its tip text is taken from the title.
  EXPECT_EQ(colours->GetTips()->GetText(), CString("Colours"));
  EXPECT_EQ(colours->GetTips()->GetPlacement(), 1);
  EXPECT_EQ(frame->GetTab(2)->GetTips()->GetText(), CString("The shape tools")) << "the layout's own tip stays";
  frame->LayoutTabs(true);
  // The tab rectangle is in the frame's coordinates and the tip's bounds are in the page's, so it
  // is converted before the comparison.
  CRectL expected = colours->GetTabRect();
  colours->SupervisorToLocal(expected);
  EXPECT_EQ(colours->GetTipBounds(*colours->GetTips()), expected);
}

TEST_F(TabbedFrameTest, TheFramePaintsItsBorderStripAndPageBackground) {
  CTabbedFrame* frame = Build("CTabbedFrame(case_id: 'Page2') {" + Pages(3) + " }", {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  CDrawTools& tools = *GetDrawTools(true);
  // The top byte is dropped because the pixels read back carry only the three colour bytes.
  const std::uint32_t border = *tools.GetColor19() & 0xFFFFFF;
  const std::uint32_t page = BrushPixel(*tools.GetBrush21());
  const std::uint32_t strip = BrushPixel(*tools.GetBrush26());
  // With equal colours, the checks below could not tell the current tab from the others.
  ASSERT_NE(page, strip);
  root_.Redraw(true);
  EXPECT_EQ(root_.Pixel(0, 0), border);
  EXPECT_EQ(root_.Pixel(199, 149), border);
  EXPECT_EQ(root_.Pixel(100, 100), page);
  EXPECT_EQ(root_.Pixel(150, 5), strip) << "the strip beyond the tabs";
  // The untitled tabs are 24 wide, so the second runs from 25 to 49. Samples are taken 2 inside
  // the left edge, and x = 150 is well past the last tab's end at 73.
  const CRectL current = frame->GetTab(2)->GetTabRect();
  EXPECT_EQ(root_.Pixel(current.left + 2, 3), page) << "the current tab has the page's brush";
  EXPECT_EQ(root_.Pixel(current.right - 1, 3), border) << "and a right edge";
  EXPECT_EQ(root_.Pixel(frame->GetTab(1)->GetTabRect().left + 2, 3), strip);
  EXPECT_EQ(root_.Pixel(150, 18), strip) << "the strip's last row beside the current tab";
  EXPECT_EQ(root_.Pixel(current.left + 2, 18), page) << "opens into the page below the current tab";
  // The part starts in the first tab, covers the current one, reaches into the third and goes down
  // into the page, so it cuts through shapes that are drawn across its edges. The next one runs
  // over the frame's right border into the window around it.
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {current.left - 8, 2, current.right + 3, 30}));
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {150, 10, 210, 60}));
  // With a page menu the flyout shape closes the strip.
  CMenu menu(CMenuID(), MenuFlags::kEnabled);
  frame->GetTab(2)->SetPageMenu(&menu);
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {170, 0, 200, 25}));
  frame->GetTab(2)->SetPageMenu(nullptr);
}

TEST_F(TabbedFrameTest, ATitleTooLongForItsTabIsCutToTheTabWidthLessTwo) {
  const CString title("Layers, channels and paths of the picture in the window");
  CTabbedFrame* frame = Build(
      "CTabbedFrame(case_id: 'Layers') { CTabbedPane(view_id: 'Layers', title: 'Layers, channels and paths of the"
      " picture in the window', width: 96, height: 128); }",
      {0, 0, 100, 150});
  ASSERT_NE(frame, nullptr);
  // A row width at which the title cut to the tab's width and cut to two less differ.
  CMeasuringPort measuring(frame);
  // Works on a copy, so the full title stays for the next width.
  auto cutTo = [&](std::int32_t width) {
    CString cut = title;
    measuring.Get().TruncateText(cut, frame->GetCurrentTabFont(), width, kTruncateEnd, 0);
    return cut;
  };
  // The frame's cut at two less can only be seen where it gives another text than a cut at the
  // full width, and how often that happens depends on the font. So the width is searched for, up
  // to 160.
  std::int32_t row = 80;
  while (row < 160 && cutTo(row) == cutTo(row - 2)) ++row;
  ASSERT_LT(row, 160);
  const CString cut = cutTo(row - 2);
  // Drawn as the title, the cut text still fills the row and is not cut again.
  ASSERT_GT(measuring.Get().TextWidth(cut, frame->GetCurrentTabFont(), 0) + frame->GetMetrics().titleMargin, row);
  // The border takes one pixel on each side, so a frame of row + 2 leaves a strip of exactly row.
  frame->SetFrame({0, 0, row + 2, 150});
  frame->LayoutTabs(true);
  ASSERT_EQ(frame->GetTab(1)->GetTabRect().Width(), row) << "one tab takes the whole row";
  // The expected picture is drawn first, with the title already cut, and the long title after it
  // in the same frame. Each change of title is followed by a call that puts the layout out of
  // date, so the redraw lays the strip out for the new text.
  frame->GetTab(1)->SetTitle(cut);
  frame->InvalidateTabLayout();
  root_.Redraw(true);
  const std::vector<std::uint32_t> expected = root_.Pixels();
  frame->GetTab(1)->SetTitle(title);
  frame->InvalidateTabLayout();
  root_.Redraw(true);
  EXPECT_EQ(frame->GetTab(1)->GetTabRect().Width(), row);
  EXPECT_TRUE(root_.Pixels() == expected) << "the long title is drawn as its text cut to " << row - 2;
}

TEST_F(TabbedFrameTest, AFrameWithoutPagesDrawsItsBorderAndStripBackgroundAndIgnoresClicks) {
  CTabbedFrame* frame = Build("CTabbedFrame();", {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  // With no pages, the page area at (100, 100) has the strip's brush, and not the brush 21 it has
  // when there are pages.
  const std::uint32_t empty = BrushPixel(*GetDrawTools(true)->GetBrush26());
  root_.Redraw(true);
  EXPECT_EQ(root_.Pixel(0, 75), *GetDrawTools(true)->GetColor19() & 0xFFFFFF);
  EXPECT_EQ(root_.Pixel(100, 5), empty);
  EXPECT_EQ(root_.Pixel(100, 100), empty);
  // The point is inside the strip, where a first tab would be.
  frame->Click(Press(10, 5));
  EXPECT_EQ(GetCurrentTracker(), nullptr);
  EXPECT_TRUE(recorder_.values.empty());
}

TEST_F(TabbedFrameTest, TheIconBarRedrawsInPartsAsInFull) {
  CTabbedFrame* frame = Build(
      "CTabbedFrame(tab_style: kTabStyle_IconBar, case_id: 'Page2') {"
      " CTabbedPane(view_id: 'Page1', title: 'Brushes', icon: 'ZoomPlus.png');"
      " CTabbedPane(view_id: 'Page2', title: 'Layers of the picture', icon: 'ZoomMinus.png');"
      " CTabbedPane(view_id: 'Page3', title: 'Paths'); }",
      {0, 0, 200, 150});
  ASSERT_NE(frame, nullptr);
  // The menu and the hot tab are set so that the flyout and the hover look are part of what is
  // redrawn; the third page has no icon, which covers that case too.
  CMenu menu(CMenuID(), MenuFlags::kEnabled);
  frame->GetTab(2)->SetPageMenu(&menu);
  frame->SetHotTab(1);
  // The strip's height comes from the font, so the parts are placed by it. The first cuts through
  // the upper half of the tabs, the second goes from the tabs' lower edge across the strip's end
  // into the page, which starts at height + 2, and the third covers the flyout.
  const std::int32_t height = frame->GetMetrics().height;
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {20, 0, 60, 20}));
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {60, 20, 190, height + 4}));
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {170, 24, 200, height}));
  frame->GetTab(2)->SetPageMenu(nullptr);
}

}  // namespace
}  // namespace Tarvo
