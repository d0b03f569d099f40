/*
 * Runs plug-in dialogs on generated documents and judges what they leave behind. SweptDialogs
 * supplies the test parameters, and each DialogBench makes its input once and keeps it as
 * original_. WithDialog and Silent both go through Run, which gives the plug-in a copy of that
 * input, or the input file, and gathers answer, document and written file in one RunOutcome.
 * IsCancelAnswer sorts the answer; Untouched then holds a cancelled outcome against original_,
 * while SameResult holds a confirmed one against a silent replay. KeptParameters is taken before
 * and after a dialog, to compare what the plug-in remembers.
 */
#include "swept_dialogs.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "editor/lvd_file.h"
#include "editor/plugin_table.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap in use (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace standin::test::sweeps {
namespace {

namespace fs = std::filesystem;

// Lens Flare, Mezzotint, Wave, Shear and Displace answer a cancelled dialog with 1, not with the cancel code.
bool CancelsWithOne(const std::string& plugin) {
  return plugin == "LensFlare" || plugin == "Mezzotint" || plugin == "Wave" || plugin == "Shear" ||
         plugin == "Displace";
}

// A missing file gives nullopt and an empty one gives an empty string. Untouched accepts both
// after a cancel, but SameResult counts them as different.
std::optional<std::string> Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The depths among 8, 16 and 32 bits at which the filter takes an RGB document.
std::vector<int> RgbDepths(const PluginSpec& plugin) {
  std::vector<int> depths;
  for (int depth : {8, 16, 32}) {
    std::string why;
    if (Accepts(plugin, RecordMode(ImageMode::RGB, depth), depth, 4, why)) depths.push_back(depth);
  }
  return depths;
}

// A photograph-like filter input at one of the filter's depths, with or without an alpha plane and a graded
// selection, chosen by the sweep's random sequence.
Document FilterInput(const PluginSpec& plugin, std::mt19937_64& random) {
  // The draws come from the sequence that the whole sweep shares, so adding, dropping or
  // reordering one changes every later choice for the same seed, in later rounds too. With no
  // accepted depth the input has 8 bits and the depth takes no draw.
  const std::vector<int> depths = RgbDepths(plugin);
  const int depth = depths.empty() ? 8 : depths[random() % depths.size()];
  const bool alpha = random() % 2 == 0;
  Document doc = Noise(ImageMode::RGB, depth, 160, 120, alpha ? 1 : 0, uint32_t(random()));
  if (random() % 2 == 0) {
    std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
    // The selection rises from left to right, the same in each row: at width 160, column 0 gives
    // 0, column 80 gives 80 * 255 / 159 = 128 and column 159 gives 255. The division needs a width
    // above 1.
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t((i % size_t(doc.width)) * 255 / size_t(doc.width - 1));
    doc.selection = std::move(mask);
  }
  return doc;
}

// Compares the planes alone: a change to the selection, the paths or the transparency flag goes
// unnoticed here, and so in Untouched.
bool SamePlanes(const Document& a, const Document& b) { return a.planes == b.planes; }

}  // namespace

// Filters come from the plug-in table, so a new available one is swept without a change here; the
// format and export dialogs are listed by hand. The plug-in's name can differ from the dialog's,
// and OpenEXR stands twice, once for each of its dialogs.
const std::vector<SweptDialog>& SweptDialogs() {
  static const std::vector<SweptDialog> dialogs = [] {
    std::vector<SweptDialog> list;
    for (const PluginSpec& plugin : Plugins())
      if (plugin.kind == PluginKind::Filter && plugin.available && std::string(plugin.name) != "CropPhotos")
        list.push_back({plugin.name, DialogKind::Filter, plugin.name, ""});
    list.push_back({"BMPOptions", DialogKind::SaveOptions, "BMP", ".bmp"});
    list.push_back({"TargaOptions", DialogKind::SaveOptions, "Targa", ".tga"});
    list.push_back({"IFFOptions", DialogKind::SaveOptions, "AIFF", ".iff"});
    list.push_back({"OpenEXRWriteOptions", DialogKind::SaveOptions, "OpenEXR", ".exr"});
    list.push_back({"OpenEXRReadOptions", DialogKind::OpenOptions, "OpenEXR", ".exr"});
    list.push_back({"PathExport", DialogKind::Export, "StrokecraftExport", ""});
    return list;
  }();
  return dialogs;
}

// GoogleTest needs unique names of letters, digits and underscores here, so this takes the
// dialog's name and not the plug-in's, which can repeat.
std::string TestName(const testing::TestParamInfo<SweptDialog>& info) { return info.param.name; }

