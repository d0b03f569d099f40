#include "framework/windows/panels/file_panels.h"

#include <filesystem>
#include <string>

#include "framework/windows/panels/navigator.h"
#include "framework/windows/user_interface.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kMapType = 0x3842'4C56;       // '8BLV'
constexpr std::uint32_t kMapExtension = 0x6C76'6420;  // 'lvd '

// The code of an extension of up to four characters, padded with blanks; 0 for none or a longer one.
std::uint32_t CodeOfExtension(const std::string& extension) {
  if (extension.empty() || extension.size() > 4) return 0;
  std::uint32_t code = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = i < extension.size() ? extension[i] : ' ';
    code = (code << 8) | static_cast<unsigned char>(c);
  }
  return code;
}

std::string ExtensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

bool RunOpen(const CString& prompt, CString& path) {
  COpenFile panel(nullptr, 0, 0);
  panel.SetTitle(prompt);
  panel.AddFilter(MakeFileFilter(CString(), 0, kMapType, kMapExtension));
  // A given file is proposed in its folder.
  if (!path.IsEmpty()) {
    const CFile given(CVolEntry(path, 1));
    CDirectory folder;
    given.GetParent(folder);
    panel.SetDirectory(folder);
    if (given.IsFile()) panel.SetFileName(given.GetNameString());
  }
  CFile chosen;
  if (!panel.Run(chosen)) return false;
  path = chosen.GetPathString();
  return true;
}

bool RunSave(const CString& prompt, CString& path) {
  CSaveFile panel(nullptr, 0, 0);
  panel.SetTitle(prompt);
  CDirectory folder;
  CString name = path;
  // The folder and the name of a path; the file need not exist yet.
  if (path.ToNative().find('/') != std::string::npos) {
    const CFile given(CVolEntry(path, 1));
    given.GetParent(folder);
    name.SetNative(std::filesystem::path(given.GetPathString().ToNative()).filename().string());
  }
  FileFilter filter;
  if (const std::uint32_t code = CodeOfExtension(ExtensionOf(name.ToNative())); code != 0) {
    filter = MakeFileFilter(CString(), 0, 0, code);
    panel.AddFilter(filter);
  }
  bool exists = false;
  if (!panel.Run(filter, folder, name, exists, nullptr, nullptr)) return false;
  std::string chosen = folder.GetPathString().ToNative();
  if (!chosen.empty() && chosen.back() != '/') chosen.push_back('/');
  chosen.append(name.ToNative());
  path.SetNative(chosen);
  return true;
}

const bool kRunnerInstalled = [] {
  SetFilePanelRunner(&RunSystemFilePanel);
  return true;
}();

}  // namespace

// Before any window the toolkit has not started: a scripted run, whose panels answer cancel as without a display.
bool RunSystemFilePanel(FilePanelKind kind, const CString& prompt, CString& path) {
  if (os::screen::Started() == nullptr) return false;
  switch (kind) {
    case FilePanelKind::Open:
      return RunOpen(prompt, path);
    case FilePanelKind::Save:
      return RunSave(prompt, path);
    default:
      return false;
  }
}

}  // namespace Tarvo
