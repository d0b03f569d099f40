/*
 * Builds a request from the texts, filters and folder held by the panel object, runs the screen's
 * modal panel with it and turns the chosen path back into framework types. Both Run methods work
 * in the same order: the request is complete before the panel starts, a PanelRun covers just the
 * time the panel is up, and the caller's arguments are written only after a choice. The flag that
 * PanelRun sets is shared by the whole process, and PassEditToPanel uses it to decide whether an
 * editing command goes to the panel.
 */
#include "framework/windows/panels/navigator.h"

#include <filesystem>
#include <string>
#include <utility>

#include "framework/core/process/process.h"
#include "framework/views/menu_bar.h"
#include "framework/windows/desktop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

// Compared with the decoded text of an extension code, so a code written '*   ' matches it.
constexpr char kWildcard[] = "*";
constexpr char kApplications[] = "app";

bool panelRunning = false;

// The panel flag and the desktop's modal level, for the length of one panel's run, whatever ends it.
class PanelRun {
 public:
  PanelRun() : desktop_(CDesktop::Get(true)) {
    desktop_->BeginModal();
    panelRunning = true;
  }
  // Undoes the constructor in reverse. As a destructor it also runs when the panel call throws, so
  // the modal level cannot stay raised.
  ~PanelRun() {
    panelRunning = false;
    desktop_->EndModal();
  }
  PanelRun(const PanelRun&) = delete;
  PanelRun& operator=(const PanelRun&) = delete;

 private:
  CDesktop* desktop_;
};

// The visible name is built from the extensions themselves: "lvd" and "app" give "*.lvd, *.app".
os::screen::FileFilter ScreenFilter(const std::vector<std::string>& extensions) {
  os::screen::FileFilter filter;
  for (const std::string& extension : extensions) {
    if (!filter.name.empty()) filter.name.append(", ");
    filter.name.append("*.").append(extension);
  }
  filter.extensions = extensions;
  return filter;
}

std::string ExtensionText(std::uint32_t code) { return ExtensionOfCode(code).ToNative(); }

}  // namespace

FileFilter MakeFileFilter(const CString& description, std::uint32_t code1, std::uint32_t code2, std::uint32_t code3) {
  auto filter = std::make_shared<FileFilterRecord>();
  if (code1 != 0) filter->firstCodes.push_back(code1);
  if (code2 != 0) filter->secondCodes.push_back(code2);
  if (code3 != 0) filter->extensionCodes.push_back(code3);
  filter->description = description;
  return filter;
}

void ReleaseFileFilter(FileFilter& filter) { filter.reset(); }

// Reads the code from its high byte down: 0x6C766420 yields 6C, 76, 64 and stops at the blank 20,
// giving "lvd". A code of 0 stops at once and gives an empty text.
CString ExtensionOfCode(std::uint32_t code) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = static_cast<unsigned char>((code >> shift) & 0xFF);
    if (byte <= 32) break;
    text.push_back(static_cast<char>(byte));
  }
  CString extension;
  extension.SetNative(text);
  return extension;
}

bool IsFilePanelRunning() { return panelRunning; }

void PassEditToPanel(std::uint32_t command) {
  if (!panelRunning) return;
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  const std::pair<std::uint32_t, os::screen::PanelEdit> edits[] = {
      {ids.cut, os::screen::PanelEdit::kCut},
      {ids.copy, os::screen::PanelEdit::kCopy},
      {ids.paste, os::screen::PanelEdit::kPaste},
      {ids.clear, os::screen::PanelEdit::kClear},
      {ids.selectAll, os::screen::PanelEdit::kSelectAll},
  };
  for (const auto& [id, edit] : edits) {
    if (command == id) os::screen::Get().EditRunningPanel(edit);
  }
}

// Only the last dot counts: "a.b.old" with "lvd" becomes "a.b.lvd", and "map" without a dot
// becomes "map.lvd". An empty extension leaves the name as it is, its own extension included.
CString ProposedSaveName(const CString& name, const CString& extension) {
  if (extension.IsEmpty()) return name;
  std::string text = name.ToNative();
  const std::size_t dot = text.rfind('.');
  if (dot != std::string::npos) text.erase(dot);
  text.push_back('.');
  text.append(extension.ToNative());
  CString proposed;
  proposed.SetNative(text);
  return proposed;
}

CNavigator::CNavigator(CExecutable* owner, std::uint32_t flags, std::int32_t /*kind*/) : owner_(owner), flags_(flags) {
  if (const CProcess* process = GetProcess()) SetFifthText(process->GetProcessName());
}

void CNavigator::SetText(std::optional<CString>& slot, const CString& text) {
  // Localising changes the string in place, so it works on a copy; emptiness is tested on the
  // localised result.
  CString localized = text;
  localized.Localize();
  if (localized.IsEmpty()) {
    slot.reset();
  } else {
    slot = localized;
  }
}

