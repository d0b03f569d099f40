// lumenvale-host: the stand-in editor's command line.
//
//   lumenvale-host list
//   lumenvale-host help NAME
//   lumenvale-host filter NAME IN OUT [KEY=VALUE...]
//   lumenvale-host convert IN OUT
//   lumenvale-host find-photos IN [One=true]
//   lumenvale-host export-paths IN OUT [--path NAME=FILE]... [PthS=AllP | PthS=SngP WhcP=NAME]

#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/errors.h"

namespace {

std::atomic<bool> gInterrupted{false};

// The editor lives until the process ends, as the module's kept state (data slots, parameter handles) does.
standin::Host* gHost = nullptr;

extern "C" void OnInterrupt(int) { gInterrupted.store(true); }

std::optional<standin::Rect> ParseRect(const std::string& text) {
  if (text.empty()) return std::nullopt;
  standin::Rect r;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &r.left, &r.top, &r.right, &r.bottom, &tail) != 4)
    throw runner::UsageError("--rect takes LEFT,TOP,RIGHT,BOTTOM, not '" + text + "'");
  if (r.Empty()) throw runner::UsageError("--rect must not be empty");
  return r;
}

int RunCommandLine(int argc, char** argv) {
  CLI::App app{"The stand-in editor: runs the module's plug-ins on files."};
  app.require_subcommand(1);
  runner::DocumentOptions options;
  std::string rect;
  std::vector<std::string> openKeys, saveKeys, paths;
  int depth = 0;
  double ppi = 0;
  const CLI::Validator kPositive(
      [](std::string& text) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        return end != text.c_str() && *end == 0 && value > 0 && value < HUGE_VAL
                   ? std::string()
                   : "takes a positive number, not '" + text + "'";
      },
      "POSITIVE");
  auto documentOptions = [&](CLI::App* command) {
    // Each repeatable option takes one word, so that KEY=VALUE words after it stay the command's own.
    command->add_option("--open", openKeys, "a format key for opening, KEY=VALUE")->allow_extra_args(false);
    command->add_option("--save", saveKeys, "a format key for saving, KEY=VALUE")->allow_extra_args(false);
    command->add_option("--rect", rect, "the filter rectangle LEFT,TOP,RIGHT,BOTTOM");
    command->add_option("--mask", options.mask, "a grey image of the same size as the selection");
    command->add_option("--interpolation", options.interpolation, "nearest, bilinear or bicubic")
        ->check(CLI::IsMember({"nearest", "bilinear", "bicubic"}));
    command->add_option("--foreground", options.foreground, "the foreground colour RRGGBB");
    command->add_option("--background", options.background, "the background colour RRGGBB");
    command->add_option("--ppi", ppi, "the resolution in pixels per inch")->check(kPositive);
    command->add_option("--depth", depth, "convert to 8, 16 or 32 bits after opening")
        ->check(CLI::IsMember({8, 16, 32}));
  };

  auto* list = app.add_subcommand("list", "one line for each of the 31 plug-ins");
  std::string name, in, out;
  std::vector<std::string> keys;
  auto* help = app.add_subcommand("help", "the keys, values, ranges, defaults, modes and depths of a plug-in");
  help->add_option("NAME", name, "the entry's name without Entry")->required();
  auto* filter = app.add_subcommand("filter", "runs a filter on IN and writes OUT");
  filter->add_option("NAME", name)->required();
  filter->add_option("IN", in)->required();
  filter->add_option("OUT", out)->required();
  filter->add_option("KEY=VALUE", keys);
  documentOptions(filter);
  auto* convert = app.add_subcommand("convert", "reads IN and writes OUT");
  convert->add_option("IN", in)->required();
  convert->add_option("OUT", out)->required();
  documentOptions(convert);
  auto* photos = app.add_subcommand("find-photos", "prints the corners of the photos found in a scan");
  photos->add_option("IN", in)->required();
  photos->add_option("KEY=VALUE", keys);
  documentOptions(photos);
  auto* exportPaths = app.add_subcommand("export-paths", "writes the document's paths as a vector text file");
  exportPaths->add_option("IN", in)->required();
  exportPaths->add_option("OUT", out)->required();
  exportPaths->add_option("--path", paths, "a path NAME=FILE of the document")->allow_extra_args(false);
  exportPaths->add_option("KEY=VALUE", keys);
  documentOptions(exportPaths);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitUsage;
  }

  std::signal(SIGINT, OnInterrupt);
  try {
    options.rect = ParseRect(rect);
    if (depth) options.depth = depth;
    if (ppi > 0) options.ppi = ppi;
    if (list->parsed()) {
      runner::ListPlugins();
      return runner::kExitSuccess;
    }
    if (help->parsed()) {
      runner::HelpPlugin(name);
      return runner::kExitSuccess;
    }
    gHost = new standin::Host(standin::ModuleBesideProgram());
    runner::Context context{gHost, &gInterrupted, openKeys, saveKeys};
    if (filter->parsed()) runner::FilterCommand(context, options, name, in, out, keys);
    if (convert->parsed()) runner::ConvertCommand(context, options, in, out);
    if (photos->parsed()) runner::FindPhotosCommand(context, options, in, keys);
    if (exportPaths->parsed()) runner::ExportPathsCommand(context, options, in, out, paths, keys);
    return runner::kExitSuccess;
  } catch (const runner::UsageError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitUsage;
  } catch (const runner::Interrupted&) {
    std::fprintf(stderr, "Interrupted; nothing was written.\n");
    return runner::kExitInterrupted;
  } catch (const runner::Failure& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitFailure;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitFailure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return RunCommandLine(argc, argv);
  } catch (...) {
    std::fprintf(stderr, "The runner failed before it could start.\n");
    return runner::kExitFailure;
  }
}
