// Sweeps over every plug-in of the module: each host call failed in turn, the abort answered at each query in turn,
// and tiny documents in every mode and depth a filter takes, with its numeric keys at the ends of their ranges. A
// failed run must report the failure as the plug-in promises, leave the document and the balances as they were, and
// the next run must give what a clean run gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "abi/results.h"
#include "editor/lvd_file.h"
#include "editor/plugin_table.h"
#include "support/harness.h"

namespace standin::test {
namespace {

namespace abi = ::lumenvale_abi;

constexpr int64_t kCallLimit = 200000;  // a run that never stops making calls is a hang
constexpr int32_t kWidth = 11, kHeight = 9;
// What a failed advance state answers in these sweeps: a code of its own, so that passing it on shows.
constexpr int16_t kAdvanceFailure = abi::kDiskFull;
// What the editor's suites answer for a request they refuse (a conversion, an alias they cannot read).
constexpr int16_t kSuiteRefused = -1;

std::vector<std::string> FilterNames() {
  std::vector<std::string> names;
  for (const PluginSpec& plugin : Plugins())
    if (plugin.kind == PluginKind::Filter && plugin.available) names.push_back(plugin.name);
  return names;
}

std::string Printable(const testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

// Wind and Radial Blur draw from the generator that every run continues, so no two runs give the same bytes.
bool Reproducible(const std::string& name) { return name != "Wind" && name != "RadialBlur"; }

// The bare name of the service that the editor failed, from the signature it kept.
std::string ServiceName(const char* signature) {
  if (!signature) return "no call";
  const std::string_view text(signature);
  const size_t open = text.find('(');
  std::string_view head = text.substr(0, open);
  const size_t start = head.find_last_of(": ");
  if (start != std::string_view::npos) head.remove_prefix(start + 1);
  return std::string(head);
}

// What the failed service answered, which the plug-in passes on: its status where it gives one, out of memory
// where it gives nothing back, and a missing host service for a suite it cannot have.
int16_t ServiceAnswer(const std::string& service) {
  static const std::set<std::string> kParameterErrors = {"PropertyGet", "PropertySet", "ReadClose", "Move"};
  static const std::set<std::string> kRefusals = {"Convert8", "Convert16", "AliasToPath"};
  if (kParameterErrors.count(service)) return abi::kParameterError;
  if (kRefusals.count(service)) return kSuiteRefused;
  if (service == "AcquireSuite") return abi::kMissingHostService;
  if (service == "FailedAdvance") return kAdvanceFailure;
  return abi::kOutOfMemory;
}

constexpr int16_t kCropException = -1;

// Where a plug-in's own text gives another answer for a failed service; 0 where the run goes on without it.
struct OwnAnswer {
  const char* plugin;
  const char* service;
  int16_t result;
};
constexpr OwnAnswer kOwnAnswers[] = {
    // A map that cannot be named in a silent run is a map not found.
    {"Displace", "AcquireSuite", abi::kFileNotFound},
    {"Displace", "DGet", abi::kFileNotFound},
    {"Displace", "DFromHandle", abi::kFileNotFound},
    {"Displace", "AliasToPath", abi::kFileNotFound},
    // Work images that cannot be made end the set-up of the analysis with an exception, which answers -1.
    {"CropPhotos", "PortNew", kCropException},
    {"CropPhotos", "BufferAllocate", kCropException},
    // A Maya tile that cannot be written is a write error, whatever stopped it.
    {"AIFF", "FailedAdvance", abi::kWriteError},
    // Fibers takes its keys as they come and reports no read error.
    {"Fibers", "ReadInteger", abi::kNoError},
};

// The results that may reach the editor when the service failed.
std::set<int16_t> ExpectedFailures(const std::string& plugin, const std::string& service) {
  std::set<int16_t> results = {ServiceAnswer(service)};
  for (const OwnAnswer& own : kOwnAnswers)
    if (plugin == own.plugin && service == own.service) results.insert(own.result);
  return results;
}

// Whether a run may succeed with other bytes than a clean run: a descriptor whose keys end early leaves the rest at
// their defaults, and an unanswered property is the property's default.
bool ChangesTheSettings(const std::string& plugin, const std::string& service) {
  return service == "ReadGetKey" || service == "PropertyGet" || ExpectedFailures(plugin, service).count(0);
}

// What an abort reports: a stopped run (1) for the engines that say nothing more, a cancel for the others.
int16_t ExpectedAbort(const std::string& plugin) {
  static const std::set<std::string> kCancelling = {"SmartBlur", "Fibers", "Wind", "CropPhotos"};
  return kCancelling.count(plugin) ? abi::kUserCancelled : abi::kFailed;
}

class FaultSweep : public testing::TestWithParam<std::string> {
 protected:
  // The keys of a reproducible run: a fixed seed where the plug-in takes one, and a map where it needs one.
  std::vector<std::string> BaseKeys() {
    const PluginSpec& plugin = *FindPlugin(GetParam());
    std::vector<std::string> keys;
    for (const KeySpec& key : plugin.keys) {
      if (std::string(key.name) == "seed") keys.push_back("seed=7");
      if (key.type == KeyType::Alias) {
        const std::vector<uint8_t> bytes = SerialiseLvd(Noise(ImageMode::Grey, 8, 5, 4, 0, 3));
        std::ofstream(folder_ / "map.lvd", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        keys.push_back(std::string(key.name) + "=" + (folder_ / "map.lvd").string());
      }
    }
    return keys;
  }

  TemporaryFolder folder_;
};

TEST_P(FaultSweep, FailingEachHostCallInTurnReportsItAndLeavesTheDocumentAndBalancesAsTheyWere) {
  const std::string& name = GetParam();
  Host& host = Module().Editor();
  const std::vector<std::string> keys = BaseKeys();
  const Document before = Noise(ImageMode::RGB, 8, kWidth, kHeight);
  Document clean = before;
  ASSERT_TRUE(Module().Filter(name, clean, keys).Ok());  // what the plug-in keeps between runs exists from here on
  const Harness::Balance balance = Module().Snapshot();
  host.switches.failedAdvanceResult = kAdvanceFailure;
  for (int64_t n = 1;; ++n) {
    host.ResetCounts();
    host.switches.failServiceCall = n;
    Document doc = before;
    // A run may succeed without the failed call (an unanswered property falls back to its default).
    const RunResult run = Module().Filter(name, doc, keys);
    const bool reached = host.Count().serviceCalls >= n;
    const std::string service = ServiceName(host.Count().failedCall);
    std::string where = name;
    where += ", failing " + service + " (call " + std::to_string(n) + ")";
    host.switches.failServiceCall = 0;
    EXPECT_EQ(Module().Snapshot(), balance) << where;
    if (!run.Ok()) {
      EXPECT_TRUE(ExpectedFailures(name, service).count(run.result)) << where << ": " << DescribeResult(run.result);
      EXPECT_TRUE(doc.planes == before.planes) << where;
    } else if (Reproducible(name) && !ChangesTheSettings(name, service)) {
      EXPECT_TRUE(doc.planes == clean.planes) << where << ": reported success with other bytes";
    }
    Document again = before;
    ASSERT_TRUE(Module().Filter(name, again, keys).Ok()) << "after " << where;
    if (Reproducible(name)) {
      ASSERT_TRUE(again.planes == clean.planes) << "after " << where;
    }
    if (!reached) break;
    ASSERT_LT(n, kCallLimit) << name;
  }
  host.switches.failedAdvanceResult = TestSwitches{}.failedAdvanceResult;
}

TEST_P(FaultSweep, AbortingAtEachQueryInTurnReportsItAndStopsCleanly) {
  const std::string& name = GetParam();
  Host& host = Module().Editor();
  const std::vector<std::string> keys = BaseKeys();
  const Document before = Noise(ImageMode::RGB, 8, kWidth, kHeight);
  Document clean = before;
  ASSERT_TRUE(Module().Filter(name, clean, keys).Ok());
  const Harness::Balance balance = Module().Snapshot();
  for (int64_t n = 1;; ++n) {
    host.ResetCounts();
    host.switches.abortAtQuery = n;
    Document doc = before;
    const RunResult run = Module().Filter(name, doc, keys);
    const bool reached = host.Count().abortQueries >= n;
    host.switches.abortAtQuery = 0;
    EXPECT_EQ(Module().Snapshot(), balance) << name << ", abort at query " << n;
    if (reached) {
      EXPECT_EQ(run.result, ExpectedAbort(name))
          << name << ", abort at query " << n << ": " << DescribeResult(run.result);
      EXPECT_TRUE(doc.planes == before.planes) << name << ", abort at query " << n;
    }
    Document again = before;
    ASSERT_TRUE(Module().Filter(name, again, keys).Ok()) << name << ", after an abort at query " << n;
    if (Reproducible(name)) {
      ASSERT_TRUE(again.planes == clean.planes) << name << ", after an abort at query " << n;
    }
    if (!reached) break;
    ASSERT_LT(n, kCallLimit) << name;
  }
}

class TinySides : public FaultSweep {};

// Sides of one to three pixels, and of a tile +-1, in every mode and depth the filter takes, with each numeric key at
// either end of its range. The sanitizer builds catch a read or write outside the planes; here a run must either
// succeed or leave the document as it was, and leave the balances as they were.
TEST_P(TinySides, InEveryModeAndAtTheEndsOfEveryRange) {
  const std::string& name = GetParam();
  const PluginSpec& plugin = *FindPlugin(name);
  const std::vector<std::string> base = BaseKeys();
  std::vector<std::vector<std::string>> settings = {base};
  for (const KeySpec& key : plugin.keys) {
    auto with = [&](const std::string& value) {
      std::vector<std::string> keys = base;
      keys.push_back(std::string(key.name) + "=" + value);
      settings.push_back(keys);
    };
    if (key.type == KeyType::Enumerated) {
      for (const EnumChoice& choice : key.choices) with(choice.name);
    } else if ((key.type == KeyType::Integer || key.type == KeyType::Float) && std::string(key.name) != "seed") {
      for (double end : {key.minimum, key.maximum}) {
        std::ostringstream text;
        text.precision(17);
        text << end;
        with(text.str());
      }
    }
  }
  const Harness::Balance balance = Module().Snapshot();
  int runs = 0;
  for (int recordMode : plugin.accepts.recordModes) {
    ImageMode mode;
    int depth;
    if (!ModeFromRecord(recordMode, mode, depth)) continue;
    if (std::find(plugin.accepts.depths.begin(), plugin.accepts.depths.end(), depth) == plugin.accepts.depths.end())
      continue;
    // Tiles are 512 pixels a side: a side one short of a tile or one past it, with the defaults.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2}, std::pair{1, 3}, std::pair{511, 2},
                                 std::pair{513, 3}, std::pair{2, 513}}) {
      for (const std::vector<std::string>& keys : settings) {
        if (width + height > 6 && &keys != &settings.front()) break;
        const Document before = Noise(mode, depth, width, height);
        Document doc = before;
        const RunResult run = Module().Filter(name, doc, keys);
        ++runs;
        const std::string where = name + " in " + ModeName(mode) + " " + std::to_string(depth) + "-bit " +
                                  std::to_string(width) + "x" + std::to_string(height) + " with " +
                                  (keys.empty() ? std::string("defaults") : keys.back());
        if (!run.Ok()) {
          EXPECT_TRUE(doc.planes == before.planes) << where << ": " << DescribeResult(run.result);
        }
        ASSERT_EQ(Module().Snapshot(), balance) << where;
      }
    }
  }
  EXPECT_GT(runs, 0) << name << " takes no mode";
}

INSTANTIATE_TEST_SUITE_P(EveryFilter, FaultSweep, testing::ValuesIn(FilterNames()), Printable);
INSTANTIATE_TEST_SUITE_P(EveryFilter, TinySides, testing::ValuesIn(FilterNames()), Printable);

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const PluginSpec& plugin : Plugins())
    if (plugin.kind == PluginKind::Format && plugin.available) names.push_back(plugin.name);
  return names;
}

