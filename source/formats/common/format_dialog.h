#pragma once

// The options dialog as a format's selector code sees it: run modally, true when the user confirmed. A format
// without one (no dialogs in this build, or none installed) counts the dialog as cancelled.
namespace Project {

struct FormatDialog {
  bool (*run)(void* owner) = nullptr;
  void* owner = nullptr;

  bool Run() const { return run != nullptr && run(owner); }
};

}  // namespace Project
