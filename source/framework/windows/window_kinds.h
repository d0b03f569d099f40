// The classes that fix a window's kind: a document window, an alert, a dialog and a floating palette. Each is a
// CWindow made with its kind and registered as a builder under its class name; the document window closes itself
// on its close command and the dialog keeps the application menu enabled.
#pragma once

#include "framework/windows/window.h"

namespace Tarvo {

class CMenuMessage;

class CDocumentWindow : public CWindow {
 public:
  CDocumentWindow(CExecutable* parent, CBuildContext& context) : CWindow(parent, kWin_Document, context) {}
  ~CDocumentWindow() override { Dispose(); }
  bool HandleWindowCommand(CCommandMessage& message) override;
  bool DoMenu(CMenuMessage& message) override;
};

class CAlert : public CWindow {
 public:
  CAlert(CExecutable* parent, CBuildContext& context) : CWindow(parent, kWin_Alert, context) {}
  CAlert(CExecutable* parent, std::uint32_t features, const CWindowState& state, CObjID id)
      : CWindow(parent, kWin_Alert, features, state, id, false) {}
  ~CAlert() override { Dispose(); }
};

class CDialog : public CWindow {
 public:
  CDialog(CExecutable* parent, CBuildContext& context) : CWindow(parent, kWin_Dialog, context) {}
  CDialog(CExecutable* parent, std::uint32_t features, const CWindowState& state, CObjID id)
      : CWindow(parent, kWin_Dialog, features, state, id, false) {}
  ~CDialog() override { Dispose(); }
  bool DoMenu(CMenuMessage& message) override;
  bool HandleWindowCommand(CCommandMessage& message) override;
};

class CFloater : public CWindow {
 public:
  CFloater(CExecutable* parent, CBuildContext& context) : CWindow(parent, kWin_Palette, context) {}
  ~CFloater() override { Dispose(); }
};

// Links the four builders in.
void LinkWindowKindBuilders();

}  // namespace Tarvo
