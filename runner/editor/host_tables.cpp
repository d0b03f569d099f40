/*
 * Provides the C callbacks and procedure tables through which a plug-in reaches the editor for
 * buffers, handles, resources, properties, interpolation, progress and advance state. The
 * callbacks carry no host argument: they take the host, document and transfer object from
 * CurrentCall(), so they work only while a call context is in place. Services that can be made to
 * fail ask ServiceFails, mostly after checking their arguments, so the place of that check decides
 * which calls are counted. The functions at the end hand out the static tables and the callbacks
 * for the records.
 */
#include "editor/host_tables.h"
#include "abi/results.h"

#include <cstring>
#include <filesystem>

#include "editor/advance_state.h"
#include "editor/call_context.h"
#include "editor/descriptor.h"
#include "editor/format_transfer.h"
#include "editor/host.h"
#include "editor/interpolation.h"

namespace standin {
namespace {

// A fixed answer of 1 GiB, whatever has been allocated already.
constexpr int32_t kBufferSpace = 1 << 30;
// One code stands for a foreign signature, an unknown key, an index out of range and a forced
// failure, so the plug-in cannot tell them apart.
constexpr abi::HostResult kUnanswered = abi::kParameterError;

// Dereferences the host without a check, so a callback must not run outside a call context.
Host& H() { return *CurrentCall().host; }

// Buffers.

extern "C" abi::HostResult BufferAllocate(int32_t size, abi::BufferID* buffer) {
  // Cleared before any check, so each failure below leaves a null ID and not a stale one.
  if (buffer) *buffer = nullptr;
  if (!buffer || size < 0) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  // The ID is the address of the BufferBlock, not of its bytes; the plug-in gets at the bytes
  // through BufferLock.
  BufferBlock* block = H().Buffers().New(size, H().switches.poisonBuffers);
  if (!block) return abi::kOutOfMemory;
  *buffer = reinterpret_cast<abi::BufferID>(block);
  return abi::kNoError;
}

extern "C" char* BufferLock(abi::BufferID buffer, abi::Boolean) {
  auto* block = reinterpret_cast<BufferBlock*>(buffer);
  // The order matters: ServiceFails runs only for a buffer that the store owns, so locking a null
  // or freed ID does not use up a service number.
  if (!block || !H().Buffers().Owns(block) || H().ServiceFails()) return nullptr;
  return reinterpret_cast<char*>(block->bytes.data());
}

// Nothing to do, as a buffer's bytes keep their place from allocation until BufferFree.
extern "C" void BufferUnlock(abi::BufferID) {}

extern "C" void BufferFree(abi::BufferID buffer) {
  auto* block = reinterpret_cast<BufferBlock*>(buffer);
  // Freeing an ID twice changes nothing the second time, because the store looks it up by address.
  // Frees are not counted as service calls, so they cannot be made to fail.
  if (block) H().Buffers().Free(block);
}

extern "C" int32_t BufferSpace() { return kBufferSpace; }

// Handles.

extern "C" abi::Handle HandleNew(int32_t size) {
  if (size < 0 || H().ServiceFails()) return nullptr;
  return H().Handles().New(size, H().switches.poisonBuffers);
}

extern "C" void HandleDispose(abi::Handle handle) {
  if (handle) H().Handles().Dispose(handle);
}

extern "C" int32_t HandleGetSize(abi::Handle handle) { return int32_t(H().Handles().Size(handle)); }

// The handle survives a size change but its data may move, so the plug-in must lock or dereference
// it again afterwards. A negative size is refused by Resize and comes back as out of memory.
extern "C" abi::HostResult HandleSetSize(abi::Handle handle, int32_t size) {
  if (!H().Handles().Owns(handle)) return abi::kNullHandle;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  return H().Handles().Resize(handle, size) ? abi::kNoError : abi::kOutOfMemory;
}

// An empty handle gives null here too, since its data pointer is null; null alone does not prove
// that the handle is unknown.
extern "C" char* HandleLock(abi::Handle handle, abi::Boolean) {
  if (!handle || !H().Handles().Owns(handle)) return nullptr;
  return *handle;
}

extern "C" void HandleUnlock(abi::Handle) {}
extern "C" void HandleRecoverSpace(int32_t) {}

// Resources of the current call, by type; indices are one-based.

extern "C" int16_t ResourceCount(abi::FourCC type) {
  // A forced failure looks just like a type without resources.
  if (H().ServiceFails()) return 0;
  return int16_t(H().Resources(type).size());
}

extern "C" abi::Handle ResourceGet(abi::FourCC type, int16_t index) {
  auto& list = H().Resources(type);
  if (index < 1 || size_t(index) > list.size() || H().ServiceFails()) return nullptr;
  // The plug-in gets a copy in a new handle. Changing it leaves the resource as it was, deleting
  // the resource leaves the copy alive, and the copy stays in the store until it is disposed of.
  return H().Handles().NewText(list[index - 1]);
}

extern "C" void ResourceDelete(abi::FourCC type, int16_t index) {
  auto& list = H().Resources(type);
  // Later resources move down by one: after deleting index 1 of 3, the former 2 and 3 answer to 1
  // and 2. Deleting several by index therefore has to go from the highest down.
  if (index >= 1 && size_t(index) <= list.size()) list.erase(list.begin() + (index - 1));
}

extern "C" abi::HostResult ResourceAdd(abi::FourCC type, abi::Handle data) {
  // A null handle is let through and adds an empty resource; a non-null one that the store does
  // not know is refused before its size or data is read.
  if (!H().Handles().Owns(data) && data) return abi::kNullHandle;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  const int64_t size = data ? H().Handles().Size(data) : 0;
  std::vector<char> bytes(static_cast<size_t>(size));
  if (size) std::memcpy(bytes.data(), *data, size_t(size));
  H().Resources(type).push_back(std::move(bytes));
  return abi::kNoError;
}

// Properties.

abi::Handle Utf16Handle(const std::string& text) {
  std::u16string units = Utf16FromUtf8(text);
  // The zero unit counts in the handle's size: "ab" becomes 3 units, 6 bytes.
  units.push_back(0);
  std::vector<char> bytes(units.size() * 2);
  std::memcpy(bytes.data(), units.data(), bytes.size());
  return H().Handles().NewText(bytes);
}

// No zero is added at the end, so the reader has to take the length from the handle's size.
abi::Handle TextHandle(const std::string& text) { return H().Handles().NewText({text.begin(), text.end()}); }

std::string ScratchFolder() {
  const auto& chosen = H().properties.scratchFolder;
  if (!chosen.empty()) return chosen;
  // The error_code overload keeps a missing temporary folder from throwing through the C callback;
  // /tmp takes its place.
  std::error_code error;
  auto folder = std::filesystem::temp_directory_path(error);
  return error ? std::string("/tmp") : folder.string();
}

// Answers numbers through simple and texts through complex, where a text is a new handle for the
// plug-in. Both outputs are cleared first, so an unanswered key leaves 0 and null. Either pointer
// may be null, and the result then only tells whether the key is answered.
extern "C" abi::HostResult PropertyGet(abi::FourCC signature, abi::FourCC key, int32_t index, intptr_t* simple,
                                       abi::Handle* complex) {
  if (simple) *simple = 0;
  if (complex) *complex = nullptr;
  if (signature != abi::MakeFourCC("8BIM")) return kUnanswered;
  // Counted after the signature check but before the key is looked at, so an unknown key uses up a
  // service number as well.
  if (H().ServiceFails()) return kUnanswered;
  const HostProperties& p = H().properties;
  const Document* doc = CurrentCall().document;
  auto answer = [&](intptr_t value) {
    if (simple) *simple = value;
    return abi::kNoError;
  };
  auto answerHandle = [&](abi::Handle handle) {
    if (!complex) {
      // The handle has been made by now, so without a place to put it, it is disposed of;
      // otherwise it would stay in the store and raise the live count.
      H().Handles().Dispose(handle);
      return abi::kNoError;
    }
    *complex = handle;
    return handle ? abi::kNoError : abi::kOutOfMemory;
  };
  // Zero without a document, so the index checks for the path keys below also keep doc from being
  // dereferenced when it is null.
  const int pathCount = doc ? int(doc->paths.size()) : 0;
  switch (key) {
    case abi::MakeFourCC("intp"):
      return answer(intptr_t(p.interpolation) + 1);
    case abi::MakeFourCC("UIBR"):
      return answer(p.brightness);
    case abi::MakeFourCC("HLCR"):
      return answer(p.colourScheme);
    case abi::MakeFourCC("LGTB"):
      return answer(p.lightInterface);
    case abi::MakeFourCC("SUFZ"):
      return answer(p.interfaceScale);
    case abi::MakeFourCC("zScW"):
      return answer(p.wheelZooms);
    case abi::MakeFourCC("tltp"):
      return answer(p.toolTips);
    case abi::MakeFourCC("liss"):
      return answer(p.embedMaps);
    case abi::MakeFourCC("nusv"):
      return answer(1);
    case abi::MakeFourCC("svlp"):
      if (index != 0) return kUnanswered;
      return answerHandle(TextHandle(ScratchFolder()));
    case abi::MakeFourCC("exra"):
      // An unset option goes unanswered, which the plug-in can tell from an answer of 0.
      if (!p.exrAlphaIsChannel) return kUnanswered;
      return answer(*p.exrAlphaIsChannel);
    case abi::MakeFourCC("nupa"):
      return answer(pathCount);
    case abi::MakeFourCC("tgpa"):
      return answer(doc ? doc->targetPath : -1);
    case abi::MakeFourCC("unmp"):
      if (index < 0 || index >= pathCount) return kUnanswered;
      return answerHandle(Utf16Handle(doc->paths[index].name));
    case abi::MakeFourCC("neun"):
      if (!doc) return kUnanswered;
      return answerHandle(Utf16Handle(doc->name));
    case abi::MakeFourCC("paSK"):
      if (index < 0 || index >= pathCount) return kUnanswered;
      return answerHandle(TextHandle(doc->paths[index].text));
    default:
      return kUnanswered;
  }
}

extern "C" abi::HostResult PropertySet(abi::FourCC signature, abi::FourCC key, int32_t, intptr_t simple, abi::Handle) {
  // The only key that can be set; even keys that PropertyGet answers are refused here, before they
  // count as a service call.
  if (signature != abi::MakeFourCC("8BIM") || key != abi::MakeFourCC("wtch")) return kUnanswered;
  if (H().ServiceFails()) return kUnanswered;
  H().properties.watchCursor = simple != 0;
  return abi::kNoError;
}

// Image services.

SampleGrid Grid(void* data, const abi::Rect32& bounds, int32_t rowBytes, int32_t columnBytes, int planes) {
  // The order is top, left, bottom, right, then the steps in bytes; swapping two of these integers
  // would still compile.
  return {
      static_cast<uint8_t*>(data), bounds.top, bounds.left, bounds.bottom, bounds.right, rowBytes, columnBytes, planes};
}

// Turns a plug-in's descriptors into one InterpolationJob. Desc decides whether there is a plane
// count to read, and Coord whether coordinates are 32 or 64 bits wide, so all six entries share
// this body.
template <class Desc, class Coord>
abi::HostResult Run(const Desc* source, Desc* destination, const Coord* coordinates, int16_t method, bool twoD,
                    bool severalPlanes) {
  if (!source || !destination || !coordinates) return abi::kParameterError;
  int planes = 1;
  // The destination's count is used for the source grid too. The lower bound of 1 also keeps the
  // division for sampleBytes from dividing by zero.
  if constexpr (std::is_same_v<Desc, abi::ImagePlanesDesc>) planes = std::max<int32_t>(destination->planes, 1);
  InterpolationJob job;
  job.source = Grid(source->data, source->bounds, source->rowBytes, source->columnBytes, planes);
  job.destination =
      Grid(destination->data, destination->bounds, destination->rowBytes, destination->columnBytes, planes);
  job.coordinates = coordinates;
  job.width = sizeof(Coord) == 8 ? CoordinateWidth::Bits64 : CoordinateWidth::Bits32;
  job.twoDimensional = twoD;
  // The sample size is the column step shared among the planes: 6 bytes for 3 planes make 2-byte
  // samples. It holds only for interleaved planes without padding. Single-plane entries use 1 byte
  // whatever their column step is.
  job.sampleBytes = severalPlanes ? std::max<int32_t>(destination->columnBytes / planes, 1) : 1;
  // Other widths fall back to single bytes: a step of 9 for 3 planes gives 3, which becomes 1.
  if (job.sampleBytes != 1 && job.sampleBytes != 2 && job.sampleBytes != 4) job.sampleBytes = 1;
  // Out-of-range methods are not refused: -1 becomes nearest, and 2 or 7 becomes bicubic.
  job.method = method <= 0   ? InterpolationMethod::Nearest
               : method == 1 ? InterpolationMethod::Bilinear
                             : InterpolationMethod::Bicubic;
  Interpolate(job);
  return abi::kNoError;
}

// The rectangle is unnamed and goes unused, here and in the five entries below; the job carries
// only the bounds of the two descriptors.
extern "C" abi::HostResult Interpolate1D(const abi::ImagePlaneDesc* s, abi::ImagePlaneDesc* d, const abi::Rect32*,
                                         const abi::Fixed* c, int16_t m) {
  return Run(s, d, c, m, false, false);
}
extern "C" abi::HostResult Interpolate2D(const abi::ImagePlaneDesc* s, abi::ImagePlaneDesc* d, const abi::Rect32*,
                                         const abi::Fixed* c, int16_t m) {
  return Run(s, d, c, m, true, false);
}
extern "C" abi::HostResult Interpolate1DPlanes(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d,
                                               const abi::Rect32*, const abi::Fixed* c, int16_t m) {
  return Run(s, d, c, m, false, true);
}
extern "C" abi::HostResult Interpolate2DPlanes(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d,
                                               const abi::Rect32*, const abi::Fixed* c, int16_t m) {
  return Run(s, d, c, m, true, true);
}
// Differs from the entry without 64 only in the coordinate type, from which Run takes the width.
extern "C" abi::HostResult Interpolate1DPlanes64(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d,
                                                 const abi::Rect32*, const int64_t* c, int16_t m) {
  return Run(s, d, c, m, false, true);
}
extern "C" abi::HostResult Interpolate2DPlanes64(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d,
                                                 const abi::Rect32*, const int64_t* c, int16_t m) {
  return Run(s, d, c, m, true, true);
}

// Callbacks of the records.

extern "C" abi::Boolean Abort() { return H().AbortQuery(CurrentCall().interrupt) ? 1 : 0; }

extern "C" void Progress(int32_t done, int32_t total) {
  // A run may have no progress function, and calling an empty one would throw.
  if (CurrentCall().progress) CurrentCall().progress(done, total);
}

// Gives the reason why an advance must not happen, or kNoError. The interrupt comes first, so a
// cancelled advance does not use up a service number. It reads the flag directly and not through
// AbortQuery, so the count of abort queries stays as it is.
abi::HostResult FailedAdvance() {
  const auto* interrupt = CurrentCall().interrupt;
  if (interrupt && interrupt->load()) return abi::kUserCancelled;
  if (H().ServiceFails()) return H().switches.failedAdvanceResult;
  return abi::kNoError;
}

extern "C" abi::HostResult FilterAdvance() {
  AdvanceState* advance = CurrentCall().advance;
  if (!advance) return abi::kParameterError;
  // Relies on kNoError being zero: any other code enters the branch. The advance state is told to
  // deliver nothing before the failure goes back, and its own Advance is skipped.
  if (const abi::HostResult failed = FailedAdvance()) {
    advance->DeliverNothing();
    return failed;
  }
  return advance->Advance();
}

extern "C" abi::HostResult FormatAdvance() {
  FormatTransfer* format = CurrentCall().format;
  if (!format) return abi::kParameterError;
  // Returns before the transfer is touched, so no planes move and a read that fails at its first
  // push has no document yet.
  if (const abi::HostResult failed = FailedAdvance()) return failed;
  return format->Advance();
}

const abi::BufferProcs kBufferProcs = {abi::kBufferProcsVersion,
                                       abi::kBufferProcsCount,
                                       BufferAllocate,
                                       BufferLock,
                                       BufferUnlock,
                                       BufferFree,
                                       BufferSpace,
                                       nullptr,
                                       nullptr,
                                       nullptr};
// HandleDispose fills two slots, the second at the end of the table, so both ways of disposing act
// alike.
const abi::HandleProcs kHandleProcs = {abi::kHandleProcsVersion,
                                       abi::kHandleProcsCount,
                                       HandleNew,
                                       HandleDispose,
                                       HandleGetSize,
                                       HandleSetSize,
                                       HandleLock,
                                       HandleUnlock,
                                       HandleRecoverSpace,
                                       HandleDispose};
const abi::ResourceProcs kResourceProcs = {
    abi::kResourceProcsVersion, abi::kResourceProcsCount, ResourceCount, ResourceGet, ResourceDelete, ResourceAdd};
const abi::PropertyProcs kPropertyProcs = {abi::kPropertyProcsVersion, abi::kPropertyProcsCount, PropertyGet,
                                           PropertySet};
const abi::ImageServicesProcs kImageServices = {
    abi::kImageServicesVersion, abi::kImageServicesCount, Interpolate1D,         Interpolate2D,
    Interpolate1DPlanes,        Interpolate2DPlanes,      Interpolate1DPlanes64, Interpolate2DPlanes64};
// The older table reports version 3 and has null in the slots of the two 32-bit entries for
// several planes. Its count and layout stay those of the newer table, so a plug-in has to check
// the version or the pointers before calling them.
constexpr int16_t kOldImageServicesVersion = 3;
const abi::ImageServicesProcs kOldImageServices = {
    kOldImageServicesVersion, abi::kImageServicesCount, Interpolate1D, Interpolate2D, nullptr, nullptr,
    Interpolate1DPlanes64,    Interpolate2DPlanes64};

}  // namespace

// The tables are constants with static storage, so these pointers stay valid between calls and may
// be put into any number of records.
const abi::BufferProcs* BufferTable() { return &kBufferProcs; }
const abi::HandleProcs* HandleTable() { return &kHandleProcs; }
const abi::ResourceProcs* ResourceTable() { return &kResourceProcs; }
const abi::PropertyProcs* PropertyTable() { return &kPropertyProcs; }
const abi::ImageServicesProcs* ImageServicesTable(int version) {
  // Versions below the one that brought the plane entries get the older table, and all others the
  // full one; the number asked for is not itself reported back.
  return version < abi::kImageServicesPlanesVersion ? &kOldImageServices : &kImageServices;
}
abi::AbortProc AbortCallback() { return Abort; }
abi::ProgressProc ProgressCallback() { return Progress; }
abi::AdvanceStateProc FilterAdvanceCallback() { return FilterAdvance; }
abi::AdvanceStateProc FormatAdvanceCallback() { return FormatAdvance; }

}  // namespace standin