// The kinds of file each format writes and reads, each on a tiny document: its plain form and its coded ones.
struct FileKind {
  const char* name;
  const char* format;
  ImageMode mode;
  int depth;
  std::vector<std::string> keys;
};

const std::vector<FileKind>& FileKinds() {
  static const std::vector<FileKind> kinds = {
      {"BmpRgb", "BMP", ImageMode::RGB, 8, {}},
      {"BmpGreyRunLength", "BMP", ImageMode::Grey, 8, {"BtDp=BD8", "Cmpr=true"}},
      {"TargaRgb", "Targa", ImageMode::RGB, 8, {}},
      {"TargaRgbRunLength", "Targa", ImageMode::RGB, 8, {"Cmpr=true"}},
      {"Ilbm", "AIFF", ImageMode::RGB, 8, {"Pltf=Amga"}},
      {"Maya", "AIFF", ImageMode::RGB, 8, {"Pltf=Maya"}},
      {"OpenExr", "OpenEXR", ImageMode::RGB, 32, {}},
  };
  return kinds;
}

std::string KindName(const testing::TestParamInfo<FileKind>& info) { return info.param.name; }
void PrintTo(const FileKind& kind, std::ostream* out) { *out << kind.name; }

TEST(FormatFaultSweepTable, HoldsEveryFormat) {
  for (const std::string& name : FormatNames()) {
    EXPECT_TRUE(
        std::any_of(FileKinds().begin(), FileKinds().end(), [&](const FileKind& kind) { return name == kind.format; }))
        << name << " has no file in the sweep";
  }
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FormatFaultSweep : public testing::TestWithParam<FileKind> {};

// Saving and opening with each host call failed in turn, then each abort query answered: the failure reaches the
// editor as the failed service's answer or as a cancel, nothing stays allocated, the document being saved is
// untouched, a run that succeeds gives what a clean run gives, and the good file opens as before afterwards.
TEST_P(FormatFaultSweep, FailingEachCallOrAbortingAtEachQueryOfASaveAndAnOpenReportsItAndLeavesNothingBehind) {
  const FileKind& kind = GetParam();
  const std::string name = kind.format;
  const PluginSpec& format = *FindPlugin(name);
  Host& host = Module().Editor();
  TemporaryFolder folder;
  const std::string extension = format.extensions.empty() ? ".bin" : format.extensions.front();
  const Document original = Noise(kind.mode, kind.depth, 5, 3);
  Document first = original;
  ASSERT_TRUE(Module().Save(name, first, folder / ("ok" + extension), kind.keys).Ok()) << kind.name;
  const std::string saved = FileText(folder / ("ok" + extension));
  const OpenResult good = Module().Open(name, folder / ("ok" + extension));
  ASSERT_TRUE(good.run.Ok()) << kind.name;
  const Harness::Balance balance = Module().Snapshot();
  host.switches.failedAdvanceResult = kAdvanceFailure;
  for (bool aborting : {false, true}) {
    for (bool saving : {true, false}) {
      for (int64_t n = 1;; ++n) {
        host.ResetCounts();
        (aborting ? host.switches.abortAtQuery : host.switches.failServiceCall) = n;
        Document doc = original;
        std::filesystem::remove(folder / ("x" + extension));
        std::optional<Document> opened;
        RunResult run;
        if (saving) {
          run = Module().Save(name, doc, folder / ("x" + extension), kind.keys);
        } else {
          OpenResult open = Module().Open(name, folder / ("ok" + extension));
          run = open.run;
          opened = std::move(open.document);
        }
        const bool reached = aborting ? host.Count().abortQueries >= n : host.Count().serviceCalls >= n;
        const std::string service = aborting ? "" : ServiceName(host.Count().failedCall);
        const std::string where = std::string(kind.name) + (saving ? " saving" : " opening") +
                                  (aborting ? ", abort at query " : ", failing " + service + " (call ") +
                                  std::to_string(n) + (aborting ? "" : ")");
        host.switches.abortAtQuery = 0;
        host.switches.failServiceCall = 0;
        EXPECT_EQ(Module().Snapshot(), balance) << where;
        EXPECT_TRUE(doc.planes == original.planes) << where;
        if (aborting && reached) {
          EXPECT_EQ(run.result, abi::kUserCancelled) << where << ": " << DescribeResult(run.result);
        } else if (!run.Ok()) {
          // With other settings a save may fail as those settings make it fail.
          EXPECT_TRUE(ExpectedFailures(name, service).count(run.result) || ChangesTheSettings(name, service))
              << where << ": " << DescribeResult(run.result);
        } else if (!ChangesTheSettings(name, service)) {
          if (saving) {
            EXPECT_TRUE(FileText(folder / ("x" + extension)) == saved) << where << ": saved other bytes";
          } else {
            EXPECT_TRUE(opened->planes == good.document.planes) << where << ": opened other samples";
          }
        }
        if (!reached) break;
        ASSERT_LT(n, kCallLimit) << where;
      }
    }
  }
  host.switches.failedAdvanceResult = TestSwitches{}.failedAdvanceResult;
  const OpenResult back = Module().Open(name, folder / ("ok" + extension));
  ASSERT_TRUE(back.run.Ok()) << kind.name;
  EXPECT_TRUE(back.document.planes == good.document.planes) << kind.name;
}

INSTANTIATE_TEST_SUITE_P(EveryFileKind, FormatFaultSweep, testing::ValuesIn(FileKinds()), KindName);

// The path export with each call failed in turn, then each abort query answered: the export base tells the editor
// only that the export failed (1), nothing stays allocated, and the next export writes what a clean one writes. An
// export that succeeds writes what a clean one writes, or nothing: keys it cannot read send it to its dialogs, which
// a run without a display cancels.
TEST(ExportFaultSweep, FailingEachCallOrAbortingAtEachQueryReportsAFailedExportAndLeavesNothingBehind) {
  constexpr char kExport[] = "StrokecraftExport";
  ASSERT_TRUE(Module().HasPlugin(kExport));
  Host& host = Module().Editor();
  TemporaryFolder folder;
  Document doc = Noise(ImageMode::RGB, 8, 20, 10);
  doc.paths = {{"a", "1 2 m\r3 4 l\r"}, {"b", "5 6 m\r"}, {"c", "7 8 m\r9 9 l\r"}};
  doc.targetPath = 0;
  auto exportTo = [&](const std::filesystem::path& out) {
    FormatOptions options;
    options.descriptor = Module().Keys(kExport, {"PthS=AllP"});
    options.descriptor->Put(MakeFourCC("In  "), Value{AliasValue{out.string()}});
    return host.ExportPaths(kExport, doc, options);
  };
  // The file names itself in its title, so every export goes to the same name.
  const std::filesystem::path out = folder / "paths.sk";
  ASSERT_TRUE(exportTo(out).Ok());
  const std::string clean = FileText(out);
  const Harness::Balance balance = Module().Snapshot();
  for (bool aborting : {false, true}) {
    for (int64_t n = 1;; ++n) {
      host.ResetCounts();
      (aborting ? host.switches.abortAtQuery : host.switches.failServiceCall) = n;
      std::filesystem::remove(out);
      const RunResult run = exportTo(out);
      const bool reached = aborting ? host.Count().abortQueries >= n : host.Count().serviceCalls >= n;
      const std::string service = aborting ? "" : ServiceName(host.Count().failedCall);
      const std::string where =
          aborting ? "abort at query " + std::to_string(n) : "failing " + service + " (call " + std::to_string(n) + ")";
      host.switches.abortAtQuery = 0;
      host.switches.failServiceCall = 0;
      EXPECT_EQ(Module().Snapshot(), balance) << where;
      if (!run.Ok()) {
        EXPECT_EQ(run.result, abi::kFailed) << where << ": " << DescribeResult(run.result);
      } else if (std::filesystem::exists(out)) {
        EXPECT_TRUE(FileText(out) == clean) << where << ": wrote other text";
      }
      if (aborting && reached) {
        EXPECT_FALSE(run.Ok()) << where << ": the abort was ignored";
      }
      std::filesystem::remove(out);
      ASSERT_TRUE(exportTo(out).Ok()) << "after " << where;
      EXPECT_EQ(FileText(out), clean) << "after " << where;
      if (!reached) break;
      ASSERT_LT(n, kCallLimit) << where;
    }
  }
}

}  // namespace
}  // namespace standin::test
