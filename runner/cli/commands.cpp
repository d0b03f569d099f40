#include "cli/commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/errors.h"
#include "cli/progress_bar.h"

namespace runner {
namespace {

namespace fs = std::filesystem;
using standin::Document;
using standin::ImageMode;
using standin::PluginKind;
using standin::PluginSpec;

const PluginSpec& Find(const std::string& name, PluginKind kind) {
  const PluginSpec* plugin = standin::FindPlugin(name);
  if (!plugin || plugin->kind != kind) {
    std::string known;
    for (const auto& p : standin::Plugins()) {
      if (p.kind != kind || !p.available) continue;
      if (!known.empty()) known += ", ";
      known += p.name;
    }
    throw UsageError("there is no " + std::string(kind == PluginKind::Filter ? "filter" : "plug-in") + " '" + name +
                     "'; the filters are " + known);
  }
  return *plugin;
}

std::array<uint8_t, 4> ParseColour(const std::string& text, const char* what) {
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw UsageError(std::string(what) + " takes a colour RRGGBB, not '" + text + "'");
  const unsigned long value = std::stoul(text, nullptr, 16);
  return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 0};
}

standin::InterpolationMethod Method(const std::string& name) {
  if (name == "nearest") return standin::InterpolationMethod::Nearest;
  if (name == "bilinear") return standin::InterpolationMethod::Bilinear;
  if (name == "bicubic") return standin::InterpolationMethod::Bicubic;
  throw UsageError("--interpolation takes nearest, bilinear or bicubic, not '" + name + "'");
}

void ApplyOptions(Context& context, const DocumentOptions& options, Document& doc) {
  context.host->properties.interpolation = Method(options.interpolation);
  if (options.ppi) doc.resolution = *options.ppi;
  if (!options.foreground.empty()) doc.foreground = ParseColour(options.foreground, "--foreground");
  if (!options.background.empty()) doc.background = ParseColour(options.background, "--background");
  if (!options.mask.empty()) {
    Document mask = LoadDocument(context, options.mask);
    standin::ExpandToGreyOrRGB(mask);
    standin::ConvertDepth(mask, 8);
    if (mask.width != doc.width || mask.height != doc.height || mask.ColourPlanes() != 1)
      throw Failure("the mask " + options.mask + " must be a grey image of " + std::to_string(doc.width) + " x " +
                    std::to_string(doc.height) + " pixels.");
    doc.selection = std::vector<uint8_t>(mask.planes[0].begin(), mask.planes[0].end());
  }
}

Document Open(Context& context, const DocumentOptions& options, const std::string& in, bool forFilter) {
  Document doc = LoadDocument(context, in);
  if (forFilter) standin::ExpandToGreyOrRGB(doc);
  if (options.depth) {
    try {
      standin::ConvertDepth(doc, *options.depth);
    } catch (const std::invalid_argument& e) {
      throw Failure("cannot convert " + in + ": " + e.what() + ".");
    }
  }
  ApplyOptions(context, options, doc);
  return doc;
}

// The files that a filter reads itself (Displace's map) are checked here, so that a missing one, a folder or a
// pipe is named in words before the plug-in opens it.
void CheckFiles(const PluginSpec& plugin, const standin::Descriptor& keys) {
  for (const auto& key : plugin.keys) {
    if (key.type != standin::KeyType::Alias) continue;
    const standin::Value* value = keys.Find(standin::FourCCFromText(key.code));
    const auto* alias = value ? std::get_if<standin::AliasValue>(&value->v) : nullptr;
    if (!alias) {
      std::string code = key.code;
      code.erase(code.find_last_not_of(' ') + 1);
      throw UsageError(std::string(plugin.title) + " needs " + code + "=FILE (" + key.name + "), an .lvd document");
    }
    RequireRegularFile(alias->path, std::string("the ") + key.name + " ");
    // The plug-in is given the name as Unicode text: bytes that are not UTF-8 would name another file, or none.
    if (!IsUnicodePath(alias->path))
      throw Failure("cannot open the " + std::string(key.name) + " " + alias->path +
                    ": its name is not UTF-8 text, and a plug-in is given file names as Unicode.");
    std::FILE* file = std::fopen(alias->path.c_str(), "rb");
    char signature[4] = {};
    const bool document = file && std::fread(signature, 1, 4, file) == 4 && std::memcmp(signature, "8BLV", 4) == 0;
    if (file) std::fclose(file);
    if (!document)
      throw Failure("cannot open the " + std::string(key.name) + " " + alias->path +
                    ": it is not an .lvd document, which is what " + plugin.title + " reads.");
  }
}

// Shear's curve needs its first and last point indices; the runner supplies them unless given.
void CompleteShear(const PluginSpec& plugin, standin::Descriptor& keys) {
  if (std::string(plugin.name) != "Shear") return;
  const auto* points = keys.Find(standin::MakeFourCC("ShrP"));
  if (!points) return;
  // Counted before any put: a put may move the descriptor's items.
  const auto count = int32_t(std::get<standin::ListValue>(points->v).items.size());
  if (!keys.Has(standin::MakeFourCC("ShrS"))) keys.Put(standin::MakeFourCC("ShrS"), standin::Value{int32_t(0)});
  if (!keys.Has(standin::MakeFourCC("ShrE"))) keys.Put(standin::MakeFourCC("ShrE"), standin::Value{count - 1});
}

// A word as the shell reads it back: quoted when it holds anything but letters, digits and _ . / , : = + - @ %.
std::string ShellWord(const std::string& word) {
  if (!word.empty() &&
      word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./,:=+-@%") ==
          std::string::npos)
    return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The recorded values of the keys that the plug-in takes, as KEY=VALUE words quoted for the shell where they need to
// be. What it records beyond its keys (the corners that crop found) is its answer, not a setting; data values (an
// embedded map) cannot be given on a command line. Each word goes after the flag, if any ("--save").
std::vector<std::string> KeyWords(const std::vector<standin::KeySpec>& keys, const standin::Descriptor& recorded,
                                  const std::string& flag = "") {
  std::vector<std::string> words;
  for (const auto& [key, value] : recorded.items) {
    if (std::holds_alternative<standin::DataValue>(value.v)) continue;
    standin::Descriptor one;
    one.items.emplace_back(key, value);
    const std::string word = standin::DescribeDescriptor(one);
    const auto equals = word.find('=');
    if (!standin::FindKey(keys, word.substr(0, equals))) continue;
    words.push_back(flag + word.substr(0, equals + 1) + ShellWord(word.substr(equals + 1)));
  }
  return words;
}

// The options given that change the bytes written, as the command line takes them; the --save keys only when the
// format's own record does not stand in for them.
std::vector<std::string> OptionWords(const Context& context, const DocumentOptions& options, bool saveKeys) {
  std::vector<std::string> words;
  auto add = [&](const char* flag, const std::string& value) {
    words.push_back(flag);
    words.back() += ' ' + ShellWord(value);
  };
  if (options.rect) {
    const standin::Rect& r = *options.rect;
    add("--rect", std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.right) + ',' +
                      std::to_string(r.bottom));
  }
  if (!options.mask.empty()) add("--mask", options.mask);
  if (options.interpolation != DocumentOptions{}.interpolation) add("--interpolation", options.interpolation);
  if (!options.foreground.empty()) add("--foreground", options.foreground);
  if (!options.background.empty()) add("--background", options.background);
  if (options.ppi) add("--ppi", standin::Number(*options.ppi));
  if (options.depth) add("--depth", std::to_string(*options.depth));
  for (const auto& word : context.openKeys) add("--open", word);
  if (saveKeys)
    for (const auto& word : context.saveKeys) add("--save", word);
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// The replay line goes out before the output replaces OUT, so that a line that cannot be written (a full disk, a
// closed pipe) fails the run with OUT as it was. What the failure leaves is said after the reason.
void PrintLine(const std::string& line, const std::string& left) {
  const bool written = std::printf("%s\n", line.c_str()) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!written)
    throw Failure(std::string("cannot write the replay line to standard output: ") + std::strerror(errno) + "; " +
                  left + ".");
}

std::vector<std::pair<double, double>> PointsOf(const standin::Value& value) {
  std::vector<std::pair<double, double>> points;
  auto add = [&](const standin::Value& point) {
    const auto* object = std::get_if<standin::ObjectValue>(&point.v);
    if (!object || !object->descriptor) return;
    const auto* h = object->descriptor->Find(standin::MakeFourCC("Hrzn"));
    const auto* v = object->descriptor->Find(standin::MakeFourCC("Vrtc"));
    if (h && v) points.emplace_back(standin::AsFloat(*h).value_or(0), standin::AsFloat(*v).value_or(0));
  };
  if (const auto* list = std::get_if<standin::ListValue>(&value.v))
    for (const auto& item : list->items) add(item);
  else
    add(value);
  return points;
}

// Values that a plug-in would change rather than keep are refused, so that the printed line replays what was
// asked: Radial Blur keeps its centre within the image (0..1), Lens Flare keeps its centre as a float, and Shear
// keeps 2 to 50 points, horizontal offsets within +-32767, whole rows and ends among its points, the first before
// the last.
void CheckKeptValues(const PluginSpec& plugin, const standin::Descriptor& keys) {
  const std::string name = plugin.name;
  auto point = [&](const char* code) {
    const standin::Value* value = keys.Find(standin::FourCCFromText(code));
    return value ? PointsOf(*value) : std::vector<std::pair<double, double>>{};
  };
  if (name == "RadialBlur")
    for (auto [h, v] : point("Cntr"))
      if (h < 0 || h > 1 || v < 0 || v > 1)
        throw UsageError("Radial Blur: centre takes fractions of the image, 0..1 each, not " + standin::Number(h) +
                         "," + standin::Number(v));
  if (name == "LensFlare")
    for (auto [h, v] : point("FlrC"))
      if (!std::isfinite(float(h)) || !std::isfinite(float(v)))
        throw UsageError("Lens Flare: centre takes numbers within +-3.4e38, not " + standin::Number(h) + "," +
                         standin::Number(v));
  if (name != "Shear") return;
  // Without ShrP the plug-in keeps its own curve, the table's default; its ends are checked against that.
  const standin::Value* given = keys.Find(standin::MakeFourCC("ShrP"));
  const standin::KeySpec* curve = standin::FindKey(plugin.keys, "ShrP");
  const auto points = given ? PointsOf(*given) : PointsOf(standin::ParseKeyValue(*curve, curve->defaultText));
  if (points.size() < 2 || points.size() > 50)
    throw UsageError("Shear: points takes 2 to 50 points, not " + std::to_string(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [h, v] = points[i];
    if (v < 0 || (i > 0 && v <= points[i - 1].second))
      throw UsageError("Shear: the points' rows must increase from 0 on, not " + standin::Number(v) + " after " +
                       (i > 0 ? standin::Number(points[i - 1].second) : std::string("the start")));
    if (std::fabs(h) > 32767)
      throw UsageError("Shear: a point's horizontal offset lies in -32767..32767, not " + standin::Number(h));
    if (v > 2147483647) throw UsageError("Shear: a point's row lies in 0..2147483647, not " + standin::Number(v));
    if (v != std::floor(v)) throw UsageError("Shear: a point's row is a whole number, not " + standin::Number(v));
  }
  // The ends are indices of points, the first before the last; the runner gives 0 and the last index unless told.
  const auto end = [&](const char* code, int64_t otherwise) {
    const standin::Value* value = keys.Find(standin::FourCCFromText(code));
    if (!value) return std::optional<int64_t>(otherwise);
    const auto index = standin::AsInteger(*value);
    return index ? std::optional<int64_t>(*index) : std::nullopt;
  };
  const int64_t last = int64_t(points.size()) - 1;
  const auto first = end("ShrS", 0), final = end("ShrE", last);
  const auto range = [](int64_t from, int64_t to) { return std::to_string(from) + ".." + std::to_string(to); };
  if (first && (*first < 0 || *first > last))
    throw UsageError("Shear: first takes a point's index, " + range(0, last) + ", not " + std::to_string(*first));
  if (final && (*final < 0 || *final > last))
    throw UsageError("Shear: last takes a point's index, " + range(0, last) + ", not " + std::to_string(*final));
  if (first && final && *first >= *final) {
    // The key named is the one whose allowed indices are not empty: last when first leaves room after it (and last
    // was given, or first is the last point), else first.
    const bool lastCanMove = *first < last;
    const bool firstCanMove = *final > 0;
    if (lastCanMove && (keys.Has(standin::MakeFourCC("ShrE")) || !firstCanMove))
      throw UsageError("Shear: last takes a point's index after first (" + std::to_string(*first) + "), " +
                       range(*first + 1, last) + ", not " + std::to_string(*final));
    if (firstCanMove)
      throw UsageError("Shear: first takes a point's index before last (" + std::to_string(*final) + "), " +
                       range(0, *final - 1) + ", not " + std::to_string(*first));
    throw UsageError("Shear: first and last take the indices of two points, first before last, in " + range(0, last) +
                     ", not " + std::to_string(*first) + " and " + std::to_string(*final));
  }
}

// Shear draws its curve in a box of 128 rows when its dialog shows or the filter rectangle is lower than that, and
// then takes no row beyond the box.
void CheckShearRows(const PluginSpec& plugin, const standin::Descriptor& keys, const Document& doc,
                    const DocumentOptions& options, bool dialog) {
  constexpr int32_t kBoxRows = 128;
  const standin::Value* given = keys.Find(standin::MakeFourCC("ShrP"));
  if (std::string(plugin.name) != "Shear" || !given) return;
  const standin::Rect area = options.rect ? *options.rect : standin::DefaultFilterRect(doc);
  if (!dialog && area.bottom - area.top >= kBoxRows) return;
  for (const auto& [h, v] : PointsOf(*given))
    if (v > kBoxRows)
      throw UsageError("Shear: a point's row lies in 0..128 when the filter rectangle is lower than 128 rows" +
                       std::string(dialog ? " or the dialog shows" : "") + ", not " + standin::Number(v));
}

// A path chosen by name must be one of the document's: otherwise the export would write a file without it.
void CheckChosenPath(const Document& doc, const standin::Descriptor& keys) {
  const standin::Value* chosen = keys.Find(standin::MakeFourCC("WhcP"));
  const auto* reference = chosen ? std::get_if<standin::ReferenceValue>(&chosen->v) : nullptr;
  if (!reference || reference->names.empty()) return;
  const std::string& name = reference->names.front().name;
  std::string known;
  for (const auto& path : doc.paths) {
    if (path.name == name) return;
    known += (known.empty() ? "" : ", ") + path.name;
  }
  throw UsageError("the document has no path '" + name + "'" +
                   (known.empty() ? std::string("; it has no paths") : "; its paths are " + known));
}

standin::RunResult Run(Context& context, const PluginSpec& plugin, Document& doc, const DocumentOptions& options,
                       std::shared_ptr<standin::Descriptor> keys) {
  std::string why;
  if (!standin::Accepts(plugin, standin::RecordMode(doc.mode, doc.depth), doc.depth, doc.PlaneCount(), why)) {
    // The depth that would do, as a format's refusal names the files that would.
    std::string other;
    for (int depth : plugin.accepts.depths)
      if (std::string ignored;
          depth != doc.depth && standin::RecordMode(doc.mode, depth) >= 0 &&
          standin::Accepts(plugin, standin::RecordMode(doc.mode, depth), depth, doc.PlaneCount(), ignored))
        other = "; --depth " + std::to_string(depth) + " would do";
    throw Failure(why + other + ".");
  }
  // The filter rectangle: the one given, else the selection's bounds, else the image.
  const standin::Rect area = options.rect ? *options.rect : standin::DefaultFilterRect(doc);
  const int32_t side = std::max(std::min(area.right, doc.width) - std::max(area.left, 0),
                                std::min(area.bottom, doc.height) - std::max(area.top, 0));
  if (side > plugin.accepts.maxSide)
    throw Failure(std::string(plugin.title) + " takes at most " + std::to_string(plugin.accepts.maxSide) +
                  " pixels a side, not " + std::to_string(side) + ".");
  standin::RunOptions run;
  run.rect = options.rect;
  run.descriptor = std::move(keys);
  if (context.dialog) {
    run.playMode = standin::PlayMode::Dialog;
    run.sendParameters = true;
  }
  run.interrupt = context.interrupt;
  ProgressBar bar(plugin.title);
  run.progress = [&](int32_t done, int32_t total) { bar.Update(done, total); };
  standin::RunResult result;
  try {
    result = context.host->RunFilter(plugin.name, doc, run);
  } catch (const std::invalid_argument& e) {
    throw UsageError(e.what());
  } catch (const std::exception& e) {
    throw Failure(std::string(plugin.title) + " failed: " + e.what() + ".");
  }
  if (!result.Ok()) FailWith(context, plugin, plugin.title, result);
  if (context.interrupt && context.interrupt->load()) throw Interrupted();
  return result;
}

}  // namespace

bool ShowsDialog(const std::string& command, const std::string& name) {
  const PluginSpec* plugin = standin::FindPlugin(name);
  return !(command == "filter" && plugin && !plugin->dialog);
}

void ListPlugins() {
  for (const auto& plugin : standin::Plugins()) {
    const char* kind = plugin.kind == PluginKind::Filter   ? "filter"
                       : plugin.kind == PluginKind::Format ? "format"
                                                           : "export";
    std::printf("%-18s %-7s %2d  %s%s\n", plugin.name, kind, plugin.number, plugin.title,
                plugin.available ? "" : " (no plug-in behind the entry)");
  }
}

void HelpPlugin(const std::string& name) {
  const PluginSpec* plugin = standin::FindPlugin(name);
  if (!plugin) throw UsageError("there is no plug-in '" + name + "'; 'list' shows them");
  std::printf("%s (Entry%s, %s %d)\n", plugin->title, plugin->name,
              plugin->kind == PluginKind::Filter   ? "filter"
              : plugin->kind == PluginKind::Format ? "format"
                                                   : "export",
              plugin->number);
  if (!plugin->available) {
    std::printf("  The module has no plug-in behind this entry.\n");
    return;
  }
  auto keys = [](const char* title, const std::vector<standin::KeySpec>& list) {
    if (list.empty()) return;
    std::printf("%s\n", title);
    for (const auto& key : list) std::printf("  %s\n", standin::DescribeKey(key).c_str());
  };
  keys(plugin->kind == PluginKind::Format ? "Keys when saving (--save):" : "Keys:", plugin->keys);
  keys("Keys when opening (--open):", plugin->readKeys);
  if (plugin->kind == PluginKind::Format) {
    std::string extensions;
    for (const char* e : plugin->extensions) extensions += std::string(" ") + e;
    std::printf("Extensions:%s\n", extensions.c_str());
  }
  const auto& accepts = plugin->accepts;
  if (accepts.depths.empty()) return;
  std::printf("Modes: %s\nDepths: %s bits\n", standin::DescribeModes(*plugin).c_str(),
              standin::DescribeDepths(*plugin).c_str());
  if (accepts.maxPlanes) std::printf("At most %d planes.\n", accepts.maxPlanes);
  if (plugin->kind == PluginKind::Filter) std::printf("Sides: at most %d pixels.\n", accepts.maxSide);
}

void FilterCommand(Context& context, const DocumentOptions& options, const std::string& name, const std::string& in,
                   const std::string& out, const std::vector<std::string>& words) {
  const PluginSpec& plugin = Find(name, PluginKind::Filter);
  if (!plugin.available) throw UsageError(std::string(plugin.name) + " is not a filter of the module");
  if (context.dialog && !plugin.dialog) {
    std::fprintf(stderr, "%s has no dialog; it runs without one.\n", plugin.title);
    context.dialog = false;
  }
  auto keys = ParseKeys(plugin, plugin.keys, words);
  CheckFiles(plugin, *keys);
  CheckKeptValues(plugin, *keys);
  CompleteShear(plugin, *keys);
  Document doc = Open(context, options, in, true);
  CheckShearRows(plugin, *keys, doc, options, context.dialog);
  PlanSave(context, doc, out);  // the output's format is asked before the work, not after
  const standin::RunResult result = Run(context, plugin, doc, options, keys);
  std::vector<std::string> line =
      result.recorded ? KeyWords(plugin.keys, *result.recorded) : std::vector<std::string>{};
  for (auto& word : OptionWords(context, options, true)) line.push_back(std::move(word));
  SaveDocument(context, doc, out,
               [&](const standin::RunResult&) { PrintLine(Joined(line), out + " was not written"); });
}

void ConvertCommand(Context& context, const DocumentOptions& options, const std::string& in, const std::string& out) {
  Document doc = Open(context, options, in, false);
  const PluginSpec* format = standin::FormatForExtension(fs::path(out).extension().string());
  if (!context.saveDialog || !format) return SaveDocument(context, doc, out);
  // After the options dialog, the --save words that give the same file without it.
  SaveDocument(context, doc, out, [&](const standin::RunResult& run) {
    std::vector<std::string> line =
        run.recorded ? KeyWords(format->keys, *run.recorded, "--save ") : std::vector<std::string>{};
    for (auto& word : OptionWords(context, options, false)) line.push_back(std::move(word));
    PrintLine(Joined(line), out + " was not written");
  });
}

void FindPhotosCommand(Context& context, const DocumentOptions& options, const std::string& in,
                       const std::vector<std::string>& words) {
  const PluginSpec& plugin = Find("CropPhotos", PluginKind::Filter);
  auto keys = ParseKeys(plugin, plugin.keys, words);
  Document doc = Open(context, options, in, true);
  const standin::RunResult result = Run(context, plugin, doc, options, keys);
  const standin::Value* corners = result.recorded ? result.recorded->Find(standin::MakeFourCC("Vl  ")) : nullptr;
  const auto* list = corners ? std::get_if<standin::ListValue>(&corners->v) : nullptr;
  if (!list || list->items.empty() || list->items.size() % 8)
    throw Failure(std::string(plugin.title) + " failed: it returned no corners.");
  nlohmann::json photos = nlohmann::json::array();
  for (size_t i = 0; i < list->items.size(); i += 8) {
    nlohmann::json quad = nlohmann::json::array();
    for (size_t c = 0; c < 8; c += 2) {
      const auto x = standin::AsFloat(list->items[i + c]), y = standin::AsFloat(list->items[i + c + 1]);
      if (!x || !y) throw Failure(std::string(plugin.title) + " failed: it returned corners that are not numbers.");
      quad.push_back({*x, *y});
    }
    photos.push_back(quad);
  }
  std::printf("%s\n", nlohmann::json{{"photos", photos}}.dump().c_str());
}

namespace {

// The file that the path export says it wrote, from the destination it recorded; empty when it recorded none.
fs::path RecordedDestination(const standin::RunResult& result) {
  const standin::Value* destination = result.recorded ? result.recorded->Find(standin::MakeFourCC("In  ")) : nullptr;
  const auto* alias = destination ? std::get_if<standin::AliasValue>(&destination->v) : nullptr;
  return alias ? fs::path(alias->path) : fs::path();
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// Enough of a file's state to tell that it was written: whether it is there, which file it is, and when it changed.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};
  bool operator==(const FileStamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

FileStamp Stamp(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return {true, status.st_dev, status.st_ino, status.st_ctim};
}

}  // namespace

void ExportPathsCommand(Context& context, const DocumentOptions& options, const std::string& in, const std::string& out,
                        const std::vector<std::string>& paths, const std::vector<std::string>& words) {
  const PluginSpec& plugin = Find("StrokecraftExport", PluginKind::Export);
  auto keys = ParseKeys(plugin, plugin.keys, words);
  Document doc = Open(context, options, in, false);
  std::vector<std::string> pathWords;
  for (const auto& word : paths) {
    const auto equals = word.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
      throw UsageError("--path takes NAME=FILE, not '" + word + "'");
    doc.paths.push_back({word.substr(0, equals), ReadTextFile(word.substr(equals + 1), "the path file ")});
    pathWords.push_back("--path " + ShellWord(word));
  }
  if (!doc.paths.empty() && doc.targetPath < 0) doc.targetPath = 0;
  CheckChosenPath(doc, *keys);
  OutputFile file(out);
  // The export writes to the file of its key: the runner's temporary file, or with the dialog OUT itself, which the
  // save panel proposes and where the export writes whatever file the panel chooses.
  const fs::path destination = context.dialog ? fs::absolute(out) : fs::absolute(file.Temporary());
  if (!IsUnicodePath(destination.string()))
    throw Failure("cannot write " + out +
                  ": its path is not UTF-8 text, and the export is given file names as Unicode.");
  keys->Put(standin::MakeFourCC("In  "), standin::Value{standin::AliasValue{destination.string()}});
  const FileStamp before = Stamp(destination);
  standin::FormatOptions run;
  run.descriptor = keys;
  if (context.dialog) run.playMode = standin::PlayMode::Dialog;
  run.interrupt = context.interrupt;
  ProgressBar bar(plugin.title);
  run.progress = [&](int32_t done, int32_t total) { bar.Update(done, total); };
  standin::RunResult result;
  try {
    result = context.host->ExportPaths(plugin.name, doc, run);
  } catch (const std::exception& e) {
    throw Failure(std::string(plugin.title) + " failed: " + e.what() + ".");
  }
  if (!result.Ok()) FailWith(context, plugin, "the path export to " + out, result, file.Temporary());
  // The export records the file it wrote; a cancelled dialog or save panel answers done with the key as it was.
  const fs::path written = RecordedDestination(result);
  const bool named = written == destination || SameFile(written, destination);
  if (!context.dialog && (written.empty() || named)) {
    if (fs::file_size(file.Temporary()) == 0) throw Failure("the path export wrote nothing to " + out + ".");
    file.Commit();
    return;
  }
  // Without the dialog, a script that the export cannot read opens its dialog and save panel all the same.
  const bool wroteOut = named && !(Stamp(destination) == before);
  if (written.empty() || (named && !wroteOut)) {
    // A signal ended the dialog or the save panel when one came.
    if (context.interrupt && context.interrupt->load()) throw Interrupted();
    throw Cancelled();
  }
  if (SameFile(written.parent_path(), file.Temporary().parent_path()))
    throw Failure("the save panel chose " + written.string() +
                  ", in the folder that the runner removes when it ends; nothing was kept.");
  if (!wroteOut)
    std::fprintf(stderr, "The paths were written to %s, the file chosen in the save panel; %s was not written.\n",
                 written.string().c_str(), out.c_str());
  if (!context.dialog) return;
  // The keys and paths that give the same file without the dialog.
  std::vector<std::string> line = KeyWords(plugin.keys, *result.recorded);  // there, since it names the file
  for (auto& word : pathWords) line.push_back(std::move(word));
  for (auto& word : OptionWords(context, options, false)) line.push_back(std::move(word));
  PrintLine(Joined(line), "the paths were written to " + written.string() + " all the same");
}

}  // namespace runner
