/*
 * Plays the editor's side of a format call: it fills the record, sends the selectors in order and
 * copies samples between a FloatDocument and the buffer the format code offers. Read sends 1 to 4;
 * Write sends 5 to 8 when keys are given, then 9 to 16. The callbacks are plain functions without
 * a context argument, so they find their host through gHost, and only one transfer can run at a
 * time.
 */
#include "float_host.h"

#include <algorithm>

#include "abi/properties.h"

namespace Project::testing {
namespace {

// Set by Fresh at the start of each transfer. Destroying any FloatHost clears it, also when
// another host was the current one.
FloatHost* gHost = nullptr;

}  // namespace

// The record points into this object during a transfer, so it has to live as long as the host.
struct FloatHost::Procs {
  FakeEditorProcs editor;
  abi::PropertyProcs properties{abi::kPropertyProcsVersion, abi::kPropertyProcsCount, &FloatHost::Property, nullptr};
};

FloatHost::FloatHost(FormatMain main) : main_(main), procs_(std::make_unique<Procs>()) {}

FloatHost::~FloatHost() {
  if (data_ != 0) DisposeFakeHandle(reinterpret_cast<abi::Handle>(data_));  // NOLINT(performance-no-int-to-ptr)
  gHost = nullptr;
}

std::int16_t FloatHost::Property(abi::FourCC, abi::FourCC key, std::int32_t, std::intptr_t* value, abi::Handle*) {
  // A negative exrAlpha stands for a host that does not know the property; 0 is a real answer.
  if (key != abi::kPropertyExrAlpha || gHost->exrAlpha < 0) return -1;
  *value = gHost->exrAlpha;
  return 0;
}

std::uint8_t FloatHost::Abort() {
  if (gHost->abortAfter < 0) return 0;
  // With abortAfter = 2 the first two polls return 0 and the third returns 1. Fresh restarts the
  // count.
  return gHost->aborts_++ >= gHost->abortAfter ? 1 : 0;
}

std::int16_t FloatHost::Advance() {
  const abi::FormatRecord& record = gHost->record_;
  FloatDocument& document = *gHost->document_;
  if (record.data == nullptr) return 0;
  const abi::Rect32 rect = record.theRect32;
  if (gHost->onAdvance) gHost->onAdvance(rect.top);
  auto* data = static_cast<std::uint8_t*>(record.data);
  for (int p = record.loPlane; p <= record.hiPlane; ++p) {
    const int plane = record.planeMap[p];
    if (plane < 0 || plane >= static_cast<int>(document.planes.size())) continue;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        // The three strides cover interleaved and planar buffers alike. With colBytes 16 and
        // planeBytes 4, the third pixel's second plane lies 2 * 16 + 4 = 36 bytes into the row.
        std::uint8_t* at = data + static_cast<std::ptrdiff_t>(y - rect.top) * record.rowBytes +
                           static_cast<std::ptrdiff_t>(x - rect.left) * record.colBytes +
                           (p - record.loPlane) * record.planeBytes;
        if (gHost->reading_) {
          std::memcpy(&document.At(plane, y, x), at, 4);
        } else {
          std::memcpy(at, &document.At(plane, y, x), 4);
        }
      }
    }
  }
  return 0;
}

void FloatHost::Fresh(FloatDocument& document, int descriptor) {
  gHost = this;
  SetFakeBufferPoison(0xA5);
  document_ = &document;
  // Clears the record but not data_, which carries over to the next transfer of the same host.
  record_ = {};
  record_.abortProc = &Abort;
  record_.progressProc = [](std::int32_t, std::int32_t) {};
  record_.bufferProcs = &procs_->editor.buffers;
  record_.handleProcs = &procs_->editor.handles;
  record_.propertyProcs = &procs_->properties;
  record_.advanceState = &Advance;
  record_.newHandle = &NewFakeHandle;
  record_.supportedModes = 0x7FFF;
  record_.transparencyPlane = document.transparencyPlane;
  record_.fileDescriptorOffered = 1;
  record_.posixFileDescriptor = descriptor;
  record_.perDocumentHandle = document.perDocument;
  record_.hostSupports32BitCoordinates = thirtyTwoBit ? 1 : 0;
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record_.planeMap[i] = static_cast<std::int16_t>(i);
  procs_->editor.parameters = {};
  procs_->editor.parameters.playMode = 2;
  procs_->editor.parameters.readProcs = &procs_->editor.reads;
  procs_->editor.parameters.writeProcs = &procs_->editor.writes;
  record_.descriptorParameters = &procs_->editor.parameters;
  aborts_ = 0;
}

