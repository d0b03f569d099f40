#include "dialogs/formats/p_dialog_paths.h"

#include <string>

#include "abi/properties.h"
#include "formats/pathexport/path_export.h"
#include "formats/pathexport/path_export_plugin.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kNoHostService = -30900;
// Item numbers of the pop-up, separators counted.
constexpr std::uint32_t kBoundsItem = 1;
constexpr std::uint32_t kAllPathsItem = 3;
constexpr std::uint32_t kOnlyPathItem = 3;
constexpr std::uint32_t kFirstPathItem = 5;

const Tarvo::CObjID& PopupId() {
  static const Tarvo::CObjID id("Project/StrokecraftExport/Popup");
  return id;
}

[[maybe_unused]] const bool kInterned = (PopupId(), true);

Tarvo::CString Localized(const char* key) {
  Tarvo::CString text(key);
  text.Localize();
  return text;
}

Tarvo::CRadioPopup* FindPopup(PDialog& dialog) {
  return dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(PopupId(), true));
}

bool HasPropertyProc(const abi::ExportRecord& record) {
  return record.propertyProcs != nullptr && record.propertyProcs->getProperty != nullptr;
}

// The number of paths, with a failure kept as the record's error; 0 once an error is held.
std::int32_t PathCount(ExportPathsState& state) {
  if (state.result != 0 || state.parameterBlock == nullptr) return 0;
  if (!HasPropertyProc(*state.parameterBlock)) {
    state.result = kNoHostService;
    return 0;
  }
  std::int32_t count = 0;
  state.result = CountHostPaths(*state.parameterBlock, count);
  return state.result == 0 ? count : 0;
}

void AppendItem(Tarvo::CRadioPopup& popup, const Tarvo::CString& text) {
  popup.AppendItemWithValue(text, 0, true, true, false);
}

}  // namespace

PDialogPathsToStrokecraft::PDialogPathsToStrokecraft(Tarvo::CExecutable* owner)
    : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogPathsToStrokecraft::Initialize() {
  PDialog::Initialize();
  BuildPopup();
}

void PDialogPathsToStrokecraft::UpdateControls(bool redraw) {
  if (redraw && IsVisible()) Invalidate();
}

void PDialogPathsToStrokecraft::BuildPopup() {
  Tarvo::CRadioPopup* popup = FindPopup(*this);
  if (popup == nullptr) return;
  popup->RemoveAllItems(true, false);
  AppendItem(*popup, Localized("$$$/OrselPlugin/StrokecraftExport/DocumentBounds=Document Bounds"));
  ExportPathsState& state = GetExportPathsState();
  state.pathNames.clear();
  const std::int32_t count = PathCount(state);
  if (count >= 1) {
    popup->AppendSeparator(true, false);
    if (count > 1) {
      AppendItem(*popup, Localized("$$$/OrselPlugin/StrokecraftExport/AllPaths=All Paths"));
      popup->AppendSeparator(true, false);
    }
    for (std::int32_t index = 0; index < count; ++index) {
      std::u16string name;
      // A name that cannot be read ends the list where it is, with no item chosen.
      if (const std::int16_t result = HostPathName(*state.parameterBlock, index, name); result != 0) {
        state.result = result;
        return;
      }
      Tarvo::CString text;
      text.SetUtf16(name.c_str());
      AppendItem(*popup, text);
    }
  }
  SelectDefaultItem();
}

void PDialogPathsToStrokecraft::SelectDefaultItem() {
  Tarvo::CRadioPopup* popup = FindPopup(*this);
  if (popup == nullptr) return;
  ExportPathsState& state = GetExportPathsState();
  const std::int32_t count = PathCount(state);
  std::uint32_t item = kBoundsItem;
  if (count == 1) {
    item = kOnlyPathItem;
  } else if (count > 1) {
    std::intptr_t target = -1;
    const abi::ExportRecord& record = *state.parameterBlock;
    const std::int16_t result =
        record.propertyProcs->getProperty(abi::kPropertySignature, abi::kPropertyTargetPath, 0, &target, nullptr);
    item = result != 0 || target < 0 ? kAllPathsItem : static_cast<std::uint32_t>(target) + kFirstPathItem;
  }
  popup->SetSelection(item, false);
}

// The pop-up reports its choice with the item number, so this never meets its message; OK reads the pop-up.
bool PDialogPathsToStrokecraft::HandleValue(Tarvo::CValueMessage& message) {
  const auto* selection = dynamic_cast<const Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
  if (selection != nullptr && selection->value == PopupId()) {
    if (Tarvo::CRadioPopup* popup = FindPopup(*this))
      GetExportPathsState().pathSelection = static_cast<std::int16_t>(popup->GetSelection());
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogPathsToStrokecraft::DoOK() {
  Tarvo::CRadioPopup* popup = FindPopup(*this);
  if (popup == nullptr) return false;
  ExportPathsState& state = GetExportPathsState();
  state.pathSelection = static_cast<std::int16_t>(popup->GetSelection());
  if (dynamic_cast<PExportPathsToStrokecraft*>(GetCurrentExport()) == nullptr) return false;
  state.dialogAccepted = true;
  EndModal(true);
  return true;
}

bool PDialogPathsToStrokecraft::DoCancel() {
  PDialog::DoCancel();
  return true;
}

void PDialogPathsToStrokecraft::DoReset() {
  SelectDefaultItem();
  UpdateControls(false);
}

void PDialogPathsToStrokecraft::DoDefault() {
  SelectDefaultItem();
  UpdateControls(false);
}

}  // namespace Project
