// The path export's dialog on the offscreen twin over a host of the test's making: the pop-up's items from the
// document's paths, the item chosen at first and by Reset and Default, the host's errors, and what OK stores.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "abi/properties.h"
#include "dialogs/formats/p_dialog_paths.h"
#include "format_dialog_fixture.h"
#include "formats/pathexport/path_export.h"
#include "formats/pathexport/path_export_plugin.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {
namespace {

// The document's paths as the host's property procedure answers them.
struct Paths {
  // GetProperty looks names up by a zero-based index, while the pop-up numbers its items from 1
  // and counts separators.
  std::vector<std::u16string> names;
  // A zero-based index into names; -1 stands for no target path.
  std::intptr_t target = -1;
  // A nonzero value in either result is handed back as the host's error for that property.
  std::int16_t countResult = 0;
  std::int16_t nameResult = 0;
};
// The host's procedures are plain function pointers with no context argument, so what they answer
// from has to be global.
Paths gPaths;
// The live name handles with their sizes. An entry lasts from NewHandle to DisposeHandle, so what
// remains at the end of a test is a leak.
std::map<abi::Handle, std::int32_t> gHandles;

// A handle is a pointer to a pointer to the block, so there are two allocations here, and
// DisposeHandle has to free both. The block starts zero-filled.
abi::Handle NewHandle(std::int32_t size) {
  auto handle = new char*(new char[static_cast<std::size_t>(size)]());
  gHandles[handle] = size;
  return handle;
}
void DisposeHandle(abi::Handle handle) {
  gHandles.erase(handle);
  delete[] * handle;
  delete handle;
}
std::int32_t HandleSize(abi::Handle handle) { return gHandles[handle]; }
// The blocks stay where they were allocated, so locking is just a dereference and unlocking has
// nothing to undo.
char* LockHandle(abi::Handle handle, abi::Boolean) { return *handle; }
void UnlockHandle(abi::Handle) {}

abi::HostResult GetProperty(abi::FourCC, abi::FourCC key, std::int32_t index, std::intptr_t* simple,
                            abi::Handle* complex) {
  if (key == abi::kPropertyPathCount) {
    *simple = static_cast<std::intptr_t>(gPaths.names.size());
    // The count is written even when an error is returned, so the caller has to go by the result
    // and not by the number it finds.
    return gPaths.countResult;
  }
  if (key == abi::kPropertyTargetPath) {
    *simple = gPaths.target;
    return 0;
  }
  if (key == abi::kPropertyPathName && gPaths.nameResult == 0) {
    const std::u16string& name = gPaths.names.at(static_cast<std::size_t>(index));
    *complex = NewHandle(static_cast<std::int32_t>((name.size() + 1) * 2));
    // The terminating zero is copied too: "Outline" has 7 characters and takes (7 + 1) * 2 = 16
    // bytes.
    std::memcpy(**complex, name.c_str(), (name.size() + 1) * 2);
    return 0;
  }
  return gPaths.nameResult != 0 ? gPaths.nameResult : -1;
}

// Puts the fake host's procedures into an export record and points the export's shared state at
// it. The dialog is constructed without either, so this must be in place before Open.
class PathExportDialog : public testing::FormatDialogTest {
 protected:
  PathExportDialog() {
    // The globals outlive a test, so names and errors set by the previous one are cleared here.
    gPaths = {};
    handles_.newHandle = &NewHandle;
    handles_.dispose = &DisposeHandle;
    handles_.getSize = &HandleSize;
    handles_.lock = &LockHandle;
    handles_.unlock = &UnlockHandle;
    properties_.getProperty = &GetProperty;
    record_.handleProcs = &handles_;
    record_.propertyProcs = &properties_;
    ExportPathsState& state = GetExportPathsState();
    state.result = 0;
    state.parameterBlock = &record_;
    state.pathSelection = kDocumentBounds;
    state.dialogAccepted = false;
  }
  ~PathExportDialog() override {
    // The record is a member of this fixture, so the shared state must let go of it before it is
    // destroyed. Dialogs are locals of the test bodies and are already gone, which is why the
    // handle count can be checked now.
    GetExportPathsState().parameterBlock = nullptr;
    EXPECT_TRUE(gHandles.empty()) << "every name handle is disposed";
  }

  std::unique_ptr<PDialogPathsToStrokecraft> Open() {
    auto dialog = std::make_unique<PDialogPathsToStrokecraft>(nullptr);
    Load(*dialog, "StrokecraftExport.ora");
    return dialog;
  }

  static Tarvo::CRadioPopup& Popup(PDialog& dialog) {
    return *dynamic_cast<Tarvo::CRadioPopup*>(
        dialog.FindSubView(Tarvo::CObjID("Project/StrokecraftExport/Popup"), true));
  }

  // The items, "-" for a separator.
  static std::vector<std::string> ItemsOf(PDialog& dialog) {
    Tarvo::CRadioPopup& popup = Popup(dialog);
    std::vector<std::string> items;
    // Items are numbered from 1, so the loop includes the count itself.
    for (std::uint32_t index = 1; index <= popup.GetCount(); ++index)
      items.push_back(popup.IsItemSeparator(index) ? "-" : popup.GetItemText(index).ToNative());
    return items;
  }

