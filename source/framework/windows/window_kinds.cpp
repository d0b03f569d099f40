#include "framework/windows/window_kinds.h"

#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/view_builder.h"
#include "framework/views/menu_bar.h"
#include "framework/windows/panels/navigator.h"
#include "framework/windows/window_builder.h"

namespace Tarvo {
namespace {

// The editing commands that a running file panel takes.
bool IsPanelEditing(std::uint32_t what) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  return what == ids.edit || what == ids.cut || what == ids.copy || what == ids.paste || what == ids.clear ||
         what == ids.selectAll;
}

template <class TWindow>
CWindowBuilderBase& BuilderOf(const char* className) {
  static CWindowBuilder<TWindow, CWindowBuilder<CWindow>> builder(className);
  return builder;
}

[[maybe_unused]] const bool kRegistered = [] {
  LinkWindowKindBuilders();
  return true;
}();

}  // namespace

void LinkWindowKindBuilders() {
  BuilderOf<CDocumentWindow>("CDocumentWindow");
  BuilderOf<CAlert>("CAlert");
  BuilderOf<CDialog>("CDialog");
  BuilderOf<CFloater>("CFloater");
}

// No document of this system owns its windows, so the window itself stops.
bool CDocumentWindow::HandleWindowCommand(CCommandMessage& message) {
  if (message.GetWhat() == GetCloseBoxCommand() || message.GetWhat() == GetFrameworkMenuIDs().close) {
    EndModal(true);
    return true;
  }
  return CWindow::HandleWindowCommand(message);
}

bool CDocumentWindow::DoMenu(CMenuMessage& message) {
  if (message.GetWhat() == GetFrameworkMenuIDs().close) {
    message.EnableItem(true);
    return true;
  }
  return CMessenger::DoMenu(message);
}

bool CDialog::DoMenu(CMenuMessage& message) {
  if (message.GetWhat() == GetFrameworkMenuIDs().apple || (IsFilePanelRunning() && IsPanelEditing(message.GetWhat()))) {
    message.EnableItem(true);
    return true;
  }
  return CMessenger::DoMenu(message);
}

// While a file panel runs, the editing commands act on the panel's focused text field and end here.
bool CDialog::HandleWindowCommand(CCommandMessage& message) {
  if (IsFilePanelRunning() && IsPanelEditing(message.GetWhat())) {
    PassEditToPanel(message.GetWhat());
    return true;
  }
  return CWindow::HandleWindowCommand(message);
}

}  // namespace Tarvo
