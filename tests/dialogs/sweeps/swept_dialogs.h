// Every dialog of the module as the editor shows it, made ready for the sweeps: the filters' dialogs, the formats'
// option dialogs and the path export's. A bench holds one dialog's inputs, runs it with its dialog while a user's
// actions go on on a thread of their own, and runs it again without a dialog, so that a sweep can compare the two.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/descriptor.h"
#include "editor/document.h"
#include "editor/host.h"
#include "support/harness.h"

namespace standin::test::sweeps {

enum class DialogKind { Filter, SaveOptions, OpenOptions, Export };

struct SweptDialog {
  std::string name;  // the test's name
  DialogKind kind;
  std::string plugin;     // the entry's name
  std::string extension;  // a format's file
};

// The 22 filters' dialogs, BMP, Targa, IFF and OpenEXR's save options, OpenEXR's read options and the path export.
const std::vector<SweptDialog>& SweptDialogs();
std::string TestName(const testing::TestParamInfo<SweptDialog>& info);
void PrintTo(const SweptDialog& dialog, std::ostream* out);

// What a run left: its result and descriptor, the document (a filter's, or the one a format read), and the
// file that a format wrote ("" when none was written).
struct RunOutcome {
  RunResult run;
  Document document;
  std::optional<std::string> written;
};

class DialogBench {
 public:
  // The editor is the test program's (Module()) unless another is given.
  DialogBench(const SweptDialog& dialog, std::mt19937_64& random, Harness& editor = Module());

  const SweptDialog& Dialog() const { return dialog_; }
  // The code that a run cancelled in its dialog answers: the cancel code, or 1 for the filters that say so.
  bool IsCancelAnswer(int16_t result) const;

  // Runs the plug-in with its dialog; the user's actions run beside it and are joined before this returns. The flag
  // is set as soon as the run has returned, for the actions to stop.
  RunOutcome WithDialog(const std::function<void()>& user, std::atomic<bool>& finished);
  // Runs it without a dialog, with the descriptor given (null: none, so the kept parameters hold).
  RunOutcome Silent(const std::shared_ptr<Descriptor>& descriptor);
  // The parameters that the plug-in keeps between runs, as a run without a dialog and without keys records them
  // ("" for the export, whose run without a dialog writes nothing to compare).
  std::string KeptParameters();

  // Whether the outcome equals the original inputs: the image and no file written.
  ::testing::AssertionResult Untouched(const RunOutcome& outcome) const;
  // Whether two confirmed runs gave the same image or file.
  static ::testing::AssertionResult SameResult(const RunOutcome& dialog, const RunOutcome& replay);
  // Whether the plug-in's runs are reproducible within one process (Wind and Radial Blur continue one random
  // sequence from run to run).
  bool Reproducible() const;

  const Document& Original() const { return original_; }
  // The displacement map of a filter that takes one; "" for the others.
  std::string MapPath() const { return keys_.empty() ? std::string() : (folder_ / "map.lvd").string(); }

 private:
  RunOutcome Run(RunOptions filterOptions, FormatOptions formatOptions);

  SweptDialog dialog_;
  Harness& editor_;
  TemporaryFolder folder_;
  Document original_;
  std::vector<std::string> keys_;  // what a run needs in any case (a displacement map)
  std::filesystem::path input_;    // the file that a format reads
  int outputs_ = 0;
};

// The resident set of the process, in bytes.
int64_t ResidentBytes();
// The heap in use as the address sanitizer counts it; -1 in a build without it.
int64_t HeapBytesInUse();

// A number from the environment, or the fallback.
int64_t SettingOr(const char* name, int64_t fallback);

}  // namespace standin::test::sweeps
