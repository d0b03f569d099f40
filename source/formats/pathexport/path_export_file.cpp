/*
 * Writes the exported vector text in one pass from the constructor: header with title and boxes,
 * path bodies, trailer, close. The sizes come from the shared ExportPathsState, and errors go back
 * into its result, since a constructor has no return value. Path texts are fetched from the host
 * one at a time and copied byte for byte, so the state's parameter block must stay valid
 * throughout.
 */
#include "formats/pathexport/path_export_file.h"

#include <cstring>
#include <string>

#include "abi/properties.h"
#include "abi/results.h"
#include "formats/pathexport/point_text.h"

namespace Project {
namespace {

constexpr int kReadWrite = 1;
constexpr std::int16_t kAborted = 1;

constexpr const char* kHeaderLines[] = {
    "%!LF-Orsel-2.0\r",
    "%%Creator: Orsel Lumenvale(TM) Pen Path Export 7.0\r",
};
constexpr const char* kResourceLines[] = {
    "%%DocumentNeededResources: procset Orsel_packedarray 2.0 0\r",
    "%%+ procset Orsel_StrokecraftA_SK3 1.0 1\r",
    "%%ColorUsage: Black&White\r",
};
constexpr const char* kPrologLines[] = {
    "%%DocumentPreview: None\r",
    "%%EndComments\r",
    "%%BeginProlog\r",
    "%%IncludeResource: procset Orsel_packedarray 2.0 0\r",
    "Orsel_packedarray /initialize get exec\r",
    "%%IncludeResource: procset Orsel_StrokecraftA_SK3 1.0 1\r",
    "%%EndProlog\r",
    "%%BeginSetup\r",
    "Orsel_StrokecraftA_SK3 /initialize get exec\r",
    "n\r",
    "%%EndSetup\r",
    "0.0 0.0 0.0 1.0 k\r",
    "0 i 0 J 0 j 1 w 4 M []0 d\r",
    "%%Note:\r",
};

// The file name inside the title comment: control characters would end the comment line, so they become '?'.
std::string TitleText(const Tarvo::CString& title) {
  std::string text(title.View());
  for (char& c : text) {
    // The cast matters where char is signed: byte 0xE9 would be -23 there, pass the test for less
    // than 0x20 and turn into '?'.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return text;
}

}  // namespace

CPathExportFile::CPathExportFile(const Tarvo::CVolEntry& entry, std::int32_t pathSelection)
    : Tarvo::CFilePort(entry, kReadWrite, 0, 0), title_(entry.GetNameString()), pathSelection_(pathSelection) {
  // Empties an existing file first, so that a shorter export leaves no old bytes after its end.
  SetSize(0);
  WritePathExportFile();
}

void CPathExportFile::WriteLine(const char* text) { Write(text, std::strlen(text)); }

void CPathExportFile::WritePathExportFile() {
  try {
    WriteVectorHeader();
    // The answer is not tested: after an abort or a host error the trailer still follows, and the
    // failure is known from state.result alone.
    WritePathBodies();
    WriteLine("%%Trailer\r");
    WriteLine("%%EOF\r");
  } catch (...) {
    // A file that did not reach the disk whole is a failed export.
    GetExportPathsState().result = abi::kIOError;
  }
  Close();
}

void CPathExportFile::WriteVectorHeader() {
  for (const char* line : kHeaderLines) WriteLine(line);
  WriteLine("%%Title: (");
  const std::string title = TitleText(title_);
  Write(title.data(), title.size());
  WriteLine(")\r");
  for (const char* line : kResourceLines) WriteLine(line);
  WriteBoundingBoxes();
  for (const char* line : kPrologLines) WriteLine(line);
}

// The boxes and the crop marks start at 0 0 and use the same two 16.16 sizes; 612 points, for
// instance, are held as 612 * 65536 = 40108032.
void CPathExportFile::WriteBoundingBoxes() {
  const ExportPathsState& state = GetExportPathsState();
  const std::string w = DecimalPoints(state.widthPoints);
  const std::string h = DecimalPoints(state.heightPoints);
  const std::string lines = "%%BoundingBox: 0 0 " + IntegerPoints(state.widthPoints) + " " +
                            IntegerPoints(state.heightPoints) + "\r" + "%%HiResBoundingBox: 0 0 " + w + " " + h + "\r" +
                            "%SK3_Cropmarks: 0 0 " + w + " " + h + "\r";
  Write(lines.data(), lines.size());
}

bool CPathExportFile::WritePathBodies() {
  ExportPathsState& state = GetExportPathsState();
  // The selection numbers are 1 for the bounds, 3 for all paths and 5 upwards for one path, so 7
  // writes path index 2. Bounds alone need no body, which counts as success.
  if (pathSelection_ == kDocumentBounds) return true;
  if (pathSelection_ >= kFirstSinglePath) return WriteOnePath(pathSelection_ - kFirstSinglePath);
  if (pathSelection_ != kAllPaths || state.result != 0) return false;
  const abi::ExportRecord& record = *state.parameterBlock;
  std::int32_t count = 0;
  if ((state.result = CountHostPaths(record, count)) != 0) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (record.progressProc != nullptr) record.progressProc(i, count);
    // The abort test comes before each path, so paths already written stay in the file.
    if (record.abortProc != nullptr && record.abortProc() != 0) {
      state.result = kAborted;
      return false;
    }
    if (!WriteOnePath(i)) return false;
  }
  return true;
}

bool CPathExportFile::WriteOnePath(std::int32_t index) {
  ExportPathsState& state = GetExportPathsState();
  // An error already in the state blocks the path, because the property call below would overwrite
  // it with its own answer.
  if (state.result != 0) return false;
  const abi::ExportRecord& record = *state.parameterBlock;
  if (record.propertyProcs == nullptr || record.propertyProcs->getProperty == nullptr) {
    state.result = abi::kMissingHostService;
    return false;
  }
  std::intptr_t simple = 0;
  abi::Handle text = nullptr;
  state.result =
      record.propertyProcs->getProperty(abi::kPropertySignature, abi::kPropertyPathContents, index, &simple, &text);
  if (state.result != 0) return false;
  const abi::HandleProcs* handles = record.handleProcs;
  if (text == nullptr || handles == nullptr || handles->lock == nullptr || handles->getSize == nullptr) {
    state.result = abi::kMissingHostService;  // a path the host cannot give is not left out silently
    return false;
  }
  const char* bytes = handles->lock(text, 0);
  const std::int32_t size = handles->getSize(text);
  // Write may throw, and the catch is up in WritePathExportFile, so a destructor unlocks and then
  // disposes the text on both ways out.
  struct Disposer {
    const abi::HandleProcs* handles;
    abi::Handle text;
    ~Disposer() {
      if (handles->unlock != nullptr) handles->unlock(text);
      if (handles->dispose != nullptr) handles->dispose(text);
    }
  } disposer{handles, text};
  if (bytes != nullptr && size > 0) Write(bytes, static_cast<std::uint64_t>(size));
  return true;
}

}  // namespace Project
