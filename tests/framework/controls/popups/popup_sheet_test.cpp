/*
 * Draws flyout and well popups in several states, one row as the brightness stands and one at
 * level 3, and joins both into a PNG in the build directory. DrawRow builds the views from layout
 * text, draws them into an ImageContext and deletes them, so the test works only with the pixels
 * left behind. The test fails if the two rows share the same colours, or if chosen cells of the
 * first row do.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/controls/control_builders.h"
#include "framework/controls/popups/menu_popup.h"
#include "framework/controls/popups/well_popup.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "pictures/picture_sheet.h"

namespace Tarvo {
namespace {

using testing::Colours;
using testing::WritePng;

using testing::ImageContext;

constexpr std::int32_t kRowHeight = 40;
// The widest view is 60 pixels and starts 8 into its cell, so it ends at 68 and the cells compared
// later hold one view each.
constexpr std::int32_t kCellWidth = 70;

// One row: the small and the large flyout without a menu (dimmed), with one, lit and pressed; then the well plain,
// pressed, and disabled.
void DrawRow(ImageContext& sheet, std::int32_t top, CMenu& menu) {
  CBuildContext context;
  context.defaultParent = &sheet;
  context.currentParent = &sheet;
  // Centres a view in the row: a height of 13 gives y = top + (40 - 13) / 2 = top + 13. The result
  // is a plain CView, so callers that set a popup state cast it first.
  const auto place = [&](const char* text, std::int32_t column, std::int32_t width, std::int32_t height) {
    CView* view = BuildFromLayoutText(context, text);
    const std::int32_t left = column * kCellWidth + 8;
    const std::int32_t y = top + (kRowHeight - height) / 2;
    view->SetFrame({left, y, left + width, y + height});
    return view;
  };
  place("CFlyoutPopup(control_size: 1);", 0, 14, 7);
  place("CFlyoutPopup();", 1, 18, 13);
  auto* lit = dynamic_cast<CFlyoutPopup*>(place("CFlyoutPopup();", 2, 18, 13));
  lit->SetMenu(&menu);
  lit->SetPopupState(CMenuPopup::kHover);
  auto* pressed = dynamic_cast<CFlyoutPopup*>(place("CFlyoutPopup();", 3, 18, 13));
  pressed->SetMenu(&menu);
  pressed->SetPopupState(CMenuPopup::kPressed);
  place("CWellPopup(width: 60, height: 22);", 4, 60, 22);
  dynamic_cast<CWellPopup*>(place("CWellPopup(width: 60, height: 22);", 5, 60, 22))
      ->SetPopupState(CWellPopup::kPressed);
  place("CWellPopup(width: 60, height: 22);", 6, 60, 22)->SetViewEnabled(false);
  sheet.Invalidate();
  sheet.DrawPending();
  // The views go before the caller's menu does, while the drawn pixels stay in the sheet.
  sheet.DeleteChildren();
}

TEST(PopupSheet, TheFlyoutsAndWellsDrawTheirStatesAtTwoBrightnessLevels) {
  CProcess* previous = SetProcess(&testing::Process());
  LinkViewTreeBuilders();
  LinkControlBuilders();
  CMenu menu(CMenuID(0x73686565), 0);
  ImageContext light(7 * kCellWidth + 16, kRowHeight);
  ImageContext dark(7 * kCellWidth + 16, kRowHeight);
  DrawRow(light, 0, menu);
  {
    // The level holds for the life of this object, so the dark row has to be drawn inside these
    // braces.
    const testing::BrightnessLevel level(3);
    DrawRow(dark, 0, menu);
  }
  ImageContext sheet(light.Width(), 2 * kRowHeight);
  for (std::int32_t y = 0; y < kRowHeight; ++y) {
    for (std::int32_t x = 0; x < light.Width(); ++x) {
      const std::uint32_t top = light.Pixel(x, y);
      const std::uint32_t bottom = dark.Pixel(x, y);
      // Each source pixel is written twice over: the first picture keeps its y, the second lands
      // kRowHeight lower, so its row 0 becomes row 40.
      for (const auto& [row, colour] : {std::pair{y, top}, std::pair{y + kRowHeight, bottom}}) {
        cairo_t* cr = sheet.GetGraphicsContext();
        cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
        cairo_rectangle(cr, x, row, 1, 1);
        cairo_fill(cr);
      }
    }
  }
  WritePng(sheet, std::string(LUMENVALE_BINARY_DIR) + "/popup-sheet.png");

  EXPECT_NE(Colours(light), Colours(dark));
  // The pressed well differs from the plain one, and the lit flyout from the dimmed one.
  const auto cell = [&](std::int32_t column) {
    // Column 4 covers x from 280 up to 350 in the first picture.
    return Colours(light, {column * kCellWidth, 0, (column + 1) * kCellWidth, kRowHeight});
  };
  EXPECT_NE(cell(4), cell(5));
  EXPECT_NE(cell(1), cell(2));
  SetProcess(previous);
}

}  // namespace
}  // namespace Tarvo
