/*
 * Checks the services of the process object: preferences files, window class names, bundle
 * location, quit commands and undo menu items. The file tests redirect the configuration folder to
 * a temporary one and compare what is on disk with the results of the calls, including the
 * messages on standard error. Making a process also registers it as the global process and current
 * target, so most tests hold a single one on the stack. Menu operations are global too, and the
 * menu test puts the defaults back when it is done.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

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
  // The tests declare this before the process, so the variable is set before the process is made
  // and restored only after it is destroyed.
  ConfigFolder() {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/core-prefs-XXXXXX";
    path_ = mkdtemp(pattern);
    const char* saved = getenv("XDG_CONFIG_HOME");
    hadSaved_ = saved != nullptr;
    // Copied before setenv runs, which may invalidate the pointer from getenv. The flag keeps an
    // unset variable apart from an empty one, so that the destructor can restore either state.
    if (hadSaved_) saved_ = saved;
    // The config folder inside the temporary one is not made here; the first preferences write
    // creates it.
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
  // An empty name gives the folder itself, which the directory listing uses.
  std::string File(const std::string& name) const { return path_ + "/config/" + name; }

 private:
  std::string path_;
  std::string saved_;
  bool hadSaved_ = false;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, the same as
// an empty file.
std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A file is written as a new file beside the old, renamed over it: another name of the old file keeps the old
// bytes, and the new file is its owner's only.
TEST(PreferencesFiles, ReadWriteAndTheMissingFile) {
  ConfigFolder config;
  CProcess process;
  CMemoryContainer container;
  // Filled beforehand to show that a failed read clears the container and sets its position back
  // to zero.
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
  // The position is at the start after a read, so the caller can read the contents without
  // rewinding.
  EXPECT_EQ(in.GetPosition(), 0u);

  const std::string at = config.File("Twirl Filter Prefs.lvp");
  // Loosens the mode and adds a second name for the same file. If the next write reused the old
  // file, the mode would stay 0644 and the second name would show the new, empty contents.
  ASSERT_EQ(chmod(at.c_str(), 0644), 0);
  ASSERT_EQ(link(at.c_str(), config.File("hard").c_str()), 0);
  CMemoryContainer empty;
  EXPECT_TRUE(process.WritePreferencesFile("Twirl Filter Prefs.lvp", empty));
  EXPECT_FALSE(process.ReadPreferencesFile("Twirl Filter Prefs.lvp", in));  // an empty file
  EXPECT_EQ(Slurp(at), "");
  EXPECT_EQ(Slurp(config.File("hard")), "chunk data");
  struct stat written {};
  ASSERT_EQ(stat(at.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0600u);
  std::vector<std::string> names;
  // Lists the folder to show that the write leaves no temporary file behind.
  for (const auto& entry : std::filesystem::directory_iterator(config.File("")))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted; the capital T sorts before the small
  // h.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Twirl Filter Prefs.lvp", "hard"}));
}

// Searches on from one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Whatever stands in the file's place is neither read nor written through nor replaced, and the user hears why
// once, however often the dialog reads and writes.
TEST(PreferencesFiles, ALinkOrANonRegularFileIsLeftAloneAndNamedOnce) {
  ConfigFolder config;
  CProcess process;
  CMemoryContainer probe;
  ASSERT_TRUE(process.WritePreferencesFile("Other Prefs.lvp", probe));  // makes the folder
  // The first link points at this file, so a write that followed the link would destroy its text.
  std::ofstream(config.File("victim")) << "precious";
  // One obstacle: a name for the failure output, a function that places it at the given path, and
  // the part of the message that is expected for it.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"a link to a file", [&](const std::string& at) { symlink(config.File("victim").c_str(), at.c_str()); },
       "is a symbolic link; it was left alone"},
      {"a link to a device", [](const std::string& at) { symlink("/dev/zero", at.c_str()); },
       "is a symbolic link; it was left alone"},
      {"a link to nothing", [&](const std::string& at) { symlink(config.File("nowhere").c_str(), at.c_str()); },
       "is a symbolic link; it was left alone"},
      {"a pipe", [](const std::string& at) { mkfifo(at.c_str(), 0600); }, "is not a regular file; it was left alone"},
      {"a folder", [](const std::string& at) { mkdir(at.c_str(), 0700); }, "is not a regular file; it was left alone"},
  };
  for (const Case& c : cases) {
    // Each case gets a file name of its own, so a message already given for one file cannot hide
    // the message for the next.
    const std::string file = std::string(c.what) + " Prefs.lvp";
    const CString name(file.c_str());
    const std::string at = config.File(file);
    c.make(at);
    struct stat before {};
    // lstat looks at the link itself; stat would follow it and fail on the link that leads
    // nowhere.
    ASSERT_EQ(lstat(at.c_str(), &before), 0) << c.what;
    testing::internal::CaptureStderr();
    CMemoryContainer in;
    EXPECT_FALSE(process.ReadPreferencesFile(name, in)) << c.what;
    EXPECT_EQ(in.GetSize(), 0u) << c.what;
    CMemoryContainer out;
    out.Write("chunk data", 10);
    EXPECT_FALSE(process.WritePreferencesFile(name, out)) << c.what;
    // The third attempt on this file, after one read and one write, and still only one message may
    // appear.
    EXPECT_FALSE(process.WritePreferencesFile(name, out)) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        Occurrences(said, "The preferences file " + at + " " + c.said + ", and the dialog starts from its defaults.\n"),
        1u)
        << c.what << ": " << said;
    struct stat after {};
    ASSERT_EQ(lstat(at.c_str(), &after), 0) << c.what;
    // The same inode shows that no new file was renamed over the obstacle, and the mode, which
    // includes the file type, shows that it is still the same kind of thing.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": left as it was";
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
  }
  EXPECT_EQ(Slurp(config.File("victim")), "precious");
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(std::filesystem::exists(config.File("nowhere")));
}

// A record is some hundred bytes: a file beyond 4096 bytes is damaged and is not read, let alone read whole.
TEST(PreferencesFiles, AFileLongerThanAnyRecordCountsAsDamaged) {
  ConfigFolder config;
  CProcess process;
  CMemoryContainer probe;
  ASSERT_TRUE(process.WritePreferencesFile("Other Prefs.lvp", probe));  // makes the folder
  // The limit itself is still accepted, one byte more is not, and the last size is 64 times
  // 1048576 bytes, far more than should ever be loaded.
  for (const std::size_t size : {std::size_t{4096}, std::size_t{4097}, std::size_t{64} << 20}) {
    const std::string file = std::to_string(size) + " Prefs.lvp";
    // Creates an empty file first, since truncate needs an existing one.
    std::ofstream(config.File(file)).close();
    ASSERT_EQ(truncate(config.File(file).c_str(), static_cast<off_t>(size)), 0);  // sparse: takes no room on the disk
    testing::internal::CaptureStderr();
    CMemoryContainer in;
    const bool read = process.ReadPreferencesFile(file.c_str(), in);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, size == 4096) << size;
    EXPECT_EQ(in.GetSize(), size == 4096 ? 4096u : 0u) << size;
    // Exactly one message is expected for the two oversized files, and the accepted size must not
    // produce it.
    EXPECT_EQ(Occurrences(said, "is damaged: it is longer than 4096 bytes") == 1, size != 4096) << size << ": " << said;
  }
  CMemoryContainer out;
  out.Write("chunk data", 10);
  // Unlike a link or a pipe, an oversized regular file does not block the write.
  EXPECT_TRUE(process.WritePreferencesFile("4097 Prefs.lvp", out)) << "a damaged file is written anew";
  EXPECT_EQ(Slurp(config.File("4097 Prefs.lvp")), "chunk data");
}

TEST(ProcessServices, WindowClassesAndFixedAnswers) {
  CProcess process;
  // Kinds 1 and 8 share one class name, while 2 and 7 each have their own.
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

// Neither opens with its parent nor is owned by it, so a test can keep it on the stack and open it
// by hand.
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
  // The dialog is open but not running. The request lands on the process and does not spread down
  // to its children.
  EXPECT_FALSE(dialog.IsStopRequested());
}

TEST(ProcessServices, TheSystemsQuitCodeStopsTheProcessAndAnUnknownCodeIsNotHandled) {
  CProcess process;
  process.Open();
  // Differs from the real code only in the last byte, 0x75 in place of 0x74. The result is 0 for a
  // code that is not handled and 1 for one that is.
  EXPECT_EQ(process.HandleSystemCommand(0x71756975u), 0) << "'quiu' is no command";
  EXPECT_FALSE(process.IsStopRequested());
  EXPECT_EQ(process.HandleSystemCommand(0x71756974u), 1);  // 'quit'
  EXPECT_TRUE(process.IsStopRequested());
}

TEST(ProcessServices, UndoRedoWithoutAnythingToDoIsNotHandled) {
  // Overrides the factory so that this process has a task stack.
  class WithStack : public CProcess {
   protected:
    CTaskStack* CreateTaskStack() override { return new CTaskStack(); }
  };
  CProcess plain;
  CCommandMessage undoRedo(CItemID("tarvo/command/undoRedo"));
  EXPECT_FALSE(plain.HandleCommand(undoRedo));
  // The first process is still alive, so the global pointer is cleared before a second one is
  // made, and it is set back to the first at the end.
  SetProcess(nullptr);
  WithStack stacked;
  EXPECT_FALSE(stacked.HandleCommand(undoRedo));
  // The stack exists, so the refusal above comes from its being empty.
  EXPECT_NE(stacked.GetTaskStack(), nullptr);
  stacked.ResetTaskStack();
  SetProcess(&plain);
}

// Static, so that the captureless callbacks below can reach it.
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
  // Installed globally, hence the reset to empty operations at the end of the test.
  SetMenuItemOperations(operations);
  WithStack process;
  auto* item = reinterpret_cast<CMenuItem*>(&process);  // any non-null item; the operations only log
  CMenuMessage undo(CItemID("tarvo/command/undo"), item, nullptr, 0, 0);
  EXPECT_FALSE(process.HandleMenu(undo));  // nothing to undo: left to the menu
  process.GetTaskStack()->PushTask(new CTask());
  // With a task on the stack the item is first enabled and then given its text, in that order.
  EXPECT_TRUE(process.HandleMenu(undo));
  EXPECT_EQ(MenuLog::entries, (std::vector<std::string>{"enabled", "Undo"}));
  MenuLog::entries.clear();
  CMenuMessage backward(CItemID("tarvo/command/stepBackward"), item, nullptr, 0, 0);
  CMenuMessage forward(CItemID("tarvo/command/stepForward"), item, nullptr, 0, 0);
  EXPECT_TRUE(process.HandleMenu(backward));  // a step enables its item and keeps its own text
  EXPECT_FALSE(process.HandleMenu(forward));  // nothing to redo
  // Only the backward step left an entry: with nothing to redo, the forward step touches neither
  // the state nor the text of its item.
  EXPECT_EQ(MenuLog::entries, (std::vector<std::string>{"enabled"}));
  CMenuMessage other(CItemID("tarvo/command/copy"), item, nullptr, 0, 0);
  EXPECT_FALSE(process.HandleMenu(other));
  SetMenuItemOperations(MenuItemOperations{});
}

}  // namespace
}  // namespace Tarvo
