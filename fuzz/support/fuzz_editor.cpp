#include "support/fuzz_editor.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace lumenvale::fuzz {

namespace {

std::filesystem::path ModulePath() {
  const char* named = std::getenv("LUMENVALE_MODULE");
  return named && *named ? std::filesystem::path(named) : std::filesystem::path(LUMENVALE_FUZZ_MODULE);
}

// Removed when the process ends normally; a crashing run leaves it for the post-mortem.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumenvale-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

standin::Host& Editor() {
  // Never destroyed: what the module keeps for the life of the process stays reachable, as in the editor.
  static standin::Host* host = new standin::Host(ModulePath());
  return *host;
}

std::filesystem::path ScratchFile(const std::string& name, std::span<const uint8_t> bytes) {
  static ScratchFolder folder;
  std::filesystem::path path = folder.Path() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
  return path;
}

}  // namespace lumenvale::fuzz
