// The system's file panels. CNavigator holds what a panel shows: its texts, the file filters it offers and the
// folder it starts in. COpenFile runs the open panel and answers the chosen file; CSaveFile runs the save panel and
// answers the chosen folder and name and whether that file exists already. While either runs, the process-wide
// panel flag is set (dialogs then leave the editing commands to the panel) and the desktop counts a modal level.
// The screen's panels filter by extension without regard to case: the open panel keeps running when a file of
// another type is typed into it, and the save panel appends the extension to a name typed without one before it
// asks whether to replace an existing file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/files/vol_entry.h"
#include "framework/core/text/string.h"
#include "os/screen/dialogs.h"

namespace Tarvo {

class CExecutable;

// A shared filter record; copying the handle shares it, the last handle frees it. Only the extension codes are
// consulted: four-character codes written left-aligned and padded with blanks ('lvd ', 'sk  ').
struct FileFilterRecord {
  std::vector<std::uint32_t> firstCodes;
  std::vector<std::uint32_t> secondCodes;
  std::vector<std::uint32_t> extensionCodes;
  CString description;
};
using FileFilter = std::shared_ptr<FileFilterRecord>;

// Each non-zero code joins its list.
FileFilter MakeFileFilter(const CString& description, std::uint32_t code1, std::uint32_t code2, std::uint32_t code3);
void ReleaseFileFilter(FileFilter& filter);
// The text of an extension code, up to its first blank or control byte: 'lvd ' gives "lvd", '*   ' gives "*".
CString ExtensionOfCode(std::uint32_t code);

// Whether a file panel runs now.
bool IsFilePanelRunning();
// Applies an editing command (cut, copy, paste, clear, select all) to the focused text field of the running panel;
// any other command, or no panel, does nothing.
void PassEditToPanel(std::uint32_t command);

class CNavigator {
 public:
  static constexpr std::uint32_t kAllowApplications = 0x10;

  // The process's name, when it has one, becomes the fifth text.
  CNavigator(CExecutable* owner, std::uint32_t flags, std::int32_t kind);
  virtual ~CNavigator() = default;
  CNavigator(const CNavigator&) = delete;
  CNavigator& operator=(const CNavigator&) = delete;

  virtual void ClearFilters() { filters_.clear(); }
  virtual void AddFilter(const FileFilter& filter) { filters_.push_back(filter); }
  // The index must be below the number of filters.
  virtual FileFilter GetFilter(std::uint32_t index) const { return filters_[index]; }
  virtual void ClearTitle() { title_.reset(); }
  virtual void ClearPrompt() { prompt_.reset(); }
  virtual void ClearThirdText() { thirdText_.reset(); }
  virtual void ClearMessage() { message_.reset(); }
  virtual void ClearFifthText() { fifthText_.reset(); }
  // Each text is localised; an empty one removes the text.
  virtual void SetTitle(const CString& text) { SetText(title_, text); }
  virtual void SetPrompt(const CString& text) { SetText(prompt_, text); }
  virtual void SetThirdText(const CString& text) { SetText(thirdText_, text); }
  virtual void SetMessage(const CString& text) { SetText(message_, text); }
  virtual void SetFifthText(const CString& text) { SetText(fifthText_, text); }
  virtual void ClearDirectory() { directory_.reset(); }
  virtual void SetDirectory(const CDirectory& directory) { directory_ = std::make_unique<CDirectory>(directory); }

  std::uint32_t GetFilterCount() const { return static_cast<std::uint32_t>(filters_.size()); }
  const std::optional<CString>& GetTitle() const { return title_; }
  const std::optional<CString>& GetPrompt() const { return prompt_; }
  const std::optional<CString>& GetMessage() const { return message_; }
  const std::optional<CString>& GetFifthText() const { return fifthText_; }
  const CDirectory* GetDirectory() const { return directory_.get(); }
  std::uint32_t GetFlags() const { return flags_; }

 protected:
  // The folder to start in, as a path; empty for the last one used.
  std::string StartingFolder() const;
  // The panel's title line: the title, else the message, else the prompt.
  std::string PanelTitle() const;
  // The prompt, which names the default button; empty for the panel's own word.
  std::string DefaultButtonText() const;

 private:
  static void SetText(std::optional<CString>& slot, const CString& text);

  CExecutable* owner_;
  std::uint32_t flags_;
  std::vector<FileFilter> filters_;
  std::optional<CString> title_;
  std::optional<CString> prompt_;
  std::optional<CString> thirdText_;
  std::optional<CString> message_;
  std::optional<CString> fifthText_;
  std::unique_ptr<CDirectory> directory_;
};

class COpenFile : public CNavigator {
 public:
  using CNavigator::CNavigator;

  virtual void SetExtra(std::int64_t first, std::int64_t second) { extra_ = {first, second}; }
  // Every extension of every filter is allowed, all files when one is "*" or there are no filters.
  virtual bool Run(CFile& file);
  // What Run asks the screen for.
  os::screen::OpenPanelRequest MakeRequest() const;
  virtual void SetAllowApplications(bool allow) { allowApplications_ = allow; }
  virtual bool CanRun() const { return true; }
  // A file of the starting folder that the panel proposes, so that its default button takes it; empty for none.
  void SetFileName(const CString& name) { fileName_ = name; }

 private:
  std::pair<std::int64_t, std::int64_t> extra_{0, 0};
  bool allowApplications_ = false;
  CString fileName_;
};

class CSaveFile : public CNavigator {
 public:
  using Customiser = void (*)(void* panel, void* data);
  using CNavigator::CNavigator;

  // The default filter's extension replaces the name's own in the proposed name. On success the folder and name
  // are the chosen ones; otherwise they keep their values.
  virtual bool Run(const FileFilter& defaultFilter, CDirectory& directory, CString& name, bool& exists,
                   Customiser customiser, void* data);
  os::screen::SavePanelRequest MakeRequest(const FileFilter& defaultFilter, const CDirectory& directory,
                                           const CString& name, bool customised) const;
  // Meant for a customiser's controls while the panel runs; the screen's panel takes no name once shown and no
  // customiser exists here, so it changes nothing.
  virtual void SetFileName(const CString& /*name*/) {}
};

// The proposed name of a save panel: the name's extension, after its last ".", replaced by the given one.
CString ProposedSaveName(const CString& name, const CString& extension);

}  // namespace Tarvo
