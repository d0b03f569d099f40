/*
 * Checks that a CFramePane built from layout text uses the border widths and drawing of the
 * controls' frame kinds. The pane is moved to a known rectangle, redrawn, and probed pixel by
 * pixel on and beside its lines.
 */
#include "framework/controls/frame_look.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/controls/frame_graphic.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/panes/frame_pane.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

TEST(FrameLook, FramePanesTakeTheControlsFrameKinds) {
  LinkViewTreeBuilders();
  LinkControlBuilders();
  EXPECT_EQ(GetFrameBorderWidths(kFrameEtched), (CRectL{1, 1, 1, 1}));
  EXPECT_EQ(GetFrameBorderWidths(kDividerTop), (CRectL{0, 1, 0, 0}));
  ImageContext root(100, 100);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* pane = dynamic_cast<CFramePane*>(
      BuildFromLayoutText(context, "CFramePane(frame_style: kFrameSolidDark, frame_size_x: 4, height: 30);"));
  ASSERT_NE(pane, nullptr);
  // No width is given, so it is the two side bands: 4 + 4.
  EXPECT_EQ(pane->GetFrame().Width(), 8);
  pane->SetFrame({10, 10, 50, 40});
  root.InvalidateVisible();
  root.DrawPending();
  // This point lies outside the pane, whose frame ends at (50, 40), so it gives the bare root
  // colour.
  const std::uint32_t background = root.Pixel(90, 90);
  // The one-pixel line sits 2 pixels in from the left and right edges of the 4-pixel band, at the top and bottom.
  EXPECT_NE(root.Pixel(12, 20), background);
  EXPECT_EQ(root.Pixel(11, 20), background);
  EXPECT_EQ(root.Pixel(13, 20), background);
  // The right edge mirrors the left: the last column is 49, and 2 pixels in from it is 47.
  EXPECT_NE(root.Pixel(47, 20), background);
  EXPECT_NE(root.Pixel(30, 10), background);
  EXPECT_EQ(root.Pixel(30, 20), background);
}

}  // namespace
}  // namespace Tarvo
