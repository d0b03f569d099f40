#include "dialogs/formats/p_dialog_openexr.h"

#include <array>
#include <cstdint>

#include "dialogs/base/parameter_bindings.h"
#include "dialogs/formats/option_controls.h"
#include "formats/openexr/exr_options_dialog.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

// The write options' alpha modes: fixed by the image (none, transparency, channel) or the user's choice.
constexpr std::int32_t kNoAlpha = 0;
constexpr std::int32_t kFixedTransparency = 1;
constexpr std::int32_t kFixedChannel = 2;
constexpr std::int32_t kChosenTransparency = 3;
constexpr std::int32_t kChosenChannel = 4;

const Tarvo::CObjID& AlphaGroup() {
  static const Tarvo::CObjID id("OpenEXRFormat/AlphaChannelGroup");
  return id;
}

const Tarvo::CObjID& AsTransparency() {
  static const Tarvo::CObjID id("OpenEXRFormat/AlphaAsTransparency");
  return id;
}

const Tarvo::CObjID& AsChannel() {
  static const Tarvo::CObjID id("OpenEXRFormat/AlphaAsAlphaChannel");
  return id;
}

const Tarvo::CObjID& CompressionGroup() {
  static const Tarvo::CObjID id("OpenEXRFormat/CompressionGroup");
  return id;
}

struct CompressionRadio {
  const char* name;
  ExrCompression compression;
};

constexpr std::array<CompressionRadio, 5> kCompressionRadios{{
    {"OpenEXRFormat/CompressionNone", ExrCompression::None},
    {"OpenEXRFormat/CompressionZlib", ExrCompression::Zips},
    {"OpenEXRFormat/CompressionPIZ", ExrCompression::Piz},
    {"OpenEXRFormat/CompressionRLE", ExrCompression::Rle},
    {"OpenEXRFormat/CompressionPXR24", ExrCompression::Pxr24},
}};

[[maybe_unused]] const bool kInterned = [] {
  AlphaGroup();
  AsTransparency();
  AsChannel();
  CompressionGroup();
  for (const CompressionRadio& radio : kCompressionRadios) Tarvo::CObjID{radio.name};
  return true;
}();

OpenExrFileInfo* Options() { return KeptExrDialogRecords().options; }

// Either group's change of selection: the radio it selected, else 0.
Tarvo::CObjID SelectedRadio(const Tarvo::CValueMessage& message) {
  const Tarvo::CObjID alpha = SelectedRadioOf(message, AlphaGroup());
  return alpha != Tarvo::CObjID{} ? alpha : SelectedRadioOf(message, CompressionGroup());
}

}  // namespace

PDialogOpenEXRReadOptions::PDialogOpenEXRReadOptions(Tarvo::CExecutable* owner)
    : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogOpenEXRReadOptions::Initialize() {
  PDialog::Initialize();
  SetResetAndDefaultAllowed(false);
}

void PDialogOpenEXRReadOptions::UpdateControls(bool redraw) {
  if (Options() != nullptr)
    SelectRadio(*this, AlphaGroup(), GetExrAlphaAsTransparency() ? AsTransparency() : AsChannel());
  PDialog::UpdateControls(redraw);
}

bool PDialogOpenEXRReadOptions::HandleValue(Tarvo::CValueMessage& message) {
  const Tarvo::CObjID radio = SelectedRadio(message);
  if (radio == AsTransparency() || radio == AsChannel()) SetExrAlphaAsTransparency(radio == AsTransparency());
  return PDialog::HandleValue(message);
}

bool PDialogOpenEXRReadOptions::DoOK() {
  EndModal(true);
  return true;
}

bool PDialogOpenEXRReadOptions::DoCancel() {
  PDialog::DoCancel();
  return true;
}

PDialogOpenEXRWriteOptions::PDialogOpenEXRWriteOptions(Tarvo::CExecutable* owner)
    : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogOpenEXRWriteOptions::Initialize() {
  PDialog::Initialize();
  SetResetAndDefaultAllowed(false);
}

void PDialogOpenEXRWriteOptions::UpdateControls(bool redraw) {
  if (const OpenExrFileInfo* options = Options()) {
    switch (options->alphaMode) {
      case kChosenTransparency:
      case kChosenChannel:
        SelectRadio(*this, AlphaGroup(), options->alphaMode == kChosenTransparency ? AsTransparency() : AsChannel());
        break;
      case kNoAlpha:
      case kFixedTransparency:
      case kFixedChannel:
        SetButtonOn(*this, AsTransparency(), options->alphaMode == kFixedTransparency);
        SetButtonOn(*this, AsChannel(), options->alphaMode == kFixedChannel);
        EnableControl(*this, AlphaGroup(), false);
        break;
      default:
        break;
    }
    for (const CompressionRadio& radio : kCompressionRadios) {
      if (static_cast<std::int32_t>(radio.compression) == GetExrCompression())
        SelectRadio(*this, CompressionGroup(), Tarvo::CObjID(radio.name));
    }
  }
  PDialog::UpdateControls(redraw);
}

bool PDialogOpenEXRWriteOptions::HandleValue(Tarvo::CValueMessage& message) {
  const Tarvo::CObjID radio = SelectedRadio(message);
  if (OpenExrFileInfo* options = Options(); options != nullptr && radio != Tarvo::CObjID{}) {
    if (radio == AsTransparency()) options->alphaMode = kChosenTransparency;
    if (radio == AsChannel()) options->alphaMode = kChosenChannel;
    for (const CompressionRadio& entry : kCompressionRadios) {
      if (radio == Tarvo::CObjID(entry.name)) SetExrCompression(static_cast<std::int32_t>(entry.compression));
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogOpenEXRWriteOptions::DoOK() {
  EndModal(true);
  return true;
}

bool PDialogOpenEXRWriteOptions::DoCancel() {
  PDialog::DoCancel();
  return true;
}

}  // namespace Project
