// Parses the input as the icon index and then asks for every variant of every entry it names, with the input
// itself standing in for each data file.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "framework/core/resources/icon_store.h"

namespace {

using Tarvo::ResourceDataProvider;

class InputStore : public ResourceDataProvider {
 public:
  InputStore(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool LoadIndex() override {
    auto bytes = std::make_unique<uint8_t[]>(size_ ? size_ : 1);
    if (size_) std::memcpy(bytes.get(), data_, size_);
    return ParseIndex(std::move(bytes), size_);
  }
  const uint8_t* GetDataFile(int, uint64_t& size) override {
    size = size_;
    return data_;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputStore store(data, size);
  if (!store.LoadIndex()) return 0;
  for (int file = 0; file < ResourceDataProvider::kDataFileCount; ++file) store.GetDataFileName(file);
  for (size_t at = ResourceDataProvider::kEntriesOffset; at + ResourceDataProvider::kEntrySize <= size;
       at += ResourceDataProvider::kEntrySize) {
    const char* field = reinterpret_cast<const char*>(data + at);
    const std::string name(field, strnlen(field, ResourceDataProvider::kEntryNameSize));
    int32_t x, y;
    store.GetHotSpot(name, x, y);
    for (int file = 0; file < ResourceDataProvider::kDataFileCount; ++file) {
      for (int column = 0; column < ResourceDataProvider::kColumnCount; ++column) {
        uint64_t length;
        const uint8_t* address;
        if (store.GetImageData(name, file, column, length, address)) {
          volatile uint8_t last = address[length - 1];  // the whole variant must lie inside the file
          (void)last;
        }
        uint32_t width, height;
        store.GetImageSize(name, file, column, width, height);
      }
    }
  }
  return 0;
}
