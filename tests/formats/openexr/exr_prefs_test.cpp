// The preferences files of the two OpenEXR option roles: the settings chunk file with one option chunk behind it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/openexr/exr_options_dialog.h"
#include "formats/openexr/exr_plugin.h"

namespace Project {
namespace {

namespace fs = std::filesystem;

// The configuration folder is asked once per process, so it is redirected before the first file is written.
const fs::path& PrefsRoot() {
  static const fs::path root = [] {
    fs::path path = fs::temp_directory_path() / ("lumenvale-exr-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    return path;
  }();
  return root;
}

std::vector<unsigned char> FileNamed(const fs::path& root, const std::string& name) {
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().filename() == name) {
      std::ifstream in(entry.path(), std::ios::binary);
      return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
  }
  return {};
}

TEST(OpenExrPrefs, EachRoleStoresItsOptionChunkBehindTheSettingsFile) {
  const fs::path& root = PrefsRoot();
  fs::remove_all(root);
  fs::create_directories(root);
  struct Case {
    ExrRole role;
    const char* file;
    std::size_t size;
    const char* subtag;  // as stored: the code's bytes reversed
  };
  for (const Case& c : {Case{ExrRole::Read, "OpenEXR Format Open Prefs.lvp", 154, "TsAa"},
                        Case{ExrRole::Write, "OpenEXR Format Write Prefs.lvp", 156, "Tpmc"}}) {
    {
      PFormatOpenEXR format;
      format.SetOptionsRole(c.role);
      // No dialog provider: the run counts as cancelled, and the file is written all the same.
      EXPECT_FALSE(format.RunOptionsDialog());
    }
    const std::vector<unsigned char> file = FileNamed(root, c.file);
    ASSERT_EQ(file.size(), c.size) << c.file;
    EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "ovrTjorP") << c.file;
    EXPECT_EQ(file[16], 112u) << c.file;  // the header's length leaves the option chunk out
    EXPECT_EQ(std::string(file.begin() + 128, file.begin() + 132), std::string(4, '\0')) << c.file;
    EXPECT_EQ(std::string(file.begin() + 132, file.begin() + 140), std::string("EnpO") + c.subtag) << c.file;
  }
  fs::remove_all(root);
}

// The stored choice of the last dialog of a role stands over the document's own when the next dialog opens; the
// other role's file and value are left alone.
TEST(OpenExrPrefs, TheStoredChoiceOverridesTheDocumentsWhenTheNextDialogOpens) {
  const fs::path& root = PrefsRoot();
  fs::remove_all(root);
  fs::create_directories(root);
  auto run = [](ExrRole role, OpenExrFileInfo& info) {
    KeptExrDialogRecords() = {nullptr, &info};
    PFormatOpenEXR format;
    format.SetOptionsRole(role);
    format.RunOptionsDialog();
    KeptExrDialogRecords() = {};
  };
  OpenExrFileInfo stored{1, 3, 16, 2};  // transparency, Zlib
  run(ExrRole::Write, stored);
  run(ExrRole::Read, stored);
  OpenExrFileInfo document{0, 3, 16, 5};  // an alpha channel, PXR24
  run(ExrRole::Write, document);
  EXPECT_EQ(document.compression, 2);
  EXPECT_EQ(document.alphaAsTransparency, 0) << "the write file holds no alpha choice";
  document.compression = 5;
  run(ExrRole::Read, document);
  EXPECT_EQ(document.alphaAsTransparency, 1);
  EXPECT_EQ(document.compression, 5) << "the read file holds no compression";
  fs::remove_all(root);
}

}  // namespace
}  // namespace Project
