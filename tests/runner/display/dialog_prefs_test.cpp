// Twirl's dialog with something other than its own preferences file where that file belongs: a link, a folder in the
// settings folder's place, a file far longer than any record. Escape closes the dialog, which reads and then writes
// its preferences; nothing is written through the link or into what stands there, and one sentence says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

struct Stand {
  const char* what;
  const char* said;  // after the path of what stands there
};

void PrintTo(const Stand& stand, std::ostream* out) { *out << stand.what; }

class PrefsInTheWay : public ::testing::TestWithParam<Stand> {};

TEST_P(PrefsInTheWay, IsLeftAloneAndTheDialogStartsFromItsDefaults) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Stand& stand = GetParam();
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 96, 64, 3));
  const fs::path settings = folder / "config" / "Orsel Lumenvale 2021 Settings";
  const fs::path prefs = settings / "Twirl Filter Prefs.lvp";
  fs::create_directories(folder / "elsewhere");
  std::ofstream(folder / "elsewhere" / "victim") << "precious";
  fs::path named = prefs;
  if (std::string(stand.what) == "link") {
    fs::create_directories(settings);
    fs::create_symlink(folder / "elsewhere" / "victim", prefs);
  } else if (std::string(stand.what) == "folder link") {
    fs::create_directories(folder / "config");
    fs::create_directory_symlink(folder / "elsewhere", settings);
    named = settings;
  } else {
    fs::create_directories(settings);
    std::ofstream(prefs).close();
    ASSERT_EQ(::truncate(prefs.c_str(), off_t(3) << 30), 0);  // 3 GB, sparse
  }

  Outcome outcome{};
  std::thread runner([&] {
    outcome = RunRunner("filter Twirl in.lvd out.lvd --dialog", folder,
                        "timeout 60 env XDG_CONFIG_HOME='" + (folder / "config").string() + "'");
  });
  const int found = std::system(
      "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl( |$)' | head -1) && "
      "xdotool windowactivate --sync $w key Escape");
  runner.join();
  ASSERT_EQ(found, 0) << "the dialog's window did not appear";
  EXPECT_EQ(outcome.exit, 130) << outcome.err;
  EXPECT_EQ(outcome.err, "The " + std::string(named == settings ? "settings folder " : "preferences file ") +
                             named.string() + " " + stand.said +
                             " the dialog starts from its defaults.\nThe dialog was cancelled; nothing was written.\n");
  EXPECT_EQ(Slurp(folder / "elsewhere" / "victim"), "precious");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "elsewhere"), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(folder / "out.lvd"));
  // A damaged file is written anew when the dialog closes: the 132-byte record of the window's place.
  if (std::string(stand.what) == "large") {
    EXPECT_EQ(fs::file_size(prefs), 132u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stands, PrefsInTheWay,
    ::testing::Values(Stand{"link", "is a symbolic link; it was left alone, and"},
                      Stand{"folder link", "is a symbolic link; it was left alone, and"},
                      Stand{"large", "is damaged: it is longer than 4096 bytes, which no preferences file is;"}),
    [](const auto& info) {
      std::string name = info.param.what;
      name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
      return name;
    });

}  // namespace
}  // namespace standin::test
