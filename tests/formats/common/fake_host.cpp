/*
 * Plays the editor for a format under test: it fills a record with plain function pointers, drives
 * the format's entry point through numbered selectors, and moves samples between the format's
 * memory and a Document. Read runs selectors 1 to 4 and Write 5 to 16, both after Fresh has
 * rebuilt the record. Samples move in Deliver and Fetch, which share ForEachSample for the
 * addressing and which the format triggers through the record's advance callback. The abort,
 * progress and advance callbacks take no context argument, so they find the running host through
 * one global pointer, and only one host can run at a time.
 */
#include "formats/common/fake_host.h"

#include <cstring>

namespace Project::testing {
namespace {

// Set by the constructor and again by Fresh, so of several live hosts the one that last began a
// Read or Write gets the callbacks. Destroying a host sets it to null.
FakeHost* gHost = nullptr;

// A handle is the address of the bytes member. That member must stay first, because the casts from
// a handle back to its block rely on both having the same address.
struct HandleBlock {
  char* bytes;
  std::int32_t size;
};

// A size of 0 still allocates one byte, so the handle always points at real memory, while the
// stored size stays the 0 that was asked for.
abi::Handle NewHandle(std::int32_t size) {
  auto* block = new HandleBlock{new char[static_cast<std::size_t>(std::max(size, 1))], size};
  std::memset(block->bytes, 0x5C, static_cast<std::size_t>(std::max(size, 1)));  // not zero: the format clears
  return &block->bytes;
}
// Reads the block without a null test, so the callers in this file check the handle first.
void DisposeHandle(abi::Handle handle) {
  auto* block = reinterpret_cast<HandleBlock*>(handle);
  delete[] block->bytes;
  delete block;
}
std::int32_t HandleSize(abi::Handle handle) { return reinterpret_cast<HandleBlock*>(handle)->size; }
// Resizing always fails and leaves the block as it was, so a format under test has to cope with
// the refusal.
std::int16_t SetHandleSize(abi::Handle, std::int32_t) { return -108; }
// Blocks never move, so locking only follows the handle and unlocking has nothing to undo.
char* LockHandle(abi::Handle handle, abi::Boolean) { return *handle; }
void UnlockHandle(abi::Handle) {}
void RecoverSpace(std::int32_t) {}

// Shared by all hosts. Fresh overwrites it with the host's bufferPoison, so a value set through
// SetFakeBufferPoison lasts only until the next FakeHost Read or Write.
std::uint8_t gPoison = 0xA5;
// The buffer ID is the address of a heap vector. FreeBuffer deletes that vector, so each ID may be
// freed only once.
std::int16_t AllocateBuffer(std::int32_t size, abi::BufferID* buffer) {
  auto* bytes = new std::vector<std::uint8_t>(static_cast<std::size_t>(size), gPoison);
  *buffer = reinterpret_cast<abi::BufferID>(bytes);
  return 0;
}
char* LockBuffer(abi::BufferID buffer, abi::Boolean) {
  return reinterpret_cast<char*>(reinterpret_cast<std::vector<std::uint8_t>*>(buffer)->data());
}
void UnlockBuffer(abi::BufferID) {}
void FreeBuffer(abi::BufferID buffer) { delete reinterpret_cast<std::vector<std::uint8_t>*>(buffer); }
std::int32_t BufferSpace() { return 1 << 30; }

// Descriptors: a handle holds the count of keys and the keys; a token walks or collects them.
struct Walk {
  // The position counts the keys already handed out, so the current key lies at position minus
  // one.
  std::vector<ScriptKey> keys;
  std::size_t at = 0;
};
// The number of keys follows from the block size alone. A ScriptKey has four 32-bit fields, 16
// bytes, so a block of 48 bytes gives 3 keys; an incomplete key at the end would be dropped.
std::vector<ScriptKey> KeysOf(abi::Handle handle) {
  const auto* block = reinterpret_cast<HandleBlock*>(handle);
  std::vector<ScriptKey> keys(static_cast<std::size_t>(block->size) / sizeof(ScriptKey));
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!keys.empty()) std::memcpy(keys.data(), block->bytes, keys.size() * sizeof(ScriptKey));
  return keys;
}
abi::Handle HandleOf(const std::vector<ScriptKey>& keys) {
  abi::Handle handle = NewHandle(static_cast<std::int32_t>(keys.size() * sizeof(ScriptKey)));
  if (!keys.empty()) std::memcpy(*handle, keys.data(), keys.size() * sizeof(ScriptKey));
  return handle;
}
// The walk owns a copy of the keys, so it does not depend on the descriptor handle once opened.
// The second argument is ignored, and keys come in their stored order.
abi::ReadDescriptor ReadOpen(abi::Handle descriptor, const abi::DescriptorKey*) {
  return reinterpret_cast<abi::ReadDescriptor>(new Walk{KeysOf(descriptor)});
}
std::int16_t ReadClose(abi::ReadDescriptor token) {
  delete reinterpret_cast<Walk*>(token);
  return 0;
}
// Answers 0 once the keys are used up and leaves the outputs alone. The last argument is never
// written.
abi::Boolean GetKey(abi::ReadDescriptor token, abi::DescriptorKey* key, abi::DescriptorType* type, std::int32_t*) {
  auto* walk = reinterpret_cast<Walk*>(token);
  if (walk->at >= walk->keys.size()) return 0;
  *key = walk->keys[walk->at].key;
  *type = walk->keys[walk->at].type;
  walk->at += 1;
  return 1;
}
// Valid only after GetKey has answered 1 for this token, since the position is 0 before that. The
// getters below do not compare the key's type with the one they are asked for.
const ScriptKey& Current(abi::ReadDescriptor token) {
  auto* walk = reinterpret_cast<Walk*>(token);
  return walk->keys[walk->at - 1];
}
std::int16_t GetInteger(abi::ReadDescriptor token, std::int32_t* value) {
  *value = Current(token).value;
  return 0;
}
std::int16_t GetBoolean(abi::ReadDescriptor token, abi::Boolean* value) {
  *value = static_cast<abi::Boolean>(Current(token).value != 0);
  return 0;
}
std::int16_t GetEnumerated(abi::ReadDescriptor token, abi::DescriptorEnum* value) {
  *value = static_cast<abi::DescriptorEnum>(Current(token).value);
  return 0;
}
abi::WriteDescriptor WriteOpen() { return reinterpret_cast<abi::WriteDescriptor>(new Walk{}); }
// Ends the token and hands the caller a new handle, which the caller must dispose of. The earlier
// value of the output is overwritten without being looked at.
std::int16_t WriteClose(abi::WriteDescriptor token, abi::Handle* descriptor) {
  auto* walk = reinterpret_cast<Walk*>(token);
  *descriptor = HandleOf(walk->keys);
  delete walk;
  return 0;
}
std::int16_t PutInteger(abi::WriteDescriptor token, abi::DescriptorKey key, std::int32_t value) {
  reinterpret_cast<Walk*>(token)->keys.push_back({key, abi::MakeFourCC("long"), 0, value});
  return 0;
}
std::int16_t PutBoolean(abi::WriteDescriptor token, abi::DescriptorKey key, abi::Boolean value) {
  reinterpret_cast<Walk*>(token)->keys.push_back({key, abi::MakeFourCC("bool"), 0, value});
  return 0;
}
std::int16_t PutEnumerated(abi::WriteDescriptor token, abi::DescriptorKey key, abi::DescriptorType type,
                           abi::DescriptorEnum value) {
  reinterpret_cast<Walk*>(token)->keys.push_back(
      {key, abi::MakeFourCC("enum"), type, static_cast<std::int32_t>(value)});
  return 0;
}

}  // namespace

