/*
 * Builds small resource folders on disk, opens them as a chain and checks which file answers a
 * lookup. A folder holds a manifest, whose tab-separated lines give type, id, name and file,
 * beside the files that it names. The file opened last is searched first, and the module's own
 * file lies at the bottom of the chain.
 */
#include "os/resource_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "abi/types.h"

namespace Tarvo::os {
namespace {

constexpr ResType kText = abi::MakeFourCC("TEXT");

// A temporary resource folder that is deleted with the object, so it has to outlive the lookups
// made in it.
class ResourceFolder {
 public:
  explicit ResourceFolder(const std::string& manifest) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // literal pointer.
    char pattern[] = "/tmp/os-res-XXXXXX";
    path_ = mkdtemp(pattern);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // anything opens it.
    std::ofstream(path_ + "/" + kManifestName) << manifest;
  }
  ~ResourceFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  void Write(const std::string& name, const std::string& bytes) const { std::ofstream(path_ + "/" + name) << bytes; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

TEST(ResourceFiles, LookupByIdNameAndIndexThroughTheChain) {
  // The comment, the line without tabs and the entry whose file is absent must not spoil the
  // entries around them.
  ResourceFolder older("# comment\nTEXT\t128\tfirst\ta.txt\nTEXT\t129\t\tb.txt\nbad line\nPICT\t1\tx\tmissing\n");
  older.Write("a.txt", "alpha");
  older.Write("b.txt", "beta");
  ResourceFolder newer("TEXT\t128\tshadow\tc.txt\n");
  newer.Write("c.txt", "gamma");

  const ResFileRef first = OpenResourceFile(older.path());
  const ResFileRef second = OpenResourceFile(newer.path());
  ASSERT_NE(first, kNoResFile);
  ASSERT_NE(second, kNoResFile);
  EXPECT_EQ(CurrentResourceFile(), second);

  EXPECT_EQ(Text(GetResource(kText, 128, true)), "gamma");
  EXPECT_EQ(Text(GetResource(kText, 129, true)), "beta");
  // With false the search stays in the current file, the newer one, which has no 129.
  EXPECT_EQ(Text(GetResource(kText, 129, false)), "<none>");
  EXPECT_EQ(Text(GetNamedResource(kText, "first", true)), "alpha");
  // A shadowed entry still counts: 128 in the newer file, then 128 and 129 in the older. Indexes
  // start at 1 and follow that order, so index 3 is "beta".
  EXPECT_EQ(CountResources(kText, true), 3);
  EXPECT_EQ(CountResources(kText, false), 1);
  EXPECT_EQ(Text(GetIndexedResource(kText, 1, true)), "gamma");
  EXPECT_EQ(Text(GetIndexedResource(kText, 3, true)), "beta");
  EXPECT_EQ(Text(GetIndexedResource(kText, 4, true)), "<none>");
  EXPECT_EQ(Text(GetResource(abi::MakeFourCC("PICT"), 1, true)), "<none>");  // its file is missing

  // Making the older file current starts the search there, so the newer file's 128 no longer
  // shadows its own.
  UseResourceFile(first);
  EXPECT_EQ(Text(GetResource(kText, 128, true)), "alpha");
  EXPECT_EQ(FindResource(kText, 128, true)->home, first);

  // The module's file lies under both and carries the marker.
  const auto marker = FindResource(kMarkerType, kMarkerId, true);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->home, ModuleResourceFile());

  CloseResourceFile(second);
  CloseResourceFile(first);
  EXPECT_EQ(CurrentResourceFile(), ModuleResourceFile());
  EXPECT_EQ(OpenResourceFile("/nonexistent/folder"), kNoResFile);
}

TEST(ResourceFiles, TheModuleFolderHoldsTheRunningCode) {
  const std::string folder = ModuleFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder[0], '/');
  EXPECT_EQ(ModuleResourceFolder(), folder + "/resources");
}

}  // namespace
}  // namespace Tarvo::os
