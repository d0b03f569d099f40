/*
 * Tests how pictures and picture sets are loaded, shared, faded and filled in. All but the cursor
 * test add small PNGs to a scratch resource file, open it, load by name or id, and read the result
 * back through SampleAt, sizes and pixmap addresses. Equal addresses mean that two pictures share
 * a pixmap, and the differing gray and alpha values tell which resource a picture came from.
 * Process() comes first in each test, so that a current process exists before anything is loaded.
 */
#include "framework/drawing/pictures/picture.h"

#include <gtest/gtest.h>

#include "abi/types.h"
#include "framework/core/errors/exception.h"
#include "framework/core/files/file_location.h"
#include "framework/core/text/string.h"
#include "framework/drawing/pictures/picture_set.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::SampleAt;
using testing::ScratchResources;
using testing::SolidPng;

// Resource names are written as plain literals in the tests, while the loaders take a CString.
CString Name(const char* text) { return FromUtf8(text); }

TEST(Picture, APictureWithOnlyA2xPixmapReportsHalfItsSize) {
  testing::Process();
  ScratchResources resources;
  resources.Add("HNGf", 0, "Wide", SolidPng(40, 30, 9, 255));
  resources.Open();
  const CPicture picture(Name("Wide"));
  // IsLoaded answers for the 1x pixmap only, so it is false here although the 2x pixmap is present
  // and gives the size: 40 / 2 = 20 and 30 / 2 = 15.
  EXPECT_FALSE(picture.IsLoaded());
  EXPECT_EQ(picture.GetWidth(), 20);
  EXPECT_EQ(picture.GetHeight(), 15);
  EXPECT_EQ(picture.GetPixmap(false), nullptr);
  ASSERT_NE(picture.GetPixmap(true), nullptr);
  EXPECT_EQ(picture.GetPixmap(true)->GetWidth(), 40);
}

TEST(Picture, ResourcesAreFoundByNameOrIdAndMissingOnesAreEmpty) {
  testing::Process();
  ScratchResources resources;
  // Both resources carry the same id and name and differ only in type. Their sizes tell them
  // apart: 3 x 2 comes from the 1x pixmap, 6 x 4 from the 2x one.
  resources.Add("PNGf", 100, "Pair", SolidPng(3, 2, 1, 255));
  resources.Add("HNGf", 100, "Pair", SolidPng(6, 4, 1, 255));
  resources.Open();
  const CPicture byName(Name("Pair"));
  EXPECT_TRUE(byName.IsLoaded());
  EXPECT_EQ(byName.GetSize(), (CPointL{3, 2}));
  EXPECT_EQ(byName.GetPixmap(true)->GetWidth(), 6);
  EXPECT_EQ(CPicture::LoadById(100).GetSize(), (CPointL{3, 2}));
  // The 2x type asked for directly loads through its 1x type.
  EXPECT_EQ(CPicture(abi::MakeFourCC("HNGf"), Name("Pair")).GetSize(), (CPointL{3, 2}));
  // A name that is not found is no error: the picture is empty, with size (0, 0) and null pixmaps.
  // Data that is found but cannot be read throws instead, as the next test shows.
  const CPicture missing(Name("Absent"));
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_EQ(missing.GetSize(), (CPointL{0, 0}));
  EXPECT_EQ(missing.GetPixmap(true), nullptr);
}

