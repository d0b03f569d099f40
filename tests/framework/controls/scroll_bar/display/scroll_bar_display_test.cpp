#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/scroll_bar/custom_scrollbar.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/tracker.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;

using os::screen::testing::Screenshot;
using os::screen::testing::Shell;

struct Heard {
  std::int32_t phase;
  double value;
  double oldValue;
  double oldValue2;
  std::uint32_t what;
  double stamped;  // the message's own time
  double arrived;  // the clock when it arrived
};

// The supervisor a dialog would be: it keeps every number value message with the time it arrived.
class Listener : public CPane {
 public:
  Listener(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  ~Listener() override { Detach(); }
  bool DoValue(CValueMessage& message) override {
    if (auto* number = dynamic_cast<CValMsg<CNumber>*>(&message)) {
      heard.push_back({number->GetPhase(), number->value, number->oldValue, number->oldValue2, number->GetWhat(),
                       number->GetTime().Seconds(), os::SecondsSinceBoot()});
    }
    return true;
  }
  std::vector<Heard> Of(std::int32_t phase) const {
    std::vector<Heard> found;
    for (const Heard& h : heard) {
      if (h.phase == phase) found.push_back(h);
    }
    return found;
  }
  bool Ended() const { return !heard.empty() && heard.back().phase == 8; }
  std::vector<Heard> heard;
};

// One vertical bar of each style over 0..1000 at 500, each 100 pixels of thumb travel long: the arrow and the
// minimum thumb of the style and the 100 pixels make its height.
struct BarSpec {
  std::int32_t style;
  std::int32_t arrow;
  std::int32_t thumb;
  std::int32_t left;
  std::int32_t Height() const { return 2 * arrow + thumb + 100; }
};
constexpr BarSpec kBars[] = {{0, 18, 18, 20}, {1, 18, 18, 60}, {2, 14, 15, 100}, {3, 10, 8, 140}};
constexpr std::int32_t kTop = 10;

class ScrollBarOnDisplay : public testing::ControlDisplayTest {
 protected:
  void Open() {
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{200, 200, 380, 390}), 0, false);
    listener = new Listener(window.get(), {0, 0, 180, 190});
    for (const BarSpec& spec : kBars) {
      CBuildContext context;
      context.defaultParent = listener;
      context.currentParent = listener;
      const std::string text = "CCustomScrollbar(view_id: 'Test/Bar" + std::to_string(spec.style) +
                               "', height: " + std::to_string(spec.Height()) +
                               ", slider_orientation: 2, slider_maximum: 1000, slider_value: 500, scrollbar_style: " +
                               std::to_string(spec.style) + ");";
      auto* bar = dynamic_cast<CCustomScrollbar*>(BuildFromLayoutText(context, text.c_str()));
      ASSERT_NE(bar, nullptr) << text;
      const CRectL frame = bar->GetFrame();
      bar->SetFrame({spec.left, kTop, spec.left + frame.Width(), kTop + frame.Height()});
      bars.push_back(bar);
    }
    window->CExecutable::Open();
    window->SetTitle("drawn scroll bars");
    window->InitializeTree();
    ASSERT_TRUE(WaitFor([&] {
      window->GetContentRect(content);
      return content.Width() > 0 && window->IsViewActive();
    }));
  }
  // A point of a bar on the screen, across its middle.
  std::string OnBar(std::size_t index, std::int32_t y) const {
    const CRectL frame = bars[index]->GetFrame();
    return At(content.left + (frame.left + frame.right) / 2, content.top + frame.top + y);
  }

  std::unique_ptr<CWindow> window;
  Listener* listener = nullptr;
  std::vector<CCustomScrollbar*> bars;
  CRectL content;
};

// The repeats are due 0.333 s after the press, then each after half the delay before it, but never sooner than
// 0.001 s after the last. A step can come late, never early: so step k arrives no sooner than the sum of the first
// k delays after the press. (The idle calls come with every turn of the run loop and every 0.03 s tick.)
std::vector<double> EarliestSteps(std::size_t count) {
  std::vector<double> earliest{0};
  double delay = 0.333;
  while (earliest.size() < count) {
    earliest.push_back(earliest.back() + delay);
    delay = std::max(0.001, delay * 0.5);
  }
  return earliest;
}

