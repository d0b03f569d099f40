/*
 * Builds static images from layout text in a 200 by 200 drawing context and checks their sizes and
 * their pixels. Sizes are compared at interface scale 1 and 2, the scale coming from a process
 * object that the fixture installs and a test changes between two builds. Pixels are compared as
 * whole pictures: a second context of the same size gets a plain pane and the expected picture or
 * frame drawn by hand. The drawing tests therefore build a single image, since a second one would
 * show up in the comparison.
 */
#include "framework/controls/static_image.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/controls/frame_graphic.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// The scale is read at the moment of the call, so a change takes effect for the next build or
// measurement without installing the process again.
class ScaledProcess : public testing::PictureProcess {
 public:
  double GetInterfaceScale() const override { return scale; }
  double scale = 1.0;
};

class Images : public ::testing::Test {
 protected:
  // SetProcess hands back the process it replaces, which is kept for the destructor. The members
  // are built before this body runs, so root_ is created before process_ is installed.
  Images() {
    testing::Process();
    previous_ = SetProcess(&process_);
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  // This body runs before the members are destroyed, so root_ and its views are torn down with the
  // previous process already back in place.
  ~Images() override { SetProcess(previous_); }
  // Null when the build fails or gives a view of another class, so a test asserts on the result
  // before using it.
  CStaticImage* Build(const char* text) { return dynamic_cast<CStaticImage*>(BuildFromLayoutText(context_, text)); }

  ScaledProcess process_;
  CProcess* previous_ = nullptr;
  ImageContext root_{200, 200};
  CBuildContext context_;
};

TEST_F(Images, AnUnsizedImageIs32PlusItsInsetsScaledWithTheInterface) {
  // A solid frame has 1 on each side; a frame size of 3 on the left wins over it there.
  CStaticImage* image = Build("CStaticImage(frame_style: kFrameSolidDark, frame_size_left: 3);");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFrame().Width(), 32 + 3 + 1);
  EXPECT_EQ(image->GetFrame().Height(), 32 + 1 + 1);
  process_.scale = 2.0;
  CStaticImage* scaled = Build("CStaticImage(frame_style: kFrameSolidDark, frame_size_left: 3);");
  ASSERT_NE(scaled, nullptr);
  // The insets scale along with the interior: 2 * 36 is 72, where scaling the 32 alone would give
  // 68.
  EXPECT_EQ(scaled->GetFrame().Width(), 2 * (32 + 3 + 1));
  // The scale is still 2 here; the option keeps the width at 10 instead of 20, and without a frame
  // no inset is added.
  CStaticImage* fixed = Build("CStaticImage(interior_width: 10, view_options: kView_NoScaleUIForFont);");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->GetFrame().Width(), 10);
}

TEST_F(Images, ADisabledImageDrawsTheDisabledPictureOfItsSet) {
  CStaticImage* image = Build("CStaticImage(width: 40, height: 40, icon: 'Plus.png');");
  ASSERT_NE(image, nullptr);
  const CPicture disabled = image->GetIcon().GetDisabledPicture();
  const CPicture normal = image->GetIcon().GetNormalPicture();
  // Guards against a picture that did not load, which would leave nothing worth comparing.
  ASSERT_GT(normal.GetWidth(), 0);
  image->Disable();
  root_.DrawPending();
  const auto drawn = root_.Pixels();

  // The plain pane gives the reference the same background in the image's area before the picture
  // goes on top.
  ImageContext reference(200, 200);
  (new CPane(&reference, CRectL{0, 0, 40, 40}, 0, 0, 0))->Invalidate();
  reference.DrawPending();
  const CPointL size = disabled.GetSize();
  // The picture is centred with whole pixels: one 17 wide in 40 would get left 11 and right 28,
  // the odd pixel falling to the right.
  const std::int32_t left = (40 - size.x) / 2;
  const std::int32_t top = (40 - size.y) / 2;
  reference.DrawPicture(disabled, CRectL{left, top, left + size.x, top + size.y});
  EXPECT_EQ(drawn, reference.Pixels());

  // If the disabled and the normal picture looked alike, the comparison above would prove nothing;
  // drawing the enabled image must change the pixels.
  image->Enable();
  root_.DrawPending();
  EXPECT_NE(root_.Pixels(), drawn);
}

TEST_F(Images, TheNaturalSizeIsThePictureAndTheFrameSizesScaled) {
  // The frame size of 4 on the left and right wins over the solid frame's 1; top and bottom keep the frame's 1.
  const char* layout =
      "CStaticImage(width: 80, height: 80, icon: 'Plus.png', frame_style: kFrameSolidDark, "
      "frame_size_x: 4);";
  CStaticImage* image = Build(layout);
  ASSERT_NE(image, nullptr);
  const CPointL picture = image->GetIcon().GetNormalPicture().GetSize();
  ASSERT_GT(picture.x, 0);
  // The 8 is 4 on the left plus 4 on the right, the 2 is 1 at the top plus 1 at the bottom. The
  // given 80 by 80 plays no part.
  EXPECT_EQ(image->GetMinimumSize(), (CPointL{picture.x + 8, picture.y + 2}));
  process_.scale = 2.0;
  CStaticImage* scaled = Build(layout);
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->GetMinimumSize(), (CPointL{2 * (picture.x + 8), 2 * (picture.y + 2)}));
}

TEST_F(Images, AFrameSitsInTheMiddleOfAWiderBand) {
  // A band of 5 around a one-pixel frame leaves 4: 2 outside the frame line and 2 inside.
  CStaticImage* image = Build("CStaticImage(width: 40, height: 30, frame_style: kFrameSolidDark, frame_size: 5);");
  ASSERT_NE(image, nullptr);
  root_.DrawPending();

  ImageContext reference(200, 200);
  (new CPane(&reference, CRectL{0, 0, 40, 30}, 0, 0, 0))->Invalidate();
  reference.DrawPending();
  // The 40 by 30 area less 2 on every side gives {2, 2, 38, 28}.
  CFrameGraphic(CRectL{2, 2, 38, 28}, kFrameSolidDark).Draw(reference);
  EXPECT_EQ(root_.Pixels(), reference.Pixels());
  // Pixel (2, 15) lies on the left frame line and (0, 15) outside it, so two drawings without a
  // frame cannot pass as equal.
  EXPECT_NE(reference.Pixel(2, 15), reference.Pixel(0, 15)) << "the frame line must show";
}

}  // namespace
}  // namespace Tarvo
