// PDialog: the base of every plug-in's options dialog, a modal dialog window whose contents come from the
// plug-in's layout. It adds what all plug-in dialogs share: the "Project/Dialog" identifiers, the zoom menu, OK and
// Cancel with Cancel acting as Reset while Option is held and as Default while Command alone is held, accepting on
// Return from an edit field, the title with the zoom percentage, and the two preview hooks of the engine.
//
// Names kept apart from the bases: the window's command handler HandleWindowCommand is the dialog's command
// handling, the messenger's DoKeyboard and DoMenu lead to HandleKey and UpdateMenuItem, and HandleValue is the
// messenger's value entry, whose plain answer lets the message climb on to the supervisor.
#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/preview/preview_pane_owner.h"
#include "framework/core/process/timer.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/text/string.h"
#include "framework/windows/window_kinds.h"
#include "host/dialogs/plugin_dialog.h"

namespace Tarvo {
class CCommandMessage;
class CKeyboardMessage;
class CMenuMessage;
class CValueMessage;
class CViewBuilderBase;
}  // namespace Tarvo

namespace Project {

class PPreviewPane;
class PZoomMenu;

class PDialog : public Tarvo::CDialog, public Tarvo::PluginDialog, public PreviewPaneOwner {
 public:
  static constexpr std::uint32_t kFeatures = 387;  // can close, move, take the target and the bullseye
  static constexpr double kKeyPollInterval = 1.0 / 15;

  PDialog(Tarvo::CExecutable* owner, const Tarvo::CString& titleKey);
  ~PDialog() override;

  // Overrides of the bases.
  // The tree's initialization prepares the preview's engine once, however often the dialogs ask on the way.
  void InitializeTree() override;
  void Initialize() override;
  Tarvo::CPointL GetMinimumSize() const override { return minimumSize_; }
  bool DoKeyboard(Tarvo::CKeyboardMessage& message) override { return HandleKey(message); }
  bool DoMenu(Tarvo::CMenuMessage& message) override { return UpdateMenuItem(message); }
  bool HandleWindowCommand(Tarvo::CCommandMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool ShouldRun() override;

  virtual bool HandleKey(Tarvo::CKeyboardMessage& message);
  virtual bool UpdateMenuItem(Tarvo::CMenuMessage& message);

  // What derived dialogs supply.
  virtual void UpdateControls(bool redraw);
  virtual bool HandleValueChange(Tarvo::CValueMessage& message);
  virtual bool DoOK();
  virtual bool DoCancel();
  virtual void DoReset() {}
  virtual void DoDefault() {}
  // The window is never made smaller than this, by the user or by a size saved before.
  virtual void SetMinimumSize(std::int32_t width, std::int32_t height) {
    minimumSize_ = {width, height};
    ApplySizeLimits();
  }
  virtual void ZoomChanged() {}
  void PreparePreview() override {}
  void RenderPreview() override {}
  bool IsCancelled() const override { return cancelled_; }
  bool PopUpZoomMenu(const Tarvo::CPointL& where) override;
  void SetZoomPanelBusy(bool busy) override;

  // What the filter object asks of its dialog for the menus and keys.
  Tarvo::CExecutable* GetDialogExecutable() override { return this; }
  bool IsDialogLive() const override { return IsVisible() && IsViewActive() && IsEnabled(); }
  bool IsDialogActive() const override { return IsViewActive(); }
  bool CanDoPreviewCommand(Tarvo::PreviewCommand command) const override;
  void DoPreviewCommand(Tarvo::PreviewCommand command) override;
  void TargetPreview() override;

  // The preview pane with its id, when it is one; null otherwise.
  PPreviewPane* FindPreviewPane() const;
  PZoomMenu* GetZoomMenu() const { return zoomMenu_.get(); }
  void UpdateZoomText() override;
  void UpdateZoomButtons(bool redraw) override;
  void ZoomToMenuItem(std::uint32_t id);
  void PollModifierKeys();

  // The dialog's result as the runner reads it.
  bool IsAccepted() const { return accepted_; }
  bool IsOptionDown() const { return optionDown_; }
  bool IsCommandAlone() const { return commandAlone_; }
  bool IsResetAndDefaultAllowed() const { return resetAndDefaultAllowed_; }
  void SetResetAndDefaultAllowed(bool allowed) { resetAndDefaultAllowed_ = allowed; }
  Tarvo::CObjID GetInitialTarget() const { return initialTarget_; }
  void SetInitialTarget(Tarvo::CObjID id) { initialTarget_ = id; }
  // The Cancel button's title for the modifier state of the last poll.
  Tarvo::CString CancelButtonTitle() const;
  // The zoom that the title shows, in percent: 100 without a preview.
  double ZoomPercentage() const;

 protected:
  void SetAccepted(bool accepted) { accepted_ = accepted; }
  // The current filter's engine-preview flag off, as a Cancel leaves it.
  void ClearEnginePreviewFlag();

 private:
  static void KeyPollFired(Tarvo::CTimer* timer, Tarvo::CSystemTime time, Tarvo::CSystemTime elapsed, void* self);
  void RetitleCancelButton();

  Tarvo::CObjID initialTarget_;
  Tarvo::CString titlePattern_;
  std::unique_ptr<PZoomMenu> zoomMenu_;
  Tarvo::CTimer keyPoll_;
  Tarvo::CPointL minimumSize_{0, 0};
  bool cancelled_ = false;
  bool optionDown_ = false;
  bool commandAlone_ = false;
  bool accepted_ = false;
  bool resetAndDefaultAllowed_ = true;
};

// The window builder registered as "PDialog"; asking for it keeps it linked.
Tarvo::CViewBuilderBase* GetDialogBuilder();

}  // namespace Project
