#include <gtest/gtest.h>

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
  auto* unseen = new CSystemProgress(&hidden, {0, 0, 100, 13}, 0, 0, 0, false);
  unseen->SetValue(true, 0.5);
  Show();
  EXPECT_EQ(unseen->GetIndicator(), nullptr);
  EXPECT_EQ(unseen->GetPreferredSize(), (CPointL{100, 13}));
}

}  // namespace
}  // namespace Tarvo::testing
