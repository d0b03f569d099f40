#pragma once

#include <cstdint>

#include "abi/format_record.h"
#include "formats/common/format_dialog.h"
#include "formats/common/format_host.h"
#include "formats/targa/targa_header.h"
#include "formats/targa/targa_rle.h"

// The Targa format's selector code: its working record, which the host keeps in the data slot between calls, and
// the main that answers every selector. The plug-in class only forwards to TargaFormatMain.
namespace Project {

struct TargaFormatState {
  abi::FormatRecord* record;
  FormatResult result;
  std::uint32_t remaining;  // reading: image bytes of the file not yet read
  HostBuffer chunkBuffer;   // the rows exchanged with the host
  std::int64_t fileRowBytes;
  std::int32_t rowsPerChunk;
  std::int32_t chunkRows;
  std::int32_t rowsDone;
  std::uint8_t rle;
  std::uint8_t rightToLeft;
  std::uint8_t bottomUp;
  std::uint8_t hasFooter;
  std::uint8_t pixelDepth;
  std::uint8_t descriptor;
  std::uint8_t imageType;  // reading: 1-3; writing: 1-3 or 9-11
  std::uint8_t colourMapType;
  std::uint16_t colourMapFirst;
  std::uint16_t colourMapLength;
  std::uint8_t colourMapEntrySize;
  std::uint32_t resourcesOffset;
  std::uint32_t resourcesSize;
  abi::Handle resourcesHandle;  // the image resources read from the file
  std::int16_t tagCount;
  std::uint8_t showDialog;
  std::uint8_t laidOut;  // an estimate fixed the layout that the write follows
  HostFileStream* stream;
  TargaRleDecoder* decoder;
  FormatDialog dialog;
};

void TargaFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                     const FormatDialog& dialog);

TargaFileInfo* TargaInfoOf(TargaFormatState& state);
TargaFileInfo* MakeTargaInfo(TargaFormatState& state);
void FreeTargaBuffers(TargaFormatState& state);
void TargaLayOut(TargaFormatState& state);
void TargaReadStart(TargaFormatState& state);
void TargaReadContinue(TargaFormatState& state);
void TargaWriteStart(TargaFormatState& state);
void TargaWriteContinue(TargaFormatState& state);

}  // namespace Project
