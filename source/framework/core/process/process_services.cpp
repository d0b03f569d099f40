/*
 * Supplies the default services of CProcess that a derived class can override: window class names,
 * preferences files, resource locations and command handling. The preferences calls share one path
 * builder and turn exceptions into a false answer. The location calls test a candidate before they
 * assign it. Host commands are translated to framework menu ids and sent to the current target,
 * while DoCommand handles quit itself and passes other commands to the task stack.
 */
#include <array>
#include <string>
#include <vector>

#include "abi/types.h"
#include "framework/core/files/file_location.h"
#include "framework/core/files/file_port.h"
#include "framework/core/files/vol_entry.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/history_commands.h"
#include "framework/core/process/process.h"
#include "framework/core/process/system_commands.h"
#include "framework/core/process/task_stack.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/streams/container.h"
#include "framework/core/text/localize.h"
#include "os/file_url.h"
#include "os/private_files.h"
#include "os/resource_files.h"

namespace Tarvo {

namespace {

constexpr int kPreferencesFolderKind = 4;

std::string FolderURL(const std::string& path) { return os::FileURLFromPath(path, true); }

// A record is a few hundred bytes, the longest format's option chunk included; a longer file is damaged.
constexpr std::uint64_t kLongestPreferencesFile = 4096;

// The folder comes from the virtual GetPreferencesFolder, so an override moves reading and writing
// together. Exceptions pass through to the two callers, which catch them.
bool PreferencesFilePath(CProcess& process, const CString& name, std::string& path) {
  CString fileName = name;
  fileName.Localize();
  CDirectory folder;
  if (!process.GetPreferencesFolder(folder)) return false;
  path = folder.GetLocation().GetNativePath() + "/" + ToUtf8(fileName);
  return true;
}

// A preferences file that is not a plain file of its own is never read or written through; the user hears why once.
void SayWhyLeftAlone(const std::string& path, os::PrivateFileStatus status) {
  // Only the three statuses tested below produce a message; any other, success included, passes
  // silently.
  const std::string file = "The preferences file " + path;
  const std::string defaults = "the dialog starts from its defaults.";
  if (status == os::PrivateFileStatus::kLink)
    os::SayOnce(file + " is a symbolic link; it was left alone, and " + defaults);
  if (status == os::PrivateFileStatus::kNotAFile)
    os::SayOnce(file + " is not a regular file; it was left alone, and " + defaults);
  if (status == os::PrivateFileStatus::kTooLarge)
    os::SayOnce(file + " is damaged: it is longer than " + std::to_string(kLongestPreferencesFile) +
                " bytes, which no preferences file is; " + defaults);
}

}  // namespace

CString CProcess::GetWindowClassName(int kind) const {
  switch (static_cast<WindowClassKind>(kind)) {
    case WindowClassKind::kModal:
      return "Tarvo_ModalClass";
    case WindowClassKind::kFloating:
      return "Tarvo_FloatingClass";
    case WindowClassKind::kPopup:
      return "Tarvo_PopupClass";
    case WindowClassKind::kLayered:
      return "Tarvo_LayeredClass";
    case WindowClassKind::kMDIFrame:
      return "Tarvo_MDIFrameClass";
    case WindowClassKind::kMDIChild:
      return "Tarvo_MDIChildClass";
  }
  // Kinds without an enumerator, such as 0 or 1, end up here.
  return "Tarvo_WindowClass";
}

std::uint32_t CProcess::GetWindowClassCode(int kind) const {
  switch (kind) {
    case 1:
      return abi::MakeFourCC("Tmvw");
    case 2:
      return abi::MakeFourCC("Tctl");
    case 3:
      return abi::MakeFourCC("Tpop");
    case 4:
      return abi::MakeFourCC("Tcbx");
    default:
      return abi::MakeFourCC("Twin");
  }
}

bool CProcess::UsesBuiltinStringsOnly() {
  // The virtual ComputeBuiltinStringsOnly is asked on first use and its answer kept. If it throws,
  // the known flag stays false and the next call asks again.
  if (!builtinStringsKnown_) {
    builtinStringsOnly_ = ComputeBuiltinStringsOnly();
    builtinStringsKnown_ = true;
  }
  return builtinStringsOnly_;
}

bool CProcess::LocalizeString(CString&) { return false; }

void CProcess::ShowStatusText(const CString&, void*) {}

void CProcess::GetLanguage(CString& out) const { out = GetDefaultLanguage(); }

float CProcess::GetDimFactor(const CMessenger& view, bool flag) const {
  const bool active = view.IsActive();
  // Without the flag the factor is 1 for an active view and 2 for an inactive one; with it, 0 and
  // 0.5.
  if (!flag) return active ? 1.0f : 2.0f;
  return active ? 0.0f : 0.5f;
}

bool CProcess::GetPreferencesFolder(CDirectory& out) {
  try {
    // The constructor can throw; the assignment comes after it, so a failure there leaves out
    // unchanged.
    out = CDirectory(kPreferencesFolderKind);
    return true;
  } catch (...) {
    return false;
  }
}

bool CProcess::ReadPreferencesFile(const CString& name, CMemoryContainer& container) {
  bool read = false;
  try {
    std::string path;
    if (PreferencesFilePath(*this, name, path)) {
      std::vector<std::uint8_t> bytes;
      int error = 0;
      const os::PrivateFileStatus status = os::ReadPrivateFile(path, kLongestPreferencesFile, bytes, error);
      if (status == os::PrivateFileStatus::kDone) {
        // Emptied first, so that a 200-byte file read into a container of 300 bytes does not keep
        // 100 old bytes at the end.
        container.SetSize(0);
        if (!bytes.empty()) container.WriteAt(bytes.data(), bytes.size(), 0);
        // An empty file counts as not read, so the caller gets false and an empty container.
        read = !bytes.empty();
      } else {
        SayWhyLeftAlone(path, status);
      }
    }
  } catch (...) {
    read = false;
  }
  // Drops whatever a failed attempt may have left, for instance when WriteAt throws partway. A
  // second exception is swallowed so that the caller still gets its answer.
  if (!read) {
    try {
      container.SetSize(0);
    } catch (...) {
    }
  }
  // The reader starts at the first byte whatever position the container had before.
  container.SetPosition(0);
  return read;
}

bool CProcess::WritePreferencesFile(const CString& name, CMemoryContainer& container) {
  try {
    std::string path;
    if (!PreferencesFilePath(*this, name, path)) return false;
    int error = 0;
    const os::PrivateFileStatus status =
        os::ReplacePrivateFile(path, container.GetData(), static_cast<std::size_t>(container.GetSize()), error);
    // Called on success too, where it says nothing.
    SayWhyLeftAlone(path, status);
    return status == os::PrivateFileStatus::kDone;
  } catch (...) {
    return false;
  }
}

// The module is one file; its folder is the one that holds it.
bool CProcess::GetBundleLocation(CFileLocation& out) const {
  // Tested in a local first, so out keeps its value when the module cannot be reached.
  const CFileLocation module(os::FileURLFromPath(os::ModulePath(), false));
  if (!module.IsReachable()) return false;
  out = module;
  return true;
}

bool CProcess::GetBundleFolder(CFileLocation& out) const {
  const CFileLocation folder(FolderURL(os::ModuleFolder()));
  if (!folder.IsDirectory()) return false;
  out = folder;
  return true;
}

// One folder answers for all three resource queries; since the call is virtual, overriding
// GetResourceFolder changes this one and GetMainResourcesFolder as well.
bool CProcess::GetResourceFileLocation(CFileLocation& out) const { return GetResourceFolder(out); }

bool CProcess::GetMainResourcesFolder(CFileLocation& out) const { return GetResourceFolder(out); }

bool CProcess::GetResourceFolder(CFileLocation& out) const {
  const CFileLocation folder(FolderURL(os::ModuleResourceFolder()));
  if (!folder.IsDirectory()) return false;
  out = folder;
  return true;
}

bool CProcess::UpdateCommand(CMenuMessage& message) {
  // History items are left alone while the application is in the background or a modal loop runs.
  if (!IsApplicationActive() || IsModalLoopRunning()) return false;
  CTaskStack* stack = GetTaskStack();
  return stack != nullptr && UpdateHistoryCommand(*stack, message);
}

bool CProcess::DoCommand(CCommandMessage& message) {
  const FrameworkMenuIDs& c = GetFrameworkMenuIDs();
  const std::uint32_t what = message.GetWhat();
  // Handled before the task stack is asked for, so quit works in a process that has none.
  if (what == c.quit) {
    if (CExecutable* current = GetCurrentExecutable()) {
      // This only records the request; ProcessRunLoopObserver passes it to CheckContinue on a
      // later pass and stops the loop if the answer is false.
      current->RequestStop(true);
    } else {
      // With no executable running, the request is kept on the process itself.
      SetStopRequest(true);
    }
    return true;
  }
  CTaskStack* stack = GetTaskStack();
  return stack != nullptr && DoHistoryCommand(*stack, what);
}

bool CProcess::HandleKeyMessage(CKeyboardMessage&) { return false; }

std::int32_t CProcess::GetSystemCommandStatus(std::uint32_t, bool& enabled) {
  enabled = false;
  return kEventNotHandled;
}

// Answers 1 when the current target handled the command, and 0 when it did not, when there is no
// target or when the code is not in the table.
std::int32_t CProcess::HandleSystemCommand(std::uint32_t command) {
  const FrameworkMenuIDs& c = GetFrameworkMenuIDs();
  // Pairs each host code with the framework's own id; codes have exactly four characters, so cut
  // is padded with a space.
  static const std::array<std::pair<std::uint32_t, std::uint32_t>, 10> kCodes = {{
      {abi::MakeFourCC("abou"), c.about},
      {abi::MakeFourCC("clea"), c.clear},
      {abi::MakeFourCC("copy"), c.copy},
      {abi::MakeFourCC("cut "), c.cut},
      {abi::MakeFourCC("past"), c.paste},
      {kSystemCommandPreferences, c.preferences},
      {kSystemCommandQuit, c.quit},
      {abi::MakeFourCC("redo"), c.redo},
      {abi::MakeFourCC("sall"), c.selectAll},
      {abi::MakeFourCC("undo"), c.undo},
  }};
  for (const auto& [code, id] : kCodes) {
    if (code != command) continue;
    // The host's undo code, for example, becomes the undo id; if the target passes the message on
    // to this process, DoCommand hands it to DoHistoryCommand.
    CCommandMessage message(this, id);
    CMessenger* target = GetCurrentTarget();
    return target != nullptr && target->HandleCommand(message) ? 1 : 0;
  }
  return 0;
}

std::int32_t CProcess::HandleQuitRequest() {
  CCommandMessage message(this, GetFrameworkMenuIDs().quit);
  // Quit takes the same route as a menu command, so a target can handle it before DoCommand does.
  // The answer is 0 whether or not anyone handled it.
  if (CMessenger* target = GetCurrentTarget()) target->HandleCommand(message);
  return 0;
}

}  // namespace Tarvo
