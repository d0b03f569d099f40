// The format and export sides of the editor: the records as the editor fills them, the selector sequences of
// reading, saving (options, estimate, write) and exporting, and the file the editor opens for the format.

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "abi/export_record.h"
#include "abi/format_record.h"
#include "abi/results.h"
#include "editor/call_context.h"
#include "editor/descriptor_procs.h"
#include "editor/display_pixels.h"
#include "editor/format_transfer.h"
#include "editor/host.h"
#include "editor/host_tables.h"
#include "editor/suites.h"

namespace standin {
namespace {

// The largest int32, offered to the module as its memory limit.
constexpr int32_t kMaxSpace = 0x7FFF'FFFF;
// The number 1 in 16.16 fixed point; 72 pixels per inch becomes 72 * 65536 = 4718592.
constexpr int32_t kUnitResolution = 0x10000;
constexpr int16_t kAllModes = int16_t(0xFFFF);
// Descriptors 0, 1 and 2 are the standard streams by POSIX convention, so a file handed to a
// format has to be numbered 3 or higher.
constexpr int kFirstSafeDescriptor = 3;
// 4194304, a ceiling that ends the read loop of a format that never clears its data pointer.
constexpr int64_t kMaxContinueCalls = 1 << 22;

// The descriptor of a file that the editor opened; never 0, closed on every path.
class FileDescriptor {
 public:
  // Opening for writing creates the file or empties an existing one at once, before a selector
  // runs. Failure does not throw here: the descriptor stays negative and the caller tests Get().
  FileDescriptor(const std::filesystem::path& path, bool forWriting) {
    const int flags = forWriting ? O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC : O_RDONLY | O_CLOEXEC;
    fd_ = ::open(path.c_str(), flags, 0666);
    // open() returns the lowest free number, which can be 0 to 2 when a standard stream is closed.
    // The duplicate gets the lowest free number from 3 up, and the low one is given back. If
    // duplicating fails, fd_ becomes -1 and the caller sees a failed open.
    if (fd_ >= 0 && fd_ < kFirstSafeDescriptor) {
      const int moved = ::fcntl(fd_, F_DUPFD_CLOEXEC, kFirstSafeDescriptor);
      ::close(fd_);
      fd_ = moved;
    }
  }
  // Covers early returns and exceptions; after Close() the value is -1 and nothing is closed
  // twice.
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number a second time, perhaps after it had been given to another
  // file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes and answers whether everything reached the file.
  bool Close() {
    const bool ok = fd_ < 0 || ::close(fd_) == 0;
    // Cleared even when closing failed, so the destructor does not try the number again.
    fd_ = -1;
    return ok;
  }

