#pragma once
// Runs plug-ins of the built module through the stand-in editor, for the tests of every plug-in.
//
//   standin::test::Harness& h = standin::test::Module();   // the module named by LUMENVALE_MODULE
//   Document doc = standin::test::Noise(ImageMode::RGB, 8, 513, 513);
//   RunResult run = h.Filter("Twirl", doc, {"angle=0"});    // keys as on the command line
//   EXPECT_TRUE(run.Ok());
//
// Tests of a plug-in that is not in the module yet skip with LUMENVALE_REQUIRE_PLUGIN("Twirl").

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "editor/document.h"
#include "editor/host.h"
#include "editor/plugin_table.h"

namespace standin::test {

class Harness {
 public:
  explicit Harness(const std::filesystem::path& module);

  Host& Editor() { return host_; }
  bool HasEntry(const std::string& name) { return host_.LoadedModule().Entry(name) != nullptr; }
  // True when the module has a plug-in behind the entry (its about selector answers 0).
  bool HasPlugin(const std::string& name) { return HasEntry(name) && host_.About(name) == 0; }

  // Keys by code or readable name, checked against the runner's table of the plug-in (throws on a wrong key).
  std::shared_ptr<Descriptor> Keys(const std::string& plugin, const std::vector<std::string>& words,
                                   bool forOpening = false);

  // Runs a filter; the document changes only when the run succeeds.
  RunResult Filter(const std::string& name, Document& doc, const std::vector<std::string>& keys = {},
                   RunOptions options = {});
  // Plays a recorded descriptor again.
  RunResult Replay(const std::string& name, Document& doc, const std::shared_ptr<Descriptor>& recorded,
                   RunOptions options = {});

  // Formats by entry name ("BMP", "Targa", "AIFF", "OpenEXR"); the file is real, in a temporary folder.
  OpenResult Open(const std::string& format, const std::filesystem::path& path,
                  const std::vector<std::string>& keys = {});
  RunResult Save(const std::string& format, Document& doc, const std::filesystem::path& path,
                 const std::vector<std::string>& keys = {});

  // Handles, buffers, ports and suites in use; two snapshots around a run must be equal.
  struct Balance {
    int64_t handles, buffers, ports, suites, suiteObjects;
    bool operator==(const Balance&) const = default;
  };
  Balance Snapshot();

 private:
  Host host_;
};

// The module of the build (LUMENVALE_MODULE), loaded once for the test program.
Harness& Module();

// A document of noise, reproducible from the seed; samples span the depth's range.
Document Noise(ImageMode mode, int depth, int32_t width, int32_t height, int extraPlanes = 0, uint32_t seed = 1);
// A document whose planes hold the column (plane 0) and row (plane 1) of each pixel, in floats: a filter's
// output is then its coordinate map.
Document Coordinates(int32_t width, int32_t height);

// A folder of its own for the files of one test, removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::ostream& operator<<(std::ostream& out, const Harness::Balance& balance);

}  // namespace standin::test

// Every entry has a plug-in behind it but GIF, PNG and ElectricImage; a test of a missing one fails.
#define LUMENVALE_REQUIRE_PLUGIN(name) \
  ASSERT_TRUE(::standin::test::Module().HasPlugin(name)) << "no plug-in behind Entry" name
