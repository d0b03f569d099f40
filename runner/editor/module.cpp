/*
 * Loads the plug-in library for the lifetime of a Module, looks up its entries by name, and finds
 * the library's path from the running program's own.
 */
#include "editor/module.h"

#include <dlfcn.h>
#include <unistd.h>

namespace standin {

Module::Module(const std::filesystem::path& path) : path_(path) {
  // RTLD_NOW makes an unresolved symbol fail here rather than in a later plug-in call.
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
  // The pointer is valid only until the Module is destroyed.
  return reinterpret_cast<EntryProc>(dlsym(library_, symbol.c_str()));
}

// Never the working folder: a module planted there would run as the user.
std::filesystem::path ModuleBesideProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw ModuleError("cannot find the plug-in module: the program cannot tell where it is");
  const auto beside = self.parent_path() / "lumenvale-plugins.so";
  const auto installed = self.parent_path() / LUMENVALE_INSTALLED_MODULE / "lumenvale-plugins.so";
  // With neither file present this returns beside, so the load error names that path.
  return std::filesystem::exists(beside) || !std::filesystem::exists(installed) ? beside : installed;
}

}  // namespace standin
