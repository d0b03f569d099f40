/*
 * Builds one layout text into two image sheets, one under each brightness level, and judges the
 * result by its pixels. DrawWidgets creates the views, finds them by id, gives the lists their
 * content, draws, and hands back the widgets' frames in sheet coordinates. The test then counts
 * the colours inside those frames on both sheets and finally copies the two sheets into one PNG.
 * Building, filling and drawing have to happen while the wanted brightness level is in force,
 * which is why one function does them in a single call.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/controls/combo_box/combo_box.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/outline/list_sheet.h"
#include "framework/controls/sheets/cell_sheet.h"
#include "framework/controls/sheets/list_box.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "outline_rows.h"
#include "pictures/picture_fixture.h"
#include "pictures/picture_sheet.h"

namespace Tarvo {
namespace {

using testing::Colours;
using testing::WritePng;

using testing::ImageContext;

// The size of one sheet. The joined picture is twice as wide, 1280 by 300, so a layout that
// outgrows these values would be cut off in the picture and in the colour checks.
constexpr std::int32_t kSheetWidth = 640;
constexpr std::int32_t kSheetHeight = 300;

// One of each of the lists, sheets, tabs and scrollers, with a caption above it.
constexpr const char* kWidgetLayout = R"(
CPane(placement: place_column, margin: 10, spacing: 12) {
  CPane(placement: place_row, spacing: 14) {
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'List box', width: 130);
      CListBox(view_id: 'Docs/Widgets/List', width: 130, height: 112);
    }
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Cell sheet', width: 132);
      CCellSheet(view_id: 'Docs/Widgets/Cells', width: 132, height: 112, frame_size: 4, cell_size: 28, cell_spacing: 4,
                 cell_count: 12);
    }
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Outline sheet', width: 150);
      CListSheet(view_id: 'Docs/Widgets/Outline', width: 150, height: 112);
    }
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Combo box', width: 130);
      CComboBox(view_id: 'Docs/Widgets/Combo', width: 130);
    }
  }
  CPane(placement: place_row, spacing: 14) {
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Tabbed frame', width: 200);
      CTabbedFrame(view_id: 'Docs/Widgets/Tabs', case_id: 'Docs/Widgets/Brush', width: 200, height: 100) {
        CTabbedPane(view_id: 'Docs/Widgets/Brush', title: 'Brush') {
          CStaticText(text: 'The brush page', width: 120);
        }
        CTabbedPane(view_id: 'Docs/Widgets/Pen', title: 'Pen');
        CTabbedPane(view_id: 'Docs/Widgets/Fill', title: 'Colour');
      }
    }
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Tab enclosure', width: 110);
      CTabEnclosurePane(view_id: 'Docs/Widgets/Enclosure', width: 110, height: 100) {
        CStaticText(text: 'Page contents', width: 100);
      }
    }
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Size bars', width: 130);
      CPane(placement: place_row, width: 130, height: 100) {
        CGroupPane(view_id: 'Docs/Widgets/Left', frame_style: kFramePrimaryGroup, width: 50, height: 100);
        CVerticalSizeBar(view_id: 'Docs/Widgets/SizeBar', left_id: 'Docs/Widgets/Left', right_id: 'Docs/Widgets/Right',
                         height: 100);
        CPane(view_id: 'Docs/Widgets/Right', placement: place_column, width: 72, height: 100) {
          CGroupPane(view_id: 'Docs/Widgets/Top', frame_style: kFramePrimaryGroup, width: 72, height: 46);
          CHorizontalSizeBar(view_id: 'Docs/Widgets/SplitBar', top_id: 'Docs/Widgets/Top',
                             bottom_id: 'Docs/Widgets/Bottom', width: 72);
          CGroupPane(view_id: 'Docs/Widgets/Bottom', frame_style: kFramePrimaryGroup, width: 72, height: 46);
        }
      }
    }
    CPane(placement: place_column, spacing: 4) {
      CStaticText(text: 'Scroll bars', width: 90);
      CPane(placement: place_row, spacing: 8) {
        CCustomScrollbar(view_id: 'Docs/Widgets/Bar0', scrollbar_style: 0, slider_orientation: 2, height: 100,
                         slider_maximum: 100, scroll_page: 25, slider_value: 20);
        CCustomScrollbar(view_id: 'Docs/Widgets/Bar1', scrollbar_style: 1, slider_orientation: 2, height: 100,
                         slider_maximum: 100, scroll_page: 25, slider_value: 40);
        CCustomScrollbar(view_id: 'Docs/Widgets/Bar2', scrollbar_style: 2, slider_orientation: 2, height: 100,
                         slider_maximum: 100, scroll_page: 25, slider_value: 60);
        CCustomScrollbar(view_id: 'Docs/Widgets/Bar3', scrollbar_style: 3, slider_orientation: 2, height: 100,
                         slider_maximum: 100, scroll_page: 25, slider_value: 80);
      }
    }
  }
}
)";
// The view's own bounds are converted in place to the coordinates of the image it draws into. The
// colour checks need them in that form, as a widget may sit several panes deep.
CRectL FrameInRoot(const CView& view) {
  CRectL frame = view.GetBounds();
  view.LocalToContext(frame);
  return frame;
}

// The outline shows the folder rows with the first one open and a row of it selected.
void FillOutline(CListSheet& outline) {
  // The rows are appended straight to the root here, since the layout creates a plain CListSheet
  // with no description of its own. The null build counter means that nothing is counted for these
  // nodes.
  CListSheetRoot* root = outline.GetRoot();
  for (const testing::RowSpec& row : testing::FolderRows()) {
    root->AppendChild(new testing::RowNode(root, row, nullptr), false, false);
  }
  outline.SetNodeExpanded(root, true, false);
  // The first folder is opened before its child is fetched, because a RowNode gets its children
  // from its description only when BuildChildren runs. Child 1 is "Flat". The inner "Textures"
  // folder stays closed, so seven rows of 16 are shown, which add up to the 112 the layout gives
  // the outline.
  CListSheetNode* brushes = root->GetChild(0);
  outline.SetNodeExpanded(brushes, true, false);
  outline.SelectNode(brushes->GetChild(1), false);
}

template <class TView>
TView* Find(CView& top, const char* id) {
  // The cast yields null both for an unknown id and for a view of another type. ASSERT macros need
  // a function returning void, so the failure is recorded with EXPECT and callers have to test the
  // pointer before using it.
  auto* view = dynamic_cast<TView*>(top.FindSubView(CObjID(id), true));
  EXPECT_NE(view, nullptr) << id;
  return view;
}

// Builds the widgets into the sheet, gives the lists their rows and draws them; answers each widget's frame in the
// sheet.
std::vector<CRectL> DrawWidgets(ImageContext& sheet) {
  sheet.SetViewBrush(*GetDrawTools(true)->GetBrush16(), true);
  CBuildContext context;
  context.defaultParent = &sheet;
  context.currentParent = &sheet;
  CView* top = BuildFromLayoutText(context, kWidgetLayout);
  EXPECT_NE(top, nullptr);
  // With no frames the caller's loop over them checks nothing, so the failure recorded just above
  // is what reports a layout that did not build.
  if (top == nullptr) return {};
  sheet.InitializeTree();
  std::vector<CRectL> frames;
  // A widget that is not found is reported by Find and skipped, so the remaining ones are still
  // filled and drawn, and its frame is left out of the list.
  if (auto* list = Find<CListBox>(*top, "Docs/Widgets/List")) {
    for (const char* name : {"Round", "Flat", "Fan", "Filbert", "Rigger", "Liner"}) {
      list->AppendItem(new CListBoxItem(name), false, false);
    }
    list->Refresh(false);
    list->SelectNumber(2, false);
    frames.push_back(FrameInRoot(*list));
  }
  if (auto* cells = Find<CCellSheet>(*top, "Docs/Widgets/Cells")) {
    cells->SetCellCount(12, 0, false);
    frames.push_back(FrameInRoot(*cells));
  }
  if (auto* combo = Find<CComboBox>(*top, "Docs/Widgets/Combo")) {
    for (const char* name : {"Small", "Medium", "Large"}) combo->AppendItem(new CComboItem(name), false, false);
    combo->SetSelectedIndex(1, false);
    frames.push_back(FrameInRoot(*combo));
  }
  if (auto* outline = Find<CListSheet>(*top, "Docs/Widgets/Outline")) {
    FillOutline(*outline);
    frames.push_back(FrameInRoot(*outline));
  }
  // These widgets need no content beyond what the layout gives them, so they are looked up as
  // plain views and just their ids matter.
  for (const char* id : {"Docs/Widgets/Tabs", "Docs/Widgets/Enclosure", "Docs/Widgets/SizeBar", "Docs/Widgets/SplitBar",
                         "Docs/Widgets/Bar0", "Docs/Widgets/Bar1", "Docs/Widgets/Bar2", "Docs/Widgets/Bar3"}) {
    if (auto* view = Find<CView>(*top, id)) frames.push_back(FrameInRoot(*view));
  }
  // Drawing waits until the rows, the selections and the cell count are in place, since the caller
  // reads finished pixels from the sheet.
  sheet.Invalidate();
  sheet.DrawPending();
  return frames;
}

// The widgets at a light and a dark brightness level side by side, written beside the tests for a person to look
// at and kept in the documentation; the test checks that no widget shows a blank face and that the
// levels draw differently.
TEST(WidgetSheet, EveryWidgetDrawsAtTwoBrightnessLevels) {
  // The earlier process is kept so that it can be put back at the end. The checks in between are
  // EXPECT ones, which do not leave the test, so a failed check still reaches that last line.
  CProcess* previous = SetProcess(&testing::Process());
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext light(kSheetWidth, kSheetHeight);
  ImageContext dark(kSheetWidth, kSheetHeight);
  std::vector<CRectL> frames;
  {
    const testing::BrightnessLevel level(1);
    frames = DrawWidgets(light);
  }
  {
    const testing::BrightnessLevel level(3);
    // The frames of this second pass are dropped. The dark sheet is examined at the light sheet's
    // frames, which relies on the layout coming out the same at both levels.
    DrawWidgets(dark);
  }
  for (const CRectL& frame : frames) {
    // A face filled with a single colour gives a size of 1 and fails. A caption, an edge or a mark
    // in a second colour is enough to pass.
    EXPECT_GT(Colours(light, frame).size(), 1u) << "a widget at " << frame.left << "," << frame.top;
    EXPECT_GT(Colours(dark, frame).size(), 1u) << "a widget at " << frame.left << "," << frame.top;
  }
  // This compares the two sheets as wholes, so one difference in their colours satisfies it. It
  // does not show that each widget changes with the level.
  EXPECT_NE(Colours(light, {0, 0, kSheetWidth, kSheetHeight}), Colours(dark, {0, 0, kSheetWidth, kSheetHeight}));

  ImageContext both(2 * kSheetWidth, kSheetHeight);
  cairo_t* cr = both.GetGraphicsContext();
  for (std::int32_t y = 0; y < kSheetHeight; ++y) {
    for (std::int32_t x = 0; x < 2 * kSheetWidth; ++x) {
      // The right half reads the dark sheet shifted by one sheet width, so x = 700 takes its pixel
      // 60.
      const std::uint32_t colour = x < kSheetWidth ? light.Pixel(x, y) : dark.Pixel(x - kSheetWidth, y);
      // Cairo takes channels from 0 to 1, so 0x3060C0 becomes 48/255, 96/255 and 192/255, about
      // 0.19, 0.38 and 0.75.
      cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                           (colour & 0xFF) / 255.0);
      cairo_rectangle(cr, x, y, 1, 1);
      // Filling also clears the path, so the next pixel's rectangle starts alone and does not
      // paint over earlier ones in its own colour.
      cairo_fill(cr);
    }
  }
  WritePng(both, std::string(LUMENVALE_BINARY_DIR) + "/widgets.png");
  SetProcess(previous);
}

}  // namespace
}  // namespace Tarvo