abi::Handle NewFakeHandle(std::int32_t size) { return NewHandle(size); }
void DisposeFakeHandle(abi::Handle handle) { DisposeHandle(handle); }
void SetFakeBufferPoison(std::uint8_t poison) { gPoison = poison; }
std::vector<ScriptKey> FakeKeysOf(abi::Handle descriptor) { return KeysOf(descriptor); }
abi::Handle FakeHandleOf(const std::vector<ScriptKey>& keys) { return HandleOf(keys); }

// The initialisers are positional and must follow the field order of the abi structures.
// DisposeHandle fills two of the handle slots, and the last three buffer slots are null, so a
// format cannot call those.
FakeEditorProcs::FakeEditorProcs()
    : handles{abi::kHandleProcsVersion,
              abi::kHandleProcsCount,
              &NewHandle,
              &DisposeHandle,
              &HandleSize,
              &SetHandleSize,
              &LockHandle,
              &UnlockHandle,
              &RecoverSpace,
              &DisposeHandle},
      buffers{abi::kBufferProcsVersion,
              abi::kBufferProcsCount,
              &AllocateBuffer,
              &LockBuffer,
              &UnlockBuffer,
              &FreeBuffer,
              &BufferSpace,
              nullptr,
              nullptr,
              nullptr} {
  // The fields not assigned here keep the zero or null they get from the braces in the class
  // definition.
  reads.count = abi::kReadDescriptorProcsCount;
  reads.open = &ReadOpen;
  reads.close = &ReadClose;
  reads.getKey = &GetKey;
  reads.getInteger = &GetInteger;
  reads.getBoolean = &GetBoolean;
  reads.getEnumerated = &GetEnumerated;
  writes.count = abi::kWriteDescriptorProcsCount;
  writes.open = &WriteOpen;
  writes.close = &WriteClose;
  writes.putInteger = &PutInteger;
  writes.putBoolean = &PutBoolean;
  writes.putEnumerated = &PutEnumerated;
}

