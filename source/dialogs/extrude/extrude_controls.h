// The Extrude dialog's controls, found by identifier and class; a missing one is skipped.
#pragma once

#include "filters/extrude/extrude.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

struct ExtrudeIds {
  Tarvo::CObjID typeGroup{"ExtrudeFilter/TypeGroup"};
  Tarvo::CObjID blocks{"ExtrudeFilter/Dialog/Blocks"};
  Tarvo::CObjID pyramids{"ExtrudeFilter/Dialog/Pyramids"};
  Tarvo::CObjID depthGroup{"ExtrudeFilter/DepthGroup"};
  Tarvo::CObjID random{"ExtrudeFilter/Dialog/Random"};
  Tarvo::CObjID levelBased{"ExtrudeFilter/Dialog/Level-based"};
  Tarvo::CObjID solidFrontFaces{"ExtrudeFilter/Dialog/SolidFrontFaces"};
  Tarvo::CObjID maskIncompleteBlocks{"ExtrudeFilter/Dialog/MaskImcompleteBlocks"};
  // The dialog file's own OK and Cancel buttons, which nothing uses.
  Tarvo::CObjID okButton{"ExtrudeFilter/Dialog/OKButton"};
  Tarvo::CObjID cancelButton{"ExtrudeFilter/Dialog/CancelButton"};
};

// Interned when the module loads.
const ExtrudeIds& ExtrudeControlIds();

// The radios and boxes show their parameters; the solid-front-faces box shows its value and is live for blocks only.
void ShowExtrudeChoices(PDialog& dialog, const ExtrudeParams& params);
// Solid front faces are a choice of blocks: the box is disabled for pyramids and enabled for blocks.
void EnableSolidFrontFaces(PDialog& dialog, const ExtrudeParams& params);

}  // namespace Project
