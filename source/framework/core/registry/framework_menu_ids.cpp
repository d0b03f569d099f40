/*
 * Builds the framework's set of menu and item identifiers once and hands out the same object
 * afterwards. The load-time reference at the end forces that registration even if nobody asks for
 * the set early.
 */
#include "framework/core/registry/framework_menu_ids.h"

namespace Tarvo {

const FrameworkMenuIDs& GetFrameworkMenuIDs() {
  // The names are matched to the struct's members by position alone, so both lists must change
  // together; two swapped items would still compile. Menus and items draw on separate counters, so
  // a new item name shifts the numbers of the items after it but not of the menus.
  static const FrameworkMenuIDs ids{
      CMenuID("tarvo/menu/apple"),
      CMenuID("tarvo/menu/file"),
      CMenuID("tarvo/menu/edit"),
      CMenuID("tarvo/menu/view"),
      CMenuID("tarvo/menu/window"),
      CMenuID("tarvo/menu/help"),
      CItemID("tarvo/item/appleItems"),
      CItemID("tarvo/command/about"),
      CItemID("tarvo/command/help"),
      CItemID("tarvo/command/new"),
      CItemID("tarvo/command/open"),
      CItemID("tarvo/command/close"),
      CItemID("tarvo/command/save"),
      CItemID("tarvo/command/saveAs"),
      CItemID("tarvo/command/saveCopyAs"),
      CItemID("tarvo/command/revert"),
      CItemID("tarvo/command/print"),
      CItemID("tarvo/command/pageSetup"),
      CItemID("tarvo/command/quit"),
      CItemID("tarvo/command/undo"),
      CItemID("tarvo/command/redo"),
      CItemID("tarvo/command/undoRedo"),
      CItemID("tarvo/command/stepBackward"),
      CItemID("tarvo/command/stepForward"),
      CItemID("tarvo/command/cut"),
      CItemID("tarvo/command/copy"),
      CItemID("tarvo/command/paste"),
      CItemID("tarvo/command/clear"),
      CItemID("tarvo/command/selectAll"),
      CItemID("tarvo/command/selectNone"),
      CItemID("tarvo/command/preferences"),
  };
  return ids;
}

namespace {
// Braced initialisers run in order, so the names get their numbers in the order listed.
[[maybe_unused]] const FrameworkMenuIDs& kRegisteredAtLoad = GetFrameworkMenuIDs();  // NOLINT(cert-err58-cpp)
}  // namespace

}  // namespace Tarvo