  abi::ExportRecord record_{};
  abi::HandleProcs handles_{};
  abi::PropertyProcs properties_{};
};

using Items = std::vector<std::string>;

// The expected choice counts separators. With three paths, A is item 5, so target index 1 gives
// item 5 + 1 = 6. With no target the choice falls on All Paths, item 3. A single path gets no All
// Paths item and is itself item 3.
TEST_F(PathExportDialog, OffersTheBoundsAllPathsAndEachPathAndChoosesTheTarget) {
  struct Case {
    const char* document;
    std::vector<std::u16string> names;
    std::intptr_t target;
    Items items;
    std::uint32_t chosen;
  };
  const Case cases[] = {
      {"no paths", {}, -1, {"Document Bounds"}, 1},
      {"one path", {u"Outline"}, -1, {"Document Bounds", "-", "Outline"}, 3},
      {"three, none targeted", {u"A", u"B", u"C"}, -1, {"Document Bounds", "-", "All Paths", "-", "A", "B", "C"}, 3},
      {"three, the second targeted",
       {u"A", u"B", u"C"},
       1,
       {"Document Bounds", "-", "All Paths", "-", "A", "B", "C"},
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // The paths are set before Open because the items are read straight after it, with no further
    // call to fill them.
    gPaths.names = c.names;
    gPaths.target = c.target;
    auto dialog = Open();
    EXPECT_EQ(ItemsOf(*dialog), c.items);
    EXPECT_EQ(Popup(*dialog).GetSelection(), c.chosen);
    EXPECT_EQ(GetExportPathsState().result, 0);
  }
}

TEST_F(PathExportDialog, ResetAndDefaultChooseTheTargetAgainAndOkStoresTheChoice) {
  gPaths.names = {u"A", u"B", u"C"};
  gPaths.target = 2;
  auto dialog = Open();
  for (void (PDialogPathsToStrokecraft::*again)() :
       {&PDialogPathsToStrokecraft::DoReset, &PDialogPathsToStrokecraft::DoDefault}) {
    // Moving to All Paths first makes the expected 7 (5 + target index 2) the work of the call
    // under test and not a leftover.
    Popup(*dialog).SetSelection(3, false);
    (dialog.get()->*again)();
    EXPECT_EQ(Popup(*dialog).GetSelection(), 7u);
  }
  Popup(*dialog).SetSelection(5, false);
  PressOK(*dialog);
  EXPECT_FALSE(dialog->IsAccepted()) << "without the path export as the current export";
  EXPECT_FALSE(GetExportPathsState().dialogAccepted);

  // Constructing the exporter is all that changes between the two presses of OK, and it is what
  // lets the second one be accepted.
  PExportPathsToStrokecraft exporter;
  PressOK(*dialog);
  EXPECT_TRUE(dialog->IsAccepted());
  EXPECT_TRUE(GetExportPathsState().dialogAccepted);
  // The stored choice is the item number with separators counted, so 5 means path A, not a fifth
  // path.
  EXPECT_EQ(GetExportPathsState().pathSelection, 5);
}

TEST_F(PathExportDialog, AHostErrorIsKeptAndLeavesTheBoundsAlone) {
  gPaths.names = {u"A", u"B"};
  gPaths.countResult = -1702;
  auto dialog = Open();
  EXPECT_EQ(ItemsOf(*dialog), Items{"Document Bounds"});
  EXPECT_EQ(Popup(*dialog).GetSelection(), 1u);
  EXPECT_EQ(GetExportPathsState().result, -1702);
  // The host would now answer, but the shared result still holds -1702. Only clearing that result,
  // as done below, lets a new dialog ask the host again.
  gPaths.countResult = 0;
  dialog->DoDefault();
  EXPECT_EQ(Popup(*dialog).GetSelection(), 1u) << "once held, the error skips the host";

  GetExportPathsState().result = 0;
  gPaths.nameResult = -108;
  dialog = Open();
  // The count of 2 succeeded, so All Paths and both separators were added before the first name
  // was asked for and failed.
  EXPECT_EQ(ItemsOf(*dialog), (Items{"Document Bounds", "-", "All Paths", "-"}));
  EXPECT_EQ(Popup(*dialog).GetSelection(), 0u) << "a failed name leaves no item chosen";
  EXPECT_EQ(GetExportPathsState().result, -108);

  GetExportPathsState().result = 0;
  gPaths.nameResult = 0;
  // With no property procedures there is nothing to ask, and the dialog records an error of its
  // own, leaving only the bounds.
  record_.propertyProcs = nullptr;
  dialog = Open();
  EXPECT_EQ(ItemsOf(*dialog), Items{"Document Bounds"});
  EXPECT_EQ(GetExportPathsState().result, -30900);
}

}  // namespace
}  // namespace Project
