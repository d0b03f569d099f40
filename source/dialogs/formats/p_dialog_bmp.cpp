#include "dialogs/formats/p_dialog_bmp.h"

#include <array>
#include <cstdint>

#include "abi/image_mode.h"
#include "dialogs/base/dialog_ids.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/formats/option_controls.h"
#include "formats/bmp/bmp_options_dialog.h"
#include "framework/core/messaging/message.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

using Tarvo::CObjID;

// A depth or layout radio: the bits per pixel and the depth code it stands for.
struct DepthRadio {
  const char* name;
  std::int16_t bits;
  BmpDepthCode code;
};

// In the order in which OK looks for the one that is on.
constexpr std::array<DepthRadio, 6> kBasicDepths{{
    {"BmpFormat/1bit", 1, BmpDepthCode::Bits1},
    {"BmpFormat/4bit", 4, BmpDepthCode::Bits4},
    {"BmpFormat/8bit", 8, BmpDepthCode::Bits8},
    {"BmpFormat/16bit", 16, BmpDepthCode::Bits16},
    {"BmpFormat/24bit", 24, BmpDepthCode::Bits24},
    {"BmpFormat/32bit", 32, BmpDepthCode::Bits32},
}};

constexpr std::array<DepthRadio, 8> kLayouts{{
    {"BmpFormat/X1R5G5B5", 16, BmpDepthCode::Bits16},
    {"BmpFormat/A1R5G5B5", 16, BmpDepthCode::A1R5G5B5},
    {"BmpFormat/R5G6B5", 16, BmpDepthCode::R5G6B5},
    {"BmpFormat/X4R4G4B4", 16, BmpDepthCode::X4R4G4B4},
    {"BmpFormat/A4R4G4B4", 16, BmpDepthCode::A4R4G4B4},
    {"BmpFormat/R8G8B8", 24, BmpDepthCode::Bits24},
    {"BmpFormat/X8R8G8B8", 32, BmpDepthCode::R8G8B8X8},
    {"BmpFormat/A8R8G8B8", 32, BmpDepthCode::Bits32},
}};

enum BasicDepth { k1Bit, k4Bits, k8Bits, k16Bits, k24Bits, k32Bits };
enum Layout { kX1R5G5B5, kA1R5G5B5, kR5G6B5, kX4R4G4B4, kA4R4G4B4, kR8G8B8, kX8R8G8B8, kA8R8G8B8 };

constexpr std::int16_t kNoDepth = -1;
constexpr std::int16_t kPlanesWithAlpha = 4;
constexpr std::uint32_t kLargestFourBitPalette = 16;

CObjID Basic(BasicDepth depth) { return CObjID(kBasicDepths[depth].name); }
CObjID Advanced(Layout layout) { return CObjID(kLayouts[layout].name); }

const CObjID& FileFormatGroup() {
  static const CObjID id("BmpFormat/FileFormatGroup");
  return id;
}
const CObjID& Windows() {
  static const CObjID id("BmpFormat/Windows");
  return id;
}
const CObjID& Os2() {
  static const CObjID id("BmpFormat/OS2");
  return id;
}
const CObjID& DepthGroup() {
  static const CObjID id("BmpFormat/DepthGroup");
  return id;
}
const CObjID& BitGroup() {
  static const CObjID id("BmpFormat/BitGroup");
  return id;
}
const CObjID& CompressRle() {
  static const CObjID id("BmpFormat/CompressRLE");
  return id;
}
const CObjID& FlipRowOrder() {
  static const CObjID id("BmpFormat/FlipRowOrder");
  return id;
}
const CObjID& AdvancedModes() {
  static const CObjID id("BmpFormat/AdvancedModes");
  return id;
}
const CObjID& BasicModes() {
  static const CObjID id("BmpFormat/BasicModes");
  return id;
}

// Interned when the module loads, as the layouts' names are.
[[maybe_unused]] const bool kInterned = [] {
  FileFormatGroup();
  Windows();
  Os2();
  DepthGroup();
  BitGroup();
  CompressRle();
  FlipRowOrder();
  AdvancedModes();
  BasicModes();
  for (const DepthRadio& radio : kBasicDepths) CObjID{radio.name};
  for (const DepthRadio& radio : kLayouts) CObjID{radio.name};
  return true;
}();

CObjID gCurrentChoice;

const BmpDialogRecords& Kept() { return KeptBmpDialogRecords(); }

// RGB at 8, 16 or 32 bits a sample.
bool IsRgb(const abi::FormatRecord& record) {
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  return mode == abi::ImageMode::RGB || mode == abi::ImageMode::RGB16 || mode == abi::ImageMode::RGB32;
}

bool IsBitmap(const abi::FormatRecord& record) {
  return static_cast<abi::ImageMode>(record.imageMode) == abi::ImageMode::Bitmap;
}

template <std::size_t N>
const DepthRadio* FindRadio(const std::array<DepthRadio, N>& radios, CObjID id) {
  for (const DepthRadio& radio : radios)
    if (CObjID(radio.name) == id) return &radio;
  return nullptr;
}

