// The runner against a hostile working folder, hostile inputs and a failing system: nothing is loaded from the
// working folder, no input makes it hang or grow without bound, and no output is lost or changed on the way.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

std::string Command(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Every entry of the file's run paths that the loader would take relative to the working folder.
std::vector<std::string> UnsafeRunPathEntries(const fs::path& file) {
  const std::string dynamic = Command("readelf -d '" + file.string() + "' 2>&1");
  EXPECT_TRUE(Contains(dynamic, "Dynamic section")) << file << ": " << dynamic;
  std::vector<std::string> unsafe;
  const std::regex entry(R"(\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[([^\]]*)\])");
  for (std::sregex_iterator m(dynamic.begin(), dynamic.end(), entry), end; m != end; ++m) {
    std::string paths = (*m)[1].str() + ":";
    for (size_t start = 0, colon; (colon = paths.find(':', start)) != std::string::npos; start = colon + 1) {
      const std::string path = paths.substr(start, colon - start);
      if (path.empty() || (path[0] != '/' && path.rfind("$ORIGIN", 0) != 0)) unsafe.push_back("'" + path + "'");
    }
  }
  return unsafe;
}

TEST(RunnerSafety, NoRunPathEntryPointsAtTheWorkingFolderBuiltOrInstalled) {
  TemporaryFolder folder;
  const std::string install =
      Command("cmake --install '" + BuildFolder().string() + "' --prefix '" + (folder / "prefix").string() + "' 2>&1");
  std::vector<fs::path> files = {Runner(), BuildFolder() / "lumenvale-plugins.so"};
  for (const auto& entry : fs::recursive_directory_iterator(folder / "prefix"))
    if (entry.is_regular_file() &&
        (entry.path().parent_path().filename() == "bin" || entry.path().extension() == ".so"))
      files.push_back(entry.path());
  EXPECT_EQ(files.size(), 4u) << "the runner and the module, built and installed: " << install;
  for (const auto& file : files) EXPECT_EQ(UnsafeRunPathEntries(file), std::vector<std::string>{}) << file;
}

TEST(RunnerSafety, ALibraryPlantedInTheWorkingFolderIsNotLoaded) {
  TemporaryFolder folder;
  fs::copy_file(BuildFolder() / "tests" / "planted" / "libgcc_s.so.1", folder / "libgcc_s.so.1");
  const Outcome outcome = RunRunner("list", folder);
  EXPECT_EQ(outcome.exit, 0) << outcome.err;
  EXPECT_FALSE(fs::exists(folder / "planted-library-ran"));
}

}  // namespace
}  // namespace standin::test
