#pragma once
// The loaded plug-in module: its 31 entries by name, and what the editor keeps for each plug-in while the module is
// loaded (the data slot, and for filters the parameter handle).

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace standin {

using EntryProc = void (*)(int16_t selector, void* block, intptr_t* slot, int16_t* result);

struct ModuleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Module {
 public:
  explicit Module(const std::filesystem::path& path);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The entry of a plug-in, by its name without "Entry"; null when the module lacks it.
  EntryProc Entry(const std::string& name) const;
  intptr_t* Slot(const std::string& name) { return &slots_[name]; }
  char**& ParameterHandle(const std::string& name) { return parameters_[name]; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  void* library_ = nullptr;
  std::map<std::string, intptr_t> slots_;
  std::map<std::string, char**> parameters_;
};

// The module beside the running program (build/lumenvale-plugins.so), or where it is installed beside it
// (../lib/lumenvale/lumenvale-plugins.so).
std::filesystem::path ModuleBesideProgram();

}  // namespace standin
