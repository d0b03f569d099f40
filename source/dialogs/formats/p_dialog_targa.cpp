#include "dialogs/formats/p_dialog_targa.h"

#include "dialogs/base/parameter_bindings.h"
#include "dialogs/formats/option_controls.h"
#include "formats/targa/targa_options_dialog.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

Tarvo::CObjID Id(const char* name) { return Tarvo::CObjID(name); }

const Tarvo::CObjID& ResolutionGroup() {
  static const Tarvo::CObjID id = Id("TargaFormat/ResolutionGroup");
  return id;
}

const Tarvo::CObjID& Bits16() {
  static const Tarvo::CObjID id = Id("TargaFormat/16BitsPerPixel");
  return id;
}

const Tarvo::CObjID& Bits24() {
  static const Tarvo::CObjID id = Id("TargaFormat/24BitsPerPixel");
  return id;
}

const Tarvo::CObjID& Bits32() {
  static const Tarvo::CObjID id = Id("TargaFormat/32BitsPerPixel");
  return id;
}

const Tarvo::CObjID& CompressRle() {
  static const Tarvo::CObjID id = Id("TargaFormat/CompressRLE");
  return id;
}

[[maybe_unused]] const bool kInterned = [] {
  ResolutionGroup();
  Bits16();
  Bits24();
  Bits32();
  CompressRle();
  return true;
}();

TargaFileInfo* Options() { return KeptTargaDialogRecords().options; }

}  // namespace

PDialogTarga::PDialogTarga(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogTarga::Initialize() {
  PDialog::Initialize();
  SetResetAndDefaultAllowed(false);
  TargaFileInfo* options = Options();
  if (options == nullptr) return;
  SetButtonOn(*this, CompressRle(), options->compress != 0);
  savedBits_ = options->bitsPerPixel;
}

void PDialogTarga::UpdateControls(bool redraw) {
  if (const TargaFileInfo* options = Options()) {
    const Tarvo::CObjID radio = options->bitsPerPixel == 32   ? Bits32()
                                : options->bitsPerPixel == 16 ? Bits16()
                                                              : Bits24();
    SelectRadio(*this, ResolutionGroup(), radio);
  }
  PDialog::UpdateControls(redraw);
}

// Radios in the Targa dialog only say which bits; the message goes on up the chain.
bool PDialogTarga::HandleValue(Tarvo::CValueMessage& message) {
  const Tarvo::CObjID radio = SelectedRadioOf(message, ResolutionGroup());
  TargaFileInfo* options = Options();
  if (options != nullptr && radio != Tarvo::CObjID{}) {
    if (radio == Bits16()) options->bitsPerPixel = 16;
    if (radio == Bits24()) options->bitsPerPixel = 24;
    if (radio == Bits32()) options->bitsPerPixel = 32;
  }
  return PDialog::HandleValue(message);
}

bool PDialogTarga::DoOK() {
  if (TargaFileInfo* options = Options()) options->compress = IsButtonOn(*this, CompressRle()) ? 1 : 0;
  EndModal(true);
  return true;
}

bool PDialogTarga::DoCancel() {
  if (TargaFileInfo* options = Options()) options->bitsPerPixel = static_cast<std::uint8_t>(savedBits_);
  PDialog::DoCancel();
  return true;
}

}  // namespace Project