// The first radio of the list that is on.
template <std::size_t N>
const DepthRadio* FirstOn(PDialog& dialog, const std::array<DepthRadio, N>& radios) {
  for (const DepthRadio& radio : radios)
    if (IsButtonOn(dialog, CObjID(radio.name))) return &radio;
  return nullptr;
}

void StoreDepth(BmpFormatState& state, const DepthRadio* radio) {
  state.bitDepth = radio != nullptr ? radio->bits : kNoDepth;
  state.depthCode = radio != nullptr ? radio->code : BmpDepthCode{};
}

bool IsFourOrEightBits(CObjID choice) { return choice == Basic(k4Bits) || choice == Basic(k8Bits); }

}  // namespace

PDialogBMP::PDialogBMP(Tarvo::CExecutable* owner, bool advanced)
    : PDialog(owner, Tarvo::CString(kTitleKey)), advanced_(advanced) {}

CObjID PDialogBMP::GetCurrentChoice() { return gCurrentChoice; }

void PDialogBMP::Initialize() {
  PDialog::Initialize();
  SetResetAndDefaultAllowed(false);
  // The kept window state holds the size of the last opening, which may have been the other mode's layout: the
  // window keeps its place and takes its own layout's size.
  const Tarvo::CPointL size = GetMinimumSize();
  if (size.x > 0 && size.y > 0) SetContentSize(size.x, size.y);
  if (advanced_) {
    Tarvo::CString title(kAdvancedTitleKey);
    title.Localize();
    SetTitle(title);
  }
}

void PDialogBMP::UpdateControls(bool redraw) {
  if (Kept().state != nullptr && Kept().record != nullptr && Kept().options != nullptr) {
    if (advanced_) {
      UpdateAdvancedControls();
    } else {
      UpdateBasicControls();
    }
  }
  PDialog::UpdateControls(redraw);
}

void PDialogBMP::UpdateBasicControls() {
  BmpFormatState& state = *Kept().state;
  const abi::FormatRecord& record = *Kept().record;
  const BmpHeaderInfo& options = *Kept().options;

  const bool os2 = options.os2;
  state.os2 = os2;
  SelectRadio(*this, FileFormatGroup(), os2 ? Os2() : Windows());
  EnableControl(*this, Basic(k16Bits), !os2);
  EnableControl(*this, Basic(k32Bits), !os2);
  SetButtonOn(*this, FlipRowOrder(), options.flip);
  ApplyFileFormatRules(os2);
  SetButtonOn(*this, CompressRle(),
              options.compression != BmpCompression::None && options.compression != BmpCompression::BitFields);

  BasicDepth chosen = k8Bits;
  if (IsRgb(record)) {
    chosen = record.planes < kPlanesWithAlpha || os2 ? k24Bits : k32Bits;
    for (BasicDepth off : {k1Bit, k4Bits, k8Bits}) EnableControl(*this, Basic(off), false);
  } else if (IsBitmap(record)) {
    chosen = k1Bit;
    for (BasicDepth off : {k4Bits, k8Bits, k16Bits, k24Bits, k32Bits}) EnableControl(*this, Basic(off), false);
    EnableControl(*this, AdvancedModes(), false);
  } else {
    chosen = options.bitCount == 4 ? k4Bits : k8Bits;
    if (state.palette.paletteCount > static_cast<std::int16_t>(kLargestFourBitPalette)) {
      EnableControl(*this, Basic(k4Bits), false);
      chosen = k8Bits;
    }
    for (BasicDepth off : {k1Bit, k16Bits, k24Bits, k32Bits}) EnableControl(*this, Basic(off), false);
    EnableControl(*this, AdvancedModes(), false);
  }
  SelectRadio(*this, DepthGroup(), Basic(chosen));
  EnableControl(*this, CompressRle(), !os2 && (chosen == k4Bits || chosen == k8Bits));

  gCurrentChoice = Basic(chosen);
  if (IsRgb(record) || IsBitmap(record) || os2) {
    SetButtonOn(*this, CompressRle(), false);
    EnableControl(*this, CompressRle(), false);
    if (os2) {
      SetButtonOn(*this, FlipRowOrder(), false);
      EnableControl(*this, FlipRowOrder(), false);
    }
  }
}

void PDialogBMP::ApplyFileFormatRules(bool os2) {
  BmpFormatState& state = *Kept().state;
  const abi::FormatRecord& record = *Kept().record;
  if (!os2) {
    if (IsButtonOn(*this, Basic(k24Bits))) {
      EnableControl(*this, Basic(k16Bits), true);
      EnableControl(*this, Basic(k32Bits), true);
    }
    EnableControl(*this, CompressRle(),
                  state.depthCode == BmpDepthCode::Bits4 || state.depthCode == BmpDepthCode::Bits8);
    EnableControl(*this, AdvancedModes(), IsRgb(record));
    EnableControl(*this, FlipRowOrder(), true);
    SetButtonOn(*this, FlipRowOrder(), Kept().options->flip);
    return;
  }
  if (IsButtonOn(*this, Basic(k16Bits)) || IsButtonOn(*this, Basic(k32Bits))) {
    SelectRadio(*this, DepthGroup(), Basic(k24Bits));
    StoreDepth(state, &kBasicDepths[k24Bits]);
    EnableControl(*this, CompressRle(), false);
    gCurrentChoice = Basic(k24Bits);
  }
  for (const CObjID& off : {Basic(k16Bits), Basic(k32Bits), CompressRle(), AdvancedModes()})
    EnableControl(*this, off, false);
  SetButtonOn(*this, FlipRowOrder(), false);
  EnableControl(*this, FlipRowOrder(), false);
}

