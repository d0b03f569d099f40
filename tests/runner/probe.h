#pragma once
// The probe module of the editor's tests (tests/runner/probe): a filter "Probe" whose keys choose how it asks for
// pixels, and the log of what it saw in its last run.

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/host.h"

namespace standin::test {

struct ProbeLog {
  int32_t advances, tiles, inputBuffers, maxSpaceAtPrepare, nullDeliveries, parametersCalls;
};

class Probe {
 public:
  // The probe module lies beside the test program.
  static std::filesystem::path Path() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "runner_probe.so";
  }

  Probe() : host_(Path()) {
    handle_ = dlopen(Path().c_str(), RTLD_NOW | RTLD_NOLOAD);
    log_ = reinterpret_cast<const ProbeLog* (*)()>(dlsym(handle_, "ProbeLastRun"));
  }
  ~Probe() {
    if (handle_) dlclose(handle_);
  }
  Host& Editor() { return host_; }
  const ProbeLog& Log() const { return *log_(); }

  // Keys: "Tile=16", "Edge=-2", "Rate=131072", "Grow=1", "AdvF", "WhIn", "WhOu", "NoAutoMask", "Copy", "FSel=4",
  // "FCod=-108".
  static std::shared_ptr<Descriptor> Keys(const std::vector<std::string>& words) {
    auto d = std::make_shared<Descriptor>();
    for (const auto& word : words) {
      const auto eq = word.find('=');
      const std::string key = word.substr(0, eq);
      if (key == "AdvF" || key == "WhIn" || key == "WhOu") {
        d->Put(FourCCFromText(key), Value{true});
      } else if (key == "NoAutoMask") {
        d->Put(MakeFourCC("AMsk"), Value{false});
      } else if (key == "Copy") {
        d->Put(MakeFourCC("Oper"), Value{Enumerated{MakeFourCC("Oper"), MakeFourCC("Copy")}});
      } else {
        d->Put(FourCCFromText(key), Value{int32_t(std::stol(word.substr(eq + 1)))});
      }
    }
    return d;
  }

  RunResult Run(Document& doc, const std::vector<std::string>& words, RunOptions options = {}) {
    options.descriptor = Keys(words);
    return host_.RunFilter("Probe", doc, options);
  }

 private:
  Host host_;
  void* handle_ = nullptr;
  const ProbeLog* (*log_)() = nullptr;
};

}  // namespace standin::test
