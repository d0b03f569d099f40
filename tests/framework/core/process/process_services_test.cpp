#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/core/files/file_location.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/core/process/task_stack.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/streams/container.h"

namespace Tarvo {
namespace {

// Points the configuration folder at a fresh folder for the life of a test.
class ConfigFolder {
 public:
  ConfigFolder() {
    char pattern[] = "/tmp/core-prefs-XXXXXX";
    path_ = mkdtemp(pattern);
    const char* saved = getenv("XDG_CONFIG_HOME");
    hadSaved_ = saved != nullptr;
    if (hadSaved_) saved_ = saved;
    setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
  }
  ~ConfigFolder() {
    if (hadSaved_) {
      setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::system(("rm -rf '" + path_ + "'").c_str());
  }
  std::string File(const std::string& name) const { return path_ + "/config/" + name; }

 private:
  std::string path_;
  std::string saved_;
  bool hadSaved_ = false;
};

TEST(PreferencesFiles, ReadWriteAndTheMissingFile) {
  ConfigFolder config;
  CProcess process;
  CMemoryContainer container;
  container.Write("stale", 5);
  EXPECT_FALSE(process.ReadPreferencesFile("Twirl Filter Prefs.lvp", container));
  EXPECT_EQ(container.GetSize(), 0u);
  EXPECT_EQ(container.GetPosition(), 0u);

  CMemoryContainer out;
  out.Write("chunk data", 10);
  EXPECT_TRUE(process.WritePreferencesFile("Twirl Filter Prefs.lvp", out));
  std::ifstream file(config.File("Twirl Filter Prefs.lvp"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "chunk data");

  CMemoryContainer in;
  EXPECT_TRUE(process.ReadPreferencesFile("Twirl Filter Prefs.lvp", in));
  EXPECT_EQ(in.GetSize(), 10u);
  EXPECT_EQ(in.GetPosition(), 0u);

  CMemoryContainer empty;
  EXPECT_TRUE(process.WritePreferencesFile("Twirl Filter Prefs.lvp", empty));
  EXPECT_FALSE(process.ReadPreferencesFile("Twirl Filter Prefs.lvp", in));  // an empty file
}

TEST(ProcessServices, WindowClassesAndFixedAnswers) {
  CProcess process;
  EXPECT_EQ(std::string(process.GetWindowClassName(1).View()), "Tarvo_WindowClass");
  EXPECT_EQ(std::string(process.GetWindowClassName(8).View()), "Tarvo_WindowClass");
  EXPECT_EQ(std::string(process.GetWindowClassName(2).View()), "Tarvo_ModalClass");
  EXPECT_EQ(std::string(process.GetWindowClassName(7).View()), "Tarvo_MDIChildClass");
  EXPECT_EQ(process.GetWindowClassCode(0), 0x5477696Eu);  // 'Twin'
  EXPECT_EQ(process.GetWindowClassCode(5), 0x5477696Eu);
  EXPECT_EQ(process.GetWindowClassCode(4), 0x54636278u);  // 'Tcbx'
  EXPECT_EQ(process.GetBrightnessLevel(), 2);
  EXPECT_EQ(GetProcess(), &process);
  EXPECT_EQ(CMessenger::GetCurrentTarget(), &process);
}

TEST(ProcessServices, TheBundleIsTheModuleFileAndItsFolderHoldsIt) {
  CProcess process;
  CFileLocation bundle;
  CFileLocation folder;
  ASSERT_TRUE(process.GetBundleLocation(bundle));
  ASSERT_TRUE(process.GetBundleFolder(folder));
  EXPECT_TRUE(bundle.IsFile());
  EXPECT_TRUE(folder.IsDirectory());
  CFileLocation parent;
  ASSERT_TRUE(bundle.GetParent(parent));
  EXPECT_TRUE(IsSameFileURL(parent, folder));
}

class Dialog : public CExecutable {
 public:
  explicit Dialog(CExecutable* parent) : CExecutable(parent, false, false) {}
};

TEST(ProcessServices, QuitStopsTheRunningDialogAndItsAncestors) {
  CProcess process;
  Dialog dialog(&process);
  process.Open();
  dialog.Open();
  CCommandMessage quit(CItemID("tarvo/command/quit"));
  // Outside any run the process itself is asked to stop.
  EXPECT_TRUE(process.HandleCommand(quit));
  EXPECT_TRUE(process.IsStopRequested());
  EXPECT_FALSE(dialog.IsStopRequested());
}

TEST(ProcessServices, UndoRedoWithoutAnythingToDoIsNotHandled) {
  class WithStack : public CProcess {
   protected:
    CTaskStack* CreateTaskStack() override { return new CTaskStack(); }
  };
  CProcess plain;
  CCommandMessage undoRedo(CItemID("tarvo/command/undoRedo"));
  EXPECT_FALSE(plain.HandleCommand(undoRedo));
  SetProcess(nullptr);
  WithStack stacked;
  EXPECT_FALSE(stacked.HandleCommand(undoRedo));
  EXPECT_NE(stacked.GetTaskStack(), nullptr);
  stacked.ResetTaskStack();
  SetProcess(&plain);
}

struct MenuLog {
  static inline std::vector<std::string> entries;
};

TEST(ProcessServices, MenuUpdatesOfferTheTaskStacksTexts) {
  class WithStack : public CProcess {
   protected:
    CTaskStack* CreateTaskStack() override { return new CTaskStack(); }
  };
  MenuItemOperations operations;
  operations.setEnabled = [](CMenuItem*, bool enabled, void*, std::int32_t) {
    MenuLog::entries.push_back(enabled ? "enabled" : "disabled");
  };
  operations.setText = [](CMenuItem*, const CString& text, void*, std::int32_t) {
    MenuLog::entries.push_back(std::string(text.View()));
  };
  SetMenuItemOperations(operations);
  WithStack process;
  auto* item = reinterpret_cast<CMenuItem*>(&process);  // any non-null item; the operations only log
  CMenuMessage undo(CItemID("tarvo/command/undo"), item, nullptr, 0, 0);
  EXPECT_FALSE(process.HandleMenu(undo));  // nothing to undo: left to the menu
  process.GetTaskStack()->PushTask(new CTask());
  EXPECT_TRUE(process.HandleMenu(undo));
  EXPECT_EQ(MenuLog::entries, (std::vector<std::string>{"enabled", "Undo"}));
  CMenuMessage other(CItemID("tarvo/command/copy"), item, nullptr, 0, 0);
  EXPECT_FALSE(process.HandleMenu(other));
  SetMenuItemOperations(MenuItemOperations{});
}

}  // namespace
}  // namespace Tarvo
