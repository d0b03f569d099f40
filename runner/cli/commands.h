#pragma once
// The runner's commands. Each throws UsageError, Failure or Interrupted; main turns them into exit codes.

#include <optional>
#include <string>
#include <vector>

#include "cli/documents.h"

namespace runner {

struct DocumentOptions {
  std::optional<standin::Rect> rect;
  std::string mask;
  std::string interpolation = "bicubic";
  std::string foreground, background;
  std::optional<double> ppi;
  std::optional<int> depth;
};

// False where the command's plug-in has no dialog, so that --dialog needs no display for it.
bool ShowsDialog(const std::string& command, const std::string& name);
void ListPlugins();
void HelpPlugin(const std::string& name);
void FilterCommand(Context& context, const DocumentOptions& options, const std::string& name, const std::string& in,
                   const std::string& out, const std::vector<std::string>& keys);
void ConvertCommand(Context& context, const DocumentOptions& options, const std::string& in, const std::string& out);
void FindPhotosCommand(Context& context, const DocumentOptions& options, const std::string& in,
                       const std::vector<std::string>& keys);
void ExportPathsCommand(Context& context, const DocumentOptions& options, const std::string& in, const std::string& out,
                        const std::vector<std::string>& paths, const std::vector<std::string>& keys);

}  // namespace runner
