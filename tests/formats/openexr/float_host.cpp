#include "float_host.h"

#include <algorithm>

#include "abi/properties.h"

namespace Project::testing {
namespace {

FloatHost* gHost = nullptr;

struct Block {
  char* bytes;
  std::int32_t size;
};
abi::Handle NewHandle(std::int32_t size) {
  auto* block = new Block{new char[static_cast<std::size_t>(std::max(size, 1))], size};
  std::memset(block->bytes, 0x5C, static_cast<std::size_t>(std::max(size, 1)));
  return &block->bytes;
}
void DisposeHandle(abi::Handle handle) {
  auto* block = reinterpret_cast<Block*>(handle);
  delete[] block->bytes;
  delete block;
}
std::int32_t HandleSize(abi::Handle handle) { return reinterpret_cast<Block*>(handle)->size; }
std::int16_t SetHandleSize(abi::Handle, std::int32_t) { return -108; }
char* LockHandle(abi::Handle handle, abi::Boolean) { return *handle; }
void UnlockHandle(abi::Handle) {}
void RecoverSpace(std::int32_t) {}
std::int16_t AllocateBuffer(std::int32_t size, abi::BufferID* buffer) {
  *buffer = reinterpret_cast<abi::BufferID>(new std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0xA5));
  return 0;
}
char* LockBuffer(abi::BufferID buffer, abi::Boolean) {
  return reinterpret_cast<char*>(reinterpret_cast<std::vector<std::uint8_t>*>(buffer)->data());
}
void UnlockBuffer(abi::BufferID) {}
void FreeBuffer(abi::BufferID buffer) { delete reinterpret_cast<std::vector<std::uint8_t>*>(buffer); }
std::int32_t BufferSpace() { return 1 << 30; }

struct Walk {
  std::vector<ScriptKey> keys;
  std::size_t at = 0;
};
std::vector<ScriptKey> KeysOf(abi::Handle handle) {
  const auto* block = reinterpret_cast<Block*>(handle);
  std::vector<ScriptKey> keys(static_cast<std::size_t>(block->size) / sizeof(ScriptKey));
  if (!keys.empty()) std::memcpy(keys.data(), block->bytes, keys.size() * sizeof(ScriptKey));
  return keys;
}
abi::Handle HandleOf(const std::vector<ScriptKey>& keys) {
  abi::Handle handle = NewHandle(static_cast<std::int32_t>(keys.size() * sizeof(ScriptKey)));
  if (!keys.empty()) std::memcpy(*handle, keys.data(), keys.size() * sizeof(ScriptKey));
  return handle;
}
abi::ReadDescriptor ReadOpen(abi::Handle descriptor, const abi::DescriptorKey*) {
  return reinterpret_cast<abi::ReadDescriptor>(new Walk{KeysOf(descriptor)});
}
std::int16_t ReadClose(abi::ReadDescriptor token) {
  delete reinterpret_cast<Walk*>(token);
  return 0;
}
abi::Boolean GetKey(abi::ReadDescriptor token, abi::DescriptorKey* key, abi::DescriptorType* type, std::int32_t*) {
  auto* walk = reinterpret_cast<Walk*>(token);
  if (walk->at >= walk->keys.size()) return 0;
  *key = walk->keys[walk->at].key;
  *type = walk->keys[walk->at].type;
  walk->at += 1;
  return 1;
}
std::int16_t GetInteger(abi::ReadDescriptor token, std::int32_t* value) {
  auto* walk = reinterpret_cast<Walk*>(token);
  *value = walk->keys[walk->at - 1].value;
  return 0;
}
abi::WriteDescriptor WriteOpen() { return reinterpret_cast<abi::WriteDescriptor>(new Walk{}); }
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

}  // namespace

struct FloatHost::Procs {
  abi::HandleProcs handles{abi::kHandleProcsVersion,
                           abi::kHandleProcsCount,
                           &NewHandle,
                           &DisposeHandle,
                           &HandleSize,
                           &SetHandleSize,
                           &LockHandle,
                           &UnlockHandle,
                           &RecoverSpace,
                           &DisposeHandle};
  abi::BufferProcs buffers{abi::kBufferProcsVersion,
                           abi::kBufferProcsCount,
                           &AllocateBuffer,
                           &LockBuffer,
                           &UnlockBuffer,
                           &FreeBuffer,
                           &BufferSpace,
                           nullptr,
                           nullptr,
                           nullptr};
  abi::PropertyProcs properties{abi::kPropertyProcsVersion, abi::kPropertyProcsCount, &FloatHost::Property, nullptr};
  abi::ReadDescriptorProcs reads{};
  abi::WriteDescriptorProcs writes{};
  abi::DescriptorParameters parameters{};
};

