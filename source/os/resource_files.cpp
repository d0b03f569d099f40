/*
 * Keeps one process-wide chain of open resource folders behind a mutex and answers lookups from
 * it. OpenResourceFile parses a manifest into entries without data and puts the folder at the
 * front. The Get functions walk the list that SearchOrder builds and let LoadData read an entry's
 * file when it is first asked for. Searches, and requests for the current or the module's file,
 * first put the module's own folder in the chain, so there is a current file to start from. Data
 * is returned as a copy, which outlives the closing of its file.
 */
#include "os/resource_files.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "os/file_system.h"

namespace Tarvo::os {

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kCommentStart = '#';
constexpr size_t kTypeLength = 4;

struct Resource {
  ResType type = 0;
  int16_t id = 0;
  std::string name;
  std::string file;  // empty: no data (the marker)
  std::optional<std::vector<uint8_t>> data;
};

struct ResourceFile {
  ResFileRef ref = kNoResFile;
  std::string folder;
  std::vector<Resource> resources;
};

// The files are held by pointer, so the ResourceFile addresses that FindFile and SearchOrder give
// out stay good when the vector shifts its elements. They are used only while the lock is held,
// since closing a file frees it.
struct Chain {
  std::recursive_mutex lock;
  std::vector<std::unique_ptr<ResourceFile>> files;  // newest first
  ResFileRef current = kNoResFile;
  ResFileRef module = kNoResFile;
  ResFileRef nextRef = 1;
};

Chain& TheChain() {
  // Allocated and never deleted, so the chain and its mutex still exist for code that runs during
  // static destruction.
  static Chain* const chain = new Chain;
  return *chain;
}

std::optional<Resource> ParseManifestLine(const std::string& line) {
  std::vector<std::string> fields;
  size_t at = 0;
  for (;;) {
    const size_t tab = line.find(kFieldSeparator, at);
    fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
    if (tab == std::string::npos) break;
    at = tab + 1;
  }
  // The split keeps empty fields, so a resource without a name still needs its tab: "type, tab,
  // id, tab, tab, file" makes four fields.
  if (fields.size() != 4 || fields[0].size() != kTypeLength) return std::nullopt;
  Resource resource;
  // Packs the four characters with the first in the highest byte: "Trvo" gives 0x54, 0x72, 0x76,
  // 0x6F and so 0x5472766F, the value of kMarkerType.
  for (const char c : fields[0]) resource.type = (resource.type << 8) | static_cast<uint8_t>(c);
  int id = 0;
  const auto [end, error] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), id);
  // Comparing the end refuses trailing text, so "12a" is rejected instead of read as 12. The range
  // test comes before the narrowing cast, which would otherwise turn 65536 into id 0.
  if (error != std::errc() || end != fields[1].data() + fields[1].size() || id < INT16_MIN || id > INT16_MAX) {
    return std::nullopt;
  }
  resource.id = static_cast<int16_t>(id);
  resource.name = fields[2];
  resource.file = fields[3];
  if (resource.file.empty() || resource.file[0] == '/' || resource.file.find("..") != std::string::npos) {
    return std::nullopt;  // data stays inside the resource folder
  }
  return resource;
}

// False means only that the manifest could not be opened. A line that does not parse is passed
// over, and an empty manifest gives a file with no resources.
bool ReadManifest(const std::string& folder, std::vector<Resource>& resources) {
  std::ifstream manifest(folder + "/" + kManifestName);
  if (!manifest) return false;
  std::string line;
  while (std::getline(manifest, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == kCommentStart) continue;
    if (auto resource = ParseManifestLine(line)) resources.push_back(std::move(*resource));
  }
  return true;
}

ResourceFile* FindFile(Chain& chain, ResFileRef ref) {
  for (auto& file : chain.files) {
    if (file->ref == ref) return file.get();
  }
  return nullptr;
}

// The caller holds the chain's lock. The result of ReadManifest is ignored on purpose of the
// marker: without a manifest the module's file still exists and holds that one resource.
void EnsureModuleFile(Chain& chain) {
  if (chain.module != kNoResFile) return;
  auto file = std::make_unique<ResourceFile>();
  file->ref = chain.nextRef++;
  file->folder = ModuleResourceFolder();
  ReadManifest(file->folder, file->resources);
  // The data is present but empty, so LoadData returns it at once; with no data and no file name
  // the marker would be answered as none.
  file->resources.push_back(Resource{kMarkerType, kMarkerId, "", "", std::vector<uint8_t>{}});
  chain.module = file->ref;
  chain.files.push_back(std::move(file));  // the oldest: other files are searched first
  if (chain.current == kNoResFile) chain.current = chain.module;
}

// The files a search visits: the current one, then (for the whole chain) every older one.
std::vector<ResourceFile*> SearchOrder(Chain& chain, bool wholeChain) {
  EnsureModuleFile(chain);
  std::vector<ResourceFile*> order;
  bool started = false;
  for (auto& file : chain.files) {
    // With files 3, 2, 1 in the chain and 2 current, the whole chain means 2 and then 1, and
    // otherwise 2 alone; the newer file 3 is not visited.
    if (file->ref == chain.current) started = true;
    if (!started) continue;
    order.push_back(file.get());
    if (!wholeChain) break;
  }
  return order;
}

