#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/combo_box/combo_box.h"
#include "framework/controls/combo_box/combo_popdown.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/tracker.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/windows/popups/popup.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;

using os::screen::testing::Screenshot;
using os::screen::testing::Shell;

struct Selection {
  std::uint32_t what;
  std::int32_t phase;
  unsigned value;
  unsigned oldValue;
};

// The supervisor a dialog would be: it keeps the selection changes of its combo boxes.
class Listener : public CPane {
 public:
  Listener(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  ~Listener() override { Detach(); }
  bool DoValue(CValueMessage& message) override {
    if (auto* selection = dynamic_cast<CValMsg<unsigned int>*>(&message)) {
      heard.push_back({selection->GetWhat(), selection->GetPhase(), selection->value, selection->oldValue});
    }
    return true;
  }
  std::vector<Selection> heard;
};

const char* const kSizes[] = {"Small", "Medium", "Large", "Huge", "Enormous"};

class ComboBoxOnDisplay : public testing::ControlDisplayTest {
 protected:
  ~ComboBoxOnDisplay() override { CPopup::CloseAll(false); }

  CComboBox* Build(const char* text, std::int32_t top) {
    CBuildContext context;
    context.defaultParent = listener;
    context.currentParent = listener;
    auto* combo = dynamic_cast<CComboBox*>(BuildFromLayoutText(context, text));
    if (combo == nullptr) return nullptr;
    const CRectL frame = combo->GetFrame();
    combo->SetFrame({20, top, 20 + 160, top + frame.Height()});
    for (const char* size : kSizes) combo->AppendItem(new CComboItem(size), false, false);
    return combo;
  }
  void Open() {
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{200, 200, 420, 400}), 0, false);
    listener = new Listener(window.get(), {0, 0, 220, 200});
    listener->SetTargetOptions(true, true, false);
    sizes = Build("CComboBox(view_id: 'Test/Sizes');", 20);
    typed = Build("CComboBox(view_id: 'Test/Typed', combo_editable: true);", 60);
    ASSERT_NE(sizes, nullptr);
    ASSERT_NE(typed, nullptr);
    window->CExecutable::Open();
    window->SetTitle("combo boxes");
    window->InitializeTree();
    ASSERT_TRUE(WaitFor([&] {
      window->GetContentRect(content);
      return content.Width() > 0 && window->IsViewActive();
    }));
  }
  // A point of a combo box on the screen, in its own coordinates.
  static std::string OnScreen(const CView& view, std::int32_t x, std::int32_t y) {
    CPointL point{x, y};
    view.LocalToScreen(point);
    return At(point.x, point.y);
  }

  // Clicks once the window takes the pointer's events: the view under the pointer is the one aimed at or in it.
  // The window manager may still be moving the window into its place after it is shown, so the pointer is aimed
  // again, at where the view is by then, every half second that it does not reach it.
  static void ClickOn(const CView& view, std::int32_t x, std::int32_t y) {
    const auto aim = [&] { Shell("xdotool mousemove --sync 0 0 mousemove --sync " + OnScreen(view, x, y)); };
    aim();
    int waits = 0;
    ASSERT_TRUE(WaitFor([&] {
      for (const CView* hover = CView::GetHoverView(); hover != nullptr; hover = hover->GetSupervisor()) {
        if (hover == &view) return true;
      }
      if (++waits % 50 == 0) aim();
      return false;
    }));
    Shell("xdotool click 1");
  }

  std::unique_ptr<CWindow> window;
  Listener* listener = nullptr;
  CComboBox* sizes = nullptr;
  CComboBox* typed = nullptr;
  CRectL content;
};

TEST_F(ComboBoxOnDisplay, AClickDropsTheListAndAClickOnARowSelectsItAndClosesIt) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open();
  sizes->SetSelectedIndex(2, false);
  const CRectL image = sizes->GetImageRect();
  ClickOn(*sizes, image.left + 30, image.top + 8);
  ASSERT_TRUE(WaitFor([&] { return sizes->GetPopdown() != nullptr && sizes->GetPopdown()->IsOpen(); }));
  CComboSheet* sheet = sizes->GetPopdown()->GetSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetCellCount(), 5);
  // A quick click leaves the list open, with the selection it opened with.
  ASSERT_TRUE(WaitFor([&] { return GetCurrentTracker() == nullptr; }));
  EXPECT_TRUE(sizes->GetPopdown()->IsOpen());
  EXPECT_EQ(sizes->GetSelectedIndex(), 2);
  cairo_surface_t* shot = Screenshot();
  cairo_surface_write_to_png(shot, (std::string(LUMENVALE_BINARY_DIR) + "/combo-box-open.png").c_str());
  cairo_surface_destroy(shot);

  // The fourth row, Huge.
  const std::int32_t row = sizes->GetEditRect().Height();
  Shell("xdotool mousemove --sync " + OnScreen(*sheet, 20, 3 * row + row / 2) + " click 1");
  ASSERT_TRUE(WaitFor([&] { return !sizes->GetPopdown()->IsOpen(); })) << sizes->GetSelectedIndex();
  EXPECT_EQ(sizes->GetSelectedIndex(), 4);
  EXPECT_FALSE(sizes->IsDropDownOpen());
  ASSERT_TRUE(WaitFor([&] {
    for (const Selection& s : listener->heard) {
      if (s.phase == 2 && s.value == 4) return true;
    }
    return false;
  }));
  for (const Selection& s : listener->heard) {
    EXPECT_EQ(s.what, static_cast<std::uint32_t>(CObjID("Test/Sizes")));
    EXPECT_TRUE(s.phase == 2 || s.phase == 7) << s.phase;
  }
  const Selection& last = listener->heard.back();
  EXPECT_EQ(last.phase, 2);
  EXPECT_EQ(last.value, 4u);
  EXPECT_EQ(last.oldValue, 2u);
}

