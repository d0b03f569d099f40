#pragma once
// Runs the built command line in a test's own folder and keeps what it said, for the tests of the runner.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/lvd_file.h"
#include "support/harness.h"

namespace standin::test {

struct Outcome {
  int exit;  // -1 when the runner did not exit by itself
  std::string out, err;
};

inline std::filesystem::path BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}
inline std::filesystem::path Runner() { return BuildFolder() / "lumenvale-host"; }
inline std::filesystem::path Samples() { return BuildFolder().parent_path() / "samples"; }

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The arguments go through the shell; standard output and error land in out.txt and err.txt of the folder. The
// runner is started through the wrapper when one is given ("timeout 20", "env TMPDIR=...").
inline Outcome RunRunner(const std::string& arguments, const TemporaryFolder& folder, const std::string& wrapper = "") {
  const std::string command = "cd '" + folder.Path().string() + "' && " + wrapper + " '" + Runner().string() + "' " +
                              arguments + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(folder / "out.txt"), Slurp(folder / "err.txt")};
}

inline void WriteLvd(const std::filesystem::path& path, const Document& doc) {
  const auto bytes = SerialiseLvd(doc);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace standin::test
