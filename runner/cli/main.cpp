// lumenvale-host: the stand-in editor's command line.
//
//   lumenvale-host list
//   lumenvale-host help NAME
//   lumenvale-host filter NAME IN OUT [KEY=VALUE...] [--dialog]
//   lumenvale-host convert IN OUT [--dialog]
//   lumenvale-host find-photos IN [One=true]
//   lumenvale-host export-paths IN OUT [--path NAME=FILE]... [PthS=AllP | PthS=SngP WhcP=NAME]
//
// Reading the command line, running the command and turning the outcome into an exit code are three steps here.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/errors.h"
#include "cli/output_file.h"
#include "cli/scratch_folder.h"

// Last: Xlib's macros take common names.
#include <X11/Xlib.h>

namespace {

std::atomic<bool> gInterrupted{false};
volatile std::sig_atomic_t gSignal = 0;

// The editor lives until the process ends, as the module's kept state (data slots, parameter handles) does.
standin::Host* gHost = nullptr;

// Ctrl-C, a terminal closed (SIGHUP) and a polite kill (SIGTERM) all end the run the same way: the work stops at
// the next abort query, nothing is written, and the exit code is 128 + the signal's number.
extern "C" void OnInterrupt(int signal) {
  gSignal = signal;
  gInterrupted.store(true);
}

const char* const kCommands[] = {"list", "help", "filter", "convert", "find-photos", "export-paths"};

// Everything the command line said, once it has been read.
struct CommandLine {
  std::string command;  // one of kCommands
  runner::DocumentOptions options;
  std::string rect;
  std::vector<std::string> openKeys, saveKeys, paths, keys;
  std::string name, in, out;
  int depth = 0;
  double ppi = 0;
  // The dialog and the editor settings that it reads.
  bool dialog = false;
  int brightness = 2;
  double uiScale = 1;
  bool wheelZoom = false;
};

// A whole number as written: digits with an optional minus sign, nothing around them.
bool ParseWhole(std::string_view text, int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// An empty text is no rectangle given; the option itself refuses an empty value.
std::optional<standin::Rect> ParseRect(const std::string& text) {
  if (text.empty()) return std::nullopt;
  standin::Rect r;
  int32_t* sides[] = {&r.left, &r.top, &r.right, &r.bottom};
  size_t start = 0;
  for (size_t i = 0; i < 4; ++i) {
    const size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos || !ParseWhole(std::string_view(text).substr(start, comma - start), *sides[i]))
      throw runner::UsageError("--rect: takes LEFT,TOP,RIGHT,BOTTOM, not '" + text + "'");
    start = comma + 1;
  }
  if (r.right <= r.left)
    throw runner::UsageError("--rect: takes LEFT,TOP,RIGHT,BOTTOM: right " + std::to_string(r.right) +
                             " is not right of left " + std::to_string(r.left));
  if (r.bottom <= r.top)
    throw runner::UsageError("--rect: takes LEFT,TOP,RIGHT,BOTTOM: bottom " + std::to_string(r.bottom) +
                             " is not below top " + std::to_string(r.top));
  return r;
}

size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string ClosestCommand(const std::string& word) {
  std::string best = kCommands[0];
  for (const char* command : kCommands)
    if (EditDistance(word, command) < EditDistance(word, best)) best = command;
  return best;
}

constexpr double kLeastPpi = 0.0001, kMostPpi = 32767;

const char* const kFlags[] = {"--help", "-h", "--version", "--dialog", "--wheel-zoom", "--"};
const char* const kValueOptions[] = {"--open", "--save",       "--rect",       "--mask",
                                     "--ppi",  "--foreground", "--background", "--depth",
                                     "--path", "--brightness", "--ui-scale",   "--interpolation"};

// 0 for no option, 1 for a flag, 2 for an option whose value is the next word (unless given after '=').
int OptionKind(const std::string& word) {
  const std::string name = word.substr(0, word.find('='));
  for (const char* flag : kFlags)
    if (name == flag) return 1;
  for (const char* option : kValueOptions)
    if (name == option) return name == word ? 2 : 1;
  return 0;
}

// A word that starts with a dash is an option only when it is one: '-h.bmp' is a file name that must come after
// --, never taken for -h. The value of an option may itself start with a dash.
std::optional<std::string> MisreadAsOption(int argc, char** argv) {
  const std::string command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") return std::nullopt;
    const int kind = OptionKind(word);
    if (kind == 2) ++i;
    if (kind == 0 && word.size() > 1 && word[0] == '-')
      return "'" + word + "' is no option of " + command + ": a name that starts with a dash goes after --, as in " +
             command + " -- " + word;
  }
  return std::nullopt;
}

// Every option's value is taken as written, as KEY=VALUE words are: empty, blank-edged or malformed values are
// refused in the same words.
CLI::Validator Takes(const char* kind, const char* what, bool (*fits)(const std::string&)) {
  return CLI::Validator(
      [what, fits](std::string& text) {
        return fits(text) ? std::string() : std::string("takes ") + what + ", not '" + text + "'";
      },
      kind);
}