TEST(Picture, AResourceThatIsNotPngDataThrowsOutOfTheLoad) {
  testing::Process();
  ScratchResources resources;
  resources.Add("PNGf", 0, "Broken", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  resources.Open();
  EXPECT_THROW(CPicture(Name("Broken")), CError);
}

TEST(Picture, FadingScalesAlphaThroughTheBlendTableAndLeavesSharersAlone) {
  testing::Process();
  ScratchResources resources;
  resources.Add("PNGf", 0, "Half", SolidPng(2, 2, 50, 200));
  // With rgb set, SolidPng writes the gray value three times and ignores its alpha argument, so
  // the 0 here does not make the picture transparent.
  resources.Add("PNGf", 0, "Opaque", SolidPng(2, 2, 50, 0, /*rgb=*/true));
  resources.Open();
  CPicture faded(Name("Half"));
  // The copy is taken before the fade and shares its pixmap, so Fade must write to a pixmap of its
  // own. Otherwise the 200 read from the copy below would be 80 too.
  const CPicture kept = faded;
  faded.Fade(0.4);
  // index = round(0.4 x 255) = 102; (102 x 200 + 127) / 255 = 80.
  EXPECT_EQ(SampleAt(faded.GetPixmap(false), 1, 1, 1), 80);
  EXPECT_EQ(SampleAt(faded.GetPixmap(false), 0, 1, 1), 50);
  EXPECT_EQ(SampleAt(kept.GetPixmap(false), 1, 1, 1), 200);
  faded.Fade(2.0);  // at most 255: no change
  EXPECT_EQ(SampleAt(faded.GetPixmap(false), 1, 0, 0), 80);

  CPicture opaque(Name("Opaque"));
  // Three planes hold no alpha to scale. Fade must then keep the very same pixmap, which the
  // address shows, and the last colour plane must keep its 50.
  const CMemoryPixmap* before = opaque.GetPixmap(false);
  opaque.Fade(0.1);
  EXPECT_EQ(opaque.GetPixmap(false), before);
  EXPECT_EQ(SampleAt(opaque.GetPixmap(false), 2, 0, 0), 50);
}

// Every alpha value of a ramp, in a 2-plane 1x and a 4-plane 2x pixmap, against index = factor x 255 rounded half
// away from zero (at most 255) and (index x s + 127) / 255.
TEST(Picture, FadingEveryAlphaValueFollowsTheRoundedIndex) {
  testing::Process();
  // Builds a one-row image, 256 pixels wide, whose alpha runs from 0 to 255. The leading 0 is the
  // row's PNG filter byte. Each pixel has samples - 1 colour samples of 7 and then its alpha, so
  // the x position equals the alpha value before fading.
  const auto ramp = [](std::uint8_t colourType, int samples) {
    testing::Bytes rows = {0};
    for (int s = 0; s < 256; ++s) {
      for (int c = 1; c < samples; ++c) rows.push_back(7);
      rows.push_back(static_cast<std::uint8_t>(s));
    }
    return testing::MakePng(testing::HeaderData(256, 1, 8, colourType), rows);
  };
  ScratchResources resources;
  resources.Add("PNGf", 0, "Ramp", ramp(4, 2));
  resources.Add("HNGf", 0, "Ramp", ramp(6, 4));
  resources.Open();
  // 0.5 / 255 x 255 is 0.5 and 127.5 / 255 x 255 is 127.5: both round away from zero.
  const std::pair<double, int> factors[] = {{0.0, 0},           {0.5 / 255, 1}, {0.25, 64}, {0.4, 102},
                                            {127.5 / 255, 128}, {0.999, 255},   {1.0, 255}, {3.0, 255}};
  for (const auto& [factor, index] : factors) {
    // Loaded anew for each factor, since Fade works on the alpha already there and a second fade
    // would build on the first.
    CPicture picture(Name("Ramp"));
    picture.Fade(factor);
    for (int s = 0; s < 256; ++s) {
      // Integer division with 127 added rounds to the nearest value. With index 1, s = 127 gives
      // 254 / 255 = 0 and s = 128 gives 255 / 255 = 1.
      const int want = (index * s + 127) / 255;
      // Alpha is the last plane: plane 1 of the gray 1x pixmap and plane 3 of the 2x one. The
      // colour planes must stay at 7, so the fade does not premultiply them.
      ASSERT_EQ(SampleAt(picture.GetPixmap(false), 1, s, 0), want) << factor << " " << s;
      ASSERT_EQ(SampleAt(picture.GetPixmap(true), 3, s, 0), want) << factor << " " << s;
      ASSERT_EQ(SampleAt(picture.GetPixmap(true), 0, s, 0), 7);
    }
  }
}

TEST(Picture, CopiesShareThePixmapsButNotTheHotSpot) {
  testing::Process();
  // Cursor 26002, the text cursor, has its hot spot at (8, 8) in the store.
  const CPicture cursor = CPicture::LoadById(26002);
  ASSERT_TRUE(cursor.IsLoaded());
  EXPECT_EQ(cursor.GetHotSpot(), (CPointL{8, 8}));
  // Copy construction takes the pixmaps but starts with hot spot (0, 0). Assignment below also
  // takes the pixmaps, yet leaves the target the hot spot it had.
  const CPicture copy(cursor);
  EXPECT_EQ(copy.GetPixmap(false), cursor.GetPixmap(false));
  EXPECT_EQ(copy.GetHotSpot(), (CPointL{0, 0}));
  CPicture assigned = CPicture::LoadById(26000);
  assigned = cursor;
  EXPECT_EQ(assigned.GetPixmap(true), cursor.GetPixmap(true));
  EXPECT_EQ(assigned.GetHotSpot(), (CPointL{1, 1}));  // its own, from 26000
  // An id is taken as 16 bits for the hot spot as for the pixmaps.
  const CPicture wrapped = CPicture::LoadById(65536 + 26002);
  // 65536 + 26002 is 91538, whose low 16 bits are 26002 again. If only one of the two lookups cut
  // the id down, either the size or the hot spot would be wrong.
  ASSERT_TRUE(wrapped.IsLoaded());
  EXPECT_EQ(wrapped.GetSize(), cursor.GetSize());
  EXPECT_EQ(wrapped.GetHotSpot(), (CPointL{8, 8}));
}

// Each missing state falls back to the one before it in the chain, and only the normal picture is faded on the way.
TEST(PictureSetFallbacks, EachMissingStateTakesTheNextInTheChain) {
  testing::Process();
  ScratchResources resources;
  // Gray 10 marks the normal picture, 30 the inactive and 40 the disabled one. Stored alpha is 200
  // throughout, so an alpha of 80 can only come from a fade by 0.4.
  resources.Add("PICn", 0, "OwnInactive", SolidPng(2, 2, 10, 200));
  resources.Add("PICi", 0, "OwnInactive", SolidPng(2, 2, 30, 200));
  resources.Add("PICn", 0, "OwnDisabled", SolidPng(2, 2, 10, 200));
  resources.Add("PICd", 0, "OwnDisabled", SolidPng(2, 2, 40, 200));
  resources.Open();
  const auto gray = [](const CPicture& picture) { return SampleAt(picture.GetPixmap(false), 0, 0, 0); };
  const auto alpha = [](const CPicture& picture) { return SampleAt(picture.GetPixmap(false), 1, 0, 0); };

  const CPictureSet inactive = CPictureSet::LoadByName(Name("OwnInactive"));
  // The stored inactive picture is handed on unfaded: gray 30 at alpha 200 in all three states.
  for (const int state : {3, 4, 5}) {  // inactive as stored, and disabled and disabled-inactive from it
    EXPECT_EQ(gray(inactive.GetPicture(state)), 30) << state;
    EXPECT_EQ(alpha(inactive.GetPicture(state)), 200) << state;
  }
  const CPictureSet disabled = CPictureSet::LoadByName(Name("OwnDisabled"));
  EXPECT_EQ(alpha(disabled.GetPicture(3)), (102 * 200 + 127) / 255);  // the faded normal picture
  EXPECT_EQ(gray(disabled.GetPicture(4)), 40);
  EXPECT_EQ(gray(disabled.GetPicture(5)), 40);  // disabled-inactive from disabled, not from inactive
  EXPECT_EQ(alpha(disabled.GetPicture(5)), 200);
  EXPECT_EQ(alpha(disabled.GetNormalPicture()), 200);  // fading the inactive copy left the normal one alone
}

// Gives each test an open resource file with two sets. "Face" has normal, dark, rollover and
// pressed pictures with grays 10, 20, 30 and 40. "Plain" has only a normal picture, with its own
// size and an alpha below 255, so that a fade shows.
class PictureSets : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::Process();
    resources_.Add("PICn", 100, "Face", SolidPng(4, 3, 10, 255));
    resources_.Add("PIND", 100, "Face", SolidPng(4, 3, 20, 255));
    resources_.Add("PICr", 100, "Face", SolidPng(4, 3, 30, 255));
    resources_.Add("PICp", 100, "Face", SolidPng(4, 3, 40, 255));
    resources_.Add("PICn", 101, "Plain", SolidPng(5, 2, 60, 250));
    resources_.Open();
  }

  // Reads the first pixel of the 1x pixmap. The picture must have one, since SampleAt uses the
  // pointer without a null check.
  static std::uint8_t Gray(const CPicture& picture) { return SampleAt(picture.GetPixmap(false), 0, 0, 0); }
  static std::uint8_t Alpha(const CPicture& picture) { return SampleAt(picture.GetPixmap(false), 1, 0, 0); }

  ScratchResources resources_;
};

