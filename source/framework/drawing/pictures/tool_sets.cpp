/*
 * Finds a tool set by its graphic ID in a list created on first use, with null for no match, and
 * gives out the default set's ID.
 */
#include <vector>

#include "framework/drawing/pictures/graphic.h"

namespace Tarvo {

namespace {

std::vector<CGraphic*>& ToolSets() {
  static std::vector<CGraphic*> sets;
  return sets;
}

const CObjID kDefaultToolSet("tarvo/tool/set/default");

}  // namespace

CGraphic* FindToolSet(CObjID id) {
  for (CGraphic* graphic : ToolSets()) {
    if (graphic->GetGraphicID() == id) return graphic;
  }
  return nullptr;
}

CObjID GetDefaultToolSetID() { return kDefaultToolSet; }

}  // namespace Tarvo
