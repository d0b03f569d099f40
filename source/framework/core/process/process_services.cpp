#include <array>

#include "framework/core/files/file_location.h"
#include "framework/core/files/file_port.h"
#include "framework/core/files/vol_entry.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/core/process/task_stack.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/streams/container.h"
#include "framework/core/text/localize.h"
#include "os/file_url.h"
#include "os/resource_files.h"

namespace Tarvo {

namespace {

constexpr int kPreferencesFolderKind = 4;

struct Commands {
  CItemID undo{"tarvo/command/undo"};
  CItemID redo{"tarvo/command/redo"};
  CItemID undoRedo{"tarvo/command/undoRedo"};
  CItemID stepBackward{"tarvo/command/stepBackward"};
  CItemID stepForward{"tarvo/command/stepForward"};
  CItemID quit{"tarvo/command/quit"};
  CItemID cut{"tarvo/command/cut"};
  CItemID copy{"tarvo/command/copy"};
  CItemID paste{"tarvo/command/paste"};
  CItemID clear{"tarvo/command/clear"};
  CItemID selectAll{"tarvo/command/selectAll"};
  CItemID preferences{"tarvo/command/preferences"};
  CItemID about{"tarvo/command/about"};
};

const Commands& GetCommands() {
  static const Commands commands;
  return commands;
}

[[maybe_unused]] const Commands& kCommandsAtLoad = GetCommands();  // NOLINT(cert-err58-cpp)

constexpr std::uint32_t FourCC(const char (&code)[5]) {
  return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16) |
         (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

std::string FolderURL(const std::string& path) { return os::FileURLFromPath(path, true); }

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
  return "Tarvo_WindowClass";
}

std::uint32_t CProcess::GetWindowClassCode(int kind) const {
  switch (kind) {
    case 1:
      return FourCC("Tmvw");
    case 2:
      return FourCC("Tctl");
    case 3:
      return FourCC("Tpop");
    case 4:
      return FourCC("Tcbx");
    default:
      return FourCC("Twin");
  }
}

bool CProcess::UsesBuiltinStringsOnly() {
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
  if (!flag) return active ? 1.0f : 2.0f;
  return active ? 0.0f : 0.5f;
}

bool CProcess::GetPreferencesFolder(CDirectory& out) {
  try {
    out = CDirectory(kPreferencesFolderKind);
    return true;
  } catch (...) {
    return false;
  }
}

bool CProcess::ReadPreferencesFile(const CString& name, CMemoryContainer& container) {
  bool read = false;
  try {
    CString fileName = name;
    fileName.Localize();
    CDirectory folder;
    if (GetPreferencesFolder(folder)) {
      const CFile file(folder, fileName, false);
      CFilePort port(file, static_cast<int>(FilePortMode::kReadOnly));
      const std::uint64_t size = port.GetSize();
      container.SetSize(size);
      std::uint64_t done = 0;
      std::uint8_t chunk[65536];
      while (done < size) {
        const std::uint64_t got = port.Read(chunk, std::min<std::uint64_t>(sizeof chunk, size - done));
        if (got == 0) break;
        container.WriteAt(chunk, got, done);
        done += got;
      }
      container.SetSize(done);
      read = done != 0;
    }
  } catch (...) {
    read = false;
  }
  if (!read) {
    try {
      container.SetSize(0);
    } catch (...) {
    }
  }
  container.SetPosition(0);
  return read;
}

bool CProcess::WritePreferencesFile(const CString& name, CMemoryContainer& container) {
  try {
    CString fileName = name;
    fileName.Localize();
    CDirectory folder;
    if (!GetPreferencesFolder(folder)) return false;
    const CFile file(folder, fileName, true);
    CFilePort port(file, static_cast<int>(FilePortMode::kReadWrite));
    port.SetWritePosition(0);
    port.SetSize(container.GetSize());
    if (container.GetSize() != 0) port.WriteAt(container.GetData(), container.GetSize(), 0);
    return true;
  } catch (...) {
    return false;
  }
}

// The module is one file; its folder is the one that holds it.
bool CProcess::GetBundleLocation(CFileLocation& out) const {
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

bool CProcess::GetResourceFileLocation(CFileLocation& out) const { return GetResourceFolder(out); }

bool CProcess::GetMainResourcesFolder(CFileLocation& out) const { return GetResourceFolder(out); }

bool CProcess::GetResourceFolder(CFileLocation& out) const {
  const CFileLocation folder(FolderURL(os::ModuleResourceFolder()));
  if (!folder.IsDirectory()) return false;
  out = folder;
  return true;
}

bool CProcess::UpdateCommand(CMenuMessage& message) {
  if (!IsApplicationActive() || IsModalLoopRunning()) return false;
  CTaskStack* stack = GetTaskStack();
  if (stack == nullptr) return false;
  const Commands& c = GetCommands();
  const std::uint32_t what = message.GetWhat();
  CString text;
  const auto offer = [&](bool available) {
    if (!available) return false;
    message.EnableItem(true);
    message.SetItemText(text);
    return true;
  };
  if (what == c.undo) return offer(stack->GetUndoText(text));
  if (what == c.redo) return offer(stack->GetRedoText(text));
  if (what == c.undoRedo) return offer(stack->IsUndoNext() ? stack->GetUndoText(text) : stack->GetRedoText(text));
  if (what == c.stepBackward || what == c.stepForward) {
    const bool possible = what == c.stepBackward ? stack->CanUndo() : stack->CanRedo();
    if (!possible) return false;
    message.EnableItem(true);
    return true;
  }
  return false;
}

bool CProcess::DoCommand(CCommandMessage& message) {
  const Commands& c = GetCommands();
  const std::uint32_t what = message.GetWhat();
  if (what == c.quit) {
    if (CExecutable* current = GetCurrentExecutable()) {
      current->RequestStop(true);
    } else {
      SetStopRequest(true);
    }
    return true;
  }
  CTaskStack* stack = GetTaskStack();
  if (stack == nullptr) return false;
  if (what == c.undo || what == c.stepBackward) {
    if (stack->CanUndo()) stack->Undo();
    return true;
  }
  if (what == c.redo || what == c.stepForward) {
    if (stack->CanRedo()) stack->Redo();
    return true;
  }
  if (what == c.undoRedo) {
    if (!stack->CanUndo() && !stack->CanRedo()) return false;
    stack->UndoRedo();
    return true;
  }
  return false;
}

bool CProcess::HandleKeyMessage(CKeyboardMessage&) { return false; }

std::int32_t CProcess::GetSystemCommandStatus(std::uint32_t, bool& enabled) {
  enabled = false;
  return kEventNotHandled;
}

std::int32_t CProcess::HandleSystemCommand(std::uint32_t command) {
  const Commands& c = GetCommands();
  static const std::array<std::pair<std::uint32_t, std::uint32_t>, 10> kCodes = {{
      {FourCC("abou"), c.about},
      {FourCC("clea"), c.clear},
      {FourCC("copy"), c.copy},
      {FourCC("cut "), c.cut},
      {FourCC("past"), c.paste},
      {FourCC("pref"), c.preferences},
      {FourCC("quit"), c.quit},
      {FourCC("redo"), c.redo},
      {FourCC("sall"), c.selectAll},
      {FourCC("undo"), c.undo},
  }};
  for (const auto& [code, id] : kCodes) {
    if (code != command) continue;
    CCommandMessage message(this, id);
    CMessenger* target = GetCurrentTarget();
    return target != nullptr && target->HandleCommand(message) ? 1 : 0;
  }
  return 0;
}

std::int32_t CProcess::HandleQuitRequest() {
  CCommandMessage message(this, GetCommands().quit);
  if (CMessenger* target = GetCurrentTarget()) target->HandleCommand(message);
  return 0;
}

}  // namespace Tarvo
