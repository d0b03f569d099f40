// The explanation of each operating-system status that the framework meets.
#include <iterator>

#include "framework/core/errors/exception.h"

namespace Tarvo {
namespace {

// One row of the lookup below: a status and its "$$$/" key string, which holds the key before the
// equals sign and the default English text after it.
struct StatusText {
  std::int32_t status;
  const char* text;
};

// Each status appears once, so the order of rows does not affect the answer; it runs downwards
// from -23 only for reading. Keys need not be unique: -61 and -5000 share wrPermErr, so their
// default texts must stay the same. Keys that look alike can still differ, as rgnTooBigError for
// -147 and rgnTooBigErr for -500 do.
constexpr StatusText kStatusTexts[] = {
    {-23, "$$$/Tarvo/SystemError/Mac/openErr=The requested read or write permission is not allowed."},
    {-27, "$$$/Tarvo/SystemError/Mac/abortErr=The I/O operation was aborted."},
    {-33, "$$$/Tarvo/SystemError/Mac/dirFulErr=The directory is full."},
    {-34, "$$$/Tarvo/SystemError/Mac/dskFulErr=The disk is full."},
    {-35, "$$$/Tarvo/SystemError/Mac/nsvErr=The specified volume could not be found."},
    {-36, "$$$/Tarvo/SystemError/Mac/ioErr=A file system I/O error has occurred."},
    {-37, "$$$/Tarvo/SystemError/Mac/bdNamErr=The file name is invalid or contains illegal characters."},
    {-38, "$$$/Tarvo/SystemError/Mac/fnOpnErr=The file is not open."},
    {-39, "$$$/Tarvo/SystemError/Mac/eofErr=The end of the file was prematurely reached."},
    {-42, "$$$/Tarvo/SystemError/Mac/tmfoErr=Too many files are open at the same time."},
    {-43, "$$$/Tarvo/SystemError/Mac/fnfErr=The file or directory could not be found."},
    {-44, "$$$/Tarvo/SystemError/Mac/wPrErr=The disk volume is locked."},
    {-45, "$$$/Tarvo/SystemError/Mac/fLckdErr=The file is locked."},
    {-46, "$$$/Tarvo/SystemError/Mac/vLckdErr=The disk volume is locked."},
    {-47, "$$$/Tarvo/SystemError/Mac/fBsyErr=The file is busy."},
    {-48, "$$$/Tarvo/SystemError/Mac/dupFNErr=A file or directory already exists with the same name."},
    {-49, "$$$/Tarvo/SystemError/Mac/opWrErr=The file is already open for writing."},
    {-53, "$$$/Tarvo/SystemError/Mac/volOffLinErr=The specified volume is off-line."},
    {-54, "$$$/Tarvo/SystemError/Mac/permErr=The file is locked."},
    {-56, "$$$/Tarvo/SystemError/Mac/nsDrvErr=The specified disk drive could not be found."},
    {-57, "$$$/Tarvo/SystemError/Mac/noMacDskErr=The disk is not a Macintosh disk."},
    {-58, "$$$/Tarvo/SystemError/Mac/extFSErr=An external file system error has occurred."},
    {-59, "$$$/Tarvo/SystemError/Mac/fsRnErr=An internal file system error has occurred."},
    {-61, "$$$/Tarvo/SystemError/Mac/wrPermErr=A write permissions error has occurred."},
    {-108, "$$$/Tarvo/SystemError/Mac/memFullErr=There is not enough memory."},
    {-120, "$$$/Tarvo/SystemError/Mac/dirNFErr=The directory could not be found."},
    {-122, "$$$/Tarvo/SystemError/Mac/badMovErr=An attempt was made to move a directory into an enclosing directory."},
    {-123, "$$$/Tarvo/SystemError/Mac/wrgVolTypErr=The volume is not a compatible type."},
    {-124, "$$$/Tarvo/SystemError/Mac/volGoneErr=The server volume has been disconnected."},
    {-147, "$$$/Tarvo/SystemError/Mac/rgnTooBigError=The region is too big or complex."},
    {-192, "$$$/Tarvo/SystemError/Mac/resNotFound=The resource could not be found."},
    {-193, "$$$/Tarvo/SystemError/Mac/resFNotFound=The resource file could not be found."},
    {-500, "$$$/Tarvo/SystemError/Mac/rgnTooBigErr=The bitmap is too complex to be made into a region."},
    {-1410, "$$$/Tarvo/SystemError/Mac/errFSNameTooLong=The file name is too long."},
    {-5000, "$$$/Tarvo/SystemError/Mac/wrPermErr=A write permissions error has occurred."},
};

// Also the answer for 0 and for positive numbers, since the table lists negative statuses only.
constexpr const char* kUnknownStatus =
    "$$$/Tarvo/SystemError/Mac/Unknown=An unknown operating system error has occurred.";

}  // namespace

// Replaces whatever out held on every path, so callers need not clear it first. The text is the
// unlocalised key string; the message stays the default one of CException, as CSystemError
// overrides only the explanation.
void CSystemError::GetExplanation(CString& out) const {
  // A linear search is enough for a short table read when an error is reported. Status -108, which
  // ThrowIfNull raises, ends at the row about memory, while -1 matches no row and leaves the loop.
  for (const auto& entry : kStatusTexts) {
    if (entry.status == status_) {
      out = entry.text;
      return;
    }
  }
  // Reached only without a match; a new status therefore still gets a readable explanation before
  // it has a row of its own.
  out = kUnknownStatus;
}

}  // namespace Tarvo
