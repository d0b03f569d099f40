#include "framework/core/resources/resource_file.h"

#include <cstring>
#include <optional>
#include <vector>

#include "framework/core/files/file_location.h"
#include "framework/core/memory/block.h"
#include "framework/core/process/framework_entry.h"
#include "framework/core/resources/icon_store.h"
#include "os/resource_files.h"

namespace Tarvo {

namespace {

// Makes a resource file current for one read and puts the previous one back, also when an exception passes.
class UseFile {
 public:
  explicit UseFile(std::int16_t file) : switched_(file != CResourceFile::kCurrentChain) {
    if (switched_) {
      saved_ = os::CurrentResourceFile();
      os::UseResourceFile(file);
    }
  }
  ~UseFile() {
    if (switched_) os::UseResourceFile(saved_);
  }
  UseFile(const UseFile&) = delete;
  UseFile& operator=(const UseFile&) = delete;

 private:
  bool switched_;
  std::int16_t saved_ = os::kNoResFile;
};

bool CopyInto(CBlock& block, const std::optional<std::vector<std::uint8_t>>& data) {
  if (!data) {
    block.Clear();
    return false;
  }
  block.SetLength(data->size(), false);
  if (!data->empty()) std::memcpy(block.GetData(), data->data(), data->size());
  return true;
}

}  // namespace

std::int16_t GetFrameworkResFileRef() { return GetFrameworkResFile(); }

int CResourceFile::Count(ResType type) const {
  const UseFile use(file_);
  return os::CountResources(type, searchAll_);
}

bool CResourceFile::Read(CBlock& block, ResType type, std::int16_t id, bool) const {
  if (CResourceDataProvider::Instance().ReadById(block, type, id)) return true;
  const UseFile use(file_);
  return CopyInto(block, os::GetResource(type, id, searchAll_));
}

bool CResourceFile::ReadNamed(CBlock& block, ResType type, const CString& name, bool) const {
  if (CResourceDataProvider::Instance().ReadByName(block, type, name)) return true;
  const std::string text = ToUtf8(name);
  if (name.GetLength() > kMaxNameLength) return false;
  const UseFile use(file_);
  return CopyInto(block, os::GetNamedResource(type, text, searchAll_));
}

bool CResourceFile::ReadIndexed(CBlock& block, ResType type, int index, bool) const {
  const UseFile use(file_);
  return CopyInto(block, os::GetIndexedResource(type, index + 1, searchAll_));
}

}  // namespace Tarvo
