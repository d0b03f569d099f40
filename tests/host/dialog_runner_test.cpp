// The modal runs of the plug-in bases through the dialog seam, and the preferences files they leave.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "fake_host.h"
#include "host/bases/p_filter.h"
#include "host/dialogs/dialog_provider.h"
#include "recording_interface.h"
#include "scripted_plugins.h"

namespace Tarvo::testing {
namespace {

namespace fs = std::filesystem;

// The value by which the tests recognise a stored window placement when they read one back.
const CRectL kMoved{40, 60, 440, 360};  // NOLINT(cert-err58-cpp)

// Edits nothing, moves the window and answers as told.
class ScriptedProvider : public DialogProvider {
 public:
  // The provider that was installed before is kept and put back by the destructor, so providers
  // must end in the reverse order of their creation. The tests get that from block scope.
  explicit ScriptedProvider(bool confirm) : confirm_(confirm) { previous_ = InstallDialogProvider(this); }
  ~ScriptedProvider() override { InstallDialogProvider(previous_); }

  // The window is moved whatever the answer will be, so a cancelled run has a new placement to
  // store just as a confirmed one has.
  bool RunDialog(DialogSession& run) override {
    ++runs;
    lastKind = run.kind;
    // Both rectangles get the same value, so the later comparison with kMoved holds whichever of
    // the two is read back.
    run.windowState.SetRects(1, kMoved, kMoved);
    return confirm_;
  }

  int runs = 0;
  DialogKind lastKind = DialogKind::Filter;

 private:
  bool confirm_;
  // Borrowed, not owned: it is handed back on destruction and not deleted here.
  DialogProvider* previous_;
};

class DialogRunner : public ::testing::Test {
 protected:
  // The configuration folder is asked once per process, so every test of the process shares one, emptied first.
  static const fs::path& Root() {
    // The initialiser runs once, at the first call. SetUp makes that call, so the variable is set
    // before a test body can ask for the folder.
    static const fs::path root = [] {
      // The process id keeps test processes that run side by side from emptying each other's
      // folder.
      fs::path path = fs::temp_directory_path() / ("lumenvale-prefs-" + std::to_string(::getpid()));
      ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
      return path;
    }();
    return root;
  }

