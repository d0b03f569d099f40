// The BMP options dialog on the offscreen twin, on records of the test's making: what each image is offered in the
// basic and advanced modes, OS/2's limits, the mode switches and what OK stores.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dialogs/formats/p_dialog_bmp.h"
#include "format_dialog_fixture.h"
#include "formats/bmp/bmp_options_dialog.h"

namespace Project {
namespace {

// Drives the dialog through clicks on its controls and checks what is on, what is enabled and what
// reaches the format's state record. Open fills three records owned by the fixture, publishes
// their addresses through KeptBmpDialogRecords, resets the loop flags and loads the basic or the
// advanced layout. The dialog works on those shared records, so the tests read state_, options_
// and GetBmpDialogLoop directly after each step. EnabledOf and OnOf list controls in the order of
// these arrays, and expected lists must follow it.
constexpr std::array<const char*, 6> kDepths = {"BmpFormat/1bit",  "BmpFormat/4bit",  "BmpFormat/8bit",
                                                "BmpFormat/16bit", "BmpFormat/24bit", "BmpFormat/32bit"};
constexpr std::array<const char*, 8> kLayouts = {"BmpFormat/X1R5G5B5", "BmpFormat/A1R5G5B5", "BmpFormat/R5G6B5",
                                                 "BmpFormat/X4R4G4B4", "BmpFormat/A4R4G4B4", "BmpFormat/R8G8B8",
                                                 "BmpFormat/X8R8G8B8", "BmpFormat/A8R8G8B8"};

class BmpDialog : public testing::FormatDialogTest {
 protected:
  // The kept records point at members of this fixture. Clearing them in the destructor body,
  // before the members go, leaves no dangling pointers for the next test.
  ~BmpDialog() override { KeptBmpDialogRecords() = {}; }

  // An image of the mode and planes; the palette count and the options' bits, OS/2 and flip as the format left them.
  std::unique_ptr<PDialogBMP> Open(std::int16_t mode, std::int16_t planes, bool advanced = false,
                                   std::int16_t palette = 0, std::uint16_t bits = 24, bool os2 = false) {
    // Only the fields named here are set. The rest of the records isn't reset, so a second Open in
    // the same test starts from what the first dialog left, such as state_.compress.
    record_.imageMode = mode;
    record_.planes = planes;
    record_.depth = 8;
    state_.palette.paletteCount = palette;
    options_.bitCount = bits;
    options_.os2 = os2;
    // Must come before the dialog is built and loaded, since it finds the image and the options
    // through these pointers and not through its constructor.
    KeptBmpDialogRecords() = {&state_, &record_, &options_};
    GetBmpDialogLoop() = {advanced, false, false};
    auto dialog = std::make_unique<PDialogBMP>(nullptr, advanced);
    Load(*dialog, advanced ? "BMPAdvanced.ora" : "BMP.ora");
    return dialog;
  }

  template <std::size_t N>
  static std::vector<const char*> EnabledOf(PDialog& dialog, const std::array<const char*, N>& ids) {
    // Returns the whole list instead of checking one control, so a comparison fails both for a
    // control wrongly enabled and for one wrongly disabled.
    std::vector<const char*> enabled;
    for (const char* id : ids)
      if (Enabled(dialog, id)) enabled.push_back(id);
    return enabled;
  }

  template <std::size_t N>
  static std::vector<const char*> OnOf(PDialog& dialog, const std::array<const char*, N>& ids) {
    // For a group of radio buttons the expected result is a list of one, which also proves that no
    // second button stayed on.
    std::vector<const char*> on;
    for (const char* id : ids)
      if (On(dialog, id)) on.push_back(id);
    return on;
  }

