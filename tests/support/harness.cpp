#include "support/harness.h"

#include <cstdlib>
#include <random>

#include "editor/channel_ports.h"
#include "editor/descriptor_procs.h"
#include "editor/suites.h"

namespace standin::test {

Harness::Harness(const std::filesystem::path& module) : host_(module) {}

// Looks each word's key up in the plug-in's table and parses the value by that key's
// specification. An unknown plug-in, a word without '=' and an unknown key throw
// std::invalid_argument. With no words the result is an empty descriptor, not null.
std::shared_ptr<Descriptor> Harness::Keys(const std::string& plugin, const std::vector<std::string>& words,
                                          bool forOpening) {
  const PluginSpec* spec = FindPlugin(plugin);
  if (!spec) throw std::invalid_argument("no plug-in " + plugin + " in the table");
  auto descriptor = std::make_shared<Descriptor>();
  for (const auto& word : words) {
    // The first '=' splits the word, so a value may contain more of them: "a=b=c" is key "a" with
    // value "b=c".
    const auto equals = word.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("'" + word + "' is not KEY=VALUE");
    const KeySpec* key = FindKey(forOpening ? spec->readKeys : spec->keys, word.substr(0, equals));
    if (!key) throw std::invalid_argument(plugin + " has no key " + word.substr(0, equals));
    descriptor->Put(FourCCFromText(key->code), ParseKeyValue(*key, word.substr(equals + 1)));
  }
  return descriptor;
}

RunResult Harness::Filter(const std::string& name, Document& doc, const std::vector<std::string>& keys,
                          RunOptions options) {
  // A descriptor already in the options wins, and the words are then neither used nor checked.
  if (!options.descriptor) options.descriptor = Keys(name, keys);
  return host_.RunFilter(name, doc, options);
}

RunResult Harness::Replay(const std::string& name, Document& doc, const std::shared_ptr<Descriptor>& recorded,
                          RunOptions options) {
  // Replaces whatever descriptor the options held.
  options.descriptor = recorded;
  return host_.RunFilter(name, doc, options);
}

OpenResult Harness::Open(const std::string& format, const std::filesystem::path& path,
                         const std::vector<std::string>& keys) {
  FormatOptions options;
  // Opening has its own key table, chosen by the last argument; Save uses the other one.
  options.descriptor = Keys(format, keys, true);
  return host_.OpenFile(format, path, options);
}

RunResult Harness::Save(const std::string& format, Document& doc, const std::filesystem::path& path,
                        const std::vector<std::string>& keys) {
  FormatOptions options;
  options.descriptor = Keys(format, keys);
  return host_.SaveFile(format, doc, path, options);
}

Harness::Balance Harness::Snapshot() {
  Counters& counts = host_.Count();
  // The values follow the field order of Balance. Suite objects and open descriptor tokens are
  // added into its last field.
  return {counts.handles, counts.buffers, counts.ports, counts.SuiteBalance(),
          LiveSuiteObjects() + OpenDescriptorTokens()};
}

// Never destroyed: what the module keeps for the life of the process (data slots, parameter handles) stays
// reachable, as it does in the editor.
namespace {

Harness* gHarness = nullptr;

// Each test starts with the parameters of a first run after the module was loaded, whatever ran before it in this
// process. The module made the handles with its own allocator, so the forgotten ones stay reachable here until the
// program ends, as the editor keeps every parameter handle it was given.
class ForgetParametersAtEachTest final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    // Looks at the pointer instead of calling Module(), so tests that need no module neither load
    // one nor need LUMENVALE_MODULE.
    if (!gHarness) return;
    static auto* forgotten = new std::vector<char**>;
    for (const PluginSpec& plugin : Plugins()) {
      // A reference to the host's own slot: assigning null below is what makes the plug-in start
      // without parameters. The old handle must be stored first, or nothing would point to it any
      // more.
      char**& kept = gHarness->Editor().LoadedModule().ParameterHandle(plugin.name);
      if (kept) forgotten->push_back(kept);
      kept = nullptr;
    }
  }
};

// Set during static initialisation, so the listener is registered before the first test starts.
// GoogleTest takes ownership of it.
const bool gForgetsAtEachTest = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetParametersAtEachTest);
  return true;
}();

}  // namespace

Harness& Module() {
  // Built once. If the path is missing or the constructor throws, both pointers stay unset and the
  // next call tries again.
  static Harness* harness = gHarness = new Harness([] {
    const char* path = std::getenv("LUMENVALE_MODULE");
    if (!path || !*path) throw std::runtime_error("LUMENVALE_MODULE names no module");
    return std::filesystem::path(path);
  }());
  return *harness;
}

Document Noise(ImageMode mode, int depth, int32_t width, int32_t height, int extraPlanes, uint32_t seed) {
  Document doc = MakeDocument(mode, depth, width, height, extraPlanes);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Integer samples run from 0 to top inclusive: unit is below 1, so at depth 8 a draw of 0.999
  // gives floor(0.999 * 256) = 255. Depth 16 tops out at 32768, not 65535; depth 32 uses the draw
  // as it is.
  const double top = depth == 16 ? 32768 : depth == 1 ? 1 : 255;
  // The order of planes, rows and columns is part of what a seed means; changing it changes every
  // document of noise.
  for (int p = 0; p < doc.PlaneCount(); ++p)
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        doc.Set(p, x, y, depth == 32 ? unit(random) : std::floor(unit(random) * (top + 1)));
  return doc;
}

Document Coordinates(int32_t width, int32_t height) {
  Document doc = MakeDocument(ImageMode::RGB, 32, width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // The values are plain pixel indices and so go beyond 1. The third plane is left as
      // MakeDocument made it.
      doc.Set(0, x, y, x);
      doc.Set(1, x, y, y);
    }
  }
  return doc;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumenvale-test-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so the pattern must be writable and is the
  // folder's path only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code does not throw for file system errors, which would end the
  // program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// GoogleTest finds this operator when it prints two balances that differ, so a failure names the
// counts.
std::ostream& operator<<(std::ostream& out, const Harness::Balance& b) {
  return out << "{handles " << b.handles << ", buffers " << b.buffers << ", ports " << b.ports << ", suites "
             << b.suites << ", suite objects " << b.suiteObjects << "}";
}

}  // namespace standin::test
