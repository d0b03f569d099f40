#pragma once

#include "abi/format_record.h"
#include "formats/bmp/bmp_format.h"
#include "formats/bmp/bmp_header.h"

// The BMP options dialog's road from the selector code. The dialog has a basic and an advanced layout; switching
// closes it and the runner opens it again in the other mode, until the user confirms, cancels or closes it. The
// runner keeps the records that the dialog edits: the working record (depth, code, RLE, OS/2, flip, palette count),
// the host's format record and the document's header record (OS/2, flip, bits per pixel, compression).
namespace Project {

struct BmpDialogRecords {
  BmpFormatState* state = nullptr;
  abi::FormatRecord* record = nullptr;
  BmpHeaderInfo* options = nullptr;
};

// What the dialog tells the runner's loop: the mode of the next opening, that the user switched modes, and that the
// loop ends. An opening that neither switches nor ends (no dialog could be shown) ends the loop too.
struct BmpDialogLoop {
  bool advanced = false;
  bool switched = false;
  bool done = false;
};

// Empty while no BMP options dialog runs; a test may fill it to run the dialog on records of its own.
BmpDialogRecords& KeptBmpDialogRecords();
BmpDialogLoop& GetBmpDialogLoop();

// Runs the current BMP format's options dialog on the state's records; true when the last opening was confirmed.
bool RunBmpFormatDialog(BmpFormatState& state);

}  // namespace Project