bool IsPositiveNumber(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return *end == 0 && value > 0 && value < HUGE_VAL;
}

// The record keeps a resolution as a 16.16 number, which holds these with room to spare; beyond them it would wrap.
bool IsResolution(const std::string& text) {
  if (!IsPositiveNumber(text)) return false;
  const double ppi = std::strtod(text.c_str(), nullptr);
  return ppi >= kLeastPpi && ppi <= kMostPpi;
}

bool IsColour(const std::string& text) {
  return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// What is printed must reach standard output: a full disk or a closed pipe there is a failure.
std::optional<std::string> LostOutput() {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout))
    return std::string("cannot write to standard output: ") + std::strerror(errno) + ".";
  return std::nullopt;
}

// Help and the version are output too: when they cannot be written, the exit code says so.
int WrittenOut(int code) {
  if (const auto why = LostOutput()) {
    std::fprintf(stderr, "%s\n", why->c_str());
    return runner::kExitFailure;
  }
  return code;
}

// Reads the command line; answers an exit code when it is done with it (help, version, a mistake).
std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& line) {
  CLI::App app{"The stand-in editor: runs the module's plug-ins on files.", "lumenvale-host"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "lumenvale-host " LUMENVALE_VERSION);
  const CLI::Validator positive = Takes("POSITIVE", "a positive number", IsPositiveNumber);
  const CLI::Validator file = Takes("FILE", "a file", [](const std::string& text) { return !text.empty(); });
  auto& options = line.options;
  auto documentOptions = [&](CLI::App* command) {
    // Each repeatable option takes one word, so that KEY=VALUE words after it stay the command's own.
    auto repeatable = [&](const char* flag, std::vector<std::string>& into, const char* what) {
      command->add_option(flag, into, what)
          ->type_name("KEY=VALUE")
          ->expected(1)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
          ->allow_extra_args(false);
    };
    repeatable("--open", line.openKeys, "a format key for opening; repeat the flag for more");
    repeatable("--save", line.saveKeys, "a format key for saving; repeat the flag for more");
    command->add_option("--rect", line.rect, "the filter rectangle LEFT,TOP,RIGHT,BOTTOM")
        ->check(Takes("RECT", "LEFT,TOP,RIGHT,BOTTOM", [](const std::string& text) { return !text.empty(); }));
    command->add_option("--mask", options.mask, "a grey image of the same size as the selection")->check(file);
    command->add_option("--interpolation", options.interpolation, "nearest, bilinear or bicubic")
        ->check(Takes("{nearest,bilinear,bicubic}", "nearest, bilinear or bicubic", [](const std::string& text) {
          return text == "nearest" || text == "bilinear" || text == "bicubic";
        }));
    const CLI::Validator colour = Takes("RRGGBB", "a colour RRGGBB", IsColour);
    command->add_option("--foreground", options.foreground, "the foreground colour RRGGBB")->check(colour);
    command->add_option("--background", options.background, "the background colour RRGGBB")->check(colour);
    command->add_option("--ppi", line.ppi, "the resolution in pixels per inch")
        ->check(Takes("PPI", "a resolution of 0.0001 to 32767 pixels per inch", IsResolution));
    command->add_option("--depth", line.depth, "convert to 8, 16 or 32 bits after opening")
        ->check(Takes("{8,16,32}", "8, 16 or 32",
                      [](const std::string& text) { return text == "8" || text == "16" || text == "32"; }));
  };

  // The plug-in's dialog, as the editor shows it when a step is played with its dialog.
  auto dialogOptions = [&](CLI::App* command, const char* what) {
    command->add_flag("--dialog", line.dialog, what);
    command->add_option("--brightness", line.brightness, "the interface brightness of the dialog, 0..3 (default 2)")
        ->check(Takes("0..3", "0, 1, 2 or 3",
                      [](const std::string& text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '3'; }));
    command->add_option("--ui-scale", line.uiScale, "the interface scale of the dialog, as a factor (default 1)")
        ->check(positive);
    command->add_flag("--wheel-zoom", line.wheelZoom, "the mouse wheel zooms the dialog's preview");
  };

  auto* list = app.add_subcommand("list", "one line for each of the 31 plug-ins");
  auto* help = app.add_subcommand("help", "the keys, values, ranges, defaults, modes and depths of a plug-in");
  help->add_option("NAME", line.name, "the entry's name without Entry, or the plug-in's title")->required();
  auto* filter = app.add_subcommand("filter", "runs a filter on IN and writes OUT");
  filter->add_option("NAME", line.name)->required();
  filter->add_option("IN", line.in)->required()->check(file);
  filter->add_option("OUT", line.out)->required()->check(file);
  filter->add_option("KEY=VALUE", line.keys);
  documentOptions(filter);
  dialogOptions(filter, "show the filter's dialog; Cancel writes nothing and exits 130");
  auto* convert = app.add_subcommand("convert", "reads IN and writes OUT");
  convert->add_option("IN", line.in)->required()->check(file);
  convert->add_option("OUT", line.out)->required()->check(file);
  documentOptions(convert);
  dialogOptions(convert, "show the save format's options dialog; Cancel writes nothing and exits 130");
  auto* photos = app.add_subcommand("find-photos", "prints the corners of the photos found in a scan");
  photos->add_option("IN", line.in)->required()->check(file);
  photos->add_option("KEY=VALUE", line.keys);
  documentOptions(photos);
  auto* exportPaths = app.add_subcommand("export-paths", "writes the document's paths as a vector text file");
  exportPaths->add_option("IN", line.in)->required()->check(file);
  exportPaths->add_option("OUT", line.out)->required()->check(file);
  exportPaths->add_option("--path", line.paths, "a path of the document; repeat the flag for more")
      ->type_name("NAME=FILE")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
  exportPaths->add_option("KEY=VALUE", line.keys);
  documentOptions(exportPaths);
  dialogOptions(exportPaths, "show the export's dialog; Cancel writes nothing and exits 130");
  app.footer("A file name that starts with a dash goes after --, as in: filter Twirl -- -in.bmp out.bmp");

  const auto usage = [&](const std::string& why) {
    std::fprintf(stderr, "%s\n%s", why.c_str(), app.help().c_str());
    return runner::kExitUsage;
  };
  if (argc < 2) return usage("lumenvale-host needs a command.");
  const std::string first = argv[1];
  if (first[0] != '-' && std::find(std::begin(kCommands), std::end(kCommands), first) == std::end(kCommands))
    return usage("there is no command '" + first + "'; the closest is '" + ClosestCommand(first) + "'.");
  if (const auto why = MisreadAsOption(argc, argv)) {
    std::fprintf(stderr, "%s\n", why->c_str());
    return runner::kExitUsage;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return WrittenOut(app.exit(e));
  } catch (const CLI::CallForVersion& e) {
    return WrittenOut(app.exit(e));
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitUsage;
  }
  for (auto* command : {list, help, filter, convert, photos, exportPaths})
    if (command->parsed()) line.command = command->get_name();
  return std::nullopt;
}

