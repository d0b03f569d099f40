/*
 * Drives edit sliders in real windows: xdotool sends the mouse and keyboard input, and cairo
 * screenshots show what was drawn. Each test opens a window whose recorder is the parent of the
 * controls, builds the controls from layout text or the shared sheet, and then calls Show, which
 * fills in the content rectangle that the screen coordinates are computed from. Input reaches the
 * window through the event loop, so the tests wait for a state before they check it. The scale
 * test additionally needs a process in which the screen has not been started yet.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"
#include "slider_sheet.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;

using os::screen::testing::Screenshot;
using os::screen::testing::Shell;
using testing::Sent;

class EditSliderOnDisplay : public testing::ControlDisplayTest {
 protected:
  // Creates the window and its recorder but shows nothing, so that a test can add controls before
  // Show. The recorder covers the whole content area, which makes its coordinates those of the
  // content rectangle.
  void Open(std::int32_t width, std::int32_t height) {
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{200, 200, 200 + width, 200 + height}), 0,
                                       false);
    recorder = new testing::ValueRecorder(window.get(), {0, 0, width, height});
  }
  void Show(const char* title) {
    window->CExecutable::Open();
    // The title has to be set before the xdotool search below, which finds the window by it.
    // xdotool reads the name as a regular expression, and the anchors keep it from matching a
    // longer title.
    window->SetTitle(title);
    window->InitializeTree();
    // The number field can become the keyboard target only if the views above it can hold the
    // keyboard.
    recorder->SetTargetOptions(true, true, false);
    // Until the window manager has mapped, placed and focused the window, its content rectangle is not where the
    // pointer lands.
    Shell(std::string("xdotool search --sync --onlyvisible --name '^") + title + "$' windowactivate --sync");
    // Each poll reads the content rectangle again, so when the wait ends it holds the final
    // placement and not one from before the window was moved. ASSERT_TRUE returns from Show, which
    // is why Show is void.
    ASSERT_TRUE(WaitFor([&] {
      window->GetContentRect(content);
      return content.Width() > 0 && window->GetNSWindow()->IsKeyWindow() && window->IsViewActive();
    }));
  }

  std::unique_ptr<CWindow> window;
  testing::ValueRecorder* recorder = nullptr;
  CRectL content;
};

TEST_F(EditSliderOnDisplay, TypingMovesTheSliderAndDraggingRewritesTheField) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open(260, 80);
  CBuildContext context;
  context.defaultParent = recorder;
  context.currentParent = recorder;
  auto* edit = dynamic_cast<CEditSlider*>(
      BuildFromLayoutText(context,
                          "CEditSlider(view_id: 'angle', width: 240, text_digits: 4, slider_minimum: -999, "
                          "slider_maximum: 999, slider_value: 50);"));
  ASSERT_NE(edit, nullptr);
  // Puts the edit slider at (10, 10) of the content area. The frames of its field and slider are
  // relative to it, hence the + 10 in every screen coordinate below.
  edit->SetFrame({10, 10, 250, 10 + edit->GetFrame().Height()});
  Show("edit slider");
  CEditNumber* field = edit->GetNumberField();
  const CRectL fieldFrame = field->GetFrame();
  const std::int32_t fieldX = content.left + 10 + (fieldFrame.left + fieldFrame.right) / 2;
  const std::int32_t fieldY = content.top + 10 + (fieldFrame.top + fieldFrame.bottom) / 2;
  Shell("xdotool mousemove --sync " + At(fieldX, fieldY) + " click 1");
  ASSERT_TRUE(WaitFor([&] { return field->IsTarget(); }));
  // Ctrl+a selects the old 50, so the typed digits replace it and do not join it.
  Shell("xdotool key ctrl+a type 120");
  ASSERT_TRUE(WaitFor([&] { return edit->GetSlider()->GetValue() == 120; }))
      << "the slider stands at " << edit->GetSlider()->GetValue();
  EXPECT_EQ(edit->GetValue(), 120);
  ASSERT_FALSE(recorder->sent.empty());
  // The text may pass through 1 and 12 on its way to 120, so the number of messages is not fixed.
  // The loop checks what must hold for each of them, and the last one must carry the final value.
  for (const Sent& sent : recorder->sent) {
    EXPECT_EQ(sent.what, static_cast<std::uint32_t>(CObjID("angle")));
    EXPECT_EQ(sent.phase, 4) << "typing reports phase 4 and nothing else";
  }
  EXPECT_EQ(recorder->sent.back().value, 120);

  // A drag from the slider's first position to its last.
  recorder->sent.clear();
  COrselSlider* slider = edit->GetSlider();
  std::int32_t first = 0, last = 0;
  slider->GetPositionRange(first, last);
  const CRectL sliderFrame = slider->GetFrame();
  // Four pixels above the slider's lower edge, a height at which the press lands on the track.
  const std::int32_t y = content.top + 10 + sliderFrame.bottom - 4;
  const std::int32_t left = content.left + 10 + sliderFrame.left;
  Shell("xdotool mousemove --sync " + At(left + first, y) + " mousedown 1 mousemove --sync " + At(left + last, y) +
        " mouseup 1");
  // Phase 8 closes a drag, so once it has arrived the whole sequence is in and can be checked.
  ASSERT_TRUE(WaitFor([&] { return !recorder->sent.empty() && recorder->sent.back().phase == 8; }));
  EXPECT_EQ(recorder->sent.front().phase, 6);
  // The fields are phase, value, value before this step and value before the drag. The closing
  // message gives 120 for both old values, since the drag began at the typed 120.
  EXPECT_EQ(recorder->sent.back(), (Sent{8, 999, 120, 120}));
  std::vector<std::int32_t> phases = recorder->Phases();
  EXPECT_EQ(std::count(phases.begin(), phases.end(), 2), 1) << "one committed change";
  for (const Sent& sent : recorder->sent) EXPECT_EQ(sent.what, static_cast<std::uint32_t>(CObjID("angle")));
  EXPECT_EQ(field->GetText(), CString("999"));
  cairo_surface_t* shot = Screenshot();
  cairo_surface_t* crop =
      cairo_surface_create_for_rectangle(shot, content.left, content.top, content.Width(), content.Height());
  cairo_surface_write_to_png(crop, (std::string(LUMENVALE_BINARY_DIR) + "/edit-slider-typed.png").c_str());
  cairo_surface_destroy(crop);
  cairo_surface_destroy(shot);
}

// The sheet of the slider controls at the interface scale of the display, written beside the tests for a person
// to look at; at GDK_SCALE=2 every control is drawn with twice the pixels.
TEST_F(EditSliderOnDisplay, TheSheetOfControlsShowsAtScaleTwo) {
  // GDK reads GDK_SCALE when it starts, so the variable has to be set before the first use of the
  // screen. Had an earlier test in the same process started it, the scale would stay as it was.
  ASSERT_EQ(os::screen::Started(), nullptr) << "the toolkit must start in this test";
  setenv("GDK_SCALE", "2", 1);
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open(testing::kSheetWidth, testing::kSheetHeight);
  testing::BuildSliderSheet(recorder);
  Show("slider sheet");
  EXPECT_EQ(window->GetBackingScale(window.get()), 2);
  cairo_surface_t* crop = nullptr;
  // Every poll takes a new picture and replaces the previous crop. The last one outlives the wait,
  // so the image is written even when the condition was never met.
  const bool shown = WaitFor([&] {
    cairo_surface_t* shot = Screenshot();
    const int width = 2 * content.Width();
    const int height = 2 * content.Height();
    if (crop != nullptr) cairo_surface_destroy(crop);
    crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(crop);
    // The screenshot is in device pixels and the content rectangle in units of two. The negative
    // offset moves the window's content to the crop's origin.
    cairo_set_source_surface(cr, shot, -2.0 * content.left, -2.0 * content.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(shot);
    // The white end of the first gradient is drawn once the window shows, and the digits of the first edit
    // slider's field once its editor has drawn over the field.
    const std::uint32_t end = os::screen::testing::ScreenPixel(crop, 2 * 247, 2 * 17);
    // Counts dark pixels, those with green below 0x60, in an area of 72 by 34 device pixels. More
    // than 20 of them means that digits are there and not just an empty field.
    int digits = 0;
    for (int y = 2 * 133; y < 2 * 150; ++y) {
      for (int x = 2 * 206; x < 2 * 242; ++x)
        digits += ((os::screen::testing::ScreenPixel(crop, x, y) >> 8) & 0xFF) < 0x60;
    }
    return (end & 0xF0F0F0) == 0xF0F0F0 && digits > 20;
  });
  cairo_surface_write_to_png(crop, (std::string(LUMENVALE_BINARY_DIR) + "/slider-sheet-scale2.png").c_str());
  cairo_surface_destroy(crop);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace Tarvo
