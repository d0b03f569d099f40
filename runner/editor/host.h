#pragma once
// The stand-in editor: it holds the module, plays the editor's side of every call (records, callback tables,
// suites, properties, advance state) and drives filters, formats and the export the way the editor does. One
// thread, never re-entrant; the module's worker threads only call back through image services.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abi/display_pixels.h"
#include "abi/results.h"
#include "abi/suites.h"
#include "abi/types.h"
#include "editor/descriptor.h"
#include "editor/document.h"
#include "editor/handles.h"
#include "editor/interpolation.h"
#include "editor/module.h"
#include "editor/test_switches.h"

namespace standin {

// Result codes that the editor words itself.
using abi::kNoError;
using abi::kOutOfMemory;
using abi::kParameterError;
using abi::kUserCancelled;
constexpr int16_t kMissingService = abi::kMissingHostService;

std::string DescribeResult(int16_t result);

struct HostProperties {
  InterpolationMethod interpolation = InterpolationMethod::Bicubic;  // 'intp' answers method + 1
  int32_t brightness = 2;                                            // 'UIBR'
  int32_t colourScheme = 0;                                          // 'HLCR'
  int32_t lightInterface = 0;                                        // 'LGTB'
  int32_t interfaceScale = 100;                                      // 'SUFZ', percent
  int32_t wheelZooms = 0;                                            // 'zScW'
  int32_t toolTips = 1;                                              // 'tltp'
  int32_t embedMaps = 0;                                             // 'liss'
  std::optional<int32_t> exrAlphaIsChannel;                          // 'exra'
  std::string scratchFolder;                                         // 'svlp'; empty: the system's temporary folder
  bool watchCursor = false;                                          // 'wtch', set by the module
};

// How the editor shows a dialog: 1 with the dialog, 2 silent, anything else without it.
enum class PlayMode : int16_t { Dialog = 1, Silent = 2, NoDialog = 3 };

// The filter rectangle when none is given: the bounds of the selected pixels, or the whole image.
Rect DefaultFilterRect(const Document& doc);

struct RunOptions {
  std::optional<Rect> rect;                // the filter rectangle; default: the selection's bounds or the image
  std::shared_ptr<Descriptor> descriptor;  // the keys to play; null: an empty descriptor
  bool noDescriptor = false;               // run without a descriptor at all
  PlayMode playMode = PlayMode::Silent;
  bool sendParameters = false;     // call the parameters selector first (a dialog run)
  int32_t maxSpace = 0x7FFF'FFFF;  // set afresh before prepare
  std::function<void(int32_t done, int32_t total)> progress;
  const std::atomic<bool>* interrupt = nullptr;  // set from outside (Ctrl-C): abort answers true
};

struct RunResult {
  int16_t result = 0;
  int selector = -1;                     // the selector that failed, -1 when none did
  std::shared_ptr<Descriptor> recorded;  // the descriptor that the plug-in left behind
  int32_t maxSpaceAfterPrepare = 0;      // the budget fields as prepare left them (filters)
  int32_t bufferSpaceAfterPrepare = 0;
  bool Ok() const { return result == 0; }
};

// Calls a plug-in's entry with one selector; the first failure of a run, and the selector that gave it, are kept.
int16_t CallEntry(EntryProc entry, int16_t selector, void* block, intptr_t* slot, RunResult& run);

struct FormatOptions {
  std::shared_ptr<Descriptor> descriptor;
  PlayMode playMode = PlayMode::Silent;
  std::function<void(int32_t done, int32_t total)> progress;
  const std::atomic<bool>* interrupt = nullptr;
};

struct OpenResult {
  RunResult run;
  Document document;
};

class Host {
 public:
  explicit Host(const std::filesystem::path& modulePath);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Runs a filter on the document; on any failure the document is left as it was.
  RunResult RunFilter(const std::string& name, Document& doc, const RunOptions& options = {});

  // Reads or writes a file through a format plug-in; the editor opens the file and hands over its descriptor.
  // Saving keeps the format's per-document state in the document.
  OpenResult OpenFile(const std::string& format, const std::filesystem::path& path, const FormatOptions& options = {});
  RunResult SaveFile(const std::string& format, Document& doc, const std::filesystem::path& path,
                     const FormatOptions& options = {});

  // Runs the path export on the document's paths.
  RunResult ExportPaths(const std::string& name, const Document& doc, const FormatOptions& options = {});

  // The editor's token for a plug-in, stable while the editor lives, and the plug-in's name behind a token.
  abi::PluginRef PluginReference(const std::string& name);
  std::string PluginName(abi::PluginRef reference) const;

  // The about selector with the editor's about record; 0 when the module has a plug-in behind the entry.
  int16_t About(const std::string& name);

  // Calls one selector of a plug-in with a record of the editor's making, for tests of the doorway.
  int16_t CallSelector(const std::string& name, int16_t selector, void* block);

  TestSwitches switches;
  HostProperties properties;
  // The plug-in whose window is up and the hook that describes its views ("getViewInfo"); null while none is.
  struct OpenWindow {
    abi::PluginRef plugin = nullptr;
    abi::ViewInfoProc viewInfo = nullptr;
  };
  OpenWindow openWindow;
  // Called on the module's thread whenever the module draws pixels through the display procedure (a dialog's
  // preview and pictures), before they are drawn; tests look at the open window from here.
  std::function<void(const abi::PixelMap& map, const abi::Rect32& source)> onDisplay;
  Counters& Count();  // the live balances are filled in at each call
  void ResetCounts();

  Module& LoadedModule() { return module_; }
  HandleStore& Handles() { return handles_; }
  // The resources of the call in progress, by type.
  std::vector<std::vector<char>>& Resources(uint32_t type) { return resources_[type]; }
  BufferStore& Buffers() { return buffers_; }

  // True when this service call must fail (the nth-call switch); every service calls it once. The failed call's
  // name is kept in the counts, so that a test can tell which answer the plug-in received.
  bool ServiceFails(const char* call = __builtin_FUNCTION());
  // The abort callback's answer; counts queries.
  bool AbortQuery(const std::atomic<bool>* interrupt);

 private:
  Module module_;
  HandleStore handles_;
  BufferStore buffers_;
  Counters counters_;
  std::map<uint32_t, std::vector<std::vector<char>>> resources_;
  std::map<std::string, std::string> references_;  // the token of a plug-in is the address of its entry's name
};

}  // namespace standin