// A dialog is a window: without an X display to show it on, the command fails before anything is read.
void RequireDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == 0)
    throw runner::Failure("--dialog needs a display to show the dialog on, and DISPLAY is not set.");
  Display* const opened = XOpenDisplay(display);
  if (opened == nullptr)
    throw runner::Failure(std::string("--dialog needs a display to show the dialog on, and the X display '") + display +
                          "' could not be opened.");
  XCloseDisplay(opened);
}

// Runs the command; throws UsageError, Failure, Interrupted or Cancelled.
void RunCommand(CommandLine& line) {
  line.options.rect = ParseRect(line.rect);
  if (line.depth) line.options.depth = line.depth;
  if (line.ppi > 0) line.options.ppi = line.ppi;
  if (line.command == "list") return runner::ListPlugins();
  if (line.command == "help") return runner::HelpPlugin(line.name);
  // A device, a pipe or a folder as OUT is refused before any work, so that nothing replaces it.
  if (!line.out.empty()) runner::RequireReplaceableOutput(line.out);
  if (line.dialog && runner::ShowsDialog(line.command, line.name)) RequireDisplay();
  runner::PrepareScratchFolder();
  gHost = new standin::Host(standin::ModuleBesideProgram());
  gHost->properties.brightness = line.brightness;
  gHost->properties.interfaceScale = static_cast<int32_t>(std::lround(line.uiScale * 100));
  gHost->properties.wheelZooms = line.wheelZoom ? 1 : 0;
  runner::Context context{gHost, &gInterrupted, line.openKeys, line.saveKeys};
  context.dialog = line.dialog;
  context.saveDialog = line.dialog && line.command == "convert";
  if (line.command == "filter") runner::FilterCommand(context, line.options, line.name, line.in, line.out, line.keys);
  if (line.command == "convert") runner::ConvertCommand(context, line.options, line.in, line.out);
  if (line.command == "find-photos") runner::FindPhotosCommand(context, line.options, line.in, line.keys);
  if (line.command == "export-paths")
    runner::ExportPathsCommand(context, line.options, line.in, line.out, line.paths, line.keys);
}

void FlushStandardOutput() {
  if (const auto why = LostOutput()) throw runner::Failure(*why);
}

int InterruptedExit() { return gSignal ? 128 + gSignal : runner::kExitInterrupted; }

int RunCommandLine(int argc, char** argv) {
  CommandLine line;
  if (const auto done = ReadCommandLine(argc, argv, line)) return *done;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnInterrupt);
  try {
    RunCommand(line);
    FlushStandardOutput();
    return runner::kExitSuccess;
  } catch (const runner::UsageError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitUsage;
  } catch (const runner::Cancelled& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return runner::kExitInterrupted;
  } catch (const runner::Interrupted&) {
    std::fprintf(stderr, "Interrupted; nothing was written.\n");
    return InterruptedExit();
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
