/*
 * Keeps one table of interned identifiers, built on the first call and handed out by reference, so
 * initializers elsewhere that call the getter early still find it filled.
 */
#include "framework/layout/layout_names.h"

namespace Tarvo {

const LayoutNames& GetLayoutNames() {
  // Filled by position: keep the order of the members in LayoutNames, since swapped entries would
  // still compile.
  static const LayoutNames names{
      CObjID("Tarvo/Window/CloseBox"),      CObjID("Tarvo/Window/SizeBox"),      CObjID("Tarvo/Message/WindowMove"),
      CObjID("Tarvo/Message/WindowResize"), CObjID("Tarvo/Message/PopupClosed"), CObjID("Tarvo/Alert/Ok"),
      CObjID("Tarvo/Alert/Cancel"),         CObjID("Tarvo/Alert/Other"),         CObjID("Tarvo/Alert/Other2"),
      CObjID("Tarvo/Alert/Prompt"),         CObjID("Tarvo/Alert/DNSA"),          CObjID("Tarvo/Message/DisposePane"),
  };
  return names;
}

namespace {

// Interned while the module loads, before any plug-in entry.
[[maybe_unused]] const LayoutNames& gInternedAtLoad = GetLayoutNames();

}  // namespace

}  // namespace Tarvo