TEST_F(PictureSets, OnlyANormalPictureFillsEveryState) {
  const CPictureSet set = CPictureSet::LoadByName(Name("Plain"));
  const CPicture normal = set.GetNormalPicture();
  ASSERT_TRUE(normal.IsLoaded());
  EXPECT_EQ(set.GetSize(), (CPointL{5, 2}));
  EXPECT_EQ(set.GetPicture(1).GetPixmap(false), normal.GetPixmap(false));  // pressed
  EXPECT_EQ(set.GetPicture(2).GetPixmap(false), normal.GetPixmap(false));  // rollover
  const CPicture inactive = set.GetPicture(3);
  // The inactive state needs a pixmap of its own because its alpha changes: (102 x 250 + 127) /
  // 255 = 100, while the normal picture stays at 250.
  EXPECT_NE(inactive.GetPixmap(false), normal.GetPixmap(false));
  EXPECT_EQ(Alpha(inactive), (102 * 250 + 127) / 255);
  EXPECT_EQ(Alpha(normal), 250);
  // The disabled states share the inactive pixmap and are not faded again. A second fade would
  // bring alpha 100 down to 40.
  EXPECT_EQ(set.GetDisabledPicture().GetPixmap(false), inactive.GetPixmap(false));
  EXPECT_EQ(set.GetPicture(5).GetPixmap(false), inactive.GetPixmap(false));
  EXPECT_EQ(set.GetPicture(9).GetPixmap(false), normal.GetPixmap(false));  // any other number: normal
}

