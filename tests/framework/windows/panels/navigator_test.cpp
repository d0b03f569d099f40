/*
 * Tests the open and save panels, from the filter codes to the answer handed back. The FileFilters
 * tests need no window: they set up a panel and read the request it would make. The Panels tests
 * run panels on the twin, where the answers are queued with ScriptPanelAnswer() before the call
 * and a callback set with SetWhileModal() looks at the program while the panel is up. Results come
 * back through reference arguments, which a cancelled panel must leave as they were.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../window_fixture.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/views/menu_bar.h"
#include "framework/windows/desktop.h"
#include "framework/windows/panels/file_panels.h"
#include "framework/windows/panels/navigator.h"
#include "framework/windows/window_kinds.h"

namespace Tarvo {
namespace {

// Packs four characters into one number, the first in the highest byte: "sk  " gives 0x736B2020.
// The parameter is an array of five, four characters and the closing zero, so a literal of another
// length does not compile. The step through unsigned char keeps a character above 0x7F from
// spreading its sign into the higher bytes.
constexpr std::uint32_t Code(const char (&text)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

// Keeps just the extension lists, so the comparisons do not depend on the other fields of a
// filter.
std::vector<std::vector<std::string>> Extensions(const std::vector<os::screen::FileFilter>& filters) {
  std::vector<std::vector<std::string>> extensions;
  for (const os::screen::FileFilter& filter : filters) extensions.push_back(filter.extensions);
  return extensions;
}

CDirectory FolderAt(const std::string& path) {
  CString text;
  text.SetNative(path);
  CFileLocation location;
  location.FromPath(text, nullptr, 0);
  return CDirectory(location);
}

class Panels : public testing::WindowTest {
 protected:
  Panels() {
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the path, so the destructor has to empty it: a file left behind would change what the
    // next save panel reports as existing.
    folder_ = "/tmp/panels-test-" + std::to_string(getpid());
    std::filesystem::create_directories(folder_);
  }
  ~Panels() override { std::filesystem::remove_all(folder_); }
  std::string folder_;
};

// Everything from the first blank on is dropped. A code that fills all four places is kept whole,
// and one that starts with a blank gives an empty text.
TEST(FileFilters, AnExtensionCodeEndsAtItsFirstBlank) {
  EXPECT_EQ(ExtensionOfCode(Code("lvd ")).ToNative(), "lvd");
  EXPECT_EQ(ExtensionOfCode(Code("*   ")).ToNative(), "*");
  EXPECT_EQ(ExtensionOfCode(Code("tiff")).ToNative(), "tiff");
  EXPECT_EQ(ExtensionOfCode(Code(" abc")).ToNative(), "");
}

TEST(FileFilters, TheOpenPanelAllowsTheFiltersExtensionsOrEverything) {
  COpenFile panel(nullptr, 0, 0);
  // An empty filter list in the request means that every file may be chosen.
  EXPECT_TRUE(panel.MakeRequest().filters.empty());
  panel.AddFilter(MakeFileFilter("maps", Code("8BIM"), Code("8BLV"), Code("lvd ")));
  // Only the last of the three codes shows up as an extension.
  EXPECT_EQ(Extensions(panel.MakeRequest().filters), (std::vector<std::vector<std::string>>{{"lvd"}}));
  panel.SetAllowApplications(true);
  // Applications are added to the extensions of the existing filter and do not form a second one.
  EXPECT_EQ(Extensions(panel.MakeRequest().filters), (std::vector<std::vector<std::string>>{{"lvd", "app"}}));
  // One filter with "*" is enough to empty the list, although the "lvd" filter and the
  // applications are still set.
  panel.AddFilter(MakeFileFilter("all", 0, 0, Code("*   ")));
  EXPECT_TRUE(panel.MakeRequest().filters.empty());
}

TEST(FileFilters, TheSavePanelProposesTheDefaultFiltersExtension) {
  CSaveFile panel(nullptr, 0, 0);
  const FileFilter sk = MakeFileFilter("paths", 0, 0, Code("sk  "));
  panel.AddFilter(sk);
  // The proposed name takes the filter's extension: "paths.txt" has its own replaced, and "paths"
  // further down gets one appended.
  os::screen::SavePanelRequest request = panel.MakeRequest(sk, CDirectory(), "paths.txt", false);
  EXPECT_EQ(request.name, "paths.sk");
  EXPECT_EQ(request.extension, "sk");
  EXPECT_EQ(Extensions(request.filters), (std::vector<std::vector<std::string>>{{"sk"}}));
  EXPECT_EQ(panel.MakeRequest(sk, CDirectory(), "paths", false).name, "paths.sk");
  EXPECT_TRUE(panel.MakeRequest(sk, CDirectory(), "paths", true).filters.empty());  // a customiser decides
}

TEST(FileFilters, AnEmptyTextRemovesTheOneBefore) {
  COpenFile panel(nullptr, 0, 0);
  panel.SetTitle("Choose a map");
  EXPECT_EQ(panel.MakeRequest().title, "Choose a map");
  // An empty text leaves no title at all, not an empty one, and the request then shows the message
  // in its place.
  panel.SetTitle("");
  EXPECT_FALSE(panel.GetTitle().has_value());
  panel.SetMessage("A message");
  EXPECT_EQ(panel.MakeRequest().title, "A message");
  // The prompt names the default button of either panel.
  EXPECT_EQ(panel.MakeRequest().button, "");
  panel.SetPrompt("Use Map");
  EXPECT_EQ(panel.MakeRequest().button, "Use Map");
  CSaveFile save(nullptr, 0, 0);
  save.SetPrompt("Export");
  EXPECT_EQ(save.MakeRequest(nullptr, CDirectory(), "paths", false).button, "Export");
}

TEST_F(Panels, AnOpenPanelAnswersTheFileChosenWhileThePanelFlagIsSet) {
  const std::string map = folder_ + "/ripple.LVD";
  std::ofstream(map) << "x";
  bool flagWhileOpen = false;
  std::uint32_t levelWhileOpen = 0;
  // Run() does not return until the panel is done, and by then the flag and the modal level are
  // reset. The callback copies both into locals while the panel is open, so the values can be
  // compared afterwards.
  twin_.SetWhileModal([&] {
    flagWhileOpen = IsFilePanelRunning();
    levelWhileOpen = CDesktop::Get(true)->GetModalLevel();
  });
  twin_.ScriptPanelAnswer(map);
  COpenFile panel(nullptr, 0, 0);
  CFile file;
  ASSERT_TRUE(panel.Run(file));
  EXPECT_EQ(file.GetPathString().ToNative(), map);
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_EQ(levelWhileOpen, 1u);
  EXPECT_FALSE(IsFilePanelRunning());
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 0u);

  // An answer of nullopt is the user's cancel. The file still holds the path from the first run,
  // so any change to it would show.
  twin_.ScriptPanelAnswer(std::nullopt);
  CFile untouched = file;
  EXPECT_FALSE(panel.Run(file));
  EXPECT_EQ(file.GetPathString(), untouched.GetPathString());
}

// The twin's save panel answers what the user typed into the name field; an empty answer presses Save on the name
// the panel proposed, so the answers below come from the proposal, not from the script.
TEST_F(Panels, ASavePanelAnswersFolderNameAndWhetherTheFileExistsAndCancelChangesNothing) {
  const std::string existing = folder_ + "/paths.sk";
  // The file is there before the panel runs, under the name the proposal will get: "paths.txt"
  // becomes "paths.sk", which turns exists from false to true.
  std::ofstream(existing) << "x";
  CSaveFile panel(nullptr, 0, 0);
  CDirectory folder = FolderAt(folder_);
  CString name = "paths.txt";
  bool exists = false;
  twin_.ScriptPanelAnswer("");
  ASSERT_TRUE(panel.Run(MakeFileFilter("paths", 0, 0, Code("sk  ")), folder, name, exists, nullptr, nullptr));
  EXPECT_EQ(twin_.SavePanels().back().folder, folder_);
  EXPECT_EQ(name.ToNative(), "paths.sk");
  EXPECT_TRUE(exists);
  EXPECT_EQ(folder.GetPathString().ToNative(), folder_);

  // Each argument starts with a value that a confirmed panel would change: another folder, a name
  // with a foreign extension, and true for a file that does not exist. A write on cancel could not
  // go unnoticed.
  const CDirectory elsewhere = FolderAt("/tmp");
  folder = elsewhere;
  CString kept = "kept.txt";
  exists = true;
  twin_.ScriptPanelAnswer(std::nullopt);
  EXPECT_FALSE(panel.Run(MakeFileFilter("paths", 0, 0, Code("sk  ")), folder, kept, exists, nullptr, nullptr));
  EXPECT_EQ(kept.ToNative(), "kept.txt");
  EXPECT_EQ(folder.GetPathString(), elsewhere.GetPathString());
  EXPECT_TRUE(exists);
}

// The core's call proposes the folder and the name of the path it is given, for either panel.
TEST_F(Panels, TheCoresPanelCallProposesTheGivenFolderAndName) {
  CString path;
  path.SetNative(folder_ + "/suggested.sk");
  twin_.ScriptPanelAnswer("");
  ASSERT_TRUE(RunSystemFilePanel(FilePanelKind::Save, "Save paths", path));
  EXPECT_EQ(path.ToNative(), folder_ + "/suggested.sk");
  twin_.ScriptPanelAnswer("notes.txt");
  ASSERT_TRUE(RunSystemFilePanel(FilePanelKind::Save, "Save paths", path));
  EXPECT_EQ(path.ToNative(), folder_ + "/notes.txt") << "a name typed with another extension keeps it";

  const std::string map = folder_ + "/ripple.lvd";
  std::ofstream(map) << "x";
  path.SetNative(map);
  // No answer is queued here, and the twin takes that as a cancel. The request is recorded all the
  // same, so the proposed folder and name can be read.
  ASSERT_FALSE(RunSystemFilePanel(FilePanelKind::Open, "Choose a map", path));
  ASSERT_EQ(twin_.OpenPanels().size(), 1u);
  EXPECT_EQ(twin_.OpenPanels().back().folder, folder_);
  EXPECT_EQ(twin_.OpenPanels().back().name, "ripple.lvd");
  EXPECT_EQ(path.ToNative(), map) << "a cancelled panel leaves the path";

  // A file of another type is refused and the panel goes on to the user's next choice.
  const std::string picture = folder_ + "/ripple.png";
  std::ofstream(picture) << "x";
  // Both answers are used up by the single call below, the refused one first.
  twin_.ScriptPanelAnswer(picture);
  twin_.ScriptPanelAnswer(map);
  ASSERT_TRUE(RunSystemFilePanel(FilePanelKind::Open, "Choose a map", path));
  EXPECT_EQ(path.ToNative(), map);
  EXPECT_EQ(twin_.RefusedPanelFiles(), (std::vector<std::string>{picture}));
}

TEST_F(Panels, ADialogLeavesTheEditingCommandsToARunningPanel) {
  CDialog dialog(nullptr, 0, CWindowState(), CObjID());
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  CMenuMessage paste(ids.paste, nullptr, nullptr, 0, 0);
  // Taken before a panel runs, as the base for comparison: the dialog by itself does not handle
  // paste.
  EXPECT_FALSE(dialog.DoMenu(paste));
  bool enabledWhileOpen = false;
  std::vector<bool> handledWhileOpen;
  const CItemID close("tarvo/command/close");
  twin_.SetWhileModal([&] {
    for (const std::uint32_t id : {std::uint32_t(ids.paste), std::uint32_t(ids.edit), std::uint32_t(ids.apple)}) {
      CMenuMessage during(id, nullptr, nullptr, 0, 0);
      enabledWhileOpen = dialog.DoMenu(during);
      // Stops at the first refusal. The variable is overwritten on each turn, so without the break
      // a later success would hide an earlier failure.
      if (!enabledWhileOpen) break;
    }
    for (CItemID id : {ids.selectAll, ids.cut, ids.copy, ids.paste, ids.clear, close}) {
      CCommandMessage command(nullptr, id);
      handledWhileOpen.push_back(dialog.DoCommand(command));
    }
  });
  CFile file;
  // No answer is queued, so the panel is cancelled and its result does not matter. The run is
  // there to have the callback called while a panel is open.
  COpenFile(nullptr, 0, 0).Run(file);
  EXPECT_TRUE(enabledWhileOpen);
  // The five editing commands reach the panel's text field in order; close is none of them.
  EXPECT_EQ(handledWhileOpen, (std::vector<bool>{true, true, true, true, true, false}));
  using os::screen::PanelEdit;
  EXPECT_EQ(twin_.PanelEdits(), (std::vector<PanelEdit>{PanelEdit::kSelectAll, PanelEdit::kCut, PanelEdit::kCopy,
                                                        PanelEdit::kPaste, PanelEdit::kClear}));
  CCommandMessage after(nullptr, ids.copy);
  EXPECT_FALSE(dialog.DoCommand(after));
  EXPECT_EQ(twin_.PanelEdits().size(), 5u) << "with no panel running the dialog keeps its commands";
}

}  // namespace
}  // namespace Tarvo
