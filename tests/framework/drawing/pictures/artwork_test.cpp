// Every picture, cursor and icon that the framework loads by name or id is in the module's resources, at 1x and
// at 2x, with a size. A missing one would draw as nothing without any report.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/files/file_location.h"
#include "framework/core/text/string.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/pictures/picture_set.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

// The theme's skin pictures, by entry number: 0 to 20 are single pictures, 21 to 120 state sets.
const char* const kSkinPictures[] = {
    "SliderGrooveLeft.png",
    "SliderGrooveHMid.png",
    "SliderGrooveRight.png",
    "SliderGrooveTop.png",
    "SliderGrooveVMid.png",
    "SliderGrooveBottom.png",
    "Slider2GrooveLeft.png",
    "Slider2GrooveHMid.png",
    "Slider2GrooveRight.png",
    "Slider2GrooveTop.png",
    "Slider2GrooveVMid.png",
    "Slider2GrooveBottom.png",
    "Slider3GrooveLeft.png",
    "Slider3GrooveHMid.png",
    "Slider3GrooveRight.png",
    "Slider3GrooveTop.png",
    "Slider3GrooveVMid.png",
    "Slider3GrooveBottom.png",
    "IconTabFillTop.png",
    "IconTabFillTopFront.png",
    "IconTabFillBottom.png",
    "Plus.png",
    "Minus.png",
    "ZoomInMtn.png",
    "ZoomOutMtn.png",
    "WYNFlyout.png",
    "FlyoutX.png",
    "UpDnPopupArrows.png",
    "FolderClose.png",
    "FolderOpen.png",
    "DiscloseChevronDown.png",
    "DiscloseChevronUp.png",
    "DiscloseRight.png",
    "DiscloseLeft.png",
    "DiscloseDown.png",
    "Eye.png",
    "New.png",
    "Trash.png",
    "PopoutRightAqua.png",
    "PopoutRightGraphite.png",
    "Tb2FrontLeftNoGrip.png",
    "Tb2FrontLeftFill.png",
    "Tb2FrontCenter.png",
    "Tb2FrontCenterFill.png",
    "Tb2FrontRight.png",
    "Tb2FrontRightFill.png",
    "Tb2BackLeft.png",
    "Tb2BackLeftFill.png",
    "Tb2BackCenter.png",
    "Tb2BackCenterFill.png",
    "Tb2BackRight.png",
    "Tb2BackRightFill.png",
    "Tb2Cycle.png",
    "Tb2FlyoutShape.png",
    "Tb2FlyoutShapeFill.png",
    "Tb2OptionFlyout.png",
    "PopupDnArrowLg.png",
    "PopupDnArrowMd.png",
    "PopupDnArrowSm.png",
    "PopupLfArrowLg.png",
    "PopupLfArrowMd.png",
    "PopupLfArrowSm.png",
    "PopupRtArrowLg.png",
    "PopupRtArrowMd.png",
    "PopupRtArrowSm.png",
    "PopupUpArrowLg.png",
    "PopupUpArrowMd.png",
    "PopupUpArrowSm.png",
    "SliderDnButtonLg.png",
    "SliderDnButtonSm.png",
    "SliderLfButtonLg.png",
    "SliderLfButtonSm.png",
    "SliderRtButtonLg.png",
    "SliderRtButtonSm.png",
    "SliderUpButtonLg.png",
    "SliderUpButtonSm.png",
    "Slider2DnButton.png",
    "Slider2LfButton.png",
    "Slider2RtButton.png",
    "Slider2UpButton.png",
    "Slider3DnButton.png",
    "Slider3LfButton.png",
    "Slider3RtButton.png",
    "Slider3UpButton.png",
    "Dial.png",
    "DialHub.png",
    "BSB1H_Track.png",
    "BSB1H_ThumbLeft.png",
    "BSB1H_ThumbMid.png",
    "BSB1H_ThumbRight.png",
    "BSB1H_Grip.png",
    "BSB1H_BtnLeft.png",
    "BSB1H_BtnRight.png",
    "BSB1V_Track.png",
    "BSB1V_ThumbTop.png",
    "BSB1V_ThumbMid.png",
    "BSB1V_ThumbBottom.png",
    "BSB1V_Grip.png",
    "BSB1V_BtnUp.png",
    "BSB1V_BtnDown.png",
    "SBH_Background.png",
    "SBH_ThumbLeft.png",
    "SBH_ThumbMid.png",
    "SBH_ThumbRight.png",
    "SBH_BtnLeft.png",
    "SBH_BtnRight.png",
    "SBV_Background.png",
    "SBV_ThumbTop.png",
    "SBV_ThumbMid.png",
    "SBV_ThumbBottom.png",
    "SBV_BtnUp.png",
    "SBV_BtnDown.png",
    "IconTabBox.png",
    "IconTabFlyout.png",
    "WynTabBackCont.png",
    "WynTabBackEdge.png",
    "WynTabFrontCont.png",
    "WynTabFrontEdge.png",
    "WynTabDivider.png",
    "WynTabFlyoutD.png",
    "WynTabFlyoutL.png",
};
// Plus.png is entry 21, the first one loaded as a set. Adding or removing a single picture before
// it moves this border, and the constant must move with it.
constexpr int kFirstStateSet = 21;

