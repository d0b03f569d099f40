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

constexpr std::uint32_t Code(const char (&text)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

std::vector<std::vector<std::string>> Extensions(const std::vector<os::screen::FileFilter>& filters) {
  std::vector<std::vector<std::string>> extensions;
  for (const os::screen::FileFilter& filter : filters) extensions.push_back(filter.extensions);
  return extensions;
}

class Panels : public testing::WindowTest {
 protected:
  Panels() {
    folder_ = "/tmp/panels-test-" + std::to_string(getpid());
    std::filesystem::create_directories(folder_);
  }
  ~Panels() override { std::filesystem::remove_all(folder_); }
  std::string folder_;
};

TEST(FileFilters, AnExtensionCodeEndsAtItsFirstBlank) {
  EXPECT_EQ(ExtensionOfCode(Code("lvd ")).ToNative(), "lvd");
  EXPECT_EQ(ExtensionOfCode(Code("*   ")).ToNative(), "*");
  EXPECT_EQ(ExtensionOfCode(Code("tiff")).ToNative(), "tiff");
  EXPECT_EQ(ExtensionOfCode(Code(" abc")).ToNative(), "");
}

TEST(FileFilters, TheOpenPanelAllowsTheFiltersExtensionsOrEverything) {
  COpenFile panel(nullptr, 0, 0);
  EXPECT_TRUE(panel.MakeRequest().filters.empty());
  panel.AddFilter(MakeFileFilter("maps", Code("8BIM"), Code("8BLV"), Code("lvd ")));
  EXPECT_EQ(Extensions(panel.MakeRequest().filters), (std::vector<std::vector<std::string>>{{"lvd"}}));
  panel.SetAllowApplications(true);
  EXPECT_EQ(Extensions(panel.MakeRequest().filters), (std::vector<std::vector<std::string>>{{"lvd", "app"}}));
  panel.AddFilter(MakeFileFilter("all", 0, 0, Code("*   ")));
  EXPECT_TRUE(panel.MakeRequest().filters.empty());
}

TEST(FileFilters, TheSavePanelProposesTheDefaultFiltersExtension) {
  CSaveFile panel(nullptr, 0, 0);
  const FileFilter sk = MakeFileFilter("paths", 0, 0, Code("sk  "));
  panel.AddFilter(sk);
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

  twin_.ScriptPanelAnswer(std::nullopt);
  CFile untouched = file;
  EXPECT_FALSE(panel.Run(file));
  EXPECT_EQ(file.GetPathString(), untouched.GetPathString());
}

TEST_F(Panels, ASavePanelAnswersFolderNameAndWhetherTheFileExists) {
  const std::string existing = folder_ + "/paths.sk";
  std::ofstream(existing) << "x";
  twin_.ScriptPanelAnswer(existing);
  CSaveFile panel(nullptr, 0, 0);
  CDirectory folder;
  CString name = "paths.txt";
  bool exists = false;
  ASSERT_TRUE(panel.Run(MakeFileFilter("paths", 0, 0, Code("sk  ")), folder, name, exists, nullptr, nullptr));
  EXPECT_EQ(name.ToNative(), "paths.sk");
  EXPECT_TRUE(exists);
  EXPECT_EQ(folder.GetPathString().ToNative(), folder_);

  twin_.ScriptPanelAnswer(std::nullopt);
  CString kept = "kept.txt";
  EXPECT_FALSE(panel.Run(nullptr, folder, kept, exists, nullptr, nullptr));
  EXPECT_EQ(kept.ToNative(), "kept.txt");

  twin_.ScriptPanelAnswer(folder_ + "/new.sk");
  CString path = "suggested.sk";
  ASSERT_TRUE(RunSystemFilePanel(FilePanelKind::Save, "Save paths", path));
  EXPECT_EQ(path.ToNative(), folder_ + "/new.sk");
}

TEST_F(Panels, ADialogLeavesTheEditingCommandsToARunningPanel) {
  CDialog dialog(nullptr, 0, CWindowState(), CObjID());
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  CMenuMessage paste(ids.paste, nullptr, nullptr, 0, 0);
  EXPECT_FALSE(dialog.DoMenu(paste));
  bool enabledWhileOpen = false;
  std::vector<bool> handledWhileOpen;
  const CItemID close("tarvo/command/close");
  twin_.SetWhileModal([&] {
    CMenuMessage during(ids.paste, nullptr, nullptr, 0, 0);
    enabledWhileOpen = dialog.DoMenu(during);
    for (CItemID id : {ids.selectAll, ids.cut, ids.copy, ids.paste, ids.clear, close}) {
      CCommandMessage command(nullptr, id);
      handledWhileOpen.push_back(dialog.DoCommand(command));
    }
  });
  CFile file;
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
