// What `help` lists is what the runner takes: every mode and depth that a plug-in's help names runs as it is, and
// every value that its keys' lines name is accepted. The lists are read from help's own text, not from the table.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The text after "Label: " on help's line that starts with it; empty when there is none.
std::string Line(const std::string& help, const std::string& label) {
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
  return {};
}

// "RGB-16" as a mode and depth; a name without a depth is the mode's first (1 bit for bitmaps, else 8).
std::pair<ImageMode, int> ModeAndDepth(const std::string& name) {
  const auto dash = name.find('-');
  const std::string base = name.substr(0, dash);
  for (int m = 0; m <= 9; ++m) {
    const auto mode = ImageMode(m);
    if (base == ModeName(mode))
      return {mode, dash != std::string::npos ? std::stoi(name.substr(dash + 1)) : mode == ImageMode::Bitmap ? 1 : 8};
  }
  ADD_FAILURE() << "help names a mode '" << name << "' that no document has";
  return {ImageMode::Grey, 8};
}

// The values that a key's help line names: the ends of a range and the values next to them, each value of a list,
// each choice by name; for a file or a path name, those of the fixture; else the default when it is a value.
std::vector<std::string> NamedValues(const std::string& line) {
  const auto colon = line.find(": "), semicolon = line.rfind("; default ");
  const std::string words = line.substr(colon + 2, semicolon - colon - 2), fallback = line.substr(semicolon + 10);
  auto after = [&](const std::string& head) {
    return words.rfind(head, 0) == 0 ? std::optional<std::string>(words.substr(head.size())) : std::nullopt;
  };
  if (words == "true or false") return {"true", "false"};
  if (words == "any integer") return {"-2147483648", "2147483647"};
  if (words == "file") return {"map.lvd"};
  if (words == "path name") return {"Square"};
  if (const auto range = after("integer "); range && range->find("..") != std::string::npos) {
    const auto ends = Split(*range, "..");
    const long lo = std::stol(ends[0]), hi = std::stol(ends[1]);
    std::set<long> values = {lo, std::min(lo + 1, hi), std::max(hi - 1, lo), hi};
    std::vector<std::string> texts;
    for (long value : values) texts.push_back(std::to_string(value));
    return texts;
  }
  if (const auto range = after("number "); range && range->find("..") != std::string::npos) return Split(*range, "..");
  std::vector<std::string> values;
  if (const auto list = after("integer ")) {  // "16, 24 or 32"
    for (const std::string& part : Split(*list, ", "))
      for (const std::string& value : Split(part, " or ")) values.push_back(value);
  } else if (const auto choices = after("one of ")) {
    for (const std::string& choice : Split(*choices, ") ")) values.push_back(choice.substr(0, choice.find(" (")));
  } else if (fallback.find(' ') == std::string::npos) {
    values.push_back(fallback);
  }
  return values;
}

struct Listed {
  std::vector<std::pair<ImageMode, int>> modes;
  std::vector<std::pair<std::string, std::vector<std::string>>> keys;  // code, values
};

Listed ReadHelp(const PluginSpec& plugin, const TemporaryFolder& folder) {
  const Outcome help = RunRunner(std::string("help ") + plugin.name, folder);
  EXPECT_EQ(help.exit, 0) << help.err;
  Listed listed;
  const std::string modes = Line(help.out, "Modes");
  if (!modes.empty())
    for (const std::string& name : Split(modes, ", ")) listed.modes.push_back(ModeAndDepth(name));
  std::set<int> depths;
  for (const auto& [mode, depth] : listed.modes) depths.insert(depth);
  std::string depthText;
  for (int depth : depths) depthText += (depthText.empty() ? "" : ", ") + std::to_string(depth);
  EXPECT_EQ(Line(help.out, "Depths"), modes.empty() ? "" : depthText + " bits")
      << plugin.name << ": the depths are those of the modes listed";
  std::istringstream lines(help.out);
  bool reading = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Keys", 0) == 0) reading = line.find("(--open)") == std::string::npos;
    if (!reading || line.rfind("  ", 0) != 0) continue;
    listed.keys.push_back({line.substr(2, line.find(" (") - 2), NamedValues(line)});
  }
  return listed;
}

std::string ExtensionOf(const PluginSpec& format) { return format.extensions.front(); }

class ListedRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLvd(folder_ / "map.lvd", Noise(ImageMode::Grey, 8, 8, 8));
    std::ofstream(folder_ / "square.path") << "1 2\n8 0 0\n8 0 32\n8 32 32\n8 32 0\n";
  }

  // The command that runs the plug-in on in.lvd with the words: a filter (with a map where it needs one), a save
  // in the format, or the export of one path.
  static std::string Command(const PluginSpec& plugin, const std::string& words) {
    if (plugin.kind == PluginKind::Format) return "convert in.lvd out" + ExtensionOf(plugin) + words;
    if (plugin.kind == PluginKind::Export) return "export-paths in.lvd out.sk --path Square=square.path" + words;
    std::string command = std::string("filter ") + plugin.name + " in.lvd out.lvd" + words;
    for (const auto& key : plugin.keys)
      if (key.type == KeyType::Alias) command += std::string(" ") + key.code + "=map.lvd";
    return command;
  }

  TemporaryFolder folder_;
};

TEST_F(ListedRuns, EveryListedModeAndDepthRunsAsItIs) {
  int runs = 0;
  for (const auto& plugin : Plugins()) {
    if (!plugin.available) continue;
    for (const auto& [mode, depth] : ReadHelp(plugin, folder_).modes) {
      WriteLvd(folder_ / "in.lvd", Noise(mode, depth, 40, 32));
      const Outcome run = RunRunner(Command(plugin, ""), folder_);
      const std::string what = std::string(plugin.name) + " on " + ModeName(mode) + " at " + std::to_string(depth);
      EXPECT_EQ(run.exit, 0) << what << ": " << run.err;
      EXPECT_FALSE(Contains(run.err, "Note:")) << what << " is converted, not taken as it is: " << run.err;
      ++runs;
    }
  }
  EXPECT_GT(runs, 200);
}

TEST_F(ListedRuns, EveryValueThatAKeysLineNamesIsTaken) {
  int runs = 0;
  for (const auto& plugin : Plugins()) {
    if (!plugin.available) continue;
    const Listed listed = ReadHelp(plugin, folder_);
    // An RGB document at a depth that the plug-in takes as it is; the export takes any.
    const auto rgb =
        std::find_if(listed.modes.begin(), listed.modes.end(), [](const auto& m) { return m.first == ImageMode::RGB; });
    WriteLvd(folder_ / "in.lvd", Noise(ImageMode::RGB, rgb != listed.modes.end() ? rgb->second : 8, 40, 32, 1));
    for (const auto& [code, values] : listed.keys) {
      for (const std::string& value : values) {
        const std::string word = (plugin.kind == PluginKind::Format ? " --save " : " ") + code + "=" + value;
        const Outcome run = RunRunner(Command(plugin, word), folder_);
        // A format may still refuse a value for this document in its own words (BMP's 8 bits for an RGB one).
        if (plugin.kind == PluginKind::Format)
          EXPECT_NE(run.exit, 2) << plugin.name << word << " is refused: " << run.err;
        else
          EXPECT_EQ(run.exit, 0) << plugin.name << word << ": " << run.err;
        ++runs;
      }
    }
  }
  EXPECT_GT(runs, 150);
}

}  // namespace
}  // namespace standin::test
