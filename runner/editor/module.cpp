#include "editor/module.h"

#include <dlfcn.h>
#include <unistd.h>

namespace standin {

Module::Module(const std::filesystem::path& path) : path_(path) {
  library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) {
    const char* why = dlerror();
    throw ModuleError("cannot load the plug-in module " + path.string() + ": " + (why ? why : "unknown reason"));
  }
}

Module::~Module() {
  if (library_) dlclose(library_);
}

EntryProc Module::Entry(const std::string& name) const {
  const std::string symbol = "Entry" + name;
  return reinterpret_cast<EntryProc>(dlsym(library_, symbol.c_str()));
}

std::filesystem::path ModuleBesideProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto folder = error ? std::filesystem::current_path() : self.parent_path();
  return folder / "lumenvale-plugins.so";
}

}  // namespace standin
