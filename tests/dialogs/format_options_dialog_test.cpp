// The Targa, IFF and OpenEXR option dialogs on the offscreen twin, on records of the test's making: what each
// radio and check box stores, what the image leaves open, and Cancel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogs/formats/p_dialog_aiff.h"
#include "dialogs/formats/p_dialog_openexr.h"
#include "dialogs/formats/p_dialog_targa.h"
#include "format_dialog_fixture.h"
#include "formats/iff/iff_options_dialog.h"
#include "formats/openexr/exr_options_dialog.h"
#include "formats/targa/targa_options_dialog.h"

namespace Project {
namespace {

constexpr unsigned kOptionKey = 58;

// The records are members, and the kept records the dialogs read hold pointers to them. A test
// therefore sets up a dialog by filling a member before opening, and sees what the dialog stored
// by reading the same member.
class FormatOptions : public testing::FormatDialogTest {
 protected:
  // The kept records outlive a test but point into this fixture. Emptying all three, whichever the
  // test used, keeps the next test from reaching members that are gone.
  ~FormatOptions() override {
    KeptTargaDialogRecords() = {};
    KeptIffDialogRecords() = {};
    KeptExrDialogRecords() = {};
  }

  // The kept records must be filled before this call, as the dialog takes its values from them
  // while it loads. A failed assertion in Load returns from Load only, so the dialog is handed
  // back even then, with the test marked as failed.
  template <class Dialog>
  std::unique_ptr<Dialog> Open(const char* layout) {
    auto dialog = std::make_unique<Dialog>(nullptr);
    Load(*dialog, layout);
    return dialog;
  }

  std::unique_ptr<PDialogTarga> OpenTarga(std::uint8_t bits, bool rle) {
    targa_.bitsPerPixel = bits;
    targa_.compress = rle ? 1 : 0;
    KeptTargaDialogRecords() = {nullptr, &record_, &targa_};
    return Open<PDialogTarga>("Targa.ora");
  }

  // Mode and depth go into the same record_ that OpenTarga hands out, so a Targa dialog still open
  // shares the change.
  std::unique_ptr<PDialogAIFF> OpenIff(std::int16_t mode, std::int16_t depth, IffPlatform platform) {
    record_.imageMode = mode;
    record_.depth = depth;
    iff_.platform = platform;
    KeptIffDialogRecords() = {&iff_, &record_, nullptr};
    return Open<PDialogAIFF>("aiff.ora");
  }