// Gives the document ownership of the handle that the format left in the record. Only a new handle
// goes to the owner: resetting it with the handle it already holds would dispose of the block
// still in use. Copies of a document share the owner, so the block lives until the last copy goes.
void FakeHost::KeepDocumentRecord(Document& document) {
  if (record_.perDocumentHandle != nullptr && record_.perDocumentHandle != document.perDocument) {
    document.perDocumentOwner.reset(record_.perDocumentHandle,
                                    [](void* handle) { DisposeHandle(static_cast<abi::Handle>(handle)); });
  }
  document.perDocument = record_.perDocumentHandle;
}

FakeHost::FakeHost(FormatMain main) : main_(main), procs_(std::make_unique<FakeEditorProcs>()) { gHost = this; }

FakeHost::~FakeHost() {
  // The format's own data survives from call to call and from one Read or Write to the next,
  // because Fresh does not reset it. It is taken to be a handle from NewHandle.
  if (data_ != 0) DisposeHandle(reinterpret_cast<abi::Handle>(data_));  // NOLINT(performance-no-int-to-ptr)
  gHost = nullptr;
}

std::int16_t FakeHost::AdvanceThunk() {
  if (gHost->logCalls) gHost->calls.emplace_back("advance");
  if (gHost->reading_) {
    gHost->Deliver();
  } else {
    gHost->Fetch();
  }
  return 0;
}

std::uint8_t FakeHost::AbortThunk() {
  if (gHost->logCalls) gHost->calls.emplace_back("abort");
  if (gHost->abortAfter < 0) return 0;
  // The count is compared before it is raised: with abortAfter 2 the first two tests answer 0, and
  // the third and all later ones answer 1. With 0 the first test already aborts.
  return gHost->aborts_++ >= gHost->abortAfter ? 1 : 0;
}

// Starts each run from a cleared record, so nothing of an earlier run leaks in except the
// document's own handle and the format's data. The clearing has to come before the assignments
// below it.
void FakeHost::Fresh(Document& document, int descriptor) {
  gHost = this;
  gPoison = bufferPoison;
  document_ = &document;
  record_ = {};
  record_.abortProc = &AbortThunk;
  // The lambda captures nothing, because only then does it convert to the plain function pointer
  // the record holds.
  record_.progressProc = [](std::int32_t done, std::int32_t total) {
    if (gHost->logCalls) gHost->calls.push_back("progress " + std::to_string(done) + " " + std::to_string(total));
  };
  record_.maxSpace = 1 << 30;
  record_.bufferProcs = &procs_->buffers;
  record_.handleProcs = &procs_->handles;
  record_.advanceState = &AdvanceThunk;
  record_.newHandle = &NewHandle;
  record_.supportedModes = static_cast<std::int16_t>(0x7FFF);
  record_.transparencyPlane = -1;
  record_.fileDescriptorOffered = 1;
  record_.posixFileDescriptor = descriptor;
  record_.perDocumentHandle = document.perDocument;
  // Planes map to themselves at first; ForEachSample reads the map at each transfer, so changes
  // made by the format take effect.
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record_.planeMap[i] = static_cast<std::int16_t>(i);
  procs_->parameters = {};
  record_.descriptorParameters = &procs_->parameters;
  procs_->parameters.playMode = 2;
  procs_->parameters.readProcs = &procs_->reads;
  procs_->parameters.writeProcs = &procs_->writes;
  aborts_ = 0;
}

