/*
 * Chooses between two platforms from the kept IFF records: UpdateControls reads the stored
 * platform and the image's depth and mode, and DoOK writes the choice into the same state. Either
 * record may be null, and then the radios are left as they are.
 */
#include "dialogs/formats/p_dialog_aiff.h"

#include "abi/image_mode.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/formats/option_controls.h"
#include "formats/iff/iff_options_dialog.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

constexpr std::int16_t kDeepestAmigaSample = 8;

const Tarvo::CObjID& PlatformGroup() {
  static const Tarvo::CObjID id("IFFFormat/PlatformGroup");
  return id;
}

const Tarvo::CObjID& Amiga() {
  static const Tarvo::CObjID id("IFFFormat/Amiga");
  return id;
}

const Tarvo::CObjID& Maya() {
  static const Tarvo::CObjID id("IFFFormat/Maya");
  return id;
}

[[maybe_unused]] const bool kInterned = [] {
  PlatformGroup();
  Amiga();
  Maya();
  return true;
}();

}  // namespace

PDialogAIFF::PDialogAIFF(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogAIFF::Initialize() {
  PDialog::Initialize();
  SetResetAndDefaultAllowed(false);
}

void PDialogAIFF::UpdateControls(bool redraw) {
  const IffDialogRecords& kept = KeptIffDialogRecords();
  if (kept.state != nullptr && kept.record != nullptr) {
    // The stored platform is selected first, and the two checks below may override it. An 8-bit
    // RGB image passes both, so the stored choice stands and both radios are live.
    SelectRadio(*this, PlatformGroup(), kept.state->platform == IffPlatform::Maya ? Maya() : Amiga());
    if (kept.record->depth <= kDeepestAmigaSample) {
      EnableControl(*this, Amiga(), true);
    } else {
      // A 16-bit RGB image ends up here: Maya is selected whatever was stored, and Amiga is
      // disabled.
      SelectRadio(*this, PlatformGroup(), Maya());
      EnableControl(*this, Amiga(), false);
    }
    // Bitmap, greyscale and indexed come before RGB.
    if (kept.record->imageMode > static_cast<std::int16_t>(abi::ImageMode::Indexed)) {
      EnableControl(*this, Maya(), true);
    } else {
      // For an 8-bit indexed image a stored choice of Maya is replaced by Amiga.
      SelectRadio(*this, PlatformGroup(), Amiga());
      EnableControl(*this, Maya(), false);
    }
  }
  PDialog::UpdateControls(redraw);
}

bool PDialogAIFF::DoOK() {
  // Only the Maya radio is asked, so Amiga is stored when Maya is off or not found.
  if (IffFormatState* state = KeptIffDialogRecords().state)
    state->platform = IsButtonOn(*this, Maya()) ? IffPlatform::Maya : IffPlatform::Amiga;
  EndModal(true);
  return true;
}

bool PDialogAIFF::DoCancel() {
  PDialog::DoCancel();
  return true;
}

}  // namespace Project
