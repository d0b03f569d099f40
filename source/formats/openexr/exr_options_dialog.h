#pragma once

#include <cstdint>

#include "formats/openexr/exr_options.h"

// The OpenEXR options dialogs' road from the selector code: the runner keeps the records that the dialog of the role
// edits while it is up, and the accessors read and write the kept options for the dialog and the option chunk.
namespace Project {

struct OpenExrFormatState;

struct ExrDialogRecords {
  OpenExrFormatState* state = nullptr;
  OpenExrFileInfo* options = nullptr;
};

// Empty while no OpenEXR options dialog runs; a test may fill it to run the dialog on records of its own.
ExrDialogRecords& KeptExrDialogRecords();

// Runs the current OpenEXR format's options dialog of the role on the state's records; true when confirmed.
bool RunOpenExrOptionsDialog(OpenExrFormatState& state, ExrRole role);

// Without kept options the getters answer the creation defaults (transparency off, PIZ) and the setters do nothing.
bool GetExrAlphaAsTransparency();
void SetExrAlphaAsTransparency(bool transparency);
std::int32_t GetExrCompression();
void SetExrCompression(std::int32_t compression);

}  // namespace Project