 private:
  int fd_ = -1;
};

abi::Rect16 Rect16Of(const Rect& r) { return {int16_t(r.top), int16_t(r.left), int16_t(r.bottom), int16_t(r.right)}; }

// What the editor presets before each sequence.
void Preset(abi::FormatRecord& record) {
  // The empty rectangles and null data pointer mean that nothing is requested until the format
  // asks for it. The plane map starts as the identity, and the 32-bit flag is cleared so that a
  // format has to opt in before its wide rectangle is read.
  record.supportedModes = kAllModes;
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record.planeMap[i] = int16_t(i);
  record.theRect = {0, 0, 0, 0};
  record.theRect32 = {0, 0, 0, 0};
  record.data = nullptr;
  record.fileDescriptorOffered = 1;
  record.hostSupports32BitCoordinates = 1;
  record.pluginUsing32BitCoordinates = 0;
  record.maxSpace = kMaxSpace;
}

// The record keeps only the address of params, so params must live as long as the record is in
// use; both callers hold the two in the same scope. The casts drop const because the record's
// fields are plain pointers to tables.
void FillCommon(abi::FormatRecord& record, abi::DescriptorParameters& params, int fd) {
  record.abortProc = AbortCallback();
  record.progressProc = ProgressCallback();
  record.hostSignature = abi::MakeFourCC("8BIM");
  record.bufferProcs = const_cast<abi::BufferProcs*>(BufferTable());
  record.resourceProcs = const_cast<abi::ResourceProcs*>(ResourceTable());
  record.handleProcs = const_cast<abi::HandleProcs*>(HandleTable());
  record.advanceState = FormatAdvanceCallback();
  record.displayPixels = DisplayPixelsCallback();
  record.propertyProcs = const_cast<abi::PropertyProcs*>(PropertyTable());
  record.imageServicesProcs = const_cast<abi::ImageServicesProcs*>(ImageServicesTable(4));
  record.descriptorParameters = &params;
  record.basicSuite = BasicSuiteTable();
  record.newHandle = HandleTable()->newHandle;
  // -1 stands for no transparency. A reader that leaves this and the resolution below alone yields
  // a document without transparency at 72 pixels per inch.
  record.transparencyPlane = -1;
  record.imageHRes = record.imageVRes = 72 * kUnitResolution;
  record.posixFileDescriptor = fd;
  Preset(record);
}

void FillImage(abi::FormatRecord& record, const Document& doc) {
  record.imageMode = int16_t(RecordMode(doc.mode, doc.depth));
  record.depth = int16_t(doc.depth);
  record.planes = int16_t(doc.PlaneCount());
  // The 16-bit sizes are clamped while the 32-bit ones hold the truth: a width of 40000 gives
  // columns 32767 and columns32 40000.
  record.rows = int16_t(std::min(doc.height, 32767));
  record.columns = int16_t(std::min(doc.width, 32767));
  record.rows32 = doc.height;
  record.columns32 = doc.width;
  record.imageHRes = record.imageVRes = int32_t(std::lround(doc.resolution * kUnitResolution));
  // The palette is three runs of 256 bytes, red, green and blue. It is copied whatever the mode
  // is; CreateDocument reads it back in the same order, for indexed images only.
  std::memcpy(record.redLUT, doc.palette.data(), 256);
  std::memcpy(record.greenLUT, doc.palette.data() + 256, 256);
  std::memcpy(record.blueLUT, doc.palette.data() + 512, 256);
  // Transparency sits directly after the colour planes, so with three colour planes its index is
  // 3.
  record.transparencyPlane = doc.transparency ? doc.ColourPlanes() : -1;
}

// Prepare, start, then continue until the format leaves no data pointer (at least once), then finish. Answers the
// image resources that start handed over.
template <class Call>
std::vector<char> CallReadSelectors(const Call& call, abi::FormatRecord& record, HandleStore& handles, RunResult& run) {
  std::vector<char> resources;
  // A nonzero answer stops the sequence. When prepare or start fails, neither continue nor finish
  // is called.
  if (call(abi::FormatSelector::ReadPrepare) || call(abi::FormatSelector::ReadStart)) return resources;
  // The format can put its own value here, so the handle is followed only if this editor's store
  // knows it.
  if (record.imageResources && handles.Owns(record.imageResources)) {
    // Takes the smaller of the handle's real size and the size the format claims, with negative
    // claims counted as 0. A 500-byte handle claimed as 900 gives 500 bytes; a claim of -1 gives
    // none.
    const int64_t size =
        std::min<int64_t>(handles.Size(record.imageResources), std::max<int32_t>(record.imageResourcesSize, 0));
    resources.assign(*record.imageResources, *record.imageResources + size);
  }
  for (int64_t calls = 0;; ++calls) {
    if (call(abi::FormatSelector::ReadContinue) || !record.data) break;
    // Reached only when the last call succeeded and still left a data pointer. The run is marked
    // as failed, and finish is still called below.
    if (calls == kMaxContinueCalls) {
      run.result = abi::kFormatCannotRead;
      run.selector = int(abi::FormatSelector::ReadContinue);
      break;
    }
  }
  call(abi::FormatSelector::ReadFinish);
  return resources;
}

}  // namespace

// Throws when the format is unknown or the file cannot be opened. A failure inside the format
// comes back in the result's run instead, with the document left at its default.
OpenResult Host::OpenFile(const std::string& format, const std::filesystem::path& path, const FormatOptions& options) {
  EntryProc entry = module_.Entry(format);
  if (!entry) throw ModuleError("the module has no format " + format);
  FileDescriptor file(path, false);
  if (file.Get() < 0) throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));

  abi::FormatRecord record{};
  abi::DescriptorParameters params = NewRunParameters(handles_, int16_t(options.playMode), options.descriptor);
  FillCommon(record, params, file.Get());
  record.pluginRef = PluginReference(format);
  // Starts each read with an empty resource list, so entries from an earlier run do not carry
  // over.
  resources_.clear();
  // No document is passed, since its size and mode are known only once the format has filled the
  // record; the transfer builds it at the first request.
  FormatTransfer transfer(record, FormatTransfer::Direction::Read, nullptr);

  CallContext context;
  context.host = this;
  context.format = &transfer;
  context.progress = options.progress;
  context.interrupt = options.interrupt;
  CallScope scope(context);

  OpenResult open;
  RunResult& run = open.run;
  auto call = [&](abi::FormatSelector selector) {
    return CallEntry(entry, int16_t(selector), &record, module_.Slot(format), run);
  };

  std::vector<char> resources = CallReadSelectors(call, record, handles_, run);
  run.recorded = TakeDescriptor(handles_, params, run.Ok());
  std::vector<char> state;
  // The bytes are copied out before the handle is disposed of. This happens after a failed run
  // too, so the handle does not stay behind in the store.
  if (record.perDocumentHandle && handles_.Owns(record.perDocumentHandle)) {
    const int64_t size = handles_.Size(record.perDocumentHandle);
    state.assign(*record.perDocumentHandle, *record.perDocumentHandle + size);
    handles_.Dispose(record.perDocumentHandle);
  }
  // A format can report success without having delivered a sample. This turns that into a read
  // error, and must come before TakeDocument, which needs a document to exist.
  if (run.Ok() && !transfer.HasDocument()) {
    run.result = abi::kFormatCannotRead;
    run.selector = int(abi::FormatSelector::ReadFinish);
  }
  if (!run.Ok()) return open;
  open.document = transfer.TakeDocument();
  // Only the last extension goes: "a.b.psd" becomes "a.b".
  open.document.name = path.stem().string();
  open.document.imageResources = std::move(resources);
  // Filed under the format's name, so SaveFile hands it back only to the same format.
  if (!state.empty()) open.document.formatState[format] = std::move(state);
  return open;
}

