// The identifiers that the window and alert code compares with, interned when the module loads.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

struct LayoutNames {
  CObjID closeBox;      // "Tarvo/Window/CloseBox"
  CObjID sizeBox;       // "Tarvo/Window/SizeBox"
  CObjID windowMove;    // "Tarvo/Message/WindowMove"
  CObjID windowResize;  // "Tarvo/Message/WindowResize"
  CObjID popupClosed;   // "Tarvo/Message/PopupClosed"
  CObjID alertOk;       // "Tarvo/Alert/Ok": also the Yes, Retry, Save and Apply buttons
  CObjID alertCancel;   // "Tarvo/Alert/Cancel": also the Abort button
  CObjID alertOther;    // "Tarvo/Alert/Other": also No, Ignore, Don't Save and Don't Apply
  CObjID alertOther2;   // "Tarvo/Alert/Other2": one further button of four-button alerts
  CObjID alertPrompt;   // "Tarvo/Alert/Prompt": the alert's edit field
  CObjID alertDNSA;     // "Tarvo/Alert/DNSA": the check box for not showing the alert again
  CObjID disposePane;   // "Tarvo/Message/DisposePane"
};

const LayoutNames& GetLayoutNames();

}  // namespace Tarvo
