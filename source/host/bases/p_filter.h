// The base of every filter plug-in class.
//
// It turns the host-selector steps into calls of the filter's engine main and throws the engine's non-zero result
// as a host error. Around the engine it owns what a filter needs: the modal dialog with its preferences file, the
// about box, the window-class names and the plug-in's share of the host memory. A filter class adds only its own
// values: its engine main, dialog, preference names, about lines and preview answers.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/core/text/string.h"
#include "host/dialogs/plugin_dialog.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/prefs/plugin_prefs.h"

namespace Project {

class PFilter : public Tarvo::CLumenvaleFilter {
 public:
  PFilter();
  ~PFilter() override;

  // What each filter class supplies.
  virtual void FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                          std::int16_t* result) = 0;
  virtual void GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) = 0;
  // The three extra lines of the about box.
  virtual void GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) = 0;
  // The filter's dialog window, built by the window layer; null while there is none.
  virtual std::unique_ptr<Tarvo::PluginDialog> MakeDialog() { return nullptr; }
  // Makes the about box for this filter, runs it modally and destroys it.
  virtual void RunAboutBox();
  virtual bool PreviewOnScaledImage() { return false; }
  virtual bool GetEnginePreviewFlag() { return false; }
  virtual void SetEnginePreviewFlag(bool /*on*/) {}

  // The preferences record, read from the filter's file at the first call of this object.
  Tarvo::PluginPrefs& LoadPrefs();
  // The preferences file's name, of the two that GetPrefsNames gives.
  Tarvo::CString PrefsFileName();
  PSettings& GetSettings();

  // The open dialog, owned by the filter; null while there is none. Setting null deletes it.
  Tarvo::PluginDialog* GetDialog() const { return dialog_.get(); }
  void SetDialog(std::unique_ptr<Tarvo::PluginDialog> dialog) { dialog_ = std::move(dialog); }

  // Set by the dialog's OK.
  bool dialogAccepted = false;

  // Steps that run the engine.
  bool ParametersStep() override;
  // The settings folder of the host version inside the user's preferences folder.
  bool GetPreferencesFolder(Tarvo::CDirectory& out) override;
  bool PrepareStep() override;
  bool StartStep() override;
  bool ContinueStep() override;
  void FinishStep() override;

  bool AdjustMemorySplit(std::uint32_t maximumSpace, Tarvo::MemorySplit& split) override;
  void AboutBox() override {}
  // The filter window's menu bar and the undo history of the dialog's steps, made by the dialog provider.
  Tarvo::CMenuBar* CreateMenuBar() override;
  Tarvo::CTaskStack* CreateTaskStack() override;

  // While the dialog is up: its executable, and the About, undo and redo and View menu commands and keys.
  Tarvo::CExecutable* GetExecutable() override;
  bool UpdateCommand(Tarvo::CMenuMessage& message) override;
  bool DoCommand(Tarvo::CCommandMessage& message) override;
  bool HandleKeyMessage(Tarvo::CKeyboardMessage& message) override;
  Tarvo::CString GetWindowClassName(int kind) const override;

 private:
  // Runs the engine main for a selector; a non-zero result is thrown as a host error.
  void RunMain(std::int16_t selector);

  std::unique_ptr<PSettings> settings_;
  std::unique_ptr<Tarvo::PluginPrefs> prefs_;
  std::unique_ptr<Tarvo::PluginDialog> dialog_;
};

// The filter of the call in progress, when it is one of ours; null otherwise.
PFilter* CurrentPFilter();

// Runs the current filter's dialog and writes its preferences file; answers whether the user confirmed.
bool RunFilterDialog(PFilter& filter);

// The window-class names that the plug-in bases give their windows.
Tarvo::CString PluginWindowClassName(int kind);

}  // namespace Project
