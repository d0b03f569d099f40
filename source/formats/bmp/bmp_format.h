#pragma once

#include <cstdint>

#include "abi/format_record.h"
#include "formats/bmp/bmp_rle.h"
#include "formats/bmp/bmp_write_plan.h"
#include "formats/common/format_dialog.h"
#include "formats/common/format_host.h"

// The BMP format's selector code: its working record, which the host keeps in the data slot between calls, and the
// main that answers every selector. The plug-in class only forwards to BmpFormatMain.
namespace Project {

struct BmpFormatState {
  abi::FormatRecord* record;
  FormatResult result;
  std::uint32_t fileRowBytes;
  std::uint32_t hostRowBytes;
  HostBuffer chunkBuffer;  // the rows exchanged with the host
  HostBuffer rowBuffer;    // one row converted to or from the file's pixels
  std::int64_t imageSizePosition;
  std::uint8_t showDialog;
  HostFileStream* stream;
  std::int32_t rowsPerChunk;
  std::int32_t chunkRows;
  std::int32_t rowsDone;
  std::int32_t rleRow;  // file-order index of the row being coded
  BmpRleDecoderState decoder;
  BmpRleEncoderState encoder;
  BmpPaletteUse palette;
  std::int16_t bitDepth;
  BmpDepthCode depthCode;
  bool compress;
  bool os2;
  bool invertBits;
  bool topDown;
  BmpChannels channels;
  FormatDialog dialog;
};

// The options that the dialog edits: it starts from the header record and the image mode and leaves its choice in
// the state's depth code, bit depth, compress, OS/2 and flip fields.
void BmpFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                   const FormatDialog& dialog);

// The steps, for the reader's, writer's and options' files.
FormatResult GetBmpFormatOptions(BmpFormatState& state);
BmpPlanResult PlanBmpForState(BmpFormatState& state, bool forWrite, bool fromScript);
BmpHeaderInfo* BmpHeaderOf(BmpFormatState& state);
void ReleaseBmpTransfer(BmpFormatState& state);
// Lets go of the host's data pointer and of the transfer: at a read's finish and after a failed start.
void EndBmpTransfer(BmpFormatState& state);
// Runs a read's or write's start; one that fails ends the transfer.
void StartBmpTransfer(BmpFormatState& state, FormatResult (*start)(BmpFormatState& state));
// The document's header for a continue; null, with the result set, when no transfer was started.
const BmpHeaderInfo* BmpTransferHeader(BmpFormatState& state);
void BmpReadStart(BmpFormatState& state);
void BmpReadContinue(BmpFormatState& state);
void BmpWriteStart(BmpFormatState& state);
void BmpWriteContinue(BmpFormatState& state);
void BmpWriteFinish(BmpFormatState& state);
void BmpEstimateStart(BmpFormatState& state);
void BmpEstimateFinish(BmpFormatState& state);
void BmpOptionsFinish(BmpFormatState& state);

}  // namespace Project