// 26000 is the system arrow; the others are the framework's own, 26038 to 26045 the wait cursor's frames.
const int kCursorIds[] = {26000, 26002, 26004, 26005, 26006, 26008, 26009, 26010, 26021, 26022,
                          26038, 26039, 26040, 26041, 26042, 26043, 26044, 26045, 26046, 26066};

// A failed ASSERT leaves only this helper, which keeps the null pointers below from being read,
// and the calling test goes on to its next picture. The trace puts the picture's name on each
// failure, since the line numbers alone would be the same for all of them.
void ExpectBothScales(const CPicture& picture, const std::string& what) {
  SCOPED_TRACE(what);
  const CMemoryPixmap* low = picture.GetPixmap(false);
  const CMemoryPixmap* high = picture.GetPixmap(true);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  // Two distinct pixmaps are required, so a 2x request that is answered with the 1x pixmap counts
  // as a failure.
  ASSERT_NE(low, high);
  EXPECT_GT(low->GetWidth(), 0);
  EXPECT_GT(low->GetHeight(), 0);
  // The 2x size must be exactly double: a 16 by 16 picture needs 32 by 32, and 31 or 33 would
  // fail.
  EXPECT_EQ(high->GetWidth(), 2 * low->GetWidth());
  EXPECT_EQ(high->GetHeight(), 2 * low->GetHeight());
}

TEST(Artwork, EverySkinPictureLoadsAt1xAnd2x) {
  testing::Process();
  // Entries are told apart by position, so a wrong count stops the test before any are loaded: 21
  // single pictures and 100 sets make 121.
  ASSERT_EQ(std::size(kSkinPictures), 121u);
  for (int entry = 0; entry < static_cast<int>(std::size(kSkinPictures)); ++entry) {
    const CString name = FromUtf8(kSkinPictures[entry]);
    // Single pictures have no pressed or dark face to check, so the pass ends here for them.
    if (entry < kFirstStateSet) {
      ExpectBothScales(CPicture(name), kSkinPictures[entry]);
      continue;
    }
    // Loaded before the brightness changes below, because the comparison at the end of the pass
    // needs the light face.
    const CPictureSet light = CPictureSet::LoadByName(name);
    ExpectBothScales(light.GetNormalPicture(), kSkinPictures[entry]);
    // The prefix tells a missing pressed face from a missing normal one, as both have the same
    // file name.
    ExpectBothScales(light.GetPicture(static_cast<int>(PictureState::kPressed)),
                     std::string("pressed ") + kSkinPictures[entry]);
    // The darker interface levels have a face of their own.
    const testing::BrightnessLevel dark(2);
    const CPictureSet darkSet = CPictureSet::LoadByName(name);
    ExpectBothScales(darkSet.GetNormalPicture(), std::string("dark ") + kSkinPictures[entry]);
    // This compares addresses, not pixels: the dark set must have a pixmap of its own and not hand
    // back the light one.
    EXPECT_NE(darkSet.GetNormalPicture().GetPixmap(false), light.GetNormalPicture().GetPixmap(false));
    // Both faces need the same size, or a layout measured at one brightness would not fit at the
    // other.
    EXPECT_EQ(darkSet.GetSize(), light.GetSize()) << kSkinPictures[entry];
  }
}