std::int16_t FakeHost::Call(std::int16_t selector) {
  // A selector that leaves the result alone counts as a success.
  std::int16_t result = 0;
  lastSelector_ = selector;
  main_(selector, &record_, &data_, &result);
  return result;
}

// The transfer: byte (y, x, plane p) of the rectangle lies at data + y * rowBytes + x * colBytes + p * planeBytes.
template <class Visit>
void ForEachSample(const abi::FormatRecord& record, Document& document, Visit visit) {
  auto* data = static_cast<std::uint8_t*>(record.data);
  const abi::Rect16 rect = record.theRect;
  const bool bits = record.depth == 1;
  // The plane range includes hiPlane, while the rectangle excludes its bottom and right edges.
  for (int p = record.loPlane; p <= record.hiPlane; ++p) {
    const int plane = record.planeMap[p];
    // A map entry that names no plane of the document is skipped, and the format's bytes for it
    // stay untouched.
    if (plane < 0 || plane >= static_cast<int>(document.planes.size())) continue;
    for (int y = rect.top; y < rect.bottom; ++y) {
      std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y - rect.top) * record.rowBytes;
      for (int x = rect.left; x < rect.right; ++x) {
        if (bits) {
          // Pixels are packed with the leftmost in the highest bit: the pixel 10 to the right of
          // the edge lies in byte 1 under mask 0x80 >> 2, which is 0x20.
          visit(document.At(plane, y, x), row + (x - rect.left) / 8, 0x80 >> ((x - rect.left) % 8));
        } else {
          // With colBytes 3 and planeBytes 1, the third plane of the pixel 4 to the right of the
          // edge lies 4 * 3 + 2 = 14 bytes into the row. The mask 0 tells the visitor that the
          // sample is a whole byte.
          visit(document.At(plane, y, x),
                row + static_cast<std::ptrdiff_t>(x - rect.left) * record.colBytes +
                    (p - record.loPlane) * record.planeBytes,
                0);
        }
      }
    }
  }
}

void FakeHost::Deliver() {
  ForEachSample(record_, *document_,
                [](std::uint8_t& sample, std::uint8_t* at, int bit) { sample = bit != 0 ? ((*at & bit) != 0) : *at; });
}

void FakeHost::Fetch() {
  // Write calls this after selector 14 whether or not the format has asked for rows, so null data
  // means there is nothing to fill.
  if (record_.data == nullptr) return;
  ForEachSample(record_, *document_, [](std::uint8_t& sample, std::uint8_t* at, int bit) {
    // Packed pixels are set or cleared one bit at a time, so the bits of a byte that lie outside
    // the rectangle keep their value.
    if (bit == 0) {
      *at = sample;
    } else if (sample != 0) {
      *at |= static_cast<std::uint8_t>(bit);
    } else {
      *at &= static_cast<std::uint8_t>(~bit);
    }
  });
}

