#pragma once
// The editor's handles and buffers. A handle is a pointer to a data pointer; behind it the editor keeps the size and,
// for descriptor handles, the descriptor itself, so that the tables and the suites share one value model.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/descriptor.h"

namespace standin {

using Handle = char**;

struct HandleBlock {
  char* data = nullptr;  // first: the handle is the address of this field
  std::vector<char> storage;
  std::shared_ptr<Descriptor> descriptor;  // set for descriptor handles
  int lockCount = 0;
};

class HandleStore {
 public:
  Handle New(int64_t size, bool poison);
  Handle NewDescriptor(std::shared_ptr<Descriptor> descriptor);
  Handle NewText(const std::vector<char>& bytes);
  bool Dispose(Handle handle);
  bool Owns(Handle handle) const { return blocks_.count(handle) != 0; }
  HandleBlock* Find(Handle handle);
  int64_t Size(Handle handle) const;
  bool Resize(Handle handle, int64_t size);
  int64_t Live() const { return int64_t(blocks_.size()); }

 private:
  std::unordered_map<Handle, std::unique_ptr<HandleBlock>> blocks_;
};

struct BufferBlock {
  std::vector<uint8_t> bytes;
};

class BufferStore {
 public:
  BufferBlock* New(int64_t size, bool poison);
  bool Free(BufferBlock* buffer);
  bool Owns(const BufferBlock* buffer) const { return buffers_.count(buffer) != 0; }
  // Buffers of the suite are known by their address.
  void* NewRaw(int64_t size, bool poison);
  bool FreeRaw(void* address);
  int64_t Live() const { return int64_t(buffers_.size() + raw_.size()); }

 private:
  std::unordered_map<const BufferBlock*, std::unique_ptr<BufferBlock>> buffers_;
  std::unordered_map<void*, std::unique_ptr<uint8_t[]>> raw_;
};

}  // namespace standin

namespace standin {

// An alias is a handle holding a file's path as UTF-16 with a zero unit at the end.
Handle NewAlias(HandleStore& store, const std::string& path);
std::string AliasPath(HandleStore& store, Handle alias);

}  // namespace standin
