// The base of the button, frame and flyout graphics: each answers an identifier. The module keeps a list of
// tool-set graphics that tool buttons look theirs up in; nothing adds to it, so a tool button finds none.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

class CGraphic {
 public:
  virtual ~CGraphic() = default;
  virtual CObjID GetGraphicID() const = 0;
};

// The first graphic of the list with the identifier, or null.
CGraphic* FindToolSet(CObjID id);
// "tarvo/tool/set/default", interned when the module loads.
CObjID GetDefaultToolSetID();

}  // namespace Tarvo
