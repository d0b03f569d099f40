#pragma once
// Small files of the user's own (settings and the like), kept so that nothing else is ever touched: a symbolic link
// or anything but a regular file is neither read nor written through, a file is read only up to a bound, and a file
// is replaced by a new one written beside it (mode 0600) and renamed over it.

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo::os {

enum class PrivateFileStatus {
  kDone,
  kMissing,   // nothing there (reading only)
  kLink,      // a symbolic link: left alone
  kNotAFile,  // a folder, device, pipe or socket where a file belongs (or a file where a folder belongs): left alone
  kTooLarge,  // longer than the bound: counted as damaged
  kFailed,    // the system refused (errno in `error`)
};

// Reads the regular file at path when it holds at most `limit` bytes.
PrivateFileStatus ReadPrivateFile(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& bytes,
                                  int& error);

// Writes the bytes to a new file beside path and renames it over path; a link or a non-regular file at path is left
// as it is, and nothing is left behind on failure.
PrivateFileStatus ReplacePrivateFile(const std::string& path, const void* data, std::size_t size, int& error);

// Makes the folder with mode 0700 when it is missing; a link or a non-folder at path is left alone.
PrivateFileStatus MakePrivateFolder(const std::string& path, int& error);

// Writes the sentence on standard error, once in the life of the process however often it is asked.
void SayOnce(const std::string& sentence);

}  // namespace Tarvo::os