TEST_F(PictureSets, TheDarkNormalPictureIsUsedAtTheDarkerLevels) {
  for (const auto& [level, gray] : {std::pair{0, 10}, std::pair{1, 10}, std::pair{2, 20}, std::pair{3, 20}}) {
    // Declared inside the loop, so the level holds for both loads and reads of this round and goes
    // back to 0 before the next.
    const testing::BrightnessLevel brightness(level);
    EXPECT_EQ(Gray(CPictureSet::LoadByName(Name("Face")).GetNormalPicture()), gray) << level;
    CPictureSet byId;
    byId.LoadById(100);
    EXPECT_EQ(Gray(byId.GetNormalPicture()), gray) << level;
  }
  const testing::BrightnessLevel dark(3);
  EXPECT_EQ(Gray(CPictureSet::LoadByName(Name("Plain")).GetNormalPicture()), 60);  // no dark picture: the normal one
}

TEST_F(PictureSets, OnlySetsLoadedByIdHaveARolloverPicture) {
  const CPictureSet byName = CPictureSet::LoadByName(Name("Face"));
  // The file does hold a rollover picture named "Face", but loading by name passes it over and
  // state 2 falls back to the normal gray 10. The pressed picture is found either way.
  EXPECT_EQ(Gray(byName.GetPicture(2)), 10);
  EXPECT_EQ(Gray(byName.GetPicture(1)), 40);
  CPictureSet byId;
  byId.LoadById(65536 + 100);  // taken as 16 bits: id 100
  EXPECT_EQ(Gray(byId.GetPicture(2)), 30);
  EXPECT_EQ(Gray(byId.GetPicture(1)), 40);
}

TEST_F(PictureSets, TheStateFollowsEnabledActivePressedAndRollover) {
  CPictureSet set;
  set.LoadById(100);
  struct Case {
    bool enabled, active, pressed, rollover;
    int state;
  };
  // The rows show the order of the choices: pressed wins over rollover, and both count only when
  // the set is enabled and active. Enabled but inactive gives 3 even when pressed; disabled gives
  // 4 when active and 5 when not.
  const Case cases[] = {
      {true, true, false, false, 0}, {true, true, true, true, 1},   {true, true, false, true, 2},
      {true, false, true, true, 3},  {false, true, true, false, 4}, {false, false, false, true, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set.GetPictureForState(c.enabled, c.active, c.pressed, c.rollover).GetPixmap(false),
              set.GetPicture(c.state).GetPixmap(false))
        << c.state;
  }
}

TEST_F(PictureSets, MakeUniqueLeavesASharedSetToItsOtherOwners) {
  CPictureSet first = CPictureSet::LoadByName(Name("Face"));
  CPictureSet second = first;
  EXPECT_TRUE(first.IsShared());
  // The set is shared at this point, so the load must first part it from the common record.
  // Loading in place would turn the first set into "Plain" as well.
  second.LoadByNameUnique(Name("Plain"));
  EXPECT_EQ(Gray(first.GetNormalPicture()), 10);
  EXPECT_EQ(Gray(second.GetNormalPicture()), 60);
  EXPECT_FALSE(first.IsShared());
  // MakeUnique does not copy the pictures: even a set that is already private comes out of it
  // empty. Load again after the call.
  first.MakeUnique();  // private: emptied in place
  EXPECT_FALSE(first.GetNormalPicture().IsLoaded());
  first.Release();
  EXPECT_EQ(first.GetSize(), (CPointL{0, 0}));
  // With no normal picture there is nothing to fade or fall back to, so every state is an empty
  // picture and not an error.
  const CPictureSet missing = CPictureSet::LoadByName(Name("Nothing"));
  for (int state = 0; state < CPictureSet::kStateCount; ++state) {
    EXPECT_EQ(missing.GetPicture(state).GetSize(), (CPointL{0, 0}));
  }
}

TEST_F(PictureSets, AssigningASetToItselfKeepsItAndItsSharing) {
  CPictureSet set = CPictureSet::LoadByName(Name("Face"));
  // The second owner makes the reference count visible. A self-assignment that lost a reference
  // would make IsShared false here, and one that gained a reference would leave the sharer still
  // shared after the release below.
  const CPictureSet sharer = set;
  set.Assign(set);
  ASSERT_TRUE(set.GetNormalPicture().IsLoaded());
  EXPECT_EQ(Gray(set.GetNormalPicture()), 10);
  EXPECT_TRUE(set.IsShared());
  set.Release();
  EXPECT_FALSE(sharer.IsShared());  // the sharer holds the last reference
  EXPECT_EQ(Gray(sharer.GetNormalPicture()), 10);
}

}  // namespace
}  // namespace Tarvo