  abi::FormatRecord record_{};
  BmpFormatState state_{};
  BmpHeaderInfo options_{};
};

using Ids = std::vector<const char*>;

struct Offer {
  const char* image;
  std::int16_t mode, planes, palette;
  std::uint16_t bits;
  bool os2;
  // The one depth that must be on after opening; depths lists those that must be enabled.
  const char* chosen;
  Ids depths;
  // Whether the control is enabled, not whether it is ticked.
  bool rle, flip, advanced;
};

TEST_F(BmpDialog, BasicModeOffersTheDepthsOfTheImageAndOs2ItsLimits) {
  // The depth left in the options yields to the image: 200 colours don't fit 4 bits, so 8 is
  // chosen although 4 was stored, and RGB with alpha moves from 24 to 32. A palette of 16 still
  // fits 4 bits and keeps it. OS/2 takes away RLE, the row flip and the advanced modes, and leaves
  // RGB only 24 bits.
  const Offer offers[] = {
      {"bitmap", 0, 1, 0, 1, false, "BmpFormat/1bit", {"BmpFormat/1bit"}, false, true, false},
      {"grey", 1, 1, 0, 8, false, "BmpFormat/8bit", {"BmpFormat/4bit", "BmpFormat/8bit"}, true, true, false},
      {"16 colours", 2, 1, 16, 4, false, "BmpFormat/4bit", {"BmpFormat/4bit", "BmpFormat/8bit"}, true, true, false},
      {"200 colours", 2, 1, 200, 4, false, "BmpFormat/8bit", {"BmpFormat/8bit"}, true, true, false},
      {"16 colours, OS/2",
       2,
       1,
       16,
       8,
       true,
       "BmpFormat/8bit",
       {"BmpFormat/4bit", "BmpFormat/8bit"},
       false,
       false,
       false},
      {"RGB",
       3,
       3,
       0,
       24,
       false,
       "BmpFormat/24bit",
       {"BmpFormat/16bit", "BmpFormat/24bit", "BmpFormat/32bit"},
       false,
       true,
       true},
      {"RGB with alpha",
       3,
       4,
       0,
       24,
       false,
       "BmpFormat/32bit",
       {"BmpFormat/16bit", "BmpFormat/24bit", "BmpFormat/32bit"},
       false,
       true,
       true},
      {"16-bit RGB with alpha",
       11,
       4,
       0,
       24,
       false,
       "BmpFormat/32bit",
       {"BmpFormat/16bit", "BmpFormat/24bit", "BmpFormat/32bit"},
       false,
       true,
       true},
      {"RGB with alpha, OS/2", 3, 4, 0, 24, true, "BmpFormat/24bit", {"BmpFormat/24bit"}, false, false, false},
  };
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.image);
    auto dialog = Open(offer.mode, offer.planes, false, offer.palette, offer.bits, offer.os2);
    EXPECT_EQ(OnOf(*dialog, kDepths), Ids{offer.chosen});
    EXPECT_EQ(EnabledOf(*dialog, kDepths), offer.depths);
    EXPECT_EQ(On(*dialog, "BmpFormat/OS2"), offer.os2);
    EXPECT_EQ(On(*dialog, "BmpFormat/Windows"), !offer.os2);
    EXPECT_EQ(Enabled(*dialog, "BmpFormat/CompressRLE"), offer.rle);
    EXPECT_EQ(Enabled(*dialog, "BmpFormat/FlipRowOrder"), offer.flip);
    EXPECT_EQ(Enabled(*dialog, "BmpFormat/AdvancedModes"), offer.advanced);
    // The current choice is static, shared by all dialogs, so this also shows that opening a new
    // one replaces the choice of the case before.
    EXPECT_EQ(PDialogBMP::GetCurrentChoice(), Tarvo::CObjID(offer.chosen));
  }
}

// The flip is held in two places. Choosing OS/2 clears state_.topDown and the check box but leaves
// options_.flip alone, and that is what lets Windows bring the tick back.
TEST_F(BmpDialog, Os2With32BitsFallsBackTo24BitsAndWindowsOffersThemAgain) {
  auto dialog = Open(3, 4);
  Click(*dialog, "BmpFormat/FlipRowOrder");
  EXPECT_TRUE(state_.topDown);
  EXPECT_TRUE(options_.flip);
  ASSERT_TRUE(On(*dialog, "BmpFormat/32bit"));
  Click(*dialog, "BmpFormat/OS2");
  EXPECT_EQ(OnOf(*dialog, kDepths), Ids{"BmpFormat/24bit"});
  EXPECT_EQ(EnabledOf(*dialog, kDepths), Ids{"BmpFormat/24bit"});
  EXPECT_EQ(state_.depthCode, BmpDepthCode::Bits24);
  // The code and the number of bits are separate fields and have to change together; a fallback
  // that updated only one would describe two different depths.
  EXPECT_EQ(state_.bitDepth, 24);
  EXPECT_TRUE(state_.os2);
  EXPECT_FALSE(state_.topDown);
  for (const char* off : {"BmpFormat/CompressRLE", "BmpFormat/FlipRowOrder", "BmpFormat/AdvancedModes"})
    EXPECT_FALSE(Enabled(*dialog, off)) << off;
  EXPECT_FALSE(On(*dialog, "BmpFormat/FlipRowOrder"));

  Click(*dialog, "BmpFormat/Windows");
  EXPECT_FALSE(state_.os2);
  // Checks which depths are offered again, not which one is on after the switch.
  EXPECT_EQ(EnabledOf(*dialog, kDepths), (Ids{"BmpFormat/16bit", "BmpFormat/24bit", "BmpFormat/32bit"}));
  EXPECT_TRUE(Enabled(*dialog, "BmpFormat/AdvancedModes"));
  EXPECT_TRUE(On(*dialog, "BmpFormat/FlipRowOrder")) << "the options' flip comes back";
  EXPECT_TRUE(state_.topDown);
}

