#pragma once
// Resource files: typed, numbered and named data. A resource file is a folder holding a manifest, one resource to a
// line ("type<TAB>id<TAB>name<TAB>file", '#' starts a comment line), beside the files that hold the data. Open files
// form a chain, newest first; one of them is current, and a search of the chain goes from the current file to the
// oldest. Data is read on first use and kept.
//
// The module's own resource file is its "resources" folder, opened on first request; it always answers a marker
// resource of type 'Trvo' and id 0, so that code can find which open file is the module's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::os {

using ResFileRef = int16_t;
using ResType = uint32_t;
constexpr ResFileRef kNoResFile = -1;
constexpr const char* kManifestName = "resources.manifest";
constexpr ResType kMarkerType = 0x5472766F;  // 'Trvo'
constexpr int16_t kMarkerId = 0;

// The loaded module's file (found through the address of this code).
std::string ModulePath();
// The folder that holds the loaded module.
std::string ModuleFolder();
// ModuleFolder() + "/resources".
std::string ModuleResourceFolder();

// Opens a resource file and makes it current; kNoResFile when the folder or its manifest cannot be read.
ResFileRef OpenResourceFile(const std::string& folder);
void CloseResourceFile(ResFileRef file);
// The module's resource file, opened (below every other open file) on first use; never kNoResFile.
ResFileRef ModuleResourceFile();

ResFileRef CurrentResourceFile();
// Makes an open file current; nothing for a file that is not open.
void UseResourceFile(ResFileRef file);

struct ResourceInfo {
  ResType type = 0;
  int16_t id = 0;
  std::string name;
  ResFileRef home = kNoResFile;
};

// Counts over the chain from the current file, or the current file alone.
int CountResources(ResType type, bool wholeChain);
// The resource's data, or none. Index is 1-based, in manifest order, files taken from the current one on.
std::optional<std::vector<uint8_t>> GetResource(ResType type, int16_t id, bool wholeChain);
std::optional<std::vector<uint8_t>> GetNamedResource(ResType type, const std::string& name, bool wholeChain);
std::optional<std::vector<uint8_t>> GetIndexedResource(ResType type, int index, bool wholeChain);
// Where a resource is, without reading it.
std::optional<ResourceInfo> FindResource(ResType type, int16_t id, bool wholeChain);

}  // namespace Tarvo::os
