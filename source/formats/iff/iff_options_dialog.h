#pragma once

#include "abi/format_record.h"
#include "formats/iff/iff_format.h"

// The IFF options dialog's road from the selector code: the runner keeps the records that the dialog edits while it
// is up (the working record with its platform, the host's format record and the document's options handle).
namespace Project {

struct IffDialogRecords {
  IffFormatState* state = nullptr;
  abi::FormatRecord* record = nullptr;
  abi::Handle options = nullptr;
};

// Empty while no IFF options dialog runs; a test may fill it to run the dialog on records of its own.
IffDialogRecords& KeptIffDialogRecords();

// Runs the current IFF format's options dialog on the state's records; true when the user confirmed.
bool RunIffOptionsDialog(IffFormatState& state);

}  // namespace Project
