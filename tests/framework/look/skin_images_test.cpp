#include "framework/look/skin_images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "framework/core/files/file_location.h"
#include "framework/core/text/string.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

// Keeps entries as the theme service does: made on first request and again after a level change.
class EntryKeeper {
 public:
  template <typename T>
  T* GetImageEntry(int index, T* (*make)(EntryKeeper&), void (*destroy)(T*)) {
    Entry& entry = entries_[index];
    const std::int32_t level = testing::Process().GetBrightnessLevel();
    if (entry.object != nullptr && entry.level == level) return static_cast<T*>(entry.object.get());
    T* made = make(*this);
    entry.object = std::shared_ptr<void>(made, [destroy](void* object) { destroy(static_cast<T*>(object)); });
    entry.level = level;
    ++makes;
    return made;
  }
  bool Has(SkinImage image) const { return entries_.count(static_cast<int>(image)) != 0; }
  int makes = 0;

 private:
  struct Entry {
    std::shared_ptr<void> object;
    std::int32_t level = 0;
  };
  std::map<int, Entry> entries_;
};

bool SamePixels(const CMemoryPixmap* a, const CMemoryPixmap* b) {
  return a != nullptr && b != nullptr && a->GetImageBytes() == b->GetImageBytes() &&
         std::memcmp(a->GetBaseAddress(), b->GetBaseAddress(), static_cast<std::size_t>(a->GetImageBytes())) == 0;
}

TEST(SkinImages, TheTableNamesTheFilesInOrder) {
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kSliderGrooveLeft), "SliderGrooveLeft.png");
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kWYNFlyout), "WYNFlyout.png");
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kDial), "Dial.png");
  EXPECT_STREQ(GetSkinImageFileName(SkinImage::kWynTabFlyoutL), "WynTabFlyoutL.png");
  EXPECT_EQ(static_cast<int>(SkinImage::kWYNFlyout), 25);
  EXPECT_EQ(static_cast<int>(SkinImage::kDial), 84);
  EXPECT_EQ(static_cast<int>(SkinImage::kWynTabFlyoutL), kSkinImageCount - 1);
  EXPECT_FALSE(IsSkinStateSet(SkinImage::kIconTabFillBottom));
  EXPECT_TRUE(IsSkinStateSet(SkinImage::kPlus));
}

TEST(SkinImages, EntriesAreMadeOnlyWhenAskedAndEachOnItsOwn) {
  testing::Process();
  EntryKeeper tools;
  CPicture* left = GetImageSliderGrooveLeft(tools);
  EXPECT_FALSE(tools.Has(SkinImage::kSliderGrooveBottom));
  CPicture* bottom = GetImageSliderGrooveBottom(tools);
  ASSERT_NE(left, bottom);
  EXPECT_TRUE(left->IsLoaded());
  EXPECT_TRUE(bottom->IsLoaded());
  EXPECT_NE(left->GetPixmap(false), bottom->GetPixmap(false));
  EXPECT_EQ(GetImageSliderGrooveLeft(tools), left);  // same level: the same object
  EXPECT_EQ(tools.makes, 2);
  EXPECT_FALSE(tools.Has(SkinImage::kPlus));
}

TEST(SkinImages, AStateSetFollowsTheBrightnessLevel) {
  testing::Process();
  EntryKeeper tools;
  const CString name = FromUtf8("Plus.png");
  const CPicture dark(kDarkNormalResType, name);
  const CPicture light(kNormalResType, name);
  ASSERT_FALSE(SamePixels(dark.GetPixmap(false), light.GetPixmap(false)));
  {
    const testing::BrightnessLevel level(3);
    EXPECT_TRUE(SamePixels(GetImagePlus(tools)->GetNormalPicture().GetPixmap(false), dark.GetPixmap(false)));
  }
  EXPECT_TRUE(SamePixels(GetImagePlus(tools)->GetNormalPicture().GetPixmap(true), light.GetPixmap(true)));
  EXPECT_EQ(tools.makes, 2);
}

TEST(SkinImages, AStateSetWithoutInactiveFacesFadesItsNormalFace) {
  testing::Process();
  EntryKeeper tools;
  const CPictureSet* set = GetImageDial(tools);
  const CPicture normal = set->GetNormalPicture();
  const CPicture inactive = set->GetPicture(static_cast<int>(PictureState::kInactive));
  const CMemoryPixmap* face = normal.GetPixmap(false);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->GetPlaneCount(), 4);
  const int centre = face->GetWidth() / 2;
  const std::uint8_t alpha = testing::SampleAt(face, 3, centre, centre);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(testing::SampleAt(inactive.GetPixmap(false), 3, centre, centre), (102 * alpha + 127) / 255);
  EXPECT_EQ(set->GetPicture(static_cast<int>(PictureState::kDisabledInactive)).GetPixmap(false),
            inactive.GetPixmap(false));
  EXPECT_NE(set->GetPicture(static_cast<int>(PictureState::kPressed)).GetPixmap(false), face);
  EXPECT_EQ(set->GetPicture(static_cast<int>(PictureState::kRollover)).GetPixmap(false), face);
}

}  // namespace
}  // namespace Tarvo