std::int16_t FakeHost::Read(int descriptor, Document& document) {
  Fresh(document, descriptor);
  reading_ = true;
  std::int16_t result = Call(1);
  if (result == 0) result = Call(2);
  if (result == 0) {
    document.mode = record_.imageMode;
    document.rows = record_.rows;
    document.columns = record_.columns;
    // Planes start at 0, so samples the format never delivers read as 0.
    document.planes.assign(static_cast<std::size_t>(record_.planes),
                           std::vector<std::uint8_t>(static_cast<std::size_t>(document.rows) * document.columns, 0));
    std::memcpy(document.red, record_.redLUT, 256);
    std::memcpy(document.green, record_.greenLUT, 256);
    std::memcpy(document.blue, record_.blueLUT, 256);
    document.hRes = record_.imageHRes;
    document.vRes = record_.imageVRes;
    document.resources.clear();
    if (record_.imageResources != nullptr) {
      const auto* block = reinterpret_cast<HandleBlock*>(record_.imageResources);
      document.resources.assign(block->bytes, block->bytes + record_.imageResourcesSize);
    }
    while (result == 0 && record_.data != nullptr) result = Call(3);
  }
  // The finish selector runs even after a failure, and its own result is dropped. The document's
  // handle is taken afterwards, so that it is the one the format finally left.
  Call(4);
  KeepDocumentRecord(document);
  return result;
}

std::int16_t FakeHost::Write(int descriptor, Document& document, const std::vector<ScriptKey>* keys, bool silent,
                             bool options) {
  Fresh(document, descriptor);
  reading_ = false;
  record_.imageMode = document.mode;
  // The 16-bit fields wrap for large documents: 40,000 rows become -25,536 here, while rows32
  // holds the true number.
  record_.rows = static_cast<std::int16_t>(document.rows);
  record_.columns = static_cast<std::int16_t>(document.columns);
  record_.rows32 = document.rows;
  record_.columns32 = document.columns;
  record_.planes = static_cast<std::int16_t>(document.planes.size());
  record_.depth = document.mode == 0 ? 1 : 8;
  record_.imageHRes = document.hRes;
  record_.imageVRes = document.vRes;
  std::memcpy(record_.redLUT, document.red, 256);
  std::memcpy(record_.greenLUT, document.green, 256);
  std::memcpy(record_.blueLUT, document.blue, 256);
  if (!document.resources.empty()) {
    record_.imageResources = NewHandle(static_cast<std::int32_t>(document.resources.size()));
    std::memcpy(*record_.imageResources, document.resources.data(), document.resources.size());
    record_.imageResourcesSize = static_cast<std::int32_t>(document.resources.size());
  }
  procs_->parameters.playMode = silent ? 2 : 1;
  if (keys != nullptr) procs_->parameters.descriptor = HandleOf(*keys);
  std::int16_t result = 0;
  // A silent write without keys skips the options, and recorded_ then keeps the keys of an earlier
  // write.
  if (options && (keys != nullptr || !silent)) {
    result = Call(5);
    if (result == 0) result = Call(6);
    if (result == 0) result = Call(7);
    Call(8);
    if (procs_->parameters.descriptor != nullptr) {
      recorded_ = KeysOf(procs_->parameters.descriptor);
      DisposeHandle(procs_->parameters.descriptor);
      // Cleared after disposal, so that the later selectors see no descriptor and the cleanup at
      // the end does not free it twice.
      procs_->parameters.descriptor = nullptr;
    }
  }
  if (result == 0) result = Call(9);
  if (result == 0) result = Call(10);
  if (result == 0) result = Call(11);
  if (result == 0) {
    // The result of this finishing call is ignored; the estimate is read only after it.
    Call(12);
    estimate_ = record_.maxDataBytes;
  }
  if (result == 0) result = Call(13);
  if (result == 0) result = Call(14);
  if (result == 0) {
    // Fills the first rows, requested during selector 14. The format gets later ones by calling
    // the advance callback.
    Fetch();
    while (result == 0 && record_.data != nullptr) result = Call(15);
  }
  const std::int16_t finished = Call(16);
  // The first error wins: the result of the finish selector counts only when everything before it
  // succeeded.
  if (result == 0) result = finished;
  // The resources and any descriptor left because the options were skipped stay alive until the
  // finish selector has returned.
  if (record_.imageResources != nullptr) DisposeHandle(record_.imageResources);
  if (procs_->parameters.descriptor != nullptr) DisposeHandle(procs_->parameters.descriptor);
  KeepDocumentRecord(document);
  return result;
}

}  // namespace Project::testing
