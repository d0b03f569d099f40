#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/export_record.h"
#include "framework/core/files/vol_entry.h"

// The path export: the document's bounds, all its paths or one named path, written as a vector text file. The
// state is shared with the writer and the options dialog for the length of one host call.
namespace Project {

enum PathSelection : std::int16_t { kDocumentBounds = 1, kAllPaths = 3, kFirstSinglePath = 5 };

struct ExportPathsState {
  std::int16_t result = 0;
  abi::ExportRecord* parameterBlock = nullptr;
  std::int32_t heightPoints = 0;  // 16.16
  std::int32_t widthPoints = 0;   // 16.16
  std::unique_ptr<Tarvo::CDirectory> defaultFolder;
  std::unique_ptr<Tarvo::CFile> file;
  std::u16string scriptedPath;                   // the destination a script named; its file is made just before writing
  std::int16_t pathSelection = kDocumentBounds;  // the item chosen in the options dialog
  std::vector<std::u16string> pathNames;         // emptied whenever the dialog builds its pop-up
  bool dialogAccepted = false;                   // the options dialog was confirmed
};

ExportPathsState& GetExportPathsState();

void ExportPathsEntry(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data, std::int16_t* result);

// Host queries of the writer and the recorder. A property answer is a new handle for the caller.
std::int16_t CountHostPaths(const abi::ExportRecord& record, std::int32_t& count);
std::int16_t HostPathName(const abi::ExportRecord& record, std::int32_t index, std::u16string& name);

}  // namespace Project
