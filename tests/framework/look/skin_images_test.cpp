/*
 * Checks how skin pictures are named, made on demand and chosen by brightness level and picture
 * state. A getter on CDrawTools goes through a virtual creator on first use and then returns the
 * kept object while the level stays the same. Tests that load pictures call testing::Process()
 * before they touch the tools. Pixmap pointers are compared to prove sharing, pixels to prove
 * equal content.
 */
#include "framework/look/skin_images.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/files/file_location.h"
#include "framework/core/text/string.h"
#include "framework/drawing/port_theme.h"
#include "framework/look/draw_tools.h"
#include "pictures/picture_fixture.h"
#include "surface_fixture.h"

namespace Tarvo {
namespace {

// Two null pixmaps do not count as equal, so a picture that failed to load cannot pass as a match.
// The sizes are compared before memcmp, which keeps it from reading past the shorter buffer.
bool SamePixels(const CMemoryPixmap* a, const CMemoryPixmap* b) {
  return a != nullptr && b != nullptr && a->GetImageBytes() == b->GetImageBytes() &&
         std::memcmp(a->GetBaseAddress(), b->GetBaseAddress(), static_cast<std::size_t>(a->GetImageBytes())) == 0;
}

TEST(SkinImages, TheTableNamesTheFilesInOrder) {
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kSliderGrooveLeft), "SliderGrooveLeft.png");
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kWYNFlyout), "WYNFlyout.png");
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kDial), "Dial.png");
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kWynTabFlyoutL), "WynTabFlyoutL.png");
  // These values pin positions in the enumeration: an entry inserted or moved before them shifts
  // the numbers and fails here.
  EXPECT_EQ(static_cast<int>(SkinImage::kWYNFlyout), 25);
  EXPECT_EQ(static_cast<int>(SkinImage::kDial), 84);
  EXPECT_EQ(static_cast<int>(SkinImage::kWynTabFlyoutL), kSkinImageCount - 1);
  EXPECT_FALSE(IsSkinStateSet(SkinImage::kIconTabFillBottom));
  EXPECT_TRUE(IsSkinStateSet(SkinImage::kPlus));
}

TEST(SkinImages, EntriesAreMadeOnlyWhenAskedAndEachOnItsOwn) {
  testing::Process();
  CDrawTools tools;
  CPicture* left = tools.GetImageSliderGrooveLeft();
  EXPECT_TRUE(tools.HasImage(static_cast<int>(SkinImage::kSliderGrooveLeft)));
  // HasImage only reports and does not make the entry; otherwise the loop below would find every
  // entry made.
  EXPECT_FALSE(tools.HasImage(static_cast<int>(SkinImage::kSliderGrooveBottom)));
  CPicture* bottom = tools.GetImageSliderGrooveBottom();
  ASSERT_NE(left, bottom);
  EXPECT_TRUE(left->IsLoaded());
  EXPECT_TRUE(bottom->IsLoaded());
  EXPECT_NE(left->GetPixmap(false), bottom->GetPixmap(false));
  EXPECT_EQ(tools.GetImageSliderGrooveLeft(), left);  // same level: the same object
  for (int entry = 0; entry < kSkinImageCount; ++entry) {
    const bool made = entry == static_cast<int>(SkinImage::kSliderGrooveLeft) ||
                      entry == static_cast<int>(SkinImage::kSliderGrooveBottom);
    EXPECT_EQ(tools.HasImage(entry), made) << entry;
  }
}

// A look that replaces one skin picture by overriding its creator.
class ReplacedDial final : public CDrawTools {
 public:
  // The counter shows how often the getter comes here: the second GetImageDial call must leave it
  // at 1.
  CPictureSet* MakeImageDial() override {
    ++made;
    return new CPictureSet(CPictureSet::LoadByName(FromUtf8("Plus.png")));
  }
  int made = 0;
};