// GoogleTest finds this by its name and argument type, and prints the dialog's name for the
// parameter.
void PrintTo(const SweptDialog& dialog, std::ostream* out) { *out << dialog.name; }

DialogBench::DialogBench(const SweptDialog& dialog, std::mt19937_64& random, Harness& editor)
    : dialog_(dialog), editor_(editor) {
  const PluginSpec* plugin = FindPlugin(dialog.plugin);
  if (plugin == nullptr) throw std::invalid_argument("no plug-in " + dialog.plugin);
  if (dialog.kind == DialogKind::Filter) {
    original_ = FilterInput(*plugin, random);
    // Each key that names a file gets the same small grey map. Run passes these keys whenever no
    // descriptor is given, so the silent runs of KeptParameters have a map as well.
    for (const KeySpec& key : plugin->keys)
      if (key.type == KeyType::Alias) {
        WriteFile(folder_ / "map.lvd", SerialiseLvd(Noise(ImageMode::Grey, 8, 17, 13, 0, 3)));
        keys_.push_back(std::string(key.code) + "=" + (folder_ / "map.lvd").string());
      }
    return;
  }
  const std::vector<int> depths = RgbDepths(*plugin);
  original_ =
      Noise(ImageMode::RGB, depths.empty() ? 8 : depths[random() % depths.size()], 64, 48, 1, uint32_t(random()));
  original_.transparency = true;
  original_.paths.push_back({"Triangle", "1 2\r8 0 0\r8 0 32\r8 32 0\r"});
  original_.paths.push_back({"Square", "1 2\r8 0 0\r8 0 16\r8 16 16\r8 16 0\r"});
  // An open dialog needs a file to read, so the plug-in itself first writes one from a copy of the
  // original. A failure here throws, since no round could run without that file.
  if (dialog.kind == DialogKind::OpenOptions) {
    input_ = folder_ / ("input" + dialog.extension);
    Document written = CopyOf(original_);
    if (!editor_.Save(dialog.plugin, written, input_).Ok()) throw std::runtime_error("the input was not written");
  }
}

// Must be asked before the answer is tested for success: an export's kNoError counts as cancelled,
// so its outcome goes to Untouched. An answer of 1 is a cancel only for the filters named in
// CancelsWithOne.
bool DialogBench::IsCancelAnswer(int16_t result) const {
  if (result == kUserCancelled) return true;
  // The export answers a cancelled dialog, or a cancelled save panel after OK, as done with nothing written.
  if (dialog_.kind == DialogKind::Export) return result == kNoError;
  return dialog_.kind == DialogKind::Filter && CancelsWithOne(dialog_.plugin) && result == 1;
}

// For these two the random sweep compares the recorded parameters of dialog and replay instead of
// their pixels.
bool DialogBench::Reproducible() const { return dialog_.plugin != "Wind" && dialog_.plugin != "RadialBlur"; }

RunOutcome DialogBench::Run(RunOptions filterOptions, FormatOptions formatOptions) {
  RunOutcome outcome;
  Host& host = editor_.Editor();
  // A new number for each run keeps one run from finding another's file. Only SaveOptions hands
  // this path to the host.
  const fs::path out = folder_ / ("output-" + std::to_string(++outputs_) + dialog_.extension);
  switch (dialog_.kind) {
    case DialogKind::Filter:
      outcome.document = CopyOf(original_);
      if (!filterOptions.descriptor) filterOptions.descriptor = editor_.Keys(dialog_.plugin, keys_);
      outcome.run = host.RunFilter(dialog_.plugin, outcome.document, filterOptions);
      break;
    case DialogKind::SaveOptions:
      outcome.document = CopyOf(original_);
      outcome.run = host.SaveFile(dialog_.plugin, outcome.document, out, formatOptions);
      break;
    case DialogKind::OpenOptions: {
      OpenResult opened = host.OpenFile(dialog_.plugin, input_, formatOptions);
      outcome.run = opened.run;
      outcome.document = std::move(opened.document);
      break;
    }
    case DialogKind::Export:
      outcome.document = CopyOf(original_);
      outcome.run = host.ExportPaths(dialog_.plugin, outcome.document, formatOptions);
      break;
  }
  outcome.written = Slurp(out);
  std::error_code ignored;
  fs::remove(out, ignored);
  return outcome;
}

