#include "cli/documents.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "cli/errors.h"
#include "cli/progress_bar.h"
#include "editor/lvd_file.h"

namespace runner {
namespace {

namespace fs = std::filesystem;
using standin::Document;
using standin::ImageMode;

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(uint8_t(c)));
  return text;
}

bool IsLvd(const fs::path& path) { return Lower(path.extension().string()) == ".lvd"; }

const standin::PluginSpec& FormatFor(const fs::path& path) {
  const auto* format = standin::FormatForExtension(path.extension().string());
  if (!format)
    throw UsageError("cannot tell the format of " + path.string() +
                     ": use .bmp, .tga, .iff, .ilbm, .lbm, .exr or .lvd");
  return *format;
}

// The depth that fits the document, unless the command line chose one.
void AddDefaultDepth(const standin::PluginSpec& format, const Document& doc, standin::Descriptor& keys) {
  const auto depthKey = standin::MakeFourCC("BtDp");
  if (keys.Has(depthKey)) return;
  const bool extra = doc.PlaneCount() > doc.ColourPlanes();
  if (std::string(format.name) == "BMP") {
    const char* code = doc.mode == ImageMode::Bitmap                                   ? "BD1 "
                       : doc.mode == ImageMode::Grey || doc.mode == ImageMode::Indexed ? "BD8 "
                       : extra                                                         ? "BD32"
                                                                                       : "BD24";
    keys.Put(depthKey, standin::Value{standin::Enumerated{depthKey, standin::FourCCFromText(code)}});
  } else if (std::string(format.name) == "Targa" && doc.mode == ImageMode::RGB) {
    keys.Put(depthKey, standin::Value{int32_t(extra ? 32 : 24)});
  }
}

// A format that cannot hold the document's depth gets the nearest depth it holds (floats for OpenEXR, bytes for
// BMP), converted as --depth converts.
void FitDepth(const standin::PluginSpec& format, Document& doc) {
  const auto& depths = format.accepts.depths;
  if (depths.empty() || std::find(depths.begin(), depths.end(), doc.depth) != depths.end()) return;
  int chosen = 0;
  for (int depth : depths)
    if (depth >= 8 && (chosen == 0 || std::abs(depth - doc.depth) < std::abs(chosen - doc.depth))) chosen = depth;
  if (chosen == 0) return;
  try {
    standin::ConvertDepth(doc, chosen);
  } catch (const std::invalid_argument&) {
    // Left for the format to refuse in its own words.
  }
}

}  // namespace

// The temporary file keeps OUT's own name, in a hidden folder beside it: a plug-in that writes its file's name
// into the file (the path export's title) then writes OUT's name.
OutputFile::OutputFile(fs::path out) : out_(std::move(out)) {
  std::random_device random;
  const auto folder = out_.has_parent_path() ? out_.parent_path() : fs::path(".");
  std::string name = ".";
  name += out_.filename().string();
  name += ".part-" + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
  folder_ = folder / name;
  std::error_code error;
  if (!fs::create_directory(folder_, error) || error)
    throw Failure("cannot write beside " + out_.string() + ": " + error.message() + ".");
  temporary_ = folder_ / out_.filename();
}

OutputFile::~OutputFile() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void OutputFile::Commit() {
  std::error_code error;
  fs::rename(temporary_, out_, error);
  if (error) throw Failure("cannot write " + out_.string() + ": " + error.message() + ".");
  committed_ = true;
}

std::shared_ptr<standin::Descriptor> ParseKeys(const standin::PluginSpec& plugin,
                                               const std::vector<standin::KeySpec>& keys,
                                               const std::vector<std::string>& words) {
  auto descriptor = std::make_shared<standin::Descriptor>();
  for (const auto& word : words) {
    const auto equals = word.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError("'" + word + "' is not KEY=VALUE");
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    const standin::KeySpec* key = standin::FindKey(keys, name);
    if (!key) {
      std::string allowed;
      for (const auto& k : keys) {
        if (!allowed.empty()) allowed += ", ";
        allowed += k.name;
      }
      if (allowed.empty()) throw UsageError(std::string(plugin.title) + " takes no keys, not '" + name + "'");
      std::string message = plugin.title;
      message += " has no key '" + name + "'; it takes ";
      message += allowed;
      throw UsageError(message);
    }
    try {
      // A file is named by its whole path, whatever folder the plug-in opens it from.
      const std::string text = key->type == standin::KeyType::Alias ? fs::absolute(value).string() : value;
      descriptor->Put(standin::FourCCFromText(key->code), standin::ParseKeyValue(*key, text));
    } catch (const std::invalid_argument& e) {
      throw UsageError(std::string(plugin.title) + ": " + e.what());
    }
  }
  return descriptor;
}

void FailWith(Context& context, const standin::PluginSpec& plugin, const std::string& who,
              const standin::RunResult& run) {
  if (context.interrupt && context.interrupt->load()) throw Interrupted();
  if (run.result > 0 && context.host->About(plugin.name) != 0)
    throw Failure(std::string(plugin.title) + " is not in this build of the module.");
  throw Failure(who + " failed: " + standin::DescribeResult(run.result) + ".");
}

Document LoadDocument(Context& context, const fs::path& path) {
  if (!fs::exists(path)) throw Failure("cannot open " + path.string() + ": the file does not exist.");
  if (IsLvd(path)) {
    try {
      Document doc = standin::ReadLvd(path);
      doc.name = path.stem().string();
      return doc;
    } catch (const standin::LvdError& e) {
      throw Failure("cannot open " + path.string() + ": " + e.what() + ".");
    }
  }
  const auto& format = FormatFor(path);
  standin::FormatOptions options;
  options.descriptor = ParseKeys(format, format.readKeys, context.openKeys);
  options.interrupt = context.interrupt;
  ProgressBar bar("Opening " + path.filename().string());
  options.progress = [&](int32_t done, int32_t total) { bar.Update(done, total); };
  standin::OpenResult open;
  try {
    open = context.host->OpenFile(format.name, path, options);
  } catch (const std::exception& e) {
    throw Failure(std::string(e.what()) + ".");
  }
  if (!open.run.Ok()) FailWith(context, format, std::string(format.title) + " reading " + path.string(), open.run);
  return std::move(open.document);
}

void SaveDocument(Context& context, Document& doc, const fs::path& out) {
  OutputFile file(out);
  if (IsLvd(out)) {
    const auto bytes = standin::SerialiseLvd(doc);
    std::ofstream stream(file.Temporary(), std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    stream.close();
    if (!stream) throw Failure("cannot write " + out.string() + ": the disk refused the data.");
    if (context.interrupt && context.interrupt->load()) throw Interrupted();
    file.Commit();
    return;
  }
  const auto& format = FormatFor(out);
  standin::FormatOptions options;
  options.descriptor = ParseKeys(format, format.keys, context.saveKeys);
  FitDepth(format, doc);
  AddDefaultDepth(format, doc, *options.descriptor);
  options.interrupt = context.interrupt;
  ProgressBar bar("Saving " + out.filename().string());
  options.progress = [&](int32_t done, int32_t total) { bar.Update(done, total); };
  standin::RunResult run;
  try {
    run = context.host->SaveFile(format.name, doc, file.Temporary(), options);
  } catch (const std::exception& e) {
    throw Failure(std::string(e.what()) + ".");
  }
  if (!run.Ok()) FailWith(context, format, std::string(format.title) + " writing " + out.string(), run);
  if (context.interrupt && context.interrupt->load()) throw Interrupted();
  file.Commit();
}

}  // namespace runner
