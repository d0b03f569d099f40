#pragma once

#include <ImfHeader.h>
#include <ImfRgbaFile.h>

#include <cstdint>

#include "abi/format_record.h"
#include "formats/common/format_dialog.h"
#include "formats/common/format_host.h"
#include "formats/openexr/exr_options.h"

// The OpenEXR format's selector code: 32-bit float RGB or RGBA documents read from any OpenEXR file and written as
// half-float scan lines through the library's RGBA classes. The working record lives in the data slot, the
// document's options in the per-document handle.
namespace Project {

namespace OpenEXR {
class LVInputStream;
class LVOutputStream;
}  // namespace OpenEXR

struct OpenExrFormatState {
  FormatResult result;
  abi::FormatRecord* record;
  std::int32_t height;
  std::int32_t width;
  std::int32_t mode;
  std::int32_t bitsPerSample;
  std::uint8_t alphaAsTransparency;
  std::int32_t compression;
  Imf::RgbaInputFile* inputFile;
  Imf::RgbaOutputFile* outputFile;
  Imf::Header* header;
  std::uint8_t showDialog;
  OpenEXR::LVInputStream* inputStream;
  OpenEXR::LVOutputStream* outputStream;
  std::uint8_t made;  // the creation defaults are set
  std::uint8_t exactlyRgb;
  std::int16_t planes;
  std::int32_t minX;
  std::int32_t minY;
  std::int32_t maxY;
  ExrRole role;
  HostBuffer row;      // one host row of floats
  Imf::Rgba* rgbaRow;  // one library row
  FormatDialog dialog;
};

void OpenExrFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                       const FormatDialog& dialog);

OpenExrFileInfo* ExrInfoOf(const abi::FormatRecord& record);
OpenExrFileInfo* MakeExrInfo(OpenExrFormatState& state);
FormatResult OpenExrOptions(OpenExrFormatState& state, ExrRole role);

void ExrReadStart(OpenExrFormatState& state);
void ExrReadContinue(OpenExrFormatState& state);
void ExrWriteStart(OpenExrFormatState& state);
void ExrWriteContinue(OpenExrFormatState& state);
// Deletes the library objects and the row buffers; writing, answers whether the file landed.
void ReleaseExrInput(OpenExrFormatState& state);
FormatResult ReleaseExrOutput(OpenExrFormatState& state);

}  // namespace Project