// The plug-in runs on the calling thread and blocks there until its dialog ends, so the user's
// thread must start first. The caller passes finished as false; the user's loops poll it to know
// when to stop.
RunOutcome DialogBench::WithDialog(const std::function<void()>& user, std::atomic<bool>& finished) {
  RunOptions filterOptions;
  filterOptions.playMode = PlayMode::Dialog;
  filterOptions.sendParameters = true;
  FormatOptions formatOptions;
  formatOptions.playMode = PlayMode::Dialog;
  std::thread actions(user);
  RunOutcome outcome;
  try {
    outcome = Run(filterOptions, formatOptions);
  } catch (...) {
    // The flag is set before the join so that the user's loops end, and the join comes before the
    // rethrow because destroying a joinable std::thread terminates the program.
    finished = true;
    actions.join();
    throw;
  }
  finished = true;
  actions.join();
  return outcome;
}

// Both option sets get the descriptor, as Run uses only the one that fits the dialog's kind. Null
// makes a filter fall back to keys_.
RunOutcome DialogBench::Silent(const std::shared_ptr<Descriptor>& descriptor) {
  RunOptions filterOptions;
  filterOptions.descriptor = descriptor;
  FormatOptions formatOptions;
  formatOptions.descriptor = descriptor;
  return Run(filterOptions, formatOptions);
}

// Reads the kept parameters indirectly, from what a silent run without a descriptor records.
// Failures come back as text, so a run that fails only after the dialog still shows up as a
// difference. Exports are not run, and their two snapshots are both empty.
std::string DialogBench::KeptParameters() {
  if (dialog_.kind == DialogKind::Export) return "";
  const RunOutcome outcome = Silent(nullptr);
  if (!outcome.run.Ok()) return "run without a dialog failed: " + DescribeResult(outcome.run.result);
  if (!outcome.run.recorded) return "nothing recorded";
  Descriptor kept = *outcome.run.recorded;
  // The random seeds: Crystallize, Extrude, Fibers, Mezzotint, Tiles and Wave draw theirs afresh at every run, by
  // design. The rest is what a dialog may change.
  std::erase_if(kept.items,
                [](const auto& item) { return item.first == MakeFourCC("FlRs") || item.first == MakeFourCC("RndS"); });
  return DescribeDescriptor(kept);
}

::testing::AssertionResult DialogBench::Untouched(const RunOutcome& outcome) const {
  // The editor makes the file before the format runs: it must stay empty.
  if (outcome.written && !outcome.written->empty())
    return ::testing::AssertionFailure() << "a file of " << outcome.written->size() << " bytes was written";
  // A cancelled open has no earlier image to compare with, so its document must have no planes at
  // all.
  if (dialog_.kind == DialogKind::OpenOptions) {
    if (outcome.document.PlaneCount() != 0) return ::testing::AssertionFailure() << "a document was read";
    return ::testing::AssertionSuccess();
  }
  if (!SamePlanes(outcome.document, original_)) return ::testing::AssertionFailure() << "the image changed";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult DialogBench::SameResult(const RunOutcome& dialog, const RunOutcome& replay) {
  if (dialog.written != replay.written)
    return ::testing::AssertionFailure() << "the files differ (" << (dialog.written ? dialog.written->size() : 0)
                                         << " and " << (replay.written ? replay.written->size() : 0) << " bytes)";
  if (dialog.document.width != replay.document.width || dialog.document.height != replay.document.height ||
      dialog.document.depth != replay.document.depth)
    return ::testing::AssertionFailure() << "the documents differ in size or depth";
  // The loop stops at the smaller count to stay within both documents. With 3 planes against 4, a
  // difference in the first three is reported by its plane, and otherwise the count check below
  // fails.
  for (int p = 0; p < std::min(dialog.document.PlaneCount(), replay.document.PlaneCount()); ++p)
    if (dialog.document.planes[p] != replay.document.planes[p])
      return ::testing::AssertionFailure() << "plane " << p << " differs";
  if (dialog.document.PlaneCount() != replay.document.PlaneCount())
    return ::testing::AssertionFailure() << "the plane counts differ";
  return ::testing::AssertionSuccess();
}

// Linux gives these sizes in pages, total first and resident second: 1000 resident pages of 4096
// bytes make 4096000. If the file cannot be opened, the result is 0.
int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * int64_t(::sysconf(_SC_PAGESIZE));
}

int64_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return int64_t(__sanitizer_get_current_allocated_bytes());
#else
  // Without AddressSanitizer there is no count, and -1 says so; a caller must not take it for a
  // size.
  return -1;
#endif
}

// An empty variable counts as unset. Text that does not start with a number gives 0, not the
// fallback, and anything after the digits is ignored, so "30s" gives 30.
int64_t SettingOr(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoll(text, nullptr, 10);
}

}  // namespace standin::test::sweeps
