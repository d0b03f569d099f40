#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "abi/format_record.h"
#include "abi/image_mode.h"
#include "formats/common/colour_tables.h"
#include "formats/common/format_dialog.h"
#include "formats/common/host_file_stream.h"
#include "formats/common/result_codes.h"

// What every format needs of the host's format record: the descriptor offer, the stream over the descriptor, host
// buffers and handles, progress, abort and advance-state, and the working record kept in the data slot.
namespace Project {

// Prepare: answers kNoHostService when the host offers no descriptor, else takes it.
FormatResult TakeFileDescriptor(abi::FormatRecord& record);

// Null when the host offered no descriptor or the format did not take it, or when memory is short.
HostFileStream* OpenHostFileStream(const abi::FormatRecord& record, StreamDirection direction);
// Closes and deletes the stream (null is fine) and answers what Close said.
FormatResult CloseHostFileStream(HostFileStream*& stream);

// A buffer of the host's buffer procedures, locked while it is held. Lives in working records that the host keeps,
// so it releases explicitly rather than in a destructor.
struct HostBuffer {
  abi::BufferID id = nullptr;
  std::uint8_t* address = nullptr;

  FormatResult Allocate(const abi::FormatRecord& record, std::uint64_t size);
  void Release(const abi::FormatRecord& record);
};

// Zero-filled handles through the host's handle procedures; null when they are missing or refuse.
abi::Handle NewHostHandle(const abi::FormatRecord& record, std::int64_t size);
void DisposeHostHandle(const abi::FormatRecord& record, abi::Handle handle);
std::int64_t HostHandleSize(const abi::FormatRecord& record, abi::Handle handle);

template <class T>
T* HandleData(abi::Handle handle) {
  return handle != nullptr && *handle != nullptr ? reinterpret_cast<T*>(*handle) : nullptr;
}

// The per-document record of type T: made zero-filled when the record holds none (fresh is then true). Null when
// it cannot be made, or when the handle held is too small to be ours.
template <class T>
T* DocumentRecord(abi::FormatRecord& record, bool& fresh) {
  fresh = false;
  if (record.perDocumentHandle == nullptr) {
    record.perDocumentHandle = NewHostHandle(record, sizeof(T));
    fresh = record.perDocumentHandle != nullptr;
  } else if (HostHandleSize(record, record.perDocumentHandle) < static_cast<std::int64_t>(sizeof(T))) {
    return nullptr;
  }
  return HandleData<T>(record.perDocumentHandle);
}

// The working record of type T in the data slot: made through the record's new-handle procedure on the first call.
template <class T>
T* WorkingRecord(abi::FormatRecord& record, std::intptr_t* dataSlot) {
  if (dataSlot == nullptr) return nullptr;
  if (*dataSlot == 0) {
    if (record.newHandle == nullptr) return nullptr;
    abi::Handle handle = record.newHandle(static_cast<std::int32_t>(sizeof(T)));
    if (handle == nullptr || *handle == nullptr) return nullptr;
    std::memset(*handle, 0, sizeof(T));
    new (*handle) T{};
    *dataSlot = reinterpret_cast<std::intptr_t>(handle);
  }
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the host keeps the handle in an integer slot
  return HandleData<T>(reinterpret_cast<abi::Handle>(*dataSlot));
}

// A format's entry for one selector: finds or makes the working record, gives it the call's record and dialog,
// runs handle on it and hands its result to the host.
template <class State, class Handle>
void RunFormatSelector(abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                       const FormatDialog& dialog, Handle handle) {
  if (result == nullptr || record == nullptr) return;
  State* state = WorkingRecord<State>(*record, dataSlot);
  if (state == nullptr) {
    *result = kMemoryFull;
    return;
  }
  state->record = record;
  state->result = kNoError;
  state->dialog = dialog;
  handle(*state);
  *result = state->result;
}

bool Aborted(const abi::FormatRecord& record);
void ReportProgress(const abi::FormatRecord& record, std::int32_t done, std::int32_t total);
FormatResult AdvanceState(const abi::FormatRecord& record);

ColourTables TablesOf(const abi::FormatRecord& record);
void StoreTables(abi::FormatRecord& record, const ColourTables& tables);

void SetTransferRect(abi::FormatRecord& record, std::int32_t top, std::int32_t left, std::int32_t bottom,
                     std::int32_t right);
bool SupportsMode(const abi::FormatRecord& record, abi::ImageMode mode);

// The scripting descriptor of the call. A reader answers whether it went without error; status holds the first
// host error.
using FormatScriptReader = bool (*)(void* state, abi::DescriptorParameters& parameters, abi::ReadDescriptor token,
                                    std::int16_t& status);
using FormatScriptWriter = bool (*)(void* state, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                                    std::int16_t& status);

// The keys that more than one format's scripting parameters use; what a value means is each format's own.
inline constexpr std::uint32_t kKeyDepth = abi::MakeFourCC("BtDp");
inline constexpr std::uint32_t kKeyCompression = abi::MakeFourCC("Cmpr");
inline constexpr std::uint32_t kKeyPlatform = abi::MakeFourCC("Pltf");

// False without calling the reader when there is nothing to read; the host's descriptor is disposed of after it.
bool ReadScriptParams(void* state, const abi::FormatRecord& record, FormatScriptReader reader, std::int16_t& status);
// Replaces the descriptor with the one the writer filled; true when both the writer and the close succeeded.
bool WriteScriptParams(void* state, const abi::FormatRecord& record, FormatScriptWriter writer, std::int16_t& status);

// Estimates go into 32-bit fields: computed in 64 bits and capped.
void StoreEstimate(abi::FormatRecord& record, std::int64_t bytes);

}  // namespace Project
