// The four-character codes of the menu commands that the system hands the process
// (`CProcess::GetSystemCommandStatus`, `CProcess::HandleSystemCommand`).
#pragma once

#include "abi/types.h"

namespace Tarvo {

inline constexpr abi::FourCC kSystemCommandAbout = abi::MakeFourCC("abou");
inline constexpr abi::FourCC kSystemCommandClear = abi::MakeFourCC("clea");
inline constexpr abi::FourCC kSystemCommandCopy = abi::MakeFourCC("copy");
inline constexpr abi::FourCC kSystemCommandCut = abi::MakeFourCC("cut ");
inline constexpr abi::FourCC kSystemCommandPaste = abi::MakeFourCC("past");
inline constexpr abi::FourCC kSystemCommandPreferences = abi::MakeFourCC("pref");
inline constexpr abi::FourCC kSystemCommandQuit = abi::MakeFourCC("quit");
inline constexpr abi::FourCC kSystemCommandRedo = abi::MakeFourCC("redo");
inline constexpr abi::FourCC kSystemCommandSelectAll = abi::MakeFourCC("sall");
inline constexpr abi::FourCC kSystemCommandUndo = abi::MakeFourCC("undo");

}  // namespace Tarvo