TEST(Artwork, CursorsHaveBothScalesAndAHotSpotInside) {
  testing::Process();
  for (int id : kCursorIds) {
    const CPicture cursor = CPicture::LoadById(id);
    // A missing pixmap ends only the helper, so the hot spot of the same cursor is still checked
    // below.
    ExpectBothScales(cursor, std::to_string(id));
    const CPointL hot = cursor.GetHotSpot();
    EXPECT_GE(hot.x, 0) << id;
    EXPECT_GE(hot.y, 0) << id;
    // The upper limits are exclusive: in a cursor 16 wide, x may be 0 to 15.
    EXPECT_LT(hot.x, cursor.GetWidth()) << id;
    EXPECT_LT(hot.y, cursor.GetHeight()) << id;
  }
  EXPECT_EQ(CPicture::LoadById(26000).GetHotSpot(), (CPointL{1, 1}));  // the arrow's tip
  // All eight frames share one hot spot, so the point that the cursor marks stays put while the
  // frames change.
  for (int frame = 26038; frame <= 26045; ++frame) {
    EXPECT_EQ(CPicture::LoadById(frame).GetHotSpot(), (CPointL{8, 8})) << frame;
  }
}

TEST(Artwork, TheDialogsPicturesHaveTheirSizes) {
  testing::Process();
  // The preview pane makes its dial cursor from the normal picture with hot spot (8, 8): its centre.
  const CPicture dial(kNormalResType, FromUtf8("Dial.png"));
  ExpectBothScales(dial, "Dial.png");
  // The hot spot (8, 8) is the centre only at 16 by 16; another size would leave it off centre.
  EXPECT_EQ(dial.GetSize(), (CPointL{16, 16}));
  for (const char* name : {"ZoomMinus.png", "ZoomPlus.png"}) {
    const CPictureSet set = CPictureSet::LoadByName(FromUtf8(name));
    ExpectBothScales(set.GetNormalPicture(), name);
    EXPECT_EQ(set.GetSize(), (CPointL{19, 18})) << name;
  }
  for (const char* name : {"AlertNote.png", "AlertCaution.png", "AlertStop.png"}) {
    const CPicture icon{FromUtf8(name)};
    ExpectBothScales(icon, name);
    EXPECT_EQ(icon.GetSize(), (CPointL{64, 64})) << name;
  }
  const CPicture about(FromUtf8("About.png"));
  ExpectBothScales(about, "About.png");
  // This has to be an ASSERT: the loops below read up to x = 399 and y = 349, which would run
  // outside a smaller picture.
  ASSERT_EQ(about.GetSize(), (CPointL{400, 350}));
  // Below y = 190 the about box writes its text: every pixel there is the same opaque colour.
  const CMemoryPixmap* pixels = about.GetPixmap(false);
  const int planes = pixels->GetPlaneCount();
  // With four planes the last is read as opacity. Checking one pixel for 255 is enough, because
  // the loops compare every other pixel with that same one. With fewer planes there is no opacity
  // to check.
  if (planes == 4) {
    EXPECT_EQ(testing::SampleAt(pixels, 3, 0, 190), 255);
  }
  // Counting gives one failure with a total. An EXPECT for each sample could report up to 160 x
  // 400 x 4 = 256000 times.
  int differing = 0;
  for (int y = 190; y < 350; ++y) {
    for (int x = 0; x < 400; ++x) {
      for (int plane = 0; plane < planes; ++plane) {
        // Each comparison adds 0 or 1, so the total counts samples and not pixels: a pixel that
        // differs in three planes adds 3.
        differing += testing::SampleAt(pixels, plane, x, y) != testing::SampleAt(pixels, plane, 0, 190);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace Tarvo