std::string CNavigator::StartingFolder() const {
  return directory_ != nullptr ? directory_->GetPathString().ToNative() : "";
}

std::string CNavigator::DefaultButtonText() const { return prompt_.has_value() ? prompt_->ToNative() : ""; }

std::string CNavigator::PanelTitle() const {
  // The order of this list is the order of preference.
  for (const std::optional<CString>* text : {&title_, &message_, &prompt_}) {
    if (text->has_value()) return (*text)->ToNative();
  }
  return {};
}

os::screen::OpenPanelRequest COpenFile::MakeRequest() const {
  os::screen::OpenPanelRequest request;
  request.title = PanelTitle();
  request.button = DefaultButtonText();
  request.folder = StartingFolder();
  // A proposed name is only sent along with a folder, since it names a file of that folder.
  if (!request.folder.empty()) request.name = fileName_.ToNative();
  // A request without filters allows all files. Leaving here also keeps "app" from becoming the
  // sole filter when none was added.
  if (GetFilterCount() == 0) return request;
  std::vector<std::string> extensions;
  for (std::uint32_t i = 0; i < GetFilterCount(); ++i) {
    // GetFilter returns a temporary handle; filters_ holds another one, which keeps the record
    // alive during the loop.
    for (std::uint32_t code : GetFilter(i)->extensionCodes) extensions.push_back(ExtensionText(code));
  }
  if ((GetFlags() & kAllowApplications) != 0 || allowApplications_) extensions.push_back(kApplications);
  for (const std::string& extension : extensions) {
    // One wildcard drops the whole list, because the request goes back before a filter is pushed.
    if (extension == kWildcard) return request;
  }
  request.filters.push_back(ScreenFilter(extensions));
  return request;
}

bool COpenFile::Run(CFile& file) {
  const os::screen::OpenPanelRequest request = MakeRequest();
  std::optional<std::string> chosen;
  {
    PanelRun run;
    chosen = os::screen::Get().RunOpenPanel(request);
  }
  if (!chosen || chosen->empty()) return false;
  CString path;
  path.SetNative(*chosen);
  file = CFile(CVolEntry(path, 1));
  return true;
}

os::screen::SavePanelRequest CSaveFile::MakeRequest(const FileFilter& defaultFilter, const CDirectory& directory,
                                                    const CString& name, bool customised) const {
  os::screen::SavePanelRequest request;
  request.title = PanelTitle();
  request.button = DefaultButtonText();
  request.folder = directory.GetPathString().ToNative();
  // The caller's directory wins; the folder set on the panel object is the fallback.
  if (request.folder.empty()) request.folder = StartingFolder();
  // With a customiser the request carries no filters. Otherwise each filter record offers its
  // first extension only, and records without one are skipped.
  if (!customised) {
    for (std::uint32_t i = 0; i < GetFilterCount(); ++i) {
      const FileFilter& filter = GetFilter(i);
      if (filter->extensionCodes.empty()) continue;
      CString extension = ExtensionOfCode(filter->extensionCodes.front());
      extension.Localize();
      request.filters.push_back(ScreenFilter({extension.ToNative()}));
    }
  }
  CString extension;
  if (defaultFilter != nullptr && !defaultFilter->extensionCodes.empty()) {
    extension = ExtensionOfCode(defaultFilter->extensionCodes.front());
  }
  request.extension = extension.ToNative();
  request.name = ProposedSaveName(name, extension).ToNative();
  return request;
}

bool CSaveFile::Run(const FileFilter& defaultFilter, CDirectory& directory, CString& name, bool& exists,
                    Customiser customiser, void* data) {
  const os::screen::SavePanelRequest request = MakeRequest(defaultFilter, directory, name, customiser != nullptr);
  std::optional<std::string> chosen;
  {
    PanelRun run;
    // Runs with the panel flag already set but before the panel is shown. It receives a null
    // panel, and the request was built earlier, so it does not alter what is asked for.
    if (customiser != nullptr) customiser(nullptr, data);
    chosen = os::screen::Get().RunSavePanel(request);
  }
  if (!chosen || chosen->empty()) return false;
  // A choice of "/maps/a.lvd" is split into the folder "/maps" and the name "a.lvd".
  const std::filesystem::path path(*chosen);
  CString folder;
  folder.SetNative(path.parent_path().string());
  CFileLocation location;
  location.FromPath(folder, nullptr, 0);
  directory = CDirectory(location);
  name.SetNative(path.filename().string());
  std::error_code error;
  // The overload with an error code does not throw; a failed query counts as a file that does not
  // exist.
  exists = std::filesystem::exists(path, error);
  return true;
}

}  // namespace Tarvo
