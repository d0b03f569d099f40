/*
 * Drives an outline sheet in a real window on a real display: xdotool sends the clicks and keys,
 * and a screenshot shows what was drawn. Open builds the window, the sheet and its rows, then
 * waits until the window is key and its content rectangle is known. Row turns a row index into a
 * screen point from that rectangle, so it has meaning after Open has run. Since input arrives
 * asynchronously, the test polls with WaitFor for the state an action should lead to before it
 * sends the next one.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/outline/list_sheet.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "outline_rows.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;

using os::screen::testing::Screenshot;
using os::screen::testing::Shell;
using testing::BuildCounts;
using testing::RowNode;

constexpr std::int32_t kSheetLeft = 10;
constexpr std::int32_t kSheetTop = 10;
constexpr std::int32_t kRowHeight = 16;

class OutlineOnDisplay : public testing::ControlDisplayTest {
 protected:
  // A window with an outline sheet from a layout text, whose top-level rows are the folder rows.
  void Open() {
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{200, 200, 440, 360}), 0, false);
    auto* holder = new CPane(window.get(), CRectL{0, 0, 240, 160}, 0, 0, 0);
    holder->SetTargetOptions(true, true, false);
    CBuildContext context;
    context.defaultParent = holder;
    context.currentParent = holder;
    // The cast gives null when the layout text yields no view or one of another type, which the
    // assertion below catches before the sheet is used.
    sheet = dynamic_cast<CListSheet*>(BuildFromLayoutText(
        context, "CListSheet(width: 220, height: 140, view_target: 1, view_bullseye: 1, view_tabstop: 1);"));
    ASSERT_NE(sheet, nullptr);
    // The layout text gives a size but no place. Row and the pixel checks count from this fixed
    // corner, so the three must change together.
    sheet->SetFrame({kSheetLeft, kSheetTop, kSheetLeft + 220, kSheetTop + 140});
    CListSheetRoot* root = sheet->GetRoot();
    // The rows are appended to the root directly, not built by it, so the counts stay empty until
    // a row builds its own children.
    for (const testing::RowSpec& row : testing::FolderRows())
      root->AppendChild(new RowNode(root, row, &builds), false, false);
    // The qualified name calls CExecutable's Open itself, without virtual dispatch.
    window->CExecutable::Open();
    window->SetTitle("outline sheet");
    window->InitializeTree();
    // The search pattern is anchored at both ends, so it has to match the title set above exactly.
    // With --sync, xdotool waits for the window to turn up and become active.
    Shell("xdotool search --sync --onlyvisible --name '^outline sheet$' windowactivate --sync");
    // Each poll reads the rectangle afresh, so content holds the window's place as of the poll
    // that succeeded.
    ASSERT_TRUE(WaitFor([&] {
      window->GetContentRect(content);
      return content.Width() > 0 && window->IsViewActive() && window->GetNSWindow()->IsKeyWindow();
    }));
  }
  std::string Selected() const {
    // The static_cast is unchecked: it relies on Open appending RowNodes and nothing else as rows.
    auto* node = static_cast<RowNode*>(sheet->GetSelectedNode());
    return node != nullptr ? node->Name() : "";
  }
  // The screen point inside the given row of the shown rows.
  std::string Row(std::int32_t index) const {
    // The point is 40 into the row and half a row down. Row(1) lies at content.top + 10 + 16 + 8,
    // which is 34 below the content's top.
    return At(content.left + kSheetLeft + 40, content.top + kSheetTop + index * kRowHeight + kRowHeight / 2);
  }
  // The keys go unquoted into the command, so "Down Down" becomes two key presses. xdotool may
  // return before the window has handled them, hence the wait.
  void Press(const std::string& keys, const std::string& selected) {
    Shell("xdotool key --delay 40 " + keys);
    EXPECT_TRUE(WaitFor([&] { return Selected() == selected; }))
        << keys << " selects " << Selected() << " where " << selected << " was expected";
  }

  std::unique_ptr<CWindow> window;
  CListSheet* sheet = nullptr;
  BuildCounts builds;
  CRectL content;
};

TEST_F(OutlineOnDisplay, ADoubleClickBuildsTheChildrenOnceAndTheKeysWalkAndOpenTheRows) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open();
  Shell("xdotool mousemove --sync " + Row(1));
  Shell("xdotool click 1");
  ASSERT_TRUE(WaitFor([&] { return Selected() == "Gradients" && sheet->IsTarget(); }));
  EXPECT_TRUE(builds.empty()) << "no row has built children yet";

  Shell("xdotool mousemove --sync " + Row(0));
  // Two clicks 60 milliseconds apart make the double click. The earlier single click was on
  // another row and does not count towards it.
  Shell("xdotool click --repeat 2 --delay 60 1");
  ASSERT_TRUE(WaitFor([&] { return sheet->GetSelectedNode() != nullptr && sheet->GetSelectedNode()->IsExpanded(); }));
  EXPECT_EQ(Selected(), "Brushes");
  EXPECT_EQ(builds, (BuildCounts{{"Brushes", 1}}));

  Press("Down", "Round");
  Press("Down Down", "Textures");
  Shell("xdotool key ctrl+Right");
  ASSERT_TRUE(WaitFor([&] { return sheet->GetSelectedNode()->IsExpanded(); }));
  EXPECT_EQ(builds["Textures"], 1);
  Press("Down", "Canvas");
  Press("Down", "Gradients");
  // Five steps lead back through Canvas, Textures, Flat and Round to Brushes; one more Up then has
  // nowhere to go.
  Press("Up Up Up Up Up", "Brushes");
  Press("Up", "Brushes");
  Shell("xdotool key ctrl+Left");
  ASSERT_TRUE(WaitFor([&] { return !sheet->GetSelectedNode()->IsExpanded(); }));
  Press("Down", "Gradients");
  Press("Up", "Brushes");
  Shell("xdotool key ctrl+Right");
  ASSERT_TRUE(WaitFor([&] { return sheet->GetSelectedNode()->IsExpanded(); }));
  // Textures stayed open inside the closed Brushes, so reopening shows Canvas again without
  // another build.
  EXPECT_EQ(builds, (BuildCounts{{"Brushes", 1}, {"Textures", 1}})) << "every row built its children once";

  // The selected row shows in the selection colour on the screen, and its children below it.
  cairo_surface_t* crop = nullptr;
  // Drawing may lag behind the state, so each attempt takes a new screenshot and frees the crop of
  // the one before. The last crop survives the loop, for the picture file below.
  const bool shown = WaitFor([&] {
    if (crop != nullptr) cairo_surface_destroy(crop);
    cairo_surface_t* shot = Screenshot();
    crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, content.Width(), content.Height());
    cairo_t* cr = cairo_create(crop);
    // The negative offset puts the content's top left corner at the crop's origin, so pixel can
    // work in window coordinates.
    cairo_set_source_surface(cr, shot, -content.left, -content.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(shot);
    const auto pixel = [crop](std::int32_t x, std::int32_t y) {
      return os::screen::testing::ScreenPixel(crop, kSheetLeft + x, kSheetTop + y);
    };
    // Eight rows are shown, Textures still being open, and they end at 128. This is the first line
    // of empty space below them, still inside the sheet's height of 140.
    const std::uint32_t background = pixel(200, 8 * kRowHeight);
    // Brushes's mark points down, the widest line of its open mark running through x 9; the second row is Round,
    // one level in, with nothing drawn where Gradients would show its first letter.
    bool clear = true;
    for (std::int32_t x = 3 + testing::kIndent; x < 3 + 2 * testing::kIndent; ++x) {
      clear = clear && pixel(x, kRowHeight + 8) == background;
    }
    return pixel(200, 8) == testing::kSelectionColour && pixel(9, 6) != testing::kSelectionColour && clear;
  });
  // The picture is written whether or not the checks passed, so a failure can be looked at.
  cairo_surface_write_to_png(crop, (std::string(LUMENVALE_BINARY_DIR) + "/outline-sheet.png").c_str());
  cairo_surface_destroy(crop);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace Tarvo