std::int16_t FloatHost::Call(std::int16_t selector) {
  std::int16_t result = 0;
  main_(selector, &record_, &data_, &result);
  return result;
}

void FloatHost::Keep(FloatDocument& document) {
  // Takes ownership only of a new handle; resetting the owner to the handle it already holds would
  // dispose of it while still in use.
  if (record_.perDocumentHandle != nullptr && record_.perDocumentHandle != document.perDocument) {
    document.owner.reset(record_.perDocumentHandle, [](void* h) { DisposeFakeHandle(static_cast<abi::Handle>(h)); });
  }
  document.perDocument = record_.perDocumentHandle;
  if (procs_->editor.parameters.descriptor != nullptr) {
    recorded_ = FakeKeysOf(procs_->editor.parameters.descriptor);
    DisposeFakeHandle(procs_->editor.parameters.descriptor);
    // Write calls Keep twice, so without this the second call could dispose of the same handle
    // again.
    procs_->editor.parameters.descriptor = nullptr;
  }
}

std::int16_t FloatHost::Read(int descriptor, FloatDocument& document) {
  Fresh(document, descriptor);
  reading_ = true;
  std::int16_t result = Call(1);
  if (result == 0) result = Call(2);
  if (result == 0) {
    document.mode = record_.imageMode;
    document.depth = record_.depth;
    document.rows = record_.rows32;
    document.columns = record_.columns32;
    document.hRes = record_.imageHRes;
    document.vRes = record_.imageVRes;
    // Sized from what the file claims, so an absurd window must be refused by selector 1 or 2. The
    // fill of -7 exposes samples that were never delivered.
    document.planes.assign(static_cast<std::size_t>(record_.planes),
                           std::vector<float>(static_cast<std::size_t>(document.rows) * document.columns, -7.0f));
    result = Call(3);
    document.transparencyPlane = record_.transparencyPlane;
  }
  Call(4);
  Keep(document);
  return result;
}

std::int16_t FloatHost::Write(int descriptor, FloatDocument& document, const std::vector<ScriptKey>* keys) {
  Fresh(document, descriptor);
  reading_ = false;
  record_.imageMode = document.mode;
  record_.depth = document.depth;
  // The 16-bit fields saturate, so 40000 rows become 32767 here while rows32 keeps the true count.
  record_.rows = static_cast<std::int16_t>(std::min(document.rows, 32767));
  record_.columns = static_cast<std::int16_t>(std::min(document.columns, 32767));
  record_.rows32 = document.rows;
  record_.columns32 = document.columns;
  record_.planes = static_cast<std::int16_t>(document.planes.size());
  record_.imageHRes = document.hRes;
  record_.imageVRes = document.vRes;
  std::int16_t result = 0;
  if (keys != nullptr) {
    procs_->editor.parameters.descriptor = FakeHandleOf(*keys);
    result = Call(5);
    if (result == 0) result = Call(6);
    if (result == 0) result = Call(7);
    if (result == 0) result = Call(8);
    Keep(document);
  }
  if (result == 0) result = Call(9);
  if (result == 0) result = Call(10);
  if (result == 0) {
    Call(11);
    Call(12);
    estimate_ = record_.maxDataBytes;
  }
  if (result == 0) result = Call(13);
  if (result == 0) result = Call(14);
  if (result == 0) result = Call(15);
  // Sent even after a failure. Its own error counts only if nothing failed earlier, so the first
  // error is the one returned.
  const std::int16_t finished = Call(16);
  if (result == 0) result = finished;
  Keep(document);
  return result;
}

}  // namespace Project::testing