RunResult Host::SaveFile(const std::string& format, Document& doc, const std::filesystem::path& path,
                         const FormatOptions& options) {
  // Looked up before the file is opened, so an unknown format throws without emptying an existing
  // file.
  EntryProc entry = module_.Entry(format);
  if (!entry) throw ModuleError("the module has no format " + format);
  FileDescriptor file(path, true);
  if (file.Get() < 0) throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));

  abi::FormatRecord record{};
  abi::DescriptorParameters params = NewRunParameters(handles_, int16_t(options.playMode), options.descriptor);
  FillCommon(record, params, file.Get());
  record.pluginRef = PluginReference(format);
  if (auto it = doc.formatState.find(format); it != doc.formatState.end())
    record.perDocumentHandle = handles_.NewText(it->second);
  // One handle serves the three sequences below and is disposed of after the last. It stays null
  // when the document has no resources.
  abi::Handle resources = doc.imageResources.empty() ? nullptr : handles_.NewText(doc.imageResources);
  resources_.clear();
  FormatTransfer transfer(record, FormatTransfer::Direction::Write, &doc);

  CallContext context;
  context.host = this;
  context.format = &transfer;
  context.document = &doc;
  context.progress = options.progress;
  context.interrupt = options.interrupt;
  CallScope scope(context);

  RunResult run;
  auto call = [&](abi::FormatSelector selector) {
    return CallEntry(entry, int16_t(selector), &record, module_.Slot(format), run);
  };
  // Runs one stage and answers whether the next may follow. A failed prepare or start skips the
  // finish call.
  auto sequence = [&](abi::FormatSelector prepare, abi::FormatSelector start, abi::FormatSelector finish,
                      bool transferData) {
    // The format may have changed the plane map, rectangles, sizes or resource fields in the
    // previous stage, so they are set afresh for each one.
    Preset(record);
    FillImage(record, doc);
    record.imageResources = resources;
    record.imageResourcesSize = resources ? int32_t(handles_.Size(resources)) : 0;
    if (call(prepare) || call(start)) return false;
    if (transferData) {
      // Start leaves the first request in the record. Its samples must be in the format's buffer
      // before WriteContinue runs, so Advance goes first.
      if (transfer.Advance() == abi::kNoError) call(abi::FormatSelector::WriteContinue);
    }
    call(finish);
    return run.Ok();
  };
  // The && chain stops at the first stage that fails: if the options stage is cancelled, neither
  // estimate nor write is called.
  sequence(abi::FormatSelector::OptionsPrepare, abi::FormatSelector::OptionsStart, abi::FormatSelector::OptionsFinish,
           false) &&
      sequence(abi::FormatSelector::EstimatePrepare, abi::FormatSelector::EstimateStart,
               abi::FormatSelector::EstimateFinish, false) &&
      sequence(abi::FormatSelector::WritePrepare, abi::FormatSelector::WriteStart, abi::FormatSelector::WriteFinish,
               true);
  run.recorded = TakeDescriptor(handles_, params, run.Ok());
  if (record.perDocumentHandle && handles_.Owns(record.perDocumentHandle)) {
    const int64_t size = handles_.Size(record.perDocumentHandle);
    // Kept only after success, so a failed save leaves the document's earlier state as it was. The
    // handle is disposed of either way.
    if (run.Ok()) doc.formatState[format].assign(*record.perDocumentHandle, *record.perDocumentHandle + size);
    handles_.Dispose(record.perDocumentHandle);
  }
  if (resources) handles_.Dispose(resources);
  // Some file systems report a write error only on closing, so the answer counts. Close() is the
  // first operand and therefore runs even after a failure, while an earlier error keeps its own
  // code.
  if (!file.Close() && run.Ok()) {
    run.result = abi::kWriteError;
    run.selector = int(abi::FormatSelector::WriteFinish);
  }
  return run;
}

