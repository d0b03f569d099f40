#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "framework/controls/control_builders.h"
#include "framework/controls/outline/list_sheet.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "outline_rows.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

constexpr std::int32_t kSheetWidth = 400;
constexpr std::int32_t kSheetHeight = 200;

// One of each of the lists, sheets, tabs and scrollers, with a caption above it.
constexpr const char* kWidgetLayout = R"(
CPane(placement: place_row, margin: 10, spacing: 14) {
  CPane(placement: place_column, spacing: 4) {
    CStaticText(text: 'Outline sheet', width: 170);
    CListSheet(view_id: 'Docs/Widgets/Outline', width: 170, height: 150, view_target: 1);
  }
}
)";

void WritePng(const ImageContext& sheet, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet.Width(), sheet.Height());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < sheet.Height(); ++y) {
    for (std::int32_t x = 0; x < sheet.Width(); ++x) {
      const std::uint32_t pixel = sheet.Pixel(x, y);
      std::memcpy(data + y * stride + x * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

std::set<std::uint32_t> Colours(const ImageContext& sheet, const CRectL& rect) {
  std::set<std::uint32_t> colours;
  for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
    for (std::int32_t x = rect.left; x < rect.right; ++x) colours.insert(sheet.Pixel(x, y));
  }
  return colours;
}

CRectL FrameInRoot(const CView& view) {
  CRectL frame = view.GetBounds();
  view.LocalToContext(frame);
  return frame;
}

// The outline shows the folder rows with the first one open and a row of it selected.
void FillOutline(CListSheet& outline) {
  CListSheetRoot* root = outline.GetRoot();
  for (const testing::RowSpec& row : testing::FolderRows()) {
    root->AppendChild(new testing::RowNode(root, row, nullptr), false, false);
  }
  outline.SetNodeExpanded(root, true, false);
  CListSheetNode* brushes = root->GetChild(0);
  outline.SetNodeExpanded(brushes, true, false);
  outline.SelectNode(brushes->GetChild(1), false);
}

// Builds the widgets into the sheet and draws them; answers each widget's frame in the sheet.
std::vector<CRectL> DrawWidgets(ImageContext& sheet) {
  sheet.SetViewBrush(*GetDrawTools(true)->GetBrush16(), true);
  CBuildContext context;
  context.defaultParent = &sheet;
  context.currentParent = &sheet;
  CView* top = BuildFromLayoutText(context, kWidgetLayout);
  EXPECT_NE(top, nullptr);
  std::vector<CRectL> frames;
  if (top == nullptr) return frames;
  auto* outline = dynamic_cast<CListSheet*>(top->FindSubView(CObjID("Docs/Widgets/Outline"), true));
  EXPECT_NE(outline, nullptr) << "the outline sheet";
  if (outline != nullptr) {
    FillOutline(*outline);
    frames.push_back(FrameInRoot(*outline));
  }
  sheet.InitializeTree();
  sheet.Invalidate();
  sheet.DrawPending();
  return frames;
}

// The widgets at a light and a dark brightness level side by side, written beside the tests for a person to look
// at and kept in the documentation; the test checks that every widget drew more than a flat face and that the
// levels draw differently.
TEST(WidgetSheet, EveryWidgetDrawsAtTwoBrightnessLevels) {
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
    DrawWidgets(dark);
  }
  for (const CRectL& frame : frames) {
    EXPECT_GT(Colours(light, frame).size(), 4u) << "a widget at " << frame.left << "," << frame.top;
    EXPECT_GT(Colours(dark, frame).size(), 4u) << "a widget at " << frame.left << "," << frame.top;
  }
  EXPECT_NE(Colours(light, {0, 0, kSheetWidth, kSheetHeight}), Colours(dark, {0, 0, kSheetWidth, kSheetHeight}));

  ImageContext both(2 * kSheetWidth, kSheetHeight);
  cairo_t* cr = both.GetGraphicsContext();
  for (std::int32_t y = 0; y < kSheetHeight; ++y) {
    for (std::int32_t x = 0; x < 2 * kSheetWidth; ++x) {
      const std::uint32_t colour = x < kSheetWidth ? light.Pixel(x, y) : dark.Pixel(x - kSheetWidth, y);
      cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                           (colour & 0xFF) / 255.0);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
  }
  WritePng(both, std::string(LUMENVALE_BINARY_DIR) + "/widgets.png");
  SetProcess(previous);
}

}  // namespace
}  // namespace Tarvo