TEST_F(ComboBoxOnDisplay, TypingInTheFieldSelectsTheMatchingItem) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open();
  // The other combo box's list opens and closes first: the keyboard comes back to the window.
  const CRectL image = sizes->GetImageRect();
  ClickOn(*sizes, image.left + 30, image.top + 8);
  ASSERT_TRUE(WaitFor([&] { return sizes->GetPopdown() != nullptr && sizes->GetPopdown()->IsOpen(); }));
  ASSERT_TRUE(WaitFor([&] { return GetCurrentTracker() == nullptr; }));
  Shell("xdotool mousemove --sync " + OnScreen(*sizes->GetPopdown()->GetSheet(), 20, 3) + " click 1");
  ASSERT_TRUE(WaitFor([&] { return !sizes->GetPopdown()->IsOpen(); }));
  EXPECT_EQ(sizes->GetSelectedIndex(), 1);
  const CRectL edit = typed->GetEditRect();
  ClickOn(*typed, edit.left + 10, (edit.top + edit.bottom) / 2);
  ASSERT_TRUE(WaitFor([&] { return typed->GetEditField()->IsEditing(); }));
  Shell("xdotool type large");
  ASSERT_TRUE(WaitFor([&] { return typed->GetSelectedIndex() == 3; }))
      << typed->GetSelectedIndex() << " '" << typed->GetText().GetCString() << "'";
  EXPECT_EQ(typed->GetText(), CString("large"));
  Shell("xdotool key BackSpace");
  ASSERT_TRUE(WaitFor([&] { return typed->GetSelectedIndex() == 0; })) << "'larg' matches nothing";
  Shell("xdotool type e");
  ASSERT_TRUE(WaitFor([&] { return typed->GetSelectedIndex() == 3; }));
  ASSERT_FALSE(listener->heard.empty());
  EXPECT_EQ(listener->heard.back().what, static_cast<std::uint32_t>(CObjID("Test/Typed")));
  EXPECT_EQ(listener->heard.back().phase, 2);
  EXPECT_EQ(listener->heard.back().value, 3u);
  cairo_surface_t* shot = Screenshot();
  cairo_surface_write_to_png(shot, (std::string(LUMENVALE_BINARY_DIR) + "/combo-box-typed.png").c_str());
  cairo_surface_destroy(shot);
}

// Both combo boxes with the list of one open, at a light and a dark level, written beside the tests for a person
// to look at.
TEST_F(ComboBoxOnDisplay, TheComboBoxesShowAtTwoBrightnessLevels) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open();
  typed->SetSelectedIndex(5, false);
  sizes->SetSelectedIndex(3, false);
  // An editable combo box opens from its button.
  const CRectL button = typed->GetButtonRect();
  ClickOn(*typed, (button.left + button.right) / 2, button.top + 8);
  ASSERT_TRUE(WaitFor([&] { return typed->GetPopdown() != nullptr && typed->GetPopdown()->IsOpen(); }));
  ASSERT_TRUE(WaitFor([&] { return GetCurrentTracker() == nullptr; }));
  for (const std::int32_t level : {1, 3}) {
    testing::BrightnessLevel brightness(level);
    window->Redraw(false);
    typed->GetPopdown()->Redraw(false);
    // The field of the closed combo box shows the control face, colour 42.
    const std::uint32_t face = level == 1 ? 0xD1D1D1 : 0x292929;
    CPointL probe{sizes->GetEditRect().right - 4, sizes->GetEditRect().top + 2};
    sizes->LocalToScreen(probe);
    cairo_surface_t* shot = nullptr;
    // And the list is drawn again: its first row's text is dark on white at every level.
    CPointL row{2, 2};
    typed->GetPopdown()->GetSheet()->LocalToScreen(row);
    const bool shown = WaitFor([&] {
      if (shot != nullptr) cairo_surface_destroy(shot);
      shot = Screenshot();
      return (os::screen::testing::ScreenPixel(shot, probe.x, probe.y) & 0xFFFFFF) == face &&
             (os::screen::testing::ScreenPixel(shot, row.x, row.y) & 0xFFFFFF) == 0xFFFFFF;
    });
    cairo_surface_t* crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, content.Width(), content.Height() + 40);
    cairo_t* cr = cairo_create(crop);
    cairo_set_source_surface(cr, shot, -content.left, -content.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(
        crop, (std::string(LUMENVALE_BINARY_DIR) + "/combo-boxes-level" + std::to_string(level) + ".png").c_str());
    cairo_surface_destroy(crop);
    cairo_surface_destroy(shot);
    EXPECT_TRUE(shown) << "level " << level;
  }
}

}  // namespace
}  // namespace Tarvo
