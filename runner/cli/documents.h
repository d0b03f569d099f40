#pragma once
// Opening and saving documents for the command line: by extension through the module's formats, or as the
// editor's own .lvd files. Output goes to a temporary file beside OUT that replaces OUT only on success.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/host.h"
#include "editor/plugin_table.h"

namespace runner {

// A temporary file beside the output; Commit renames it over the output, otherwise it is removed.
class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path out);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  const std::filesystem::path& Temporary() const { return temporary_; }
  const std::filesystem::path& Target() const { return out_; }
  void Commit();

 private:
  std::filesystem::path out_, folder_, temporary_;
  bool committed_ = false;
};

// KEY=VALUE words into a descriptor, keys by code or readable name; throws UsageError naming what is allowed.
std::shared_ptr<standin::Descriptor> ParseKeys(const standin::PluginSpec& plugin,
                                               const std::vector<standin::KeySpec>& keys,
                                               const std::vector<std::string>& words);

struct Context {
  standin::Host* host = nullptr;
  const std::atomic<bool>* interrupt = nullptr;
  std::vector<std::string> openKeys, saveKeys;
};

standin::Document LoadDocument(Context& context, const std::filesystem::path& path);
void SaveDocument(Context& context, standin::Document& doc, const std::filesystem::path& out);

// Words a plug-in's failure as one sentence; an entry without a plug-in behind it is named as such.
[[noreturn]] void FailWith(Context& context, const standin::PluginSpec& plugin, const std::string& who,
                           const standin::RunResult& run);

}  // namespace runner