// The pointer leads into the resource's own cache, so it is good only while the lock is held. A
// failed read stores nothing, and the next request tries the disk again.
const std::vector<uint8_t>* LoadData(const ResourceFile& file, Resource& resource) {
  if (!resource.data) {
    if (resource.file.empty()) return nullptr;
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(file.folder + "/" + resource.file, bytes) != 0) return nullptr;
    resource.data = std::move(bytes);
  }
  return &*resource.data;
}

// The first match decides: if its data cannot be read the answer is none, even when an older file
// holds a resource with the same id. Entries are offered to match once each and in order, which
// GetIndexedResource needs for its counting.
template <typename Match>
std::optional<std::vector<uint8_t>> GetFirst(bool wholeChain, Match match) {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  for (ResourceFile* file : SearchOrder(chain, wholeChain)) {
    for (Resource& resource : file->resources) {
      if (!match(resource)) continue;
      if (const auto* data = LoadData(*file, resource)) return *data;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::string ResolvedPath(const char* path) {
  char resolved[PATH_MAX];
  if (path != nullptr && realpath(path, resolved) != nullptr) return resolved;
  // Without a usable path the running executable stands in, and "." if that fails too. One byte is
  // held back because readlink writes no terminating null.
  const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
  if (n <= 0) return ".";
  resolved[n] = '\0';
  return resolved;
}

}  // namespace

std::string ModulePath() {
  Dl_info info{};
  const char* path = nullptr;
  if (dladdr(reinterpret_cast<const void*>(&ModulePath), &info) != 0) path = info.dli_fname;
  return ResolvedPath(path);
}

std::string ModuleFolder() {
  const std::string file = ModulePath();
  const size_t slash = file.rfind('/');
  // A file directly under the root keeps "/" as its folder. A path without a slash, such as ".",
  // is returned whole, because substr then runs to the end.
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string ModuleResourceFolder() { return ModuleFolder() + "/resources"; }

ResFileRef OpenResourceFile(const std::string& folder) {
  auto file = std::make_unique<ResourceFile>();
  file->folder = folder;
  // Read before the lock is taken, so the disk work holds up no other thread and a failure leaves
  // the chain as it was.
  if (!ReadManifest(folder, file->resources)) return kNoResFile;
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  EnsureModuleFile(chain);
  file->ref = chain.nextRef++;
  // Must come before the insert, which moves the file out of this pointer.
  chain.current = file->ref;
  chain.files.insert(chain.files.begin(), std::move(file));
  return chain.current;
}

void CloseResourceFile(ResFileRef ref) {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  if (ref == chain.module) return;  // the module's file stays open
  const auto found =
      std::find_if(chain.files.begin(), chain.files.end(), [ref](const auto& file) { return file->ref == ref; });
  if (found == chain.files.end()) return;
  const auto next = chain.files.erase(found);
  // Closing the current file hands over to the next older one: with 3, 2, 1 open and 3 current,
  // closing 3 makes 2 current. Closing another file leaves the current one as it is.
  if (chain.current == ref) chain.current = next != chain.files.end() ? (*next)->ref : chain.module;
}

ResFileRef ModuleResourceFile() {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  EnsureModuleFile(chain);
  return chain.module;
}

ResFileRef CurrentResourceFile() {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  EnsureModuleFile(chain);
  return chain.current;
}

void UseResourceFile(ResFileRef ref) {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  EnsureModuleFile(chain);
  if (FindFile(chain, ref) != nullptr) chain.current = ref;
}

// Counts entries, not distinct ids: an id found in two visited files counts twice, in step with
// the indexes of GetIndexedResource.
int CountResources(ResType type, bool wholeChain) {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  int count = 0;
  for (ResourceFile* file : SearchOrder(chain, wholeChain)) {
    count += static_cast<int>(std::count_if(file->resources.begin(), file->resources.end(),
                                            [type](const Resource& r) { return r.type == type; }));
  }
  return count;
}

std::optional<std::vector<uint8_t>> GetResource(ResType type, int16_t id, bool wholeChain) {
  return GetFirst(wholeChain, [&](const Resource& r) { return r.type == type && r.id == id; });
}

std::optional<std::vector<uint8_t>> GetNamedResource(ResType type, const std::string& name, bool wholeChain) {
  return GetFirst(wholeChain, [&](const Resource& r) { return r.type == type && r.name == name; });
}

std::optional<std::vector<uint8_t>> GetIndexedResource(ResType type, int index, bool wholeChain) {
  if (index < 1) return std::nullopt;
  int seen = 0;
  // The type is tested first, so other types do not advance the count. With ids 5 and 9 in the
  // current file and 7 in an older one, index 3 gives 7.
  return GetFirst(wholeChain, [&](const Resource& r) { return r.type == type && ++seen == index; });
}

std::optional<ResourceInfo> FindResource(ResType type, int16_t id, bool wholeChain) {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.lock);
  for (ResourceFile* file : SearchOrder(chain, wholeChain)) {
    for (const Resource& resource : file->resources) {
      if (resource.type == type && resource.id == id) {
        return ResourceInfo{resource.type, resource.id, resource.name, file->ref};
      }
    }
  }
  return std::nullopt;
}

}  // namespace Tarvo::os