void PDialogBMP::UpdateAdvancedControls() {
  const abi::FormatRecord& record = *Kept().record;
  SetButtonOn(*this, FlipRowOrder(), Kept().options->flip);
  Layout fallback = kA1R5G5B5;
  if (record.planes < kPlanesWithAlpha) {
    for (Layout alpha : {kA1R5G5B5, kA4R4G4B4, kA8R8G8B8}) EnableControl(*this, Advanced(alpha), false);
    fallback = kX1R5G5B5;
  }
  if (Advanced(fallback) != gCurrentChoice) {
    SelectRadio(*this, BitGroup(), Advanced(fallback));
    gCurrentChoice = Advanced(fallback);
  }
}

bool PDialogBMP::HandleValue(Tarvo::CValueMessage& message) {
  if (Kept().state == nullptr || Kept().options == nullptr) return PDialog::HandleValue(message);
  if (message.GetWhat() == FlipRowOrder()) {
    const bool flip = IsButtonOn(*this, FlipRowOrder());
    Kept().state->topDown = flip;
    Kept().options->flip = flip;
    return true;
  }
  if (advanced_) {
    const CObjID radio = SelectedRadioOf(message, BitGroup());
    if (radio != CObjID{} && radio != gCurrentChoice) {
      SelectRadio(*this, BitGroup(), radio);
      gCurrentChoice = radio;
    }
    return PDialog::HandleValue(message);
  }
  for (const CObjID& group : {FileFormatGroup(), DepthGroup()}) {
    const CObjID radio = SelectedRadioOf(message, group);
    if (radio == CObjID{}) continue;
    const bool handled = HandleBasicValue(group, radio);
    ReadBackFlags();
    return handled || PDialog::HandleValue(message);
  }
  return PDialog::HandleValue(message);
}

bool PDialogBMP::HandleBasicValue(CObjID group, CObjID radio) {
  BmpFormatState& state = *Kept().state;
  if (group == FileFormatGroup() && (radio == Windows() || radio == Os2())) {
    state.os2 = radio == Os2();
    ApplyFileFormatRules(state.os2);
  } else if (const DepthRadio* depth = group == DepthGroup() ? FindRadio(kBasicDepths, radio) : nullptr) {
    StoreDepth(state, depth);
    // The choice moves to the radio first, so that the rule below sees the depth just chosen.
    gCurrentChoice = radio;
  } else {
    return false;
  }
  EnableControl(*this, CompressRle(), !state.os2 && IsFourOrEightBits(gCurrentChoice));
  return true;
}

void PDialogBMP::ReadBackFlags() {
  BmpFormatState& state = *Kept().state;
  const bool os2 = IsButtonOn(*this, Os2());
  state.os2 = os2;
  state.topDown = IsButtonOn(*this, FlipRowOrder()) && !os2;
  state.compress = IsButtonOn(*this, CompressRle()) && (state.bitDepth == 8 || state.bitDepth == 4) && !os2;
}

bool PDialogBMP::HandleWindowCommand(Tarvo::CCommandMessage& message) {
  const std::uint32_t id = message.GetWhat();
  BmpDialogLoop& loop = GetBmpDialogLoop();
  if (id == AdvancedModes()) {
    loop.advanced = true;
    loop.switched = true;
    EndModal(true);
    return true;
  }
  if (id == BasicModes()) {
    if (BmpFormatState* state = Kept().state) {
      state->compress = false;
      state->os2 = false;
    }
    loop.advanced = false;
    loop.switched = true;
    EndModal(true);
    return true;
  }
  if (id == dialog_ids::CloseBox()) loop.done = true;
  return PDialog::HandleWindowCommand(message);
}

bool PDialogBMP::DoOK() {
  if (BmpFormatState* state = Kept().state) {
    if (advanced_) {
      StoreDepth(*state, FirstOn(*this, kLayouts));
      state->compress = false;
      state->os2 = false;
      state->topDown = IsButtonOn(*this, FlipRowOrder());
    } else {
      StoreDepth(*state, FirstOn(*this, kBasicDepths));
      const bool os2 = IsButtonOn(*this, Os2());
      state->topDown = IsButtonOn(*this, FlipRowOrder()) && !os2;
      state->compress = IsButtonOn(*this, CompressRle()) && (state->bitDepth == 8 || state->bitDepth == 4) && !os2;
    }
  }
  EndModal(true);
  GetBmpDialogLoop().done = true;
  return true;
}

bool PDialogBMP::DoCancel() {
  PDialog::DoCancel();
  GetBmpDialogLoop().done = true;
  return true;
}

}  // namespace Project
