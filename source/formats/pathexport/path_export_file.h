#pragma once

#include <cstdint>

#include "formats/pathexport/path_export.h"
#include "framework/core/files/file_port.h"
#include "framework/core/text/string.h"

// The exported file: a fixed header with the bounding boxes, the host's path texts as they come, and a trailer,
// every line ending with a carriage return. Constructing it writes the whole file; a failed write stops the file
// and leaves -36 in the state's result.
namespace Project {

class CPathExportFile : public Tarvo::CFilePort {
 public:
  CPathExportFile(const Tarvo::CVolEntry& entry, std::int32_t pathSelection);
  ~CPathExportFile() override = default;

 private:
  void WritePathExportFile();
  void WriteLine(const char* text);
  void WriteVectorHeader();
  void WriteBoundingBoxes();
  bool WritePathBodies();
  bool WriteOnePath(std::int32_t index);

  Tarvo::CString title_;
  std::int32_t pathSelection_;
};

}  // namespace Project
