/*
 * Checks a progress bar by the values it reports and the pixels it leaves in a small picture.
 * SetValue drives it all: a value from 0 to 1 fills that share of the width, and a negative one
 * shows moving stripes whose phase advances with the process's event time. ClockProcess supplies
 * that time from a number the tests change by hand, so no test has to wait. Pixels are read after
 * DrawPending, which brings the picture up to date.
 */
#include "framework/views/progress_bar.h"

#include <gtest/gtest.h>

#include "framework/core/process/process.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// A process whose event clock the test moves.
class ClockProcess : public testing::PictureProcess {
 public:
  CSystemTime GetCurrentEventTime() const override { return CSystemTime(now); }
  double now = 100.0;
};

class Progress : public ::testing::Test {
 protected:
  Progress() {
    testing::Process();
    // Whatever process was current is kept and put back by the destructor, before clock_ itself is
    // destroyed.
    previous_ = SetProcess(&clock_);
  }
  ~Progress() override { SetProcess(previous_); }

  ClockProcess clock_;
  CProcess* previous_ = nullptr;
  ImageContext root_{120, 20};
};

TEST_F(Progress, ValuesAboveOneAreShownAsOne) {
  CProgressBar bar(&root_, CRectL{10, 5, 110, 15}, 0, 0, 0, false);
  bar.SetValue(true, 3.5);
  EXPECT_EQ(bar.GetValue(), 1.0);
}

TEST_F(Progress, TheFilledWidthRoundsHalvesAwayFromZero) {
  // The products are 0.4, 0.5 and 50.5, which round to 0, 1 and 51.
  EXPECT_EQ(ProgressFillWidth(0.004, 100), 0);
  EXPECT_EQ(ProgressFillWidth(0.005, 100), 1);
  EXPECT_EQ(ProgressFillWidth(0.5, 101), 51);
  EXPECT_EQ(ProgressFillWidth(1.0, 100), 100);
}

TEST_F(Progress, ABarIsFilledInProportionToItsValue) {
  auto* bar = new CProgressBar(&root_, CRectL{10, 5, 110, 15}, 0, 0, 0, false);
  bar->SetValue(true, 0.25);
  root_.DrawPending();
  // The mask drops the top byte, leaving the three colour channels that Pixel is compared with.
  const std::uint32_t filled = GetDrawTools()->GetBrush15()->GetColour() & 0xFFFFFF;
  const std::uint32_t empty = GetDrawTools()->GetBrush17()->GetColour() & 0xFFFFFF;
  ASSERT_NE(filled, empty);
  EXPECT_EQ(root_.Pixel(10, 10), filled);
  // A quarter of 100 pixels is 25, so the fill covers x from 10 to 34 and 35 is the first empty
  // pixel.
  EXPECT_EQ(root_.Pixel(34, 10), filled);
  EXPECT_EQ(root_.Pixel(35, 10), empty);
  EXPECT_EQ(root_.Pixel(109, 10), empty);
}

TEST_F(Progress, TheIndeterminatePatternStepsAtMostEveryTwentiethOfASecond) {
  CProgressBar bar(&root_, CRectL{10, 5, 110, 15}, 0, 0, 0, false);
  bar.SetValue(true, -1);
  EXPECT_EQ(bar.GetPhase(), 0);
  clock_.now += 0.03;
  bar.SetValue(true, -1);
  EXPECT_EQ(bar.GetPhase(), 0);
  // 0.06 s have now passed since the first call, though only 0.03 since the last: the wait counts
  // from the last step, and calls that come too early do not restart it.
  clock_.now += 0.03;
  bar.SetValue(true, -1);
  EXPECT_EQ(bar.GetPhase(), 1);
  clock_.now += 0.01;
  bar.SetValue(true, -0.5);
  EXPECT_EQ(bar.GetPhase(), 1);
  EXPECT_EQ(bar.GetValue(), -0.5);
}

TEST_F(Progress, TheIndeterminatePatternIsFourPixelStripesThatCrawlOnePixelAStep) {
  auto* bar = new CProgressBar(&root_, CRectL{10, 5, 110, 15}, 0, 0, 0, false);
  const std::uint32_t accent = *GetDrawTools()->GetColor11() & 0xFFFFFF;
  bar->SetValue(true, 0.5);  // a filled bar first, so that stale pixels would show in the gaps
  root_.DrawPending();
  bar->SetValue(true, -1);
  // What a plain pane draws is what lies beneath the bar.
  (new CPane(&root_, CRectL{0, 16, 120, 20}, 0, 0, 0))->Invalidate();
  root_.DrawPending();
  // Row 18 lies in the plain pane, below the bar's rows 5 to 14.
  const std::uint32_t beneath = root_.Pixel(50, 18);
  ASSERT_NE(beneath, accent);
  // Nine phases cover one full cycle of eight and the first repeat: phase 8 draws like phase 0,
  // yet GetPhase goes on counting.
  for (std::int32_t phase = 0; phase < 9; ++phase) {
    ASSERT_EQ(bar->GetPhase(), phase);
    root_.DrawPending();
    // Dashes of 4 on and 4 off along the bar, entered at offset 7 - phase modulo 8.
    const std::int32_t offset = 7 - phase % 8;
    for (std::int32_t x = 10; x < 110; ++x) {
      // At phase 0 the offset is 7, so x = 10 is a gap and the first full stripe is 11 to 14; at
      // phase 1 it is 12 to 15, one pixel to the right.
      const bool stripe = (x - 10 + offset) % 8 < 4;
      for (std::int32_t y : {5, 14}) {
        ASSERT_EQ(root_.Pixel(x, y), stripe ? accent : beneath) << "phase " << phase << " at " << x << "," << y;
      }
    }
    // 0.06 s is just over the twentieth of a second a step needs, so each round moves the phase by
    // one.
    clock_.now += 0.06;
    bar->SetValue(true, -1);
  }
}

TEST_F(Progress, AutoHideHidesTheBarAtOne) {
  auto* bar = new CProgressBar(&root_, CRectL{10, 5, 110, 15}, 0, 0, 0, true);
  const std::uint32_t filled = GetDrawTools()->GetBrush15()->GetColour() & 0xFFFFFF;
  const std::uint32_t empty = GetDrawTools()->GetBrush17()->GetColour() & 0xFFFFFF;
  bar->SetValue(true, 1.0);
  EXPECT_TRUE(bar->IsComplete());
  root_.DrawPending();
  // At half width x = 50 would be filled and at zero empty; neither colour there means the bar is
  // not drawn at all.
  EXPECT_NE(root_.Pixel(50, 10), filled);
  EXPECT_NE(root_.Pixel(50, 10), empty);
  // Hiding is not final: a value below one brings the bar back, with the fill reaching x = 59.
  bar->SetValue(true, 0.5);
  root_.DrawPending();
  EXPECT_EQ(root_.Pixel(50, 10), filled);
}

}  // namespace
}  // namespace Tarvo