FloatHost::FloatHost(FormatMain main) : main_(main), procs_(std::make_unique<Procs>()) {
  procs_->reads.count = abi::kReadDescriptorProcsCount;
  procs_->reads.open = &ReadOpen;
  procs_->reads.close = &ReadClose;
  procs_->reads.getKey = &GetKey;
  procs_->reads.getInteger = &GetInteger;
  procs_->writes.count = abi::kWriteDescriptorProcsCount;
  procs_->writes.open = &WriteOpen;
  procs_->writes.close = &WriteClose;
  procs_->writes.putInteger = &PutInteger;
}

FloatHost::~FloatHost() {
  if (data_ != 0) DisposeHandle(reinterpret_cast<abi::Handle>(data_));
  gHost = nullptr;
}

std::int16_t FloatHost::Property(abi::FourCC, abi::FourCC key, std::int32_t, std::intptr_t* value, abi::Handle*) {
  if (key != abi::kPropertyExrAlpha || gHost->exrAlpha < 0) return -1;
  *value = gHost->exrAlpha;
  return 0;
}

std::uint8_t FloatHost::Abort() {
  if (gHost->abortAfter < 0) return 0;
  return gHost->aborts_++ >= gHost->abortAfter ? 1 : 0;
}

std::int16_t FloatHost::Advance() {
  const abi::FormatRecord& record = gHost->record_;
  FloatDocument& document = *gHost->document_;
  if (record.data == nullptr) return 0;
  const abi::Rect32 rect = record.theRect32;
  auto* data = static_cast<std::uint8_t*>(record.data);
  for (int p = record.loPlane; p <= record.hiPlane; ++p) {
    const int plane = record.planeMap[p];
    if (plane < 0 || plane >= static_cast<int>(document.planes.size())) continue;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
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
  document_ = &document;
  record_ = {};
  record_.abortProc = &Abort;
  record_.progressProc = [](std::int32_t, std::int32_t) {};
  record_.bufferProcs = &procs_->buffers;
  record_.handleProcs = &procs_->handles;
  record_.propertyProcs = &procs_->properties;
  record_.advanceState = &Advance;
  record_.newHandle = &NewHandle;
  record_.supportedModes = 0x7FFF;
  record_.transparencyPlane = document.transparencyPlane;
  record_.fileDescriptorOffered = 1;
  record_.posixFileDescriptor = descriptor;
  record_.perDocumentHandle = document.perDocument;
  record_.hostSupports32BitCoordinates = thirtyTwoBit ? 1 : 0;
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record_.planeMap[i] = static_cast<std::int16_t>(i);
  procs_->parameters = {};
  procs_->parameters.playMode = 2;
  procs_->parameters.readProcs = &procs_->reads;
  procs_->parameters.writeProcs = &procs_->writes;
  record_.descriptorParameters = &procs_->parameters;
  aborts_ = 0;
}

std::int16_t FloatHost::Call(std::int16_t selector) {
  std::int16_t result = 0;
  main_(selector, &record_, &data_, &result);
  return result;
}

void FloatHost::Keep(FloatDocument& document) {
  if (record_.perDocumentHandle != nullptr && record_.perDocumentHandle != document.perDocument) {
    document.owner.reset(record_.perDocumentHandle, [](void* h) { DisposeHandle(static_cast<abi::Handle>(h)); });
  }
  document.perDocument = record_.perDocumentHandle;
  if (procs_->parameters.descriptor != nullptr) {
    recorded_ = KeysOf(procs_->parameters.descriptor);
    DisposeHandle(procs_->parameters.descriptor);
    procs_->parameters.descriptor = nullptr;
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
  record_.rows = static_cast<std::int16_t>(std::min(document.rows, 32767));
  record_.columns = static_cast<std::int16_t>(std::min(document.columns, 32767));
  record_.rows32 = document.rows;
  record_.columns32 = document.columns;
  record_.planes = static_cast<std::int16_t>(document.planes.size());
  record_.imageHRes = document.hRes;
  record_.imageVRes = document.vRes;
  std::int16_t result = 0;
  if (keys != nullptr) {
    procs_->parameters.descriptor = HandleOf(*keys);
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
  const std::int16_t finished = Call(16);
  if (result == 0) result = finished;
  Keep(document);
  return result;
}

}  // namespace Project::testing
