/*
 * Holds one shared record, built on first use, and clears its pointers to a departing view so that
 * none is left dangling.
 */
#include "framework/views/view_globals.h"

namespace Tarvo {

ViewGlobals& GetViewGlobals() {
  static ViewGlobals globals;
  return globals;
}

void ForgetViewInGlobals(const CView* view) {
  ViewGlobals& globals = GetViewGlobals();
  if (globals.hoverView == view) globals.hoverView = nullptr;
  if (globals.dropTarget == view) globals.dropTarget = nullptr;
  if (globals.lastClick.view == view) globals.lastClick.view = nullptr;
}

}  // namespace Tarvo