  abi::FormatRecord record_{};
  TargaFileInfo targa_{};
  IffFormatState iff_{};
  // Has no opening helper: the OpenEXR tests set its fields and point the kept records at it
  // themselves.
  OpenExrFileInfo exr_{};
};

TEST_F(FormatOptions, TargaRadiosSetTheBitsOkStoresRleAndCancelPutsTheBitsBack) {
  struct Case {
    std::uint8_t bits;
    const char* shown;
  };
  for (const Case& shown : {Case{16, "TargaFormat/16BitsPerPixel"}, Case{24, "TargaFormat/24BitsPerPixel"},
                            Case{32, "TargaFormat/32BitsPerPixel"}, Case{8, "TargaFormat/24BitsPerPixel"}}) {
    auto dialog = OpenTarga(shown.bits, true);
    EXPECT_TRUE(On(*dialog, shown.shown)) << int(shown.bits);
    EXPECT_TRUE(On(*dialog, "TargaFormat/CompressRLE"));
  }

  // 8 bits (not offered) shows 24 and stays 8 unless a radio is clicked; OK stores the check box alone.
  auto dialog = OpenTarga(8, false);
  Click(*dialog, "TargaFormat/CompressRLE");
  EXPECT_EQ(targa_.compress, 0) << "the check box is stored by OK";
  PressOK(*dialog);
  EXPECT_TRUE(dialog->IsAccepted());
  EXPECT_EQ(targa_.bitsPerPixel, 8);
  EXPECT_EQ(targa_.compress, 1);

  // The right side runs first, so the new dialog is already open when the accepted one is
  // destroyed.
  dialog = OpenTarga(32, false);
  // The depth takes the other path from the check box: the click writes 16 at once, so Cancel has
  // to put 32 back. The RLE click never reached the record, which stays 0 with nothing to undo.
  Click(*dialog, "TargaFormat/16BitsPerPixel");
  EXPECT_EQ(targa_.bitsPerPixel, 16);
  Click(*dialog, "TargaFormat/CompressRLE");
  PressCancel(*dialog);
  EXPECT_FALSE(dialog->IsAccepted());
  EXPECT_EQ(targa_.bitsPerPixel, 32);
  EXPECT_EQ(targa_.compress, 0);
}

TEST_F(FormatOptions, OptionHeldLeavesCancelACancelButtonInEachDialog) {
  // Set once for both OpenEXR dialogs below, which share exr_; it has to come before they are
  // opened.
  KeptExrDialogRecords() = {nullptr, &exr_};
  std::vector<std::unique_ptr<PDialog>> dialogs;
  dialogs.push_back(OpenTarga(24, false));
  dialogs.push_back(OpenIff(3, 8, IffPlatform::Amiga));
  dialogs.push_back(Open<PDialogOpenEXRReadOptions>("OpenEXRReadOptions.ora"));
  dialogs.push_back(Open<PDialogOpenEXRWriteOptions>("OpenEXRWriteOptions.ora"));
  for (const std::unique_ptr<PDialog>& dialog : dialogs) {
    SCOPED_TRACE(dialog->GetTitle().ToNative());
    // The key goes down before the poll, and stays down until Cancel has been pressed, so title
    // and effect are both checked with the key held.
    twin_.SetKeyDown(kOptionKey, true);
    dialog->PollModifierKeys();
    auto* cancel =
        dynamic_cast<Tarvo::CPushButton*>(dialog->FindSubView(Tarvo::CObjID("Project/Dialog/CancelButton"), true));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetNativeTitle(), Tarvo::CString("Cancel"));
    PressCancel(*dialog);
    twin_.SetKeyDown(kOptionKey, false);
    EXPECT_TRUE(dialog->IsCancelled());
  }
}

TEST_F(FormatOptions, IffOffersAmigaUpTo8BitsAndMayaForRgb) {
  struct Case {
    const char* image;
    std::int16_t mode, depth;
    IffPlatform platform;
    bool amigaEnabled, mayaEnabled, maya;
  };
  // The kept platform is shown only where the image allows it. 16-bit RGB kept as Amiga shows
  // Maya, indexed kept as Maya shows Amiga, and 16-bit grey, with both radios disabled, still
  // shows Amiga.
  const Case cases[] = {
      {"8-bit RGB, kept Maya", 3, 8, IffPlatform::Maya, true, true, true},
      {"8-bit RGB, kept Amiga", 3, 8, IffPlatform::Amiga, true, true, false},
      {"16-bit RGB", 11, 16, IffPlatform::Amiga, false, true, true},
      {"indexed, kept Maya", 2, 8, IffPlatform::Maya, true, false, false},
      {"16-bit grey", 1, 16, IffPlatform::Maya, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    auto dialog = OpenIff(c.mode, c.depth, c.platform);
    EXPECT_EQ(Enabled(*dialog, "IFFFormat/Amiga"), c.amigaEnabled);
    EXPECT_EQ(Enabled(*dialog, "IFFFormat/Maya"), c.mayaEnabled);
    EXPECT_EQ(On(*dialog, "IFFFormat/Maya"), c.maya);
    EXPECT_EQ(On(*dialog, "IFFFormat/Amiga"), !c.maya);
    // The record is turned to the platform not shown, after the dialog has read it. Without this,
    // a case such as kept Maya shown as Maya would pass even if OK wrote nothing.
    iff_.platform = c.maya ? IffPlatform::Amiga : IffPlatform::Maya;
    PressOK(*dialog);
    EXPECT_EQ(iff_.platform, c.maya ? IffPlatform::Maya : IffPlatform::Amiga) << "OK stores the radio shown";
  }

  auto dialog = OpenIff(3, 8, IffPlatform::Amiga);
  Click(*dialog, "IFFFormat/Maya");
  EXPECT_EQ(iff_.platform, IffPlatform::Amiga) << "stored by OK only";
  PressCancel(*dialog);
  EXPECT_EQ(iff_.platform, IffPlatform::Amiga);
  dialog = OpenIff(3, 8, IffPlatform::Amiga);
  Click(*dialog, "IFFFormat/Maya");
  PressOK(*dialog);
  EXPECT_EQ(iff_.platform, IffPlatform::Maya);
}

TEST_F(FormatOptions, ExrReadRadiosSetTheAlphaFlagAtOnce) {
  exr_.alphaAsTransparency = 1;
  KeptExrDialogRecords() = {nullptr, &exr_};
  auto dialog = Open<PDialogOpenEXRReadOptions>("OpenEXRReadOptions.ora");
  EXPECT_TRUE(On(*dialog, "OpenEXRFormat/AlphaAsTransparency"));
  Click(*dialog, "OpenEXRFormat/AlphaAsAlphaChannel");
  EXPECT_EQ(exr_.alphaAsTransparency, 0);
  PressCancel(*dialog);
  EXPECT_EQ(exr_.alphaAsTransparency, 0) << "Cancel restores nothing";

  // The second half starts from the other value, so each radio is seen both lit on opening and
  // chosen by a click.
  exr_.alphaAsTransparency = 0;
  dialog = Open<PDialogOpenEXRReadOptions>("OpenEXRReadOptions.ora");
  EXPECT_TRUE(On(*dialog, "OpenEXRFormat/AlphaAsAlphaChannel"));
  Click(*dialog, "OpenEXRFormat/AlphaAsTransparency");
  PressOK(*dialog);
  EXPECT_TRUE(dialog->IsAccepted());
  EXPECT_EQ(exr_.alphaAsTransparency, 1);
}

TEST_F(FormatOptions, ExrWriteAlphaFollowsTheImageAndEveryCompressionRadioStoresItsValue) {
  struct Fixed {
    std::int32_t mode;
    bool transparency, channel;
  };
  // Modes 0 to 2 are settled by the image: no radio lit, transparency or channel, with the
  // transparency radio disabled. Modes 3 and 4, further down, are the same two answers where the
  // user may choose.
  for (const Fixed& fixed : {Fixed{0, false, false}, Fixed{1, true, false}, Fixed{2, false, true}}) {
    exr_.alphaMode = fixed.mode;
    exr_.compression = 4;
    KeptExrDialogRecords() = {nullptr, &exr_};
    auto dialog = Open<PDialogOpenEXRWriteOptions>("OpenEXRWriteOptions.ora");
    EXPECT_EQ(On(*dialog, "OpenEXRFormat/AlphaAsTransparency"), fixed.transparency) << fixed.mode;
    EXPECT_EQ(On(*dialog, "OpenEXRFormat/AlphaAsAlphaChannel"), fixed.channel) << fixed.mode;
    EXPECT_FALSE(Enabled(*dialog, "OpenEXRFormat/AlphaAsTransparency")) << fixed.mode;
    EXPECT_TRUE(On(*dialog, "OpenEXRFormat/CompressionPIZ"));
  }

  struct Compression {
    const char* radio;
    std::int32_t value;
  };
  // The values are not the radios' positions, and 3 has no radio here. PIZ comes last because the
  // record opens at 4: the clicks go 4, 0, 1, 2, 5, 4, so every one of them has to change the
  // value.
  const Compression compressions[] = {{"OpenEXRFormat/CompressionNone", 0},
                                      {"OpenEXRFormat/CompressionRLE", 1},
                                      {"OpenEXRFormat/CompressionZlib", 2},
                                      {"OpenEXRFormat/CompressionPXR24", 5},
                                      {"OpenEXRFormat/CompressionPIZ", 4}};
  exr_.alphaMode = 0;
  auto dialog = Open<PDialogOpenEXRWriteOptions>("OpenEXRWriteOptions.ora");
  for (const Compression& compression : compressions) {
    // Read back right after the click, with no OK between: the compression is stored at once.
    Click(*dialog, compression.radio);
    EXPECT_EQ(exr_.compression, compression.value) << compression.radio;
  }

  exr_.alphaMode = 4;
  exr_.compression = 5;
  dialog = Open<PDialogOpenEXRWriteOptions>("OpenEXRWriteOptions.ora");
  EXPECT_TRUE(On(*dialog, "OpenEXRFormat/AlphaAsAlphaChannel"));
  EXPECT_TRUE(On(*dialog, "OpenEXRFormat/CompressionPXR24"));
  // Click fails on a disabled view, so these two clicks also show that both alpha radios are live
  // in mode 4, and that going to 3 does not lock them.
  Click(*dialog, "OpenEXRFormat/AlphaAsTransparency");
  EXPECT_EQ(exr_.alphaMode, 3);
  Click(*dialog, "OpenEXRFormat/AlphaAsAlphaChannel");
  EXPECT_EQ(exr_.alphaMode, 4);
  PressOK(*dialog);
  EXPECT_TRUE(dialog->IsAccepted());
}

}  // namespace
}  // namespace Project
