/*
 * Handles one host call of the path export, from the script's parameters to the finished file. The
 * entry point resets the shared state and dispatches on the selector; the start call then reads
 * the scripted destination and selection, converts the document size to points, asks the user
 * unless the script runs silently, creates the destination, lets CPathExportFile write it and
 * records the parameters for playback. These steps pass their results through ExportPathsState, so
 * their order matters: the point sizes, the path and the selection must be settled before the
 * writer is constructed.
 */
#include "formats/pathexport/path_export.h"

#include <algorithm>
#include <cstring>

#include "abi/image_mode.h"
#include "abi/properties.h"
#include "abi/results.h"
#include "abi/suites.h"
#include "formats/pathexport/path_export_file.h"
#include "formats/pathexport/path_export_plugin.h"
#include "formats/pathexport/point_text.h"
#include "framework/core/services/user_interface.h"
#include "host/plugin/host_suites.h"

namespace Project {
namespace {

constexpr std::uint32_t kKeyDestination = abi::MakeFourCC("In  ");
constexpr std::uint32_t kKeySelection = abi::MakeFourCC("PthS");
constexpr std::uint32_t kKeyWhichPath = abi::MakeFourCC("WhcP");
constexpr std::uint32_t kSelectionType = abi::MakeFourCC("PtSl");
constexpr std::uint32_t kBounds = abi::MakeFourCC("DcBn");
constexpr std::uint32_t kAll = abi::MakeFourCC("AllP");
constexpr std::uint32_t kSingle = abi::MakeFourCC("SngP");
constexpr std::uint32_t kPathClass = abi::MakeFourCC("Path");
constexpr std::uint32_t kTextType = abi::MakeFourCC("TEXT");
constexpr std::uint32_t kCreator = abi::MakeFourCC("SKC5");
constexpr std::size_t kLongestNameBytes = 300;
constexpr std::size_t kLongestNameUnits = 150;

// This outlives the host call, so ExportPathsEntry clears the result, the files, the path and the
// selection before dispatching. The point sizes are not cleared there; ExportPathsMain computes
// both before the writer reads them.
ExportPathsState gState;

// The four suites that the scripting parameters need, released again when it goes.
struct ScriptSuites {
  explicit ScriptSuites(const abi::ExportRecord& record)
      : descriptors(record.basicSuite, Tarvo::kDescriptorSuite),
        references(record.basicSuite, Tarvo::kDescriptorReferenceSuite),
        utilities(record.basicSuite, Tarvo::kUtilitiesSuite),
        text(record.basicSuite, Tarvo::kTextSuite) {}

  bool complete() const { return descriptors && references && utilities && text; }

