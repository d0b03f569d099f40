#pragma once

#include "abi/format_record.h"
#include "formats/targa/targa_format.h"

// The Targa options dialog's road from the selector code: the runner keeps the records that the dialog edits while
// it is up (the working record, the host's format record and the document's options: bits per pixel and RLE).
namespace Project {

struct TargaDialogRecords {
  TargaFormatState* state = nullptr;
  abi::FormatRecord* record = nullptr;
  TargaFileInfo* options = nullptr;
};

// Empty while no Targa options dialog runs; a test may fill it to run the dialog on records of its own.
TargaDialogRecords& KeptTargaDialogRecords();

// Runs the current Targa format's options dialog on the state's records; true when the user confirmed.
bool RunTargaOptionsDialog(TargaFormatState& state);

}  // namespace Project