// The RLE box depends on both the depth and the system, so the test reaches it from each side: by
// choosing depths under Windows, then by switching to OS/2 after it was ticked.
TEST_F(BmpDialog, ChoosingFourOrEightBitsOffersRleAndOkStoresItOnlyForWindows) {
  auto dialog = Open(1, 1);
  Click(*dialog, "BmpFormat/4bit");
  EXPECT_EQ(state_.depthCode, BmpDepthCode::Bits4);
  EXPECT_TRUE(Enabled(*dialog, "BmpFormat/CompressRLE")) << "enabled by the depth just chosen";
  Click(*dialog, "BmpFormat/8bit");
  Click(*dialog, "BmpFormat/CompressRLE");
  PressOK(*dialog);
  EXPECT_TRUE(dialog->IsAccepted());
  EXPECT_TRUE(GetBmpDialogLoop().done);
  EXPECT_EQ(state_.depthCode, BmpDepthCode::Bits8);
  EXPECT_EQ(state_.bitDepth, 8);
  EXPECT_TRUE(state_.compress);
  EXPECT_FALSE(state_.os2);

  // Open runs before the assignment destroys the old dialog, so for a moment both exist and share
  // the same records.
  dialog = Open(1, 1);
  Click(*dialog, "BmpFormat/CompressRLE");
  Click(*dialog, "BmpFormat/OS2");
  EXPECT_FALSE(Enabled(*dialog, "BmpFormat/CompressRLE"));
  PressOK(*dialog);
  EXPECT_EQ(state_.depthCode, BmpDepthCode::Bits8);
  EXPECT_TRUE(state_.os2);
  // The tick was set before OS/2 was chosen, so OK has to drop it rather than store what the now
  // disabled box last held.
  EXPECT_FALSE(state_.compress);
}

TEST_F(BmpDialog, AdvancedModeOffersTheAlphaLayoutsOnlyWithAnAlphaPlane) {
  auto dialog = Open(3, 4, true);
  EXPECT_EQ(dialog->GetTitle(), Tarvo::CString("BMP Advanced Modes"));
  // With an alpha plane all eight layouts are offered and A1R5G5B5 is on at first. With three
  // planes the three A layouts are disabled, which leaves five, and the start moves to X1R5G5B5.
  EXPECT_EQ(EnabledOf(*dialog, kLayouts).size(), kLayouts.size());
  EXPECT_EQ(OnOf(*dialog, kLayouts), Ids{"BmpFormat/A1R5G5B5"});

  dialog = Open(3, 3, true);
  EXPECT_EQ(OnOf(*dialog, kLayouts), Ids{"BmpFormat/X1R5G5B5"});
  EXPECT_EQ(EnabledOf(*dialog, kLayouts), (Ids{"BmpFormat/X1R5G5B5", "BmpFormat/R5G6B5", "BmpFormat/X4R4G4B4",
                                               "BmpFormat/R8G8B8", "BmpFormat/X8R8G8B8"}));
  Click(*dialog, "BmpFormat/X8R8G8B8");
  EXPECT_EQ(PDialogBMP::GetCurrentChoice(), Tarvo::CObjID("BmpFormat/X8R8G8B8"));
  Click(*dialog, "BmpFormat/FlipRowOrder");
  // Set by hand because the result would otherwise prove nothing: OK in the advanced mode must
  // clear both, and they have to be true beforehand for that to show.
  state_.compress = state_.os2 = true;
  PressOK(*dialog);
  EXPECT_EQ(state_.depthCode, BmpDepthCode::R8G8B8X8);
  EXPECT_EQ(state_.bitDepth, 32);
  EXPECT_FALSE(state_.compress);
  EXPECT_FALSE(state_.os2);
  EXPECT_TRUE(state_.topDown);
}

TEST_F(BmpDialog, ModeSwitchesReopenTheOtherLayoutAndOnlyOkCancelOrTheCloseBoxEndTheLoop) {
  auto dialog = Open(3, 4);
  // A mode switch closes this dialog without accepting it. It sets switched and the mode to open
  // next but leaves done false, which tells the loop to go round again with the other layout.
  Click(*dialog, "BmpFormat/AdvancedModes");
  EXPECT_FALSE(dialog->IsAccepted());
  EXPECT_EQ(GetBmpDialogLoop().advanced, true);
  EXPECT_TRUE(GetBmpDialogLoop().switched);
  EXPECT_FALSE(GetBmpDialogLoop().done);

  dialog = Open(3, 4, true);
  // Going back to the basic modes must clear both flags, so they are raised first to make the
  // change visible.
  state_.compress = state_.os2 = true;
  Click(*dialog, "BmpFormat/BasicModes");
  EXPECT_FALSE(state_.compress);
  EXPECT_FALSE(state_.os2);
  EXPECT_FALSE(GetBmpDialogLoop().advanced);
  EXPECT_TRUE(GetBmpDialogLoop().switched);
  EXPECT_FALSE(GetBmpDialogLoop().done);

  // Both endings set done without accepting, so a caller has to look at IsAccepted or IsCancelled
  // as well; done alone doesn't mean OK.
  for (const char* ending : {"Tarvo/Window/CloseBox", "Project/Dialog/CancelButton"}) {
    SCOPED_TRACE(ending);
    dialog = Open(3, 4);
    Command(*dialog, ending);
    EXPECT_TRUE(GetBmpDialogLoop().done);
    EXPECT_FALSE(dialog->IsAccepted());
    EXPECT_TRUE(dialog->IsCancelled());
  }
}

}  // namespace
}  // namespace Project
