/*
 * Checks the ways into the layout loader: a resource by id or by name, a memory block and a plain
 * text. A temporary folder with a manifest serves as the resource file, and each build runs
 * against the fake views, whose frames and child counts show what was made. The remaining tests
 * cover input that builds nothing and a build that throws.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "fake_views.h"
#include "framework/core/memory/block.h"
#include "framework/core/process/framework_entry.h"
#include "framework/core/text/string.h"
#include "framework/layout/layout_loader.h"
#include "os/resource_files.h"

namespace Tarvo {
namespace {

// A resource file of two layouts, made current and the framework's own for the test.
class LayoutResources {
 public:
  LayoutResources() {
    // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/layout-res-XXXXXX";
    folder_ = mkdtemp(pattern);
    Write("column.ora", "CPane() { CPane(width: 7, height: 3); CPane(width: 5, height: 4); }");
    Write("single.ora", "CPane(width: 9, height: 2);");
    Write("marker", "");
    // The lookups in the tests use the id and the third field, so the name asked for is
    // "Single.ora" while the file on disk is single.ora.
    Write(os::kManifestName,
          "Trvo\t0\t\tmarker\nORAf\t128\tColumn.ora\tcolumn.ora\nORAf\t129\tSingle.ora\tsingle.ora\n");
    file_ = os::OpenResourceFile(folder_);
    ForgetFrameworkResFile();
  }
  ~LayoutResources() {
    // The file is closed before its folder is removed.
    os::CloseResourceFile(file_);
    ForgetFrameworkResFile();
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  LayoutResources(const LayoutResources&) = delete;
  LayoutResources& operator=(const LayoutResources&) = delete;

  bool IsOpen() const { return file_ != os::kNoResFile; }

 private:
  void Write(const std::string& name, const std::string& text) const { std::ofstream(folder_ + "/" + name) << text; }

  std::string folder_;
  os::ResFileRef file_ = os::kNoResFile;
};

TEST(LayoutLoader, LayoutResourcesAreFoundByIdAndByName) {
  const LayoutResources resources;
  ASSERT_TRUE(resources.IsOpen());
  TestBuild byId;
  EXPECT_NE(BuildFromLayoutResourceId(byId.context, 128), nullptr);
  ASSERT_EQ(byId.Pane({}).children.size(), 2u);
  // The second pane starts below the first, whose height is 3, so its top is 3, its bottom 3 + 4 =
  // 7 and its right edge 5.
  EXPECT_EQ(byId.Pane({1}).frame, (CRectL{0, 3, 5, 7}));
  TestBuild byName;
  EXPECT_NE(BuildFromLayoutResourceName(byName.context, CString("Single.ora")), nullptr);
  EXPECT_EQ(byName.Pane({}).frame, (CRectL{0, 0, 9, 2}));
  EXPECT_EQ(byName.context.generator, nullptr);
}

TEST(LayoutLoader, AMissingLayoutBuildsNothingAndIsNoError) {
  const LayoutResources resources;
  TestBuild build;
  EXPECT_EQ(BuildFromLayoutResourceId(build.context, 4000), nullptr);
  EXPECT_EQ(BuildFromLayoutResourceName(build.context, CString("Missing.ora")), nullptr);
  EXPECT_EQ(BuildFromLayoutText(build.context, nullptr), nullptr);
  EXPECT_TRUE(build.root.children.empty());
}

TEST(LayoutLoader, ABlockWithoutATerminatorIsBuiltWhole) {
  const std::string text = "CPane(width: 4, height: 4);";
  CMemoryBlock block;
  // The size leaves out the string's terminating zero, so the block ends with the semicolon.
  block.Assign(text.data(), 0, text.size());
  TestBuild build;
  EXPECT_NE(BuildFromLayoutBlock(build.context, block), nullptr);
  EXPECT_EQ(build.Pane({}).frame, (CRectL{0, 0, 4, 4}));
}

TEST(LayoutLoader, APaneAtTheTopBuildsNothingWithoutAParent) {
  const FakeOperationsScope operations;
  // This context gets no default parent, unlike the one inside a TestBuild, so the scope is set up
  // by hand.
  CBuildContext context;
  EXPECT_EQ(BuildFromLayoutText(context, "CPane(width: 4, height: 4) { CPane(); }"), nullptr);
}

TEST(LayoutLoader, AFailedBuildLeavesNoGeneratorBehind) {
  TestBuild build;
  // The name has no value in any scope, so evaluation throws in the middle of a build; the same
  // context must then be usable again.
  EXPECT_THROW(build.Run("CPane(width: missing);"), std::logic_error);
  EXPECT_EQ(build.context.generator, nullptr);
  // The next build starts afresh.
  EXPECT_NE(build.Run("CPane(width: 1, height: 1);"), nullptr);
}

}  // namespace
}  // namespace Tarvo
