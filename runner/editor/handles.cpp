/*
 * Keeps the memory that the plug-ins see as handles, buffers and raw addresses, each in a map
 * keyed by the pointer handed out. Lookup and release go through that map, so an unknown pointer
 * is turned down without being read. Descriptors, texts and aliases are all built on
 * HandleStore::New.
 */
#include "editor/handles.h"

#include <cstring>

#include "editor/test_switches.h"

namespace standin {
namespace {

// 16 GiB for a single block; the stores refuse larger or negative sizes before they allocate.
constexpr int64_t kMaxBlock = int64_t(1) << 34;

}  // namespace

Handle HandleStore::New(int64_t size, bool poison) {
  if (size < 0 || size > kMaxBlock) return nullptr;
  auto block = std::make_unique<HandleBlock>();
  block->storage.assign(size_t(size), poison ? char(kPoison) : 0);
  block->data = block->storage.empty() ? nullptr : block->storage.data();
  // The handle points into the heap block itself, so the block may change owner or the map may
  // rehash without moving it.
  Handle handle = &block->data;
  blocks_.emplace(handle, std::move(block));
  return handle;
}

Handle HandleStore::NewDescriptor(std::shared_ptr<Descriptor> descriptor) {
  Handle handle = New(0, false);
  blocks_.at(handle)->descriptor = std::move(descriptor);
  return handle;
}

Handle HandleStore::NewText(const std::vector<char>& bytes) {
  Handle handle = New(int64_t(bytes.size()), false);
  if (!bytes.empty()) std::memcpy(*handle, bytes.data(), bytes.size());
  return handle;
}

bool HandleStore::Dispose(Handle handle) { return blocks_.erase(handle) != 0; }

HandleBlock* HandleStore::Find(Handle handle) {
  auto it = blocks_.find(handle);
  return it == blocks_.end() ? nullptr : it->second.get();
}

int64_t HandleStore::Size(Handle handle) const {
  auto it = blocks_.find(handle);
  return it == blocks_.end() ? 0 : int64_t(it->second->storage.size());
}

bool HandleStore::Resize(Handle handle, int64_t size) {
  HandleBlock* block = Find(handle);
  if (!block || size < 0 || size > kMaxBlock) return false;
  block->storage.resize(size_t(size), 0);
  // Resizing can move the storage, so the data pointer is renewed. The handle stays the same, but
  // a copy of the old *handle is stale.
  block->data = block->storage.empty() ? nullptr : block->storage.data();
  return true;
}

BufferBlock* BufferStore::New(int64_t size, bool poison) {
  if (size < 0 || size > kMaxBlock) return nullptr;
  auto block = std::make_unique<BufferBlock>();
  block->bytes.assign(size_t(size), poison ? kPoison : 0);
  BufferBlock* raw = block.get();
  buffers_.emplace(raw, std::move(block));
  return raw;
}

bool BufferStore::Free(BufferBlock* buffer) { return buffers_.erase(buffer) != 0; }

void* BufferStore::NewRaw(int64_t size, bool poison) {
  if (size < 0 || size > kMaxBlock) return nullptr;
  // One byte more than asked is allocated and filled, so size 0 still has a byte behind its
  // address.
  std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size_t(size) + 1]);
  if (!bytes) return nullptr;
  std::memset(bytes.get(), poison ? kPoison : 0, size_t(size) + 1);
  void* address = bytes.get();
  raw_.emplace(address, std::move(bytes));
  return address;
}

bool BufferStore::FreeRaw(void* address) { return raw_.erase(address) != 0; }

}  // namespace standin

namespace standin {

Handle NewAlias(HandleStore& store, const std::string& path) {
  std::u16string units = Utf16FromUtf8(path);
  units.push_back(0);
  std::vector<char> bytes(units.size() * 2);
  std::memcpy(bytes.data(), units.data(), bytes.size());
  return store.NewText(bytes);
}

// A null or unknown handle gives an empty path. An odd last byte is dropped (7 bytes make 3
// units), and all trailing zero units are removed, however many there are.
std::string AliasPath(HandleStore& store, Handle alias) {
  if (!alias || !store.Owns(alias)) return {};
  const int64_t bytes = store.Size(alias);
  std::u16string units(size_t(bytes / 2), u'\0');
  if (!units.empty()) std::memcpy(units.data(), *alias, units.size() * 2);
  while (!units.empty() && units.back() == 0) units.pop_back();
  return Utf8FromUtf16(units);
}

}  // namespace standin
