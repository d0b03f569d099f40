/*
 * Each step of a filter run becomes one call of the virtual FilterMain, made by RunMain with the
 * record and data slot of the current host call. A non-zero result leaves as a thrown error, so a
 * step that returns at all can answer true. The about box, menu bar and task stack are asked of
 * the installed dialog provider, which may be absent. Preferences and settings are made at first
 * use and kept in the object, so RunFilterDialog loads, shows and stores one and the same record.
 */
#include "host/bases/p_filter.h"

#include "abi/properties.h"
#include "abi/results.h"
#include "framework/core/files/vol_entry.h"
#include "host/dialogs/dialog_provider.h"
#include "host/errors/lumenvale_error.h"
#include "host/prefs/prefs_store.h"

namespace Project {

namespace {

using Selector = abi::FilterSelector;

}  // namespace

PFilter* CurrentPFilter() { return dynamic_cast<PFilter*>(Tarvo::GetCurrentFilter()); }

PFilter::PFilter() : Tarvo::CLumenvaleFilter(0, 0) {}

PFilter::~PFilter() = default;

void PFilter::RunMain(std::int16_t selector) {
  std::int16_t result = 0;
  FilterMain(selector, GetFilterRecord(), GetDataSlot(), &result);
  if (result != 0) throw Tarvo::CLumenvaleError(result);
}

bool PFilter::ParametersStep() {
  RunMain(static_cast<std::int16_t>(Selector::Parameters));
  return true;
}

bool PFilter::PrepareStep() {
  RunMain(static_cast<std::int16_t>(Selector::Prepare));
  return true;
}

bool PFilter::StartStep() {
  // 'wtch' is set and never cleared again; the engines then see 16-bit rectangles only.
  Properties().SetSimple(kSignature8BIM, abi::kPropertyWatchCursor, 0, 1);
  // Both settings come before RunMain, since the engine's Start call may already depend on them.
  SetBigCoordinates(false);
  RunMain(static_cast<std::int16_t>(Selector::Start));
  return true;
}

bool PFilter::ContinueStep() {
  RunMain(static_cast<std::int16_t>(Selector::Continue));
  return true;
}

void PFilter::FinishStep() { RunMain(static_cast<std::int16_t>(Selector::Finish)); }

bool PFilter::AdjustMemorySplit(std::uint32_t maximumSpace, Tarvo::MemorySplit& split) {
  split = Tarvo::FilterMemorySplit(maximumSpace);
  return true;
}

void PFilter::RunAboutBox() {
  if (Tarvo::DialogProvider* provider = Tarvo::GetDialogProvider()) provider->RunAboutBox(*this);
}

Tarvo::CMenuBar* PFilter::CreateMenuBar() {
  Tarvo::DialogProvider* provider = Tarvo::GetDialogProvider();
  // A provider that answers null counts the same as no provider: either way the base class makes
  // the bar.
  if (Tarvo::CMenuBar* bar = provider != nullptr ? provider->MakeMenuBar(*this) : nullptr) return bar;
  return Tarvo::CLumenvaleFilter::CreateMenuBar();
}

Tarvo::CTaskStack* PFilter::CreateTaskStack() {
  Tarvo::DialogProvider* provider = Tarvo::GetDialogProvider();
  return provider != nullptr ? provider->MakeTaskStack(*this) : nullptr;
}

Tarvo::PluginPrefs& PFilter::LoadPrefs() {
  return Tarvo::LoadPrefsOnce(prefs_, *this, [this] { return PrefsFileName(); });
}

Tarvo::CString PFilter::PrefsFileName() {
  Tarvo::CString settingsPath;
  // The path comes first here, while PFormat's GetPrefsNames takes the file name first. Both are
  // CStrings, so swapped arguments would still compile.
  Tarvo::CString fileName;
  GetPrefsNames(settingsPath, fileName);
  return fileName;
}

PSettings& PFilter::GetSettings() {
  if (!settings_) settings_ = std::make_unique<PSettings>();
  return *settings_;
}

Tarvo::CString PFilter::GetWindowClassName(int kind) const { return PluginWindowClassName(kind); }

Tarvo::CString PluginWindowClassName(int kind) { return Tarvo::WindowClassName("OptionalBramblekit", kind); }

bool RunFilterDialog(PFilter& filter) {
  Tarvo::PluginPrefs& prefs = filter.LoadPrefs();
  return Tarvo::RunPluginDialog(filter, Tarvo::DialogKind::Filter, prefs.windowState, [&](bool confirmed) {
    // Only the flag depends on the answer; the file is stored after a cancel too. If the dialog
    // run throws, this callback is skipped and the file stays as it was.
    if (confirmed) filter.dialogAccepted = true;
    Tarvo::StorePrefsFile(filter, prefs, filter.PrefsFileName());
  });
}

bool PFilter::GetPreferencesFolder(Tarvo::CDirectory& out) { return Tarvo::GetProcessSettingsFolder(*this, out); }

}  // namespace Project
