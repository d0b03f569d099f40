/*
 * Checks a progress bar in drawn pixels and in the state of its native indicator. The tests set a
 * value from 0 to 1, or -1 for an indeterminate bar, call Show to have it drawn, and compare
 * pixels with theme colours 11 for the filled part and 1 for the track. The indicator is made only
 * once the bar is visible, so it is null until then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "framework/look/draw_tools.h"
#include "framework/windows/native/system_progress.h"
#include "native_fixture.h"

namespace Tarvo::testing {
namespace {

std::uint32_t ThemeRGB(int index) { return *GetDrawTools()->GetColor(index) & 0xFFFFFF; }

class SystemProgressTest : public NativeTest {
 protected:
  CSystemProgress* bar = new CSystemProgress(window.get(), {0, 20, 100, 33}, 0, 0, 0, false);
};

TEST_F(SystemProgressTest, AQuarterFillsFromTheRoundedLeftEndToTwentyFive) {
  bar->SetValue(true, 0.25);
  Show();
  ASSERT_NE(bar->GetIndicator(), nullptr);
  // The track runs from 1 to 99, so a quarter ends at 0.25 * 98 + 1 = 25.5, cut to 25. Column 25
  // itself is not compared.
  EXPECT_EQ(bar->GetIndicator()->FillEnd(), 25);
  EXPECT_EQ(Pixel(20, 26), ThemeRGB(11));
  EXPECT_EQ(Pixel(24, 26), ThemeRGB(11));
  EXPECT_EQ(Pixel(26, 26), ThemeRGB(1));
  EXPECT_EQ(Pixel(90, 26), ThemeRGB(1));
  EXPECT_NE(Pixel(50, 21), ThemeRGB(1)) << "the bar is eight high, centred";
}

TEST_F(SystemProgressTest, APartialRepaintDrawsTheSameBarAsAWholeOne) {
  bar->SetValue(true, 0.6);
  Show();
  std::vector<std::uint32_t> whole;
  for (int x = 0; x < 100; ++x) whole.push_back(Pixel(x, 26));
  // This strip lies wholly inside the fill, which ends at 59, so a drawing routine that took the
  // dirty rectangle for the bar's bounds would show.
  window->GetContentView()->SetNeedsDisplayInRect({40, 24, 50, 28});
  Show();
  for (int x = 0; x < 100; ++x) EXPECT_EQ(Pixel(x, 26), whole[static_cast<std::size_t>(x)]) << x;
}

TEST_F(SystemProgressTest, TheIndicatorFollowsTheModeThePlaceAndTheVisibility) {
  bar->SetValue(true, -1);
  Show();
  ASSERT_NE(bar->GetIndicator(), nullptr);
  EXPECT_TRUE(bar->GetIndicator()->IsIndeterminate());
  bar->SetFrame({10, 50, 160, 63});
  EXPECT_EQ(bar->GetIndicator()->GetFrame(), (CRectD{10, 50, 160, 63}));
  bar->Hide();
  EXPECT_TRUE(bar->GetIndicator()->IsHidden());
  EXPECT_FALSE(bar->GetIndicator()->IsAnimating());
  bar->SetValue(true, 0.5);
  EXPECT_TRUE(bar->GetIndicator()->IsHidden()) << "a new value does not show the bar of a hidden pane";
  bar->Show();
  EXPECT_FALSE(bar->GetIndicator()->IsHidden());
  EXPECT_TRUE(bar->GetIndicator()->IsAnimating());
}

TEST_F(SystemProgressTest, ABarThatIsNeverShownMakesNoIndicator) {
  CPane hidden(window.get(), {0, 100, 200, 150}, 0, 0, 0);
  hidden.Hide();
  // The bar itself is not hidden, only its supervisor; that is enough for no indicator to be made.
  auto* unseen = new CSystemProgress(&hidden, {0, 0, 100, 13}, 0, 0, 0, false);
  unseen->SetValue(true, 0.5);
  Show();
  EXPECT_EQ(unseen->GetIndicator(), nullptr);
  EXPECT_EQ(unseen->GetPreferredSize(), (CPointL{100, 13}));
}

// Random bars and values against the drawing rules written out: the fill ends at p, the bar is eight high about
// the integer middle, the filled part has the filled colour and the rest the track colour.
TEST_F(SystemProgressTest, RandomBarsFillToTheEndTheRulesGive) {
  std::mt19937 random(77);
  for (int i = 0; i < 300; ++i) {
    const int width = 30 + static_cast<int>(random() % 250);
    const int height = 10 + static_cast<int>(random() % 12);
    const int top = 40 + static_cast<int>(random() % 30);
    const double value = static_cast<double>(random() % 1001) / 1000;
    bar->SetFrame({0, top, width, top + height});
    bar->SetValue(true, value);
    Show();
    const int right = width - 1;
    const int left = 1;
    // The detour through percent is kept because it can round differently from the plain value,
    // and trunc can turn a tiny difference into a whole pixel.
    const int p = static_cast<int>(std::trunc(value * 100 / 100 * (right - left) + left));
    const int m = height / 2;
    ASSERT_EQ(bar->GetIndicator()->FillEnd(), p) << width << " " << value;
    // The top row is above the bar even at the least height of 10, where the bar covers rows 1 to
    // 8.
    const std::uint32_t behind = Pixel(width / 2, top);
    // The rounded ends are left out, and so is column p, where fill and track meet.
    for (int x = 8; x < width - 8; ++x) {
      const std::uint32_t expected = x < p ? ThemeRGB(11) : ThemeRGB(1);
      if (x == p) continue;
      ASSERT_EQ(Pixel(x, top + m - 4), expected) << x << " " << width << " " << value;
      ASSERT_EQ(Pixel(x, top + m + 3), expected) << x << " " << width << " " << value;
      ASSERT_EQ(Pixel(x, top + m - 5), behind) << x;
      ASSERT_EQ(Pixel(x, top + m + 4), behind) << x;
    }
  }
  EXPECT_EQ(bar->GetMinimumSize(), (CPointL{16, 13}));
  auto holder = MakeWindow(kWin_Document, 0);
  ASSERT_TRUE(holder->LoadLayout("CWindow(width: 300, height: 200) { CSystemProgress(); }"));
  ASSERT_NE(holder->GetChild(0), nullptr);
  EXPECT_EQ(holder->GetChild(0)->GetFrame().Width(), 100);
  EXPECT_EQ(holder->GetChild(0)->GetFrame().Height(), 13);
}

}  // namespace
}  // namespace Tarvo::testing