TEST_F(ScrollBarOnDisplay, AHeldArrowRepeatsAtTheAcceleratingRatesInEveryStyle) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open();
  constexpr std::size_t kHeldSteps = 12;
  for (std::size_t index = 0; index < bars.size(); ++index) {
    const BarSpec& spec = kBars[index];
    listener->heard.clear();
    // The arrow shows the pointer over it once the window takes the pointer's events.
    Shell("xdotool mousemove --sync 0 0 mousemove --sync " + OnBar(index, spec.Height() - spec.arrow / 2));
    ASSERT_TRUE(WaitFor([&] { return bars[index]->GetHotPart() == kScrollbarPart_EndArrow; })) << spec.style;
    Shell("xdotool mousedown 1");
    ASSERT_TRUE(WaitFor([&] { return listener->Of(7).size() >= kHeldSteps; }))
        << "style " << spec.style << ": " << listener->Of(7).size() << " steps";
    Shell("xdotool mouseup 1");
    ASSERT_TRUE(WaitFor([&] { return listener->Ended(); })) << "style " << spec.style;
    const std::vector<Heard> began = listener->Of(6);
    const std::vector<Heard> steps = listener->Of(7);
    ASSERT_EQ(began.size(), 1u);
    // The press's own time stamp is the time the repeats count from.
    const double press = began[0].stamped;
    const std::vector<double> earliest = EarliestSteps(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
      EXPECT_EQ(steps[k].value, 501 + static_cast<double>(k)) << "style " << spec.style << " step " << k;
      EXPECT_EQ(steps[k].oldValue2, 500);
      EXPECT_GE(steps[k].arrived - press, earliest[k] - 1e-6) << "style " << spec.style << " step " << k;
    }
    const Heard& last = listener->heard.back();
    EXPECT_EQ(last.value, 500 + static_cast<double>(steps.size()));
    EXPECT_EQ(last.oldValue, 500);
    EXPECT_EQ(last.what, static_cast<std::uint32_t>(CObjID(("Test/Bar" + std::to_string(spec.style)).c_str())));
    EXPECT_EQ(listener->Of(2).size(), 1u);
    EXPECT_EQ(bars[index]->GetPressedPart(), kScrollbarPart_None);
  }
}

// The thumb starts 50 of its 100 pixels of travel down; 20 pixels more are 700 of 1000.
TEST_F(ScrollBarOnDisplay, ADraggedThumbFollowsThePointerInEveryStyle) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open();
  for (std::size_t index = 0; index < bars.size(); ++index) {
    const BarSpec& spec = kBars[index];
    listener->heard.clear();
    const std::int32_t grip = spec.arrow + 50 + spec.thumb / 2;
    Shell("xdotool mousemove --sync 0 0 mousemove --sync " + OnBar(index, grip));
    ASSERT_TRUE(WaitFor([&] { return bars[index]->GetHotPart() == kScrollbarPart_Thumb; })) << spec.style;
    Shell("xdotool mousedown 1 mousemove --sync " + OnBar(index, grip + 10) + " mousemove --sync " +
          OnBar(index, grip + 20) + " mouseup 1");
    ASSERT_TRUE(WaitFor([&] { return listener->Ended(); }))
        << "style " << spec.style << ": " << listener->heard.size() << " heard, value " << bars[index]->GetValue()
        << (GetCurrentTracker() != nullptr ? ", a tracker is current" : "");
    EXPECT_EQ(bars[index]->GetValue(), 700) << "style " << spec.style;
    ASSERT_GE(listener->heard.size(), 4u);
    EXPECT_EQ(listener->heard.front().phase, 6);
    EXPECT_EQ(listener->heard.front().value, 500);
    const std::vector<Heard> moves = listener->Of(7);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().value, 700);
    const Heard& committed = listener->heard[listener->heard.size() - 2];
    EXPECT_EQ(committed.phase, 2);
    EXPECT_EQ(committed.value, 700);
    EXPECT_EQ(committed.oldValue, 500);
    EXPECT_EQ(listener->heard.back().phase, 8);
  }
}

// The four styles at the lightest and a dark level, written beside the tests for a person to look at.
TEST_F(ScrollBarOnDisplay, TheFourStylesShowAtTwoBrightnessLevels) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open();
  bars[1]->SetHotPart(kScrollbarPart_PageAfter, true);
  for (const std::int32_t level : {1, 3}) {
    testing::BrightnessLevel brightness(level);
    window->Redraw(false);
    cairo_surface_t* crop = nullptr;
    const std::uint32_t knob = level == 1 ? 0x949494 : 0x3E3E3E;
    const CRectL frame = bars[2]->GetFrame();
    const bool shown = WaitFor([&] {
      cairo_surface_t* shot = Screenshot();
      if (crop != nullptr) cairo_surface_destroy(crop);
      crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, content.Width(), content.Height());
      cairo_t* cr = cairo_create(crop);
      cairo_set_source_surface(cr, shot, -content.left, -content.top);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_destroy(shot);
      const std::int32_t thumbY = frame.top + kBars[2].arrow + 50 + kBars[2].thumb / 2;
      return (os::screen::testing::ScreenPixel(crop, frame.left + 7, thumbY) & 0xFFFFFF) == knob;
    });
    cairo_surface_write_to_png(
        crop, (std::string(LUMENVALE_BINARY_DIR) + "/scroll-bars-level" + std::to_string(level) + ".png").c_str());
    cairo_surface_destroy(crop);
    EXPECT_TRUE(shown) << "level " << level;
  }
}

}  // namespace
}  // namespace Tarvo
