// What the plug-in bases know of a plug-in's dialog window: that it is theirs to delete, the executable that they
// report while it is up, and the View menu's commands on its preview. The dialog classes of the windows layer
// derive from it, so that a plug-in object owns its dialog without knowing its class.
#pragma once

namespace Tarvo {

class CExecutable;

// The View menu's commands and their keys, acted on by the dialog's preview pane.
enum class PreviewCommand {
  ZoomIn,
  ZoomOut,
  FitOnScreen,
  FitInView,
  ActualPixels,
};

class PluginDialog {
 public:
  virtual ~PluginDialog() = default;

  virtual CExecutable* GetDialogExecutable() { return nullptr; }
  // Visible, active and enabled.
  virtual bool IsDialogLive() const { return false; }
  virtual bool IsDialogActive() const { return false; }
  // Whether the command's menu item is enabled.
  virtual bool CanDoPreviewCommand(PreviewCommand) const { return false; }
  // Nothing when it does not apply (no pane, no zoom panel, or no menu zoom).
  virtual void DoPreviewCommand(PreviewCommand) {}
  // Return, Enter and Escape first make a live preview pane the keyboard target.
  virtual void TargetPreview() {}
};

}  // namespace Tarvo
