/*
 * Puts checks around the host's optional procedures and record fields, so that format code can
 * call them without testing each pointer. A missing service turns into an ordinary answer: an
 * error code, null, zero or false. Descriptor, buffers, handles and script tokens each have a
 * paired taking and giving back, and the functions here keep that order, clearing the stored
 * pointer after a release so that a repeated release does nothing. The stream can be opened only
 * after the descriptor has been taken.
 */
#include "formats/common/format_host.h"

#include <algorithm>
#include <limits>

namespace Project {
namespace {

// The version and the count are tested before the pointers, since a shorter table would not
// contain them all.
bool BuffersUsable(const abi::BufferProcs* procs) {
  return procs != nullptr && procs->version == abi::kBufferProcsVersion && procs->count >= 5 &&
         procs->allocate != nullptr && procs->lock != nullptr && procs->unlock != nullptr && procs->free != nullptr &&
         procs->space != nullptr;
}

bool HandlesUsable(const abi::HandleProcs* procs) {
  return procs != nullptr && procs->version == abi::kHandleProcsVersion && procs->count > 3 &&
         procs->newHandle != nullptr && procs->dispose != nullptr && procs->getSize != nullptr;
}

}  // namespace

FormatResult TakeFileDescriptor(abi::FormatRecord& record) {
  if (record.fileDescriptorOffered == 0) return kNoHostService;
  // OpenHostFileStream tests this flag and gives no stream until it is set.
  record.fileDescriptorUsed = 1;
  return kNoError;
}

HostFileStream* OpenHostFileStream(const abi::FormatRecord& record, StreamDirection direction) {
  if (record.fileDescriptorOffered == 0 || record.fileDescriptorUsed == 0) return nullptr;
  // Ownership passes to the caller as a raw pointer; CloseHostFileStream is what deletes it.
  return HostFileStream::Open(record.posixFileDescriptor, direction).release();
}

FormatResult CloseHostFileStream(HostFileStream*& stream) {
  if (stream == nullptr) return kNoError;
  const FormatResult result = stream->Close();
  delete stream;
  // Clearing the caller's pointer makes a second close harmless: it answers kNoError.
  stream = nullptr;
  return result;
}

FormatResult HostBuffer::Allocate(const abi::FormatRecord& record, std::uint64_t size) {
  // A buffer already held is let go first, so its contents are lost even when the new allocation
  // fails.
  Release(record);
  if (!BuffersUsable(record.bufferProcs)) return kMemoryFull;
  // One byte is asked for in place of none, so that success comes with a real address.
  if (size == 0) size = 1;
  // The host takes the size as a signed 32-bit number; a larger one would change its value in the
  // cast below.
  if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return kMemoryFull;
  abi::BufferID made = nullptr;
  const abi::HostResult result = record.bufferProcs->allocate(static_cast<std::int32_t>(size), &made);
  if (result != 0) return result;
  if (made == nullptr) return kMemoryFull;
  // Stored before the lock, so that Release can free the buffer if locking fails.
  id = made;
  address = reinterpret_cast<std::uint8_t*>(record.bufferProcs->lock(id, 0));
  if (address == nullptr) {
    Release(record);
    return kMemoryFull;
  }
  return kNoError;
}

void HostBuffer::Release(const abi::FormatRecord& record) {
  // Unlocks before freeing, and only if the lock had succeeded. The fields are cleared even when
  // the host's procedures are unusable.
  if (id != nullptr && BuffersUsable(record.bufferProcs)) {
    if (address != nullptr) record.bufferProcs->unlock(id);
    record.bufferProcs->free(id);
  }
  id = nullptr;
  address = nullptr;
}

abi::Handle NewHostHandle(const abi::FormatRecord& record, std::int64_t size) {
  if (!HandlesUsable(record.handleProcs) || size < 0 || size > std::numeric_limits<std::int32_t>::max()) {
    return nullptr;
  }
  abi::Handle handle = record.handleProcs->newHandle(static_cast<std::int32_t>(size));
  if (handle == nullptr) return nullptr;
  // A handle without data is a failure only if bytes were asked for; with size 0 it is returned as
  // it is.
  if (*handle == nullptr && size > 0) {
    record.handleProcs->dispose(handle);
    return nullptr;
  }
  if (size > 0) std::memset(*handle, 0, static_cast<std::size_t>(size));
  return handle;
}

void DisposeHostHandle(const abi::FormatRecord& record, abi::Handle handle) {
  if (handle != nullptr && HandlesUsable(record.handleProcs)) record.handleProcs->dispose(handle);
}

std::int64_t HostHandleSize(const abi::FormatRecord& record, abi::Handle handle) {
  // DocumentRecord reads this zero as a handle too small to use, and so answers null.
  if (handle == nullptr || !HandlesUsable(record.handleProcs)) return 0;
  return record.handleProcs->getSize(handle);
}

// Without an abort procedure the work counts as not cancelled.
bool Aborted(const abi::FormatRecord& record) { return record.abortProc != nullptr && record.abortProc() != 0; }

void ReportProgress(const abi::FormatRecord& record, std::int32_t done, std::int32_t total) {
  if (record.progressProc != nullptr) record.progressProc(done, total);
}

FormatResult AdvanceState(const abi::FormatRecord& record) {
  return record.advanceState != nullptr ? record.advanceState() : kNoHostService;
}

ColourTables TablesOf(const abi::FormatRecord& record) {
  ColourTables tables;
  std::copy_n(record.redLUT, 256, tables.red.begin());
  std::copy_n(record.greenLUT, 256, tables.green.begin());
  std::copy_n(record.blueLUT, 256, tables.blue.begin());
  return tables;
}

void StoreTables(abi::FormatRecord& record, const ColourTables& tables) {
  std::copy(tables.red.begin(), tables.red.end(), record.redLUT);
  std::copy(tables.green.begin(), tables.green.end(), record.greenLUT);
  std::copy(tables.blue.begin(), tables.blue.end(), record.blueLUT);
}

void SetTransferRect(abi::FormatRecord& record, std::int32_t top, std::int32_t left, std::int32_t bottom,
                     std::int32_t right) {
  // Both rectangles are filled: the 16-bit one can express coordinates only up to 32,767, while
  // the 32-bit one carries them whole.
  record.theRect = {static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                    static_cast<std::int16_t>(right)};
  record.theRect32 = {top, left, bottom, right};
}

bool SupportsMode(const abi::FormatRecord& record, abi::ImageMode mode) {
  const auto bit = static_cast<int>(mode);
  // Each mode number is a bit position: mode 3 is supported when supportedModes has 0x0008 set.
  // The unsigned cast keeps bit 15 from being spread by the shift.
  return bit >= 0 && bit < 16 && (static_cast<std::uint16_t>(record.supportedModes) >> bit & 1) != 0;
}

// False has more than one meaning: with status kNoError there may have been nothing to read,
// otherwise status holds the error.
bool ReadScriptParams(void* state, const abi::FormatRecord& record, FormatScriptReader reader, std::int16_t& status) {
  status = kNoError;
  abi::DescriptorParameters* parameters = record.descriptorParameters;
  if (parameters == nullptr || parameters->descriptor == nullptr || parameters->readProcs == nullptr ||
      parameters->readProcs->count < abi::kReadDescriptorProcsCount || parameters->readProcs->open == nullptr ||
      parameters->readProcs->close == nullptr) {
    return false;
  }
  abi::ReadDescriptor token = parameters->readProcs->open(parameters->descriptor, nullptr);
  if (token == nullptr) {
    status = kMemoryFull;
    return false;
  }
  const bool read = reader(state, *parameters, token, status);
  // The token is closed even when the reader failed, and the close result is reported only if no
  // earlier error is in status.
  const abi::HostResult closed = parameters->readProcs->close(token);
  if (status == kNoError) status = closed;
  // Disposed of only after the close, since the token was opened on this descriptor. The slot is
  // then emptied so that nothing uses the old handle.
  DisposeHostHandle(record, parameters->descriptor);
  parameters->descriptor = nullptr;
  return read;
}

bool WriteScriptParams(void* state, const abi::FormatRecord& record, FormatScriptWriter writer, std::int16_t& status) {
  status = kNoError;
  abi::DescriptorParameters* parameters = record.descriptorParameters;
  if (parameters == nullptr || parameters->writeProcs == nullptr || parameters->writeProcs->count < 14 ||
      parameters->writeProcs->open == nullptr || parameters->writeProcs->close == nullptr) {
    return false;
  }
  abi::WriteDescriptor token = parameters->writeProcs->open();
  if (token == nullptr) {
    status = kMemoryFull;
    return false;
  }
  const bool written = writer(state, *parameters, token, status);
  // The earlier descriptor is released before its slot is overwritten below; otherwise its handle
  // would be lost.
  if (parameters->descriptor != nullptr) {
    DisposeHostHandle(record, parameters->descriptor);
    parameters->descriptor = nullptr;
  }
  abi::Handle made = nullptr;
  const abi::HostResult closed = parameters->writeProcs->close(token, &made);
  // Stored whatever the close answered, so the slot is null when no descriptor was made.
  parameters->descriptor = made;
  if (status == kNoError) status = closed;
  return written && closed == kNoError;
}

void StoreEstimate(abi::FormatRecord& record, std::int64_t bytes) {
  // Negative sizes become 0 and sizes above the limit become kLargestEstimate, so the narrowing
  // cast does not wrap. Minimum and maximum are set alike.
  const auto capped = static_cast<std::int32_t>(std::clamp<std::int64_t>(bytes, 0, kLargestEstimate));
  record.minDataBytes = capped;
  record.maxDataBytes = capped;
}

}  // namespace Project
