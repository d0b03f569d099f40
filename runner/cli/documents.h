#pragma once
// Opening and saving documents for the command line: through the module's formats, or as the editor's own .lvd
// files. A file is read as what its first bytes say it is; it is written in the format of its extension, to a
// temporary file beside OUT that replaces OUT only on success.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/output_file.h"
#include "editor/host.h"
#include "editor/plugin_table.h"

namespace runner {

// KEY=VALUE words into a descriptor, keys by code or readable name; throws UsageError naming what is allowed.
std::shared_ptr<standin::Descriptor> ParseKeys(const standin::PluginSpec& plugin,
                                               const std::vector<standin::KeySpec>& keys,
                                               const std::vector<std::string>& words);

struct Context {
  standin::Host* host = nullptr;
  const std::atomic<bool>* interrupt = nullptr;
  std::vector<std::string> openKeys, saveKeys;
  // The plug-in of the command shows its dialog (a format's options only when saving by convert).
  bool dialog = false;
  bool saveDialog = false;
};

// Throws Failure naming the file when it is missing or not a regular file (a folder, a device, a pipe), before
// anything opens it: opening a pipe would wait for a writer.
void RequireRegularFile(const std::filesystem::path& path, const std::string& what);
// Whether a path is UTF-8 text, and so survives being handed to a plug-in as Unicode.
bool IsUnicodePath(const std::string& path);
// The whole of a small text file named on the command line (a path's drawing).
std::string ReadTextFile(const std::filesystem::path& path, const std::string& what);

standin::Document LoadDocument(Context& context, const std::filesystem::path& path);

// How a document will be saved: the format (none for .lvd), its keys and the depth it is saved at.
struct SavePlan {
  const standin::PluginSpec* format = nullptr;
  std::shared_ptr<standin::Descriptor> keys;
  int depth = 0;
};
// Checks before any work that OUT's format takes the document and the --save keys; throws saying what would do.
SavePlan PlanSave(Context& context, const standin::Document& doc, const std::filesystem::path& out);
// Called once the file is written and before it replaces OUT, with the save's outcome (empty for .lvd); what it
// throws leaves OUT as it was.
using BeforeCommit = std::function<void(const standin::RunResult&)>;
void SaveDocument(Context& context, standin::Document& doc, const std::filesystem::path& out,
                  const BeforeCommit& before = {});

// Words a plug-in's failure as one sentence; an entry without a plug-in behind it is named as such, and a failure
// on a full disk says so.
[[noreturn]] void FailWith(Context& context, const standin::PluginSpec& plugin, const std::string& who,
                           const standin::RunResult& run, const std::filesystem::path& written = {});

}  // namespace runner