// Unlike the format calls, this opens no file and sets up no transfer; the document is offered
// through the call context and is not changed.
RunResult Host::ExportPaths(const std::string& name, const Document& doc, const FormatOptions& options) {
  EntryProc entry = module_.Entry(name);
  if (!entry) throw ModuleError("the module has no export " + name);
  abi::ExportRecord record{};
  abi::DescriptorParameters params = NewRunParameters(handles_, int16_t(options.playMode), options.descriptor);
  record.abortProc = AbortCallback();
  record.progressProc = ProgressCallback();
  record.maxData = kMaxSpace;
  record.hostSignature = abi::MakeFourCC("8BIM");
  record.bufferProcs = const_cast<abi::BufferProcs*>(BufferTable());
  record.resourceProcs = const_cast<abi::ResourceProcs*>(ResourceTable());
  record.handleProcs = const_cast<abi::HandleProcs*>(HandleTable());
  record.propertyProcs = const_cast<abi::PropertyProcs*>(PropertyTable());
  record.descriptorParameters = &params;
  record.basicSuite = BasicSuiteTable();
  record.pluginRef = PluginReference(name);
  record.hostSupports32BitCoordinates = 1;
  record.theRect = Rect16Of(doc.Bounds());
  record.loPlane = 0;
  // The last plane is inclusive: four planes give 0 to 3.
  record.hiPlane = int16_t(doc.PlaneCount() - 1);
  record.imageSize = {int16_t(std::min(doc.height, 32767)), int16_t(std::min(doc.width, 32767))};
  record.imageHRes = record.imageVRes = int32_t(std::lround(doc.resolution * kUnitResolution));

  CallContext context;
  context.host = this;
  context.document = &doc;
  context.progress = options.progress;
  context.interrupt = options.interrupt;
  CallScope scope(context);

  RunResult run;
  auto call = [&](abi::ExportSelector selector) {
    return CallEntry(entry, int16_t(selector), &record, module_.Slot(name), run);
  };
  if (!call(abi::ExportSelector::Prepare) && !call(abi::ExportSelector::Start)) {
    // Read again after start, because the module may change it. An emptied rectangle skips
    // continue, but finish still runs.
    const abi::Rect16& r = record.theRect;
    if (r.bottom > r.top && r.right > r.left) call(abi::ExportSelector::Continue);
    call(abi::ExportSelector::Finish);
  }
  run.recorded = TakeDescriptor(handles_, params, run.Ok());
  return run;
}

}  // namespace standin