  Tarvo::ScopedSuite<abi::DescriptorSuite> descriptors;
  Tarvo::ScopedSuite<abi::DescriptorReferenceSuite> references;
  Tarvo::ScopedSuite<abi::UtilitiesSuite> utilities;
  Tarvo::ScopedSuite<abi::TextSuite> text;
};

// A missing unlock procedure is accepted here, so code that unlocks must test for it, as
// HandleText does.
bool HandlesUsable(const abi::ExportRecord& record) {
  const abi::HandleProcs* procs = record.handleProcs;
  return procs != nullptr && procs->newHandle != nullptr && procs->dispose != nullptr && procs->getSize != nullptr &&
         procs->lock != nullptr;
}

void DisposeHandle(const abi::ExportRecord& record, abi::Handle handle) {
  if (handle != nullptr && record.handleProcs != nullptr && record.handleProcs->dispose != nullptr) {
    record.handleProcs->dispose(handle);
  }
}

// The UTF-16 text of a host handle: at most maxBytes, ending at the first zero unit or after maxUnits.
std::u16string HandleText(const abi::ExportRecord& record, abi::Handle handle, std::size_t maxBytes,
                          std::size_t maxUnits) {
  const abi::HandleProcs& procs = *record.handleProcs;
  const char* bytes = procs.lock(handle, 0);
  // A negative size becomes 0 before the cast; cast directly, -1 would turn into the largest
  // size_t and the loop could run past the block.
  const auto size = static_cast<std::size_t>(std::max(procs.getSize(handle), 0));
  std::u16string text;
  if (bytes != nullptr) {
    // An odd last byte is dropped: 7 bytes give 3 units. With SIZE_MAX for both limits, the
    // handle's own size is the bound.
    const std::size_t units = std::min({size, maxBytes}) / 2;
    for (std::size_t i = 0; i < units && i < maxUnits; ++i) {
      char16_t unit = 0;
      std::memcpy(&unit, bytes + 2 * i, 2);
      if (unit == 0) break;
      text.push_back(unit);
    }
  }
  if (procs.unlock != nullptr) procs.unlock(handle);
  return text;
}

std::u16string HostStringText(const abi::TextSuite& text, abi::HostString string) {
  std::uint32_t units = 0;
  if (text.length(string, &units) != 0 || units == 0) return {};
  // The buffer takes the length that the suite reports, and the cut at the first zero then removes
  // a terminator if that length counted one. A failed call and an empty string both come back as
  // empty text.
  std::u16string buffer(units, u'\0');
  if (text.copyOut(string, buffer.data(), units) != 0) return {};
  const auto end = buffer.find(u'\0');
  if (end != std::u16string::npos) buffer.resize(end);
  return buffer;
}

// Reads 'In  ', 'PthS' and 'WhcP'; answers whether the parameters were read without error.
bool ReadScriptParameters(ExportPathsState& state) {
  const abi::ExportRecord& record = *state.parameterBlock;
  abi::DescriptorParameters* parameters = record.descriptorParameters;
  if (parameters == nullptr || parameters->descriptor == nullptr) return false;
  ScriptSuites suites(record);
  if (!suites.complete() || !HandlesUsable(record)) return false;
  const abi::DescriptorSuite& d = *suites.descriptors;
  abi::DescriptorRef descriptor = nullptr;
  if (d.handleToDescriptor(parameters->descriptor, &descriptor) != 0 || descriptor == nullptr) return false;
  bool ok = true;
  abi::Boolean has = 0;
  if (d.hasKey(descriptor, kKeyDestination, &has) == 0 && has) {
    abi::Handle alias = nullptr;
    char16_t path[abi::kAliasPathCapacity + 1] = {};
    if (d.getAlias(descriptor, kKeyDestination, &alias) != 0 || alias == nullptr ||
        suites.utilities->aliasToPath(alias, path, abi::kAliasPathCapacity) != 0 || path[0] == 0) {
      ok = false;
      state.result = 0;
    } else {
      state.scriptedPath = path;
    }
    DisposeHandle(record, alias);
  }
  // Document bounds is the fallback: it stays when the selection key is absent, when its value is
  // neither kAll nor kSingle, and when a single path is asked for but no name matches.
  state.pathSelection = kDocumentBounds;
  bool single = false;
  if (ok && d.hasKey(descriptor, kKeySelection, &has) == 0 && has) {
    abi::DescriptorType type = 0;
    abi::DescriptorEnum value = 0;
    if (d.getEnumerated(descriptor, kKeySelection, &type, &value) != 0) {
      ok = false;
    } else if (value == kAll) {
      state.pathSelection = kAllPaths;
    } else {
      single = value == kSingle;
    }
  }
  abi::DescriptorReferenceRef reference = nullptr;
  if (ok && d.hasKey(descriptor, kKeyWhichPath, &has) == 0 && has &&
      d.getReference(descriptor, kKeyWhichPath, &reference) == 0 && reference != nullptr) {
    abi::HostString name = nullptr;
    std::u16string wanted;
    if (suites.references->getName(reference, &name) == 0 && name != nullptr) {
      wanted = HostStringText(*suites.text, name);
      suites.text->release(name);
    }
    if (single && state.result == 0) {
      std::int32_t count = 0;
      if (const std::int16_t r = CountHostPaths(record, count); r != 0) {
        state.result = r;
      }
      for (std::int32_t i = 0; i < count; ++i) {
        std::u16string pathName;
        const std::int16_t r = HostPathName(record, i, pathName);
        if (r != 0) {
          state.result = r;
          continue;
        }
        if (pathName == wanted) {
          // Index and selection share one number: path index 2 becomes 5 + 2 = 7, and the writer
          // and the recorder subtract 5 again. With duplicate names the first match wins.
          state.pathSelection = static_cast<std::int16_t>(kFirstSinglePath + i);
          break;
        }
      }
    }
    suites.references->free(reference);
  }
  d.free(descriptor);
  return ok;
}

void ShowTooBig() {
  Tarvo::AlertRequest alert;
  alert.buttons = Tarvo::AlertButtons::Ok;
  alert.kind = Tarvo::AlertKind::Caution;
  alert.message =
      "$$$/OrselPlugin/StrokecraftExport/DocumentTooBigError=The document is too big for the coordinate space of "
      "Strokecraft.";
  alert.title = "$$$/OrselPlugin/StrokecraftExport/ExportPathsToFile=Export Paths to File";
  Tarvo::GetUserInterface().ShowAlert(alert);
}

// Joins the conversion to its alert. ExportPathsMain combines the two checks with ||, so a
// document too large both ways shows one alert, not two, and its width is then not computed.
bool CheckPointRange(std::int16_t pixels, abi::Fixed resolution, std::int32_t& points) {
  if (PointsFromPixels(pixels, resolution, points)) return true;
  ShowTooBig();
  return false;
}

std::u16string Utf16Of(const Tarvo::CString& text) {
  const char16_t* units = text.GetUtf16();
  return units != nullptr ? std::u16string(units) : std::u16string();
}

// Leaves the file that the user picks in state.scriptedPath, where MakeDestination looks for it in
// silent exports too. A false answer means that nothing is to be written; cancelling the dialog or
// the file panel sets no error in state.result.
bool ChoosePathExportFile(ExportPathsState& state) {
  auto* plugin = dynamic_cast<PExportPathsToStrokecraft*>(GetCurrentExport());
  if (plugin == nullptr) return false;
  state.dialogAccepted = false;
  if (!plugin->RunOptionsDialog() || !state.dialogAccepted) return false;
  const abi::ExportRecord& record = *state.parameterBlock;
  Tarvo::CString suggested = "$$$/OrselPlugin/StrokecraftExport/DefaultName=paths.sk";
  suggested.Localize();
  if (!state.scriptedPath.empty()) {
    // The destination that the script names is proposed as it stands, its folder and its name.
    suggested.SetUtf16(state.scriptedPath.c_str());
  } else if (record.propertyProcs != nullptr && record.propertyProcs->getProperty != nullptr && HandlesUsable(record)) {
    std::intptr_t simple = 0;
    abi::Handle name = nullptr;
    if (record.propertyProcs->getProperty(abi::kPropertySignature, abi::kPropertyDocumentName, 0, &simple, &name) ==
            0 &&
        name != nullptr) {
      const std::u16string text = HandleText(record, name, SIZE_MAX, SIZE_MAX);
      DisposeHandle(record, name);
      Tarvo::CString extension = "$$$/OrselPlugin/Shared/skExtension=.sk";
      extension.Localize();
      // The extension is added to the name as it stands: with the default .sk, a document called
      // map.tif is proposed as map.tif.sk.
      suggested.SetUtf16(text.c_str());
      suggested.Append(extension);
    }
  }
  if (!state.defaultFolder) state.defaultFolder = std::make_unique<Tarvo::CDirectory>();
  Tarvo::CString path = suggested;
  const Tarvo::CString prompt =
      "$$$/OrselPlugin/StrokecraftExport/ChooseDisplacementMap=Choose a file name to save paths to";
  if (!Tarvo::GetUserInterface().RunFilePanel(Tarvo::FilePanelKind::Save, prompt, path)) return false;
  state.file.reset();
  state.scriptedPath = Utf16Of(path);
  return true;
}

// Makes the destination, with its folders, just before it is written.
bool MakeDestination(ExportPathsState& state) {
  if (state.scriptedPath.empty()) return false;
  auto file = std::make_unique<Tarvo::CFile>();
  Tarvo::CString path;
  path.SetUtf16(state.scriptedPath.c_str());
  if (!Tarvo::FileFromPath(path, *file, true)) return false;
  try {
    file->SetTypeAndCreator(kTextType, kCreator);
  } catch (...) {
  }
  // Stored once the file is usable, because ExportPathsMain and RecordParameters dereference
  // state.file without a test.
  state.file = std::move(file);
  return true;
}

void RecordParameters(ExportPathsState& state) {
  const abi::ExportRecord& record = *state.parameterBlock;
  abi::DescriptorParameters* parameters = record.descriptorParameters;
  if (parameters == nullptr || !HandlesUsable(record)) return;
  ScriptSuites suites(record);
  if (!suites.complete()) return;
  const abi::DescriptorSuite& d = *suites.descriptors;
  parameters->recordMode = 0;
  abi::DescriptorRef descriptor = nullptr;
  if (d.make(&descriptor) != 0 || descriptor == nullptr) return;
  // Errors gather in ok while the remaining steps run, so that what was made on the way is still
  // released; the new descriptor goes to the host only if ok is still true at the end.
  bool ok = true;
  const std::u16string path = Utf16Of(state.file->GetPathString());
  abi::Handle alias = nullptr;
  if (suites.utilities->pathToAlias(path.c_str(), &alias) == 0 && alias != nullptr) {
    ok = d.putAlias(descriptor, kKeyDestination, alias) == 0;
    DisposeHandle(record, alias);
  } else {
    ok = false;
  }
  const std::uint32_t selection = state.pathSelection == kAllPaths          ? kAll
                                  : state.pathSelection >= kFirstSinglePath ? kSingle
                                                                            : kBounds;
  // The put call stands before && ok so that it is made even after an earlier failure; the other
  // way round it would be skipped.
  ok = d.putEnumerated(descriptor, kKeySelection, kSelectionType, selection) == 0 && ok;
  if (selection == kSingle) {
    std::u16string name;
    // Undoes the offset: selection 7 asks for the name of path index 2. The script stores that
    // name, and ReadScriptParameters looks the index up again.
    const std::int16_t r = HostPathName(record, state.pathSelection - kFirstSinglePath, name);
    if (r != 0) {
      state.result = r;
      ok = false;
    } else {
      abi::DescriptorReferenceRef reference = nullptr;
      abi::HostString string = nullptr;
      if (suites.references->make(&reference) == 0 && reference != nullptr) {
        if (suites.text->fromUTF16(name.c_str(), &string) == 0 && string != nullptr) {
          ok = suites.references->putName(reference, kPathClass, string) == 0 &&
               d.putReference(descriptor, kKeyWhichPath, reference) == 0 && ok;
          suites.text->release(string);
        }
        suites.references->free(reference);
      }
    }
  }
  // The old handle is disposed before the new one exists, and the pointer is cleared at once, so
  // that a failure from here on leaves the host a null and not a freed handle.
  DisposeHandle(record, parameters->descriptor);
  parameters->descriptor = nullptr;
  abi::Handle made = nullptr;
  if (ok && d.asHandle(descriptor, &made) == 0) parameters->descriptor = made;
  d.free(descriptor);
}

void ExportPathsMain(ExportPathsState& state) {
  abi::ExportRecord& record = *state.parameterBlock;
  record.theRect = {0, 0, 0, 0};
  record.loPlane = record.hiPlane = 0;
  if (record.propertyProcs == nullptr || record.propertyProcs->getProperty == nullptr) {
    state.result = abi::kMissingHostService;
    return;
  }
  // The script is read first because it decides whether a dialog is needed. The size check also
  // comes before the dialog, so that the user is not asked about a document that will be refused.
  const bool read = ReadScriptParameters(state);
  if (!CheckPointRange(record.imageSize.v, record.imageVRes, state.heightPoints) ||
      !CheckPointRange(record.imageSize.h, record.imageHRes, state.widthPoints)) {
    state.result = abi::kExportBadParameters;  // refused, not done
    return;
  }
  // Silence needs both an error-free read and a play mode other than ShowDialog. If, say, the
  // scripted alias cannot be resolved, read is false and the dialog appears even when the mode
  // asked for none.
  const abi::DescriptorParameters* parameters = record.descriptorParameters;
  const bool silent =
      read && parameters != nullptr && parameters->playMode != static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  if (silent) {
    if (state.scriptedPath.empty()) {
      state.result = abi::kExportBadParameters;  // nowhere to write, and no one to ask
      return;
    }
  } else if (!ChoosePathExportFile(state)) {
    return;
  }
  if (!MakeDestination(state)) {
    state.result = abi::kIOError;
  } else {
    // The writer's constructor returns no status, so a failure is seen as a change in
    // state.result. The inner block destroys the file object before the parameters are recorded.
    const std::int16_t before = state.result;
    { CPathExportFile file(*state.file, state.pathSelection); }
    if (state.result == before) RecordParameters(state);
  }
  state.file.reset();
}

}  // namespace

ExportPathsState& GetExportPathsState() { return gState; }

// Sets count to 0 before asking, so a caller that loops up to it after a failure does nothing. A
// negative answer from the host is also raised to 0.
std::int16_t CountHostPaths(const abi::ExportRecord& record, std::int32_t& count) {
  count = 0;
  if (record.propertyProcs == nullptr || record.propertyProcs->getProperty == nullptr) return abi::kMissingHostService;
  std::intptr_t value = 0;
  const std::int16_t r =
      record.propertyProcs->getProperty(abi::kPropertySignature, abi::kPropertyPathCount, 0, &value, nullptr);
  if (r == 0) count = static_cast<std::int32_t>(std::max<std::intptr_t>(value, 0));
  return r;
}

// The index counts from 0. A host that reports success but gives no handle is treated as a missing
// service, and a name beyond 150 units is cut. On an error name is left empty.
std::int16_t HostPathName(const abi::ExportRecord& record, std::int32_t index, std::u16string& name) {
  name.clear();
  if (record.propertyProcs == nullptr || record.propertyProcs->getProperty == nullptr || !HandlesUsable(record)) {
    return abi::kMissingHostService;
  }
  std::intptr_t simple = 0;
  abi::Handle handle = nullptr;
  const std::int16_t r =
      record.propertyProcs->getProperty(abi::kPropertySignature, abi::kPropertyPathName, index, &simple, &handle);
  if (r != 0) return r;
  if (handle == nullptr) return abi::kMissingHostService;
  name = HandleText(record, handle, kLongestNameBytes, kLongestNameUnits);
  DisposeHandle(record, handle);
  return 0;
}

// A null record makes Start and Prepare do nothing and still answer 0, and a null result pointer
// is tolerated. An unknown selector answers kExportBadParameters.
void ExportPathsEntry(std::int16_t selector, abi::ExportRecord* record, std::intptr_t*, std::int16_t* result) {
  ExportPathsState& state = gState;
  state.result = 0;
  state.parameterBlock = record;
  state.defaultFolder.reset();
  state.file.reset();
  state.scriptedPath.clear();
  state.pathSelection = kDocumentBounds;
  state.dialogAccepted = false;
  switch (static_cast<std::uint16_t>(selector)) {
    case static_cast<std::uint16_t>(abi::ExportSelector::Start):
      if (record != nullptr) ExportPathsMain(state);
      break;
    case static_cast<std::uint16_t>(abi::ExportSelector::Prepare):
      if (record != nullptr) record->maxData = 0;
      break;
    case static_cast<std::uint16_t>(abi::ExportSelector::About):
    case static_cast<std::uint16_t>(abi::ExportSelector::Continue):
    case static_cast<std::uint16_t>(abi::ExportSelector::Finish):
      break;
    default:
      state.result = abi::kExportBadParameters;
      break;
  }
  if (result != nullptr) *result = state.result;
}

}  // namespace Project
