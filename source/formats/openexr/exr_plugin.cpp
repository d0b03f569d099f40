/*
 * Ties the OpenEXR selector code to the plugin class with its options dialog, preference names and
 * stored option chunks. Main passes the selector code a callback; when a dialog is wanted,
 * RunOpenExrOptionsDialog puts the state and the document's options into gKept, sets the role and
 * runs the dialog. The accessors and chunk functions reach the options through gKept, so they have
 * a document to act on only while it is filled. The role decides what a chunk carries:
 * transparency for reading, compression for writing.
 */
#include "formats/openexr/exr_plugin.h"

#include "formats/openexr/exr_format.h"
#include "formats/openexr/exr_options_dialog.h"
#include "framework/core/streams/container.h"
#include "host/prefs/plugin_prefs.h"

namespace Project {
namespace {

constexpr std::uint32_t kOptionTag = abi::MakeFourCC("OpnE");
// Separate subtags keep the roles apart: their bodies differ, so a chunk stored for reading is
// ignored when loading for writing.
constexpr std::uint32_t kReadSubtag = abi::MakeFourCC("aAsT");
constexpr std::uint32_t kWriteSubtag = abi::MakeFourCC("cmpT");
constexpr std::uint32_t kOptionVersion = 0;

ExrDialogRecords gKept;

}  // namespace

void PFormatOpenEXR::Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  // The selector code sets the role before it runs a dialog; the dialog runner follows it.
  RunSelectorCode(
      OpenExrFormatMain, [](OpenExrFormatState& state) { return RunOpenExrOptionsDialog(state, state.role); }, selector,
      record, data, result);
}

// The role picks the file name and the edition the settings path, so SetOptionsRole has to run
// before the names are asked for.
void PFormatOpenEXR::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = role_ == ExrRole::Read ? "$$$/PFormatOpenEXR/Prefs/OpenFileName=OpenEXR Format Open Prefs.lvp"
                                    : "$$$/PFormatOpenEXR/Prefs/WriteFileName=OpenEXR Format Write Prefs.lvp";
  settingsPath =
      IsConsumerEdition()
          ? "$$$/private/PFormatOpenEXR/Prefs/RegPath/Quenlite=Software^LOrsel^LOpen EXR Format^LQuenlite"
          : "$$$/private/PFormatOpenEXR/Prefs/RegPath/Lumenvale=Software^LOrsel^LOpen EXR Format^L2021^LLumenvale";
}

// ForgetOptions runs while role_ still holds the old role; names and chunks follow the new one
// from then on.
void PFormatOpenEXR::SetOptionsRole(ExrRole role) {
  ForgetOptions();
  role_ = role;
}

// Applies a chunk only if it is complete and matches this role and version; otherwise the options
// stay as they are. The header fields must be read in this order, the third just to step over it.
void PFormatOpenEXR::LoadOptionChunk(Tarvo::CContainer& container) {
  if (KeptExrDialogRecords().options == nullptr ||
      container.GetSize() < container.GetPosition() + Tarvo::kChunkHeaderSize)
    return;
  const std::uint32_t tag = container.ReadOSType();
  const std::uint32_t subtag = container.ReadOSType();
  container.ReadInt32();
  const std::uint32_t version = container.ReadUInt32();
  const std::uint32_t length = container.ReadUInt32();
  const std::uint32_t expected = role_ == ExrRole::Read ? kReadSubtag : kWriteSubtag;
  if (tag != kOptionTag || subtag != expected || version != kOptionVersion) return;
  // The length comes from the chunk itself, so it is checked against what the container holds
  // before the body is read.
  if (container.GetSize() < container.GetPosition() + length) return;
  // The minimum sizes match what StoreOptionChunk writes, 16 bits for the transparency and 32 for
  // the compression. A longer body is accepted, but only its first value is read.
  if (role_ == ExrRole::Read && length >= 2) {
    SetExrAlphaAsTransparency(container.ReadBoolean());
  } else if (role_ == ExrRole::Write && length >= 4) {
    SetExrCompression(container.ReadInt32());
  }
}

void PFormatOpenEXR::StoreOptionChunk(Tarvo::CContainer& container) {
  Tarvo::CMemoryContainer body;
  if (role_ == ExrRole::Read) {
    body.WriteInt16(GetExrAlphaAsTransparency() ? 1 : 0);
  } else {
    body.WriteInt32(GetExrCompression());
  }
  // Moves to the end first, so that the new chunk is appended and earlier content stays.
  container.SetWritePosition(container.GetSize());
  WriteOptionChunk(container, body, kOptionTag, role_ == ExrRole::Read ? kReadSubtag : kWriteSubtag, 0, kOptionVersion);
}

ExrDialogRecords& KeptExrDialogRecords() { return gKept; }

bool RunOpenExrOptionsDialog(OpenExrFormatState& state, ExrRole role) {
  PFormatOpenEXR* format = PFormatOpenEXR::Current();
  if (format == nullptr || state.record == nullptr) return false;
  // Must stay alive until RunOptionsDialog returns, because the dialog's accessors work on gKept.
  // If the document has no options record, the getters answer their defaults.
  const KeptWhileRunning kept(gKept, {&state, ExrInfoOf(*state.record)});
  format->SetOptionsRole(role);
  return format->RunOptionsDialog();
}

bool GetExrAlphaAsTransparency() { return gKept.options != nullptr && gKept.options->alphaAsTransparency != 0; }

void SetExrAlphaAsTransparency(bool transparency) {
  if (gKept.options != nullptr) gKept.options->alphaAsTransparency = transparency ? 1 : 0;
}

std::int32_t GetExrCompression() {
  return gKept.options != nullptr ? gKept.options->compression : static_cast<std::int32_t>(ExrCompression::Piz);
}

void SetExrCompression(std::int32_t compression) {
  if (gKept.options != nullptr) gKept.options->compression = compression;
}

}  // namespace Project
