/*
 * Opens, transfers and closes OpenEXR files in stages that must run in order: a start function
 * creates the stream and the library file, a continue function loops over the rows, and a release
 * function takes everything down. Between the stages the objects live in OpenExrFormatState, while
 * the host's record carries the rectangle, layout and data pointer of the row in transfer. Guarded
 * turns library exceptions into FormatResult codes, which end up in state.result. Reading releases
 * its objects at the end of the continue stage; writing keeps the file open until
 * ReleaseExrOutput, because closing is what completes it.
 */
#include <Iex.h>
#include <ImfHeader.h>
#include <ImfRgbaFile.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "abi/image_mode.h"
#include "formats/openexr/exr_format.h"
#include "formats/openexr/exr_streams.h"
#include "formats/openexr/half_conversion.h"

// Pixels between the host and the library, one row at a time: reading widens halves to 32-bit floats, writing
// narrows the host's floats to halves. The library works with one thread of its own per file and none shared.
namespace Project {
namespace {

constexpr int kLibraryThreads = 1;

// The library finds pixel x of every line at base + x (x stride 1, y stride 0), so that each line it reads lands in
// the one row. Pixel firstX is the row's first; the base is computed as a number, since it lies outside the row.
Imf::Rgba* LineBase(Imf::Rgba* row, std::int64_t firstX) {
  // Unsigned arithmetic wraps, so a negative firstX works too: with firstX -10 and 8-byte pixels
  // the base lies 80 bytes after the row, and base - 10 is the row's first pixel again.
  const auto before = static_cast<std::uintptr_t>(firstX) * sizeof(Imf::Rgba);
  return reinterpret_cast<Imf::Rgba*>(  // NOLINT(performance-no-int-to-ptr): only the library adds to it
      reinterpret_cast<std::uintptr_t>(row) - before);
}

// The library sizes its line-offset table and line buffers from the data window before anything of ours can look at
// the file, so a few hundred bytes that claim a window of 800 million pixels a side take gigabytes. The limits here
// are far above any document an editor opens and keep what such a file can claim to a few megabytes.
constexpr int kLargestSide = 1 << 18;
constexpr int kLargestTileSide = 1 << 16;

void LimitWhatAFileCanClaim() {
  // The limits are settings of the library as a whole, not of one file, so a static initialiser
  // sets them once, on the first open.
  static const bool limited = [] {
    Imf::Header::setMaxImageSize(kLargestSide, kLargestSide);
    Imf::Header::setMaxTileSize(kLargestTileSide, kLargestTileSide);
    return true;
  }();
  (void)limited;
}
constexpr float kLargestHalf = 65504.0f;
constexpr std::int64_t kSampleBytes = 4;
constexpr std::int64_t kLargestRowBytes = 2'147'483'647;
constexpr std::int32_t kPointsPerInch = 72;
constexpr double kFixedOne = 65536.0;
constexpr std::int64_t kLargestFixed = 0x7FFF'FFFF;
constexpr std::int32_t kMattingTransparency = 1;

// Reading: larger values and NaN become the largest half, smaller ones its negative.
float LimitRead(float v) {
  // NaN needs its own test, because both comparisons are false for it and it would pass through.
  // Infinity becomes 65504 and minus infinity -65504, so the host gets finite samples.
  if (std::isnan(v) || v > kLargestHalf) return kLargestHalf;
  return v < -kLargestHalf ? -kLargestHalf : v;
}

// 72 divided by the pixel aspect ratio, as a positive 16.16 value.
abi::Fixed HorizontalResolution(float aspect) {
  // Aspect 1 gives 72 * 65536 = 4718592, aspect 2 half of that, which is 36 per inch. The added
  // 0.5 rounds to nearest, as the cast drops the fraction.
  const double value = kPointsPerInch / static_cast<double>(aspect) * kFixedOne + 0.5;
  // The test is negated so that NaN lands here as well. NaN and tiny positive values give 1, the
  // smallest positive step; a negative value, from a negative aspect, gives the largest.
  if (!(value >= 1.0)) return value > 0 || std::isnan(value) ? 1 : static_cast<abi::Fixed>(kLargestFixed);
  // An aspect of 0 divides to infinity and is capped here, before the cast, which is undefined for
  // numbers the type can't hold.
  return static_cast<abi::Fixed>(std::min<double>(value, static_cast<double>(kLargestFixed)));
}

// Leaves the host no pointer to a row that has been freed.
void ClearTransfer(abi::FormatRecord& record) {
  record.data = nullptr;
  SetTransferRect(record, 0, 0, 0, 0);
}

// Describes interleaved float rows to the host: four planes at width 1000 give hiPlane 3, colBytes
// 16, planeBytes 4 and rowBytes 16000. The size is worked out in 64 bits and checked before
// anything is stored, so on false the record is unchanged. The host row is allocated from
// rowBytes, so a layout must be set before that.
bool TransferLayout(abi::FormatRecord& record, std::int64_t planes, std::int64_t width) {
  const std::int64_t rowBytes = planes * kSampleBytes * width;
  if (rowBytes > kLargestRowBytes) return false;
  record.loPlane = 0;
  record.hiPlane = static_cast<std::int16_t>(planes - 1);
  record.colBytes = static_cast<std::int16_t>(planes * kSampleBytes);
  record.planeBytes = static_cast<std::int32_t>(kSampleBytes);
  record.rowBytes = static_cast<std::int32_t>(rowBytes);
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record.planeMap[i] = static_cast<std::int16_t>(i);
  return true;
}

// The end coordinates are exclusive: row 5 at width 640 is top 5, left 0, bottom 6, right 640.
// Rows and columns count from 0 even when the file's data window doesn't.
void SetRow(abi::FormatRecord& record, std::int32_t row, std::int32_t width) {
  SetTransferRect(record, row, 0, row + 1, width);
}

// rgbaRow is nulled because release can run twice, as when ReadFinish follows ExrReadContinue.
void FreeRows(OpenExrFormatState& state) {
  delete[] state.rgbaRow;
  state.rgbaRow = nullptr;
  state.row.Release(*state.record);
}

// Each object goes into the state as soon as it exists, so that ExrReadStart can release whatever
// was made when a later step fails or throws.
FormatResult OpenInput(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  HostFileStream* stream = OpenHostFileStream(record, StreamDirection::Reading);
  if (stream == nullptr) return kMemoryFull;
  state.inputStream = new OpenEXR::LVInputStream(stream);
  // Must come before the RgbaInputFile constructor, which reads the header.
  LimitWhatAFileCanClaim();
  state.inputFile = new Imf::RgbaInputFile(*state.inputStream, kLibraryThreads);
  const Imath::Box2i window = state.inputFile->dataWindow();
  // The window's corners are inclusive, hence the + 1: from -10 to 9 is a width of 20. They are
  // widened first, since the difference of two 32-bit numbers may not fit in 32 bits.
  const std::int64_t width = std::int64_t{window.max.x} - window.min.x + 1;
  const std::int64_t height = std::int64_t{window.max.y} - window.min.y + 1;
  // A file with any other channel set, such as RGBA or luminance, is handled as four planes.
  state.exactlyRgb = state.inputFile->channels() == Imf::WRITE_RGB;
  state.planes = state.exactlyRgb ? 3 : 4;
  if (width <= 0 || height <= 0 || width > std::numeric_limits<std::int32_t>::max() ||
      height > std::numeric_limits<std::int32_t>::max() || !TransferLayout(record, state.planes, width)) {
    return kCannotReadFile;
  }
  state.width = static_cast<std::int32_t>(width);
  state.height = static_cast<std::int32_t>(height);
  state.minX = window.min.x;
  state.minY = window.min.y;
  state.maxY = window.max.y;
  state.bitsPerSample = 32;
  record.columns32 = state.width;
  record.rows32 = state.height;
  // The 16-bit fields can't hold more than 32767, so a side of 40000 appears as 32767 here and in
  // full in the 32-bit fields.
  record.columns = static_cast<std::int16_t>(std::min<std::int32_t>(state.width, 32767));
  record.rows = static_cast<std::int16_t>(std::min<std::int32_t>(state.height, 32767));
  record.imageMode = static_cast<std::int16_t>(abi::ImageMode::RGB);
  record.depth = 32;
  record.planes = state.planes;
  record.imageHRes = HorizontalResolution(state.inputFile->pixelAspectRatio());
  record.imageVRes = kPointsPerInch << 16;
  record.data = nullptr;
  return kNoError;
}

// Runs a step so that no exception leaves it. A code the step returns itself, such as
// kUserCancelled, passes unchanged. Input errors get the caller's code because they mean an
// unreadable file while opening, but a failed transfer later on.
template <class Step>
FormatResult Guarded(Step step, FormatResult onInputError) {
  try {
    return step();
  } catch (const Iex::InputExc&) {
    return onInputError;
  } catch (const std::bad_alloc&) {
    return kMemoryFull;
  } catch (...) {
    return kSeekFailed;
  }
}

// Needs rgbaRow and the host row allocated, with record.data pointing at the latter; both are
// reused for each line.
FormatResult ReadRows(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const std::int64_t planes = state.planes;
  auto* out = reinterpret_cast<float*>(state.row.address);
  const Imf::Rgba* row = state.rgbaRow;
  state.inputFile->setFrameBuffer(LineBase(state.rgbaRow, state.minX), 1, 0);
  for (std::int32_t r = 0; r < state.height && std::int64_t{state.minY} + r <= state.maxY; ++r) {
    SetRow(record, r, state.width);
    if (Aborted(record)) return kUserCancelled;
    ReportProgress(record, r, state.height);
    state.inputFile->readPixels(state.minY + r);
    for (std::int32_t x = 0; x < state.width; ++x) {
      float* pixel = out + x * planes;
      pixel[0] = LimitRead(row[x].r);
      pixel[1] = LimitRead(row[x].g);
      pixel[2] = LimitRead(row[x].b);
      if (planes == 4) pixel[3] = LimitRead(row[x].a);
    }
    // The host takes the row during this call, so the row must be complete before it and may be
    // overwritten after it.
    if (FormatResult r2 = AdvanceState(record); r2 != kNoError) return r2;
  }
  return kNoError;
}

// Runs in the opposite order to ReadRows: the host fills the row during AdvanceState, and only
// then can it be narrowed and written.
FormatResult WriteRows(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const OpenExrFileInfo* info = ExrInfoOf(record);
  const std::int64_t planes = record.planes;
  const auto* in = reinterpret_cast<const float*>(state.row.address);
  Imf::Rgba* row = state.rgbaRow;
  int alphaPlane = -1;
  // Four planes take alpha from plane 3, five from the plane alphaMode names, counted from 0, so
  // mode 4 means the fifth. In other cases, such as three planes, alphaPlane stays -1.
  if (planes == 5 && info != nullptr && (info->alphaMode == 3 || info->alphaMode == 4)) alphaPlane = info->alphaMode;
  if (planes == 4) alphaPlane = 3;
  // The output window starts at 0, so the row itself is the base and LineBase isn't needed.
  state.outputFile->setFrameBuffer(row, 1, 0);
  for (std::int32_t i = 0; i < state.height; ++i) {
    if (Aborted(record)) return kUserCancelled;
    ReportProgress(record, i, state.height);
    SetRow(record, i, state.width);
    if (FormatResult r = AdvanceState(record); r != kNoError) return r;
    NarrowRow(std::span(in, static_cast<std::size_t>(planes * state.width)), {planes, alphaPlane},
              std::span(row, static_cast<std::size_t>(state.width)));
    // Takes no line number: the file moves on by itself from its first line, so each host row must
    // lead to exactly one call.
    state.outputFile->writePixels(1);
  }
  return kNoError;
}

}  // namespace

// The file goes before the stream it refers to. With inputFile nulled, a further ExrReadContinue
// answers kCannotReadFile instead of using a deleted object.
void ReleaseExrInput(OpenExrFormatState& state) {
  FreeRows(state);
  delete state.inputFile;
  state.inputFile = nullptr;
  delete state.inputStream;  // closes the host stream
  state.inputStream = nullptr;
}

// Frees every piece even when one step reports an error, and returns the first error. Pieces that
// were never made are null and are skipped, so it also serves an ExrWriteStart that stopped
// halfway.
FormatResult ReleaseExrOutput(OpenExrFormatState& state) {
  FormatResult result = kNoError;
  FreeRows(state);
  ClearTransfer(*state.record);
  // The output file writes its offset table when it goes, so it goes before the header and the stream.
  if (state.outputFile != nullptr) {
    try {
      delete state.outputFile;
    } catch (...) {
      result = kSeekFailed;
    }
  }
  state.outputFile = nullptr;
  delete state.header;
  state.header = nullptr;
  if (state.outputStream != nullptr) {
    const FormatResult closed = state.outputStream->Close();
    // A close error counts only if nothing failed before it; kCannotReadFile is passed on as it
    // is, other codes become kSeekFailed.
    if (result == kNoError && closed != kNoError) result = closed == kCannotReadFile ? closed : kSeekFailed;
    delete state.outputStream;
  }
  state.outputStream = nullptr;
  return result;
}

// Checks the host's services and settles the options before touching the file, so a cancelled
// dialog opens nothing. A failed open is released at once; after success the input stays open for
// ExrReadContinue.
void ExrReadStart(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  if (MakeExrInfo(state) == nullptr) {
    state.result = kMemoryFull;
    return;
  }
  if (record.bufferProcs == nullptr || record.advanceState == nullptr || record.hostSupports32BitCoordinates == 0) {
    state.result = kNoHostService;
    return;
  }
  record.pluginUsing32BitCoordinates = 1;
  // Cancelled or failed options end the read here.
  if ((state.result = OpenExrOptions(state, ExrRole::Read)) != kNoError) return;
  state.result = Guarded([&] { return OpenInput(state); }, kCannotReadFile);
  if (state.result != kNoError) ReleaseExrInput(state);
}

void ExrReadContinue(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  if (state.inputFile == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  if (record.hostSupports32BitCoordinates == 0) {
    state.result = kNoHostService;
    return;
  }
  // The document's options replace the state's default, since a script or the dialog may have
  // changed them during ExrReadStart.
  if (const OpenExrFileInfo* info = ExrInfoOf(record); info != nullptr) {
    state.alphaAsTransparency = info->alphaAsTransparency;
  }
  // Plane 3 is the fourth plane; a file with exactly R, G and B has none to name as transparency.
  if (!state.exactlyRgb && state.alphaAsTransparency) {
    record.transparencyPlane = 3;
    record.transparencyMatting = kMattingTransparency;
  }
  state.result = Guarded(
      [&]() -> FormatResult {
        // Held by the state rather than by this step, so that the release below frees it after an
        // exception too.
        state.rgbaRow = new Imf::Rgba[static_cast<std::size_t>(state.width)];
        if (FormatResult r = state.row.Allocate(record, static_cast<std::uint64_t>(record.rowBytes)); r != kNoError) {
          return r;
        }
        record.data = state.row.address;
        TransferLayout(record, state.planes, state.width);
        return ReadRows(state);
      },
      kSeekFailed);
  ReleaseExrInput(state);
  ClearTransfer(record);
}

// Creates the file and the host row but writes no pixels. The mode, depth and host checks come
// before the file is opened, so a refusal there leaves nothing to release.
void ExrWriteStart(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const OpenExrFileInfo* info = MakeExrInfo(state);
  if (info == nullptr) {
    state.result = kMemoryFull;
    return;
  }
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  if ((mode != abi::ImageMode::RGB && mode != abi::ImageMode::RGB32) || record.depth != 32) {
    state.result = kNotSupported;
    return;
  }
  if (record.hostSupports32BitCoordinates == 0) {
    state.result = kNoHostService;
    return;
  }
  record.pluginUsing32BitCoordinates = 1;
  state.compression = info->compression;
  state.width = record.columns32 != 0 ? record.columns32 : record.columns;
  state.height = record.rows32 != 0 ? record.rows32 : record.rows;
  state.result = Guarded(
      [&]() -> FormatResult {
        if (record.planes < 3 || !TransferLayout(record, record.planes, state.width)) return kNotSupported;
        HostFileStream* stream = OpenHostFileStream(record, StreamDirection::Writing);
        if (stream == nullptr) return kMemoryFull;
        state.outputStream = new OpenEXR::LVOutputStream(stream);
        // The reverse of HorizontalResolution: an aspect of 2 was read as 36 across and 72 down,
        // and 72 / 36 gives 2 again.
        const float aspect = static_cast<float>(record.imageVRes) / static_cast<float>(record.imageHRes);
        state.header = new Imf::Header(state.width, state.height, aspect, Imath::V2f(0, 0), 1, Imf::INCREASING_Y,
                                       static_cast<Imf::Compression>(state.compression));
        state.outputFile = new Imf::RgbaOutputFile(
            *state.outputStream, *state.header, record.planes == 3 ? Imf::WRITE_RGB : Imf::WRITE_RGBA, kLibraryThreads);
        SetTransferRect(record, 0, 0, 1, state.width);
        if (FormatResult r = state.row.Allocate(record, static_cast<std::uint64_t>(record.rowBytes)); r != kNoError) {
          return r;
        }
        record.data = state.row.address;
        return kNoError;
      },
      kSeekFailed);
  // The release's own result is dropped, so the error that stopped the start is the one reported.
  if (state.result != kNoError) ReleaseExrOutput(state);
}

void ExrWriteContinue(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  if (record.hostSupports32BitCoordinates == 0) {
    state.result = kNoHostService;
    return;
  }
  if (state.outputFile == nullptr || state.row.address == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  if (state.alphaAsTransparency && record.planes > 3) record.transparencyMatting = kMattingTransparency;
  state.result = Guarded(
      [&]() -> FormatResult {
        state.rgbaRow = new Imf::Rgba[static_cast<std::size_t>(state.width)];
        return WriteRows(state);
      },
      kSeekFailed);
  // Only the rows go here, whether or not the loop succeeded; the file stays open until
  // WriteFinish calls ReleaseExrOutput.
  FreeRows(state);
  ClearTransfer(record);
}

}  // namespace Project