  void SetUp() override {
    Log().Reset();
    root_ = Root();
    // Emptied before use as well as in TearDown, so that files left by an aborted run cannot
    // answer for this test.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The bytes of the one preferences file of that name below the redirected configuration folder.
  std::vector<char> FileNamed(const std::string& name) {
    // The search goes through all levels, so the tests need not know in which subfolder the file
    // lies. With no match the result is empty, and the size checks of the callers fail before they
    // index into it.
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      if (entry.path().filename() == name) {
        std::ifstream in(entry.path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      }
    }
    return {};
  }

  fs::path root_;
  FakeHost host;
  RecordingInterface ui;
};

CRectL LastRect(const PluginPrefs& prefs) {
  CRectL rect;
  prefs.windowState.GetLastRect(rect);
  return rect;
}

TEST_F(DialogRunner, WithoutAProviderTheDialogCountsAsCancelledAndThePlacementIsStillStored) {
  ScriptedFilter filter;
  EXPECT_FALSE(Project::RunFilterDialog(filter));
  EXPECT_FALSE(filter.dialogAccepted);
  const std::vector<char> file = FileNamed("Scripted Filter Prefs.lvp");
  // An ASSERT, because the next check reads eight bytes that an empty vector does not have.
  ASSERT_EQ(file.size(), 132u);
  EXPECT_EQ(std::string(file.data(), 8), "ovrTjorP");
}

TEST_F(DialogRunner, AConfirmedFilterDialogIsSeenByTheNextObject) {
  {
    // The block ends both the provider and the first filter, so what the next filter loads has to
    // come from the stored file and not from the object that ran the dialog.
    ScriptedProvider provider(true);
    ScriptedFilter filter;
    EXPECT_TRUE(Project::RunFilterDialog(filter));
    EXPECT_TRUE(filter.dialogAccepted);
    EXPECT_EQ(provider.runs, 1);
    EXPECT_EQ(provider.lastKind, DialogKind::Filter);
  }
  ScriptedFilter next;
  EXPECT_EQ(LastRect(next.LoadPrefs()), kMoved);
}

TEST_F(DialogRunner, ACancelledDialogStillStoresTheWindowsLastPlace) {
  {
    ScriptedProvider provider(false);
    ScriptedFilter filter;
    EXPECT_FALSE(Project::RunFilterDialog(filter));
  }
  ScriptedFilter next;
  EXPECT_EQ(LastRect(next.LoadPrefs()), kMoved);
}

TEST_F(DialogRunner, FormatOptionsFollowTheSettingsFileAndComeBackWithIt) {
  {
    ScriptedProvider provider(true);
    ScriptedFormat format;
    format.option = 77;
    EXPECT_TRUE(format.RunOptionsDialog());
    EXPECT_EQ(provider.lastKind, DialogKind::FormatOptions);
  }
  const std::vector<char> file = FileNamed("Scripted Format Prefs.lvp");
  // The file has 156 bytes: the same 132 as a filter's file, then 20 + 4 for the option chunk,
  // which therefore starts at offset 132.
  ASSERT_EQ(file.size(), 132u + 20u + 4u);
  EXPECT_EQ(static_cast<unsigned char>(file[16]), 112u);  // the header's length leaves the option chunk out
  EXPECT_EQ(std::string(file.data() + 132, 8), "tpcSntpO");

  ScriptedFormat next;
  EXPECT_EQ(LastRect(next.LoadOptions()), kMoved);
  // Checked after LoadOptions, since that call is what reads the file.
  EXPECT_EQ(next.optionRead, 77);
  EXPECT_EQ(&next.LoadOptions(), &next.LoadOptions());  // read once, the same record afterwards
}

// A dialog that fails part way leaves each kind of plug-in closed again and its failure goes on to the caller.
TEST_F(DialogRunner, AFailingDialogClosesThePluginAndPassesTheFailureOn) {
  // Installing and restoring come from the base class; the override throws before it touches the
  // session, so no placement is set.
  class FailingProvider : public ScriptedProvider {
   public:
    FailingProvider() : ScriptedProvider(true) {}
    bool RunDialog(DialogSession& run) override {
      // Shows that the plug-in really was open during the dialog; without it the later checks for
      // a closed plug-in would prove little.
      EXPECT_TRUE(run.plugin.IsOpen());
      throw std::runtime_error("dialog failed");
    }
  } provider;
  ScriptedFilter filter;
  EXPECT_THROW(Project::RunFilterDialog(filter), std::runtime_error);
  EXPECT_FALSE(filter.IsOpen());
  EXPECT_FALSE(filter.dialogAccepted);
  ScriptedFormat format;
  EXPECT_THROW(format.RunOptionsDialog(), std::runtime_error);
  EXPECT_FALSE(format.IsOpen());
  ScriptedExport exporter;
  EXPECT_THROW(exporter.RunOptionsDialog(), std::runtime_error);
  EXPECT_FALSE(exporter.IsOpen());
}

// The provider cancels, yet the placement must reach the next object, as it does for filters.
TEST_F(DialogRunner, ExportOptionsAreStoredConfirmedOrNot) {
  {
    ScriptedProvider provider(false);
    ScriptedExport exporter;
    EXPECT_FALSE(exporter.RunOptionsDialog());
    EXPECT_EQ(provider.lastKind, DialogKind::ExportOptions);
  }
  ScriptedExport next;
  EXPECT_EQ(LastRect(next.LoadOptions()), kMoved);
}

TEST_F(DialogRunner, AMalformedFileGivesTheDefaults) {
  {
    ScriptedProvider provider(true);
    ScriptedFilter filter;
    Project::RunFilterDialog(filter);
  }
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    // The complete file of 132 bytes already holds kMoved; cutting it to 70 leaves a file that
    // exists but is too short, which is another case than no file at all.
    if (entry.path().filename() == "Scripted Filter Prefs.lvp") fs::resize_file(entry.path(), 70);
  }
  ScriptedFilter next;
  EXPECT_EQ(LastRect(next.LoadPrefs()), LastRect(PluginPrefs()));
}

}  // namespace
}  // namespace Tarvo::testing