TEST(SkinImages, AGetterMakesItsEntryThroughTheVirtualCreator) {
  testing::Process();
  ReplacedDial tools;
  const CPictureSet* dial = tools.GetImageDial();
  EXPECT_EQ(tools.made, 1);
  EXPECT_EQ(tools.GetImageDial(), dial);
  EXPECT_EQ(tools.made, 1);
  const CPictureSet plus = CPictureSet::LoadByName(FromUtf8("Plus.png"));
  // Both sets were loaded separately, so pixels are compared and not pointers. The check against
  // Dial.png then shows that the override, not the usual picture, was used.
  EXPECT_TRUE(SamePixels(dial->GetNormalPicture().GetPixmap(false), plus.GetNormalPicture().GetPixmap(false)));
  EXPECT_FALSE(SamePixels(dial->GetNormalPicture().GetPixmap(false),
                          CPictureSet::LoadByName(FromUtf8("Dial.png")).GetNormalPicture().GetPixmap(false)));
}

TEST(SkinImages, AStateSetFollowsTheBrightnessLevel) {
  testing::Process();
  CDrawTools tools;
  const CString name = FromUtf8("Plus.png");
  const CPicture dark(kDarkNormalResType, name);
  const CPicture light(kNormalResType, name);
  // If the two faces were alike, the checks below could not tell which one was chosen.
  ASSERT_FALSE(SamePixels(dark.GetPixmap(false), light.GetPixmap(false)));
  const CPictureSet* atDarkLevel = nullptr;
  {
    const testing::BrightnessLevel level(3);
    // The pointer is used only inside this block, because the getter makes a new set once the
    // level has changed.
    atDarkLevel = tools.GetImagePlus();
    EXPECT_TRUE(SamePixels(atDarkLevel->GetNormalPicture().GetPixmap(false), dark.GetPixmap(false)));
    EXPECT_EQ(tools.GetImagePlus(), atDarkLevel);
  }
  // After the level changed the set is made again, with the light face.
  EXPECT_TRUE(SamePixels(tools.GetImagePlus()->GetNormalPicture().GetPixmap(true), light.GetPixmap(true)));
}

TEST(SkinImages, AStateSetWithoutInactiveFacesFadesItsNormalFace) {
  testing::Process();
  CDrawTools tools;
  const CPictureSet* set = tools.GetImageDial();
  const CPicture normal = set->GetNormalPicture();
  const CPicture inactive = set->GetPicture(static_cast<int>(PictureState::kInactive));
  const CMemoryPixmap* face = normal.GetPixmap(false);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->GetPlaneCount(), 4);
  // Half the width serves as both column and row, so that row must lie inside the face.
  const int centre = face->GetWidth() / 2;
  const std::uint8_t alpha = testing::SampleAt(face, 3, centre, centre);
  EXPECT_EQ(alpha, 255);
  // The faded alpha is scaled by 102 / 255 with rounding: (102 * 255 + 127) / 255 = 102 in whole
  // numbers.
  EXPECT_EQ(testing::SampleAt(inactive.GetPixmap(false), 3, centre, centre), (102 * alpha + 127) / 255);
  EXPECT_EQ(set->GetPicture(static_cast<int>(PictureState::kDisabledInactive)).GetPixmap(false),
            inactive.GetPixmap(false));
  // The pressed face has a pixmap of its own, while rollover shares the normal one, as the equal
  // pointers show.
  EXPECT_NE(set->GetPicture(static_cast<int>(PictureState::kPressed)).GetPixmap(false), face);
  EXPECT_EQ(set->GetPicture(static_cast<int>(PictureState::kRollover)).GetPixmap(false), face);
}

TEST(SkinImages, ThemePartsTakeTheThemesColours) {
  testing::Process();
  const testing::BrightnessLevel level(2);
  InstallPortTheme();
  ASSERT_NE(GetPortTheme(), nullptr);
  testing::SurfaceFixture fixture(20, 20);
  fixture.Port().DrawThemePart(CRectL{2, 2, 12, 12}, 2, 1, true);  // a text-field frame around its content
  // The content starts at x = 2, so x = 1 lies outside the rectangle passed in: the frame is drawn
  // around it.
  EXPECT_EQ(fixture.Pixel(1, 5), 0xFF666666u);                     // control frame colour 43 at level 2
  // A fresh surface keeps the first frame from showing through. Only the fourth argument differs,
  // 7 in place of 1, and it selects the disabled colour.
  testing::SurfaceFixture unavailable(20, 20);
  unavailable.Port().DrawThemePart(CRectL{2, 2, 12, 12}, 2, 7, true);
  EXPECT_EQ(unavailable.Pixel(1, 5), 0xFF5E5E5Eu);  // disabled control frame colour 47 at level 2
}

}  // namespace
}  // namespace Tarvo
