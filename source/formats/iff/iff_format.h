#pragma once

#include <cstdint>

#include "abi/format_record.h"
#include "formats/common/format_dialog.h"
#include "formats/common/format_host.h"
#include "formats/iff/iff_chunks.h"

// The IFF format's selector code (Amiga ILBM and Maya IFF): the working record that the host keeps in the data
// slot, the image record in the per-document handle, and the main that answers every selector. The plug-in class
// only forwards to IffFormatMain.
namespace Project {

// The image as the file describes it (reading) or as it will be written; kept with the document.
struct IffImageInfo {
  std::int32_t height;
  std::int32_t width;
  std::int16_t xAspect;
  std::int16_t yAspect;
  std::int16_t bitsPerPixel;  // ILBM bit planes without the mask; Maya 8, 24, 32, 16, 48 or 64
  std::int16_t planeDepth;    // planes that index the colour map
  std::int16_t masking;
  std::int16_t compression;  // ILBM: 0 none, 1 ByteRun1
  std::uint16_t planePick;
  std::uint16_t planeOnOff;
  std::uint16_t planeMask;
  std::int64_t fileSize;
  std::int64_t colourMapPosition;  // just behind the colour map's tag; 0 = none
  std::int64_t dataPosition;       // the first BODY byte, or the first tile chunk
  std::uint32_t bodySize;
  std::int32_t mayaCompression;
  std::uint8_t sixteenBit;
};

struct IffFormatState {
  abi::FormatRecord* record;
  FormatResult result;
  std::int16_t bits;  // plane rows per image row in the file, mask plane included
  std::int32_t planeRowBytes;
  std::int32_t packedRowBytes;
  std::int64_t bodyPosition;  // the next packed BODY byte
  std::int64_t bodyEnd;       // the end of the BODY data, cut to the file
  std::uint8_t ham;
  std::uint8_t invertBits;
  IffPlatform platform;
  std::uint8_t hasDepth;
  std::uint8_t hasRgb;
  std::int16_t mapEntries;  // colour-map entries in the file
  HostBuffer chunky;        // Maya: the tile data handed to the host
  HostBuffer hamIndex;
  HostBuffer planar;  // Maya: the tile bytes as read or packed
  HostBuffer packed;
  std::int64_t chunkySize;
  std::int64_t planarSize;
  std::int16_t rowsPerStrip;
  std::int16_t stripRows;
  std::int32_t currentRow;
  std::int16_t colourCount;
  std::uint8_t showDialog;
  std::int16_t colourPlanes;
  std::int16_t totalPlanes;
  std::uint8_t remap[256];  // writing indexed images: the palette entry each pixel value is written as
  HostFileStream* stream;
  FormatDialog dialog;
};

void IffFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                   const FormatDialog& dialog);

IffImageInfo* IffInfoOf(IffFormatState& state);
void ReleaseIffTransfer(IffFormatState& state);
// Skips the chunk whose size field was just read; a skip beyond the file gives kEndOfFile.
FormatResult SkipIffChunk(IffFormatState& state, std::uint32_t size);

// The Amiga half.
FormatResult ReadIlbmHeaderChunk(IffFormatState& state, IffImageInfo& info, std::uint32_t tag, bool& done);
FormatResult ReadIlbmColourMap(IffFormatState& state, IffImageInfo& info);
FormatResult SetUpIlbmRead(IffFormatState& state, IffImageInfo& info);
void IlbmReadContinue(IffFormatState& state);
FormatResult WriteIlbmHeader(IffFormatState& state, IffImageInfo& info);
void IlbmWriteContinue(IffFormatState& state);
FormatResult FinishIlbmFile(IffFormatState& state, const IffImageInfo& info);

// The Maya half.
FormatResult ReadMayaHeaderChunk(IffFormatState& state, IffImageInfo& info, std::uint32_t tag, bool& seenHeader,
                                 bool& done);
FormatResult SetUpMayaRead(IffFormatState& state, IffImageInfo& info);
void MayaReadContinue(IffFormatState& state);
FormatResult WriteMayaHeader(IffFormatState& state, IffImageInfo& info);
void MayaWriteContinue(IffFormatState& state);
FormatResult FinishMayaFile(IffFormatState& state, const IffImageInfo& info);

}  // namespace Project
