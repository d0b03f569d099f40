// The two system menu commands that a process may answer for itself in `CProcess::GetSystemCommandStatus`;
// `CProcess::HandleSystemCommand` maps them to commands with the rest.
#pragma once

#include "abi/types.h"

namespace Tarvo {

inline constexpr abi::FourCC kSystemCommandPreferences = abi::MakeFourCC("pref");
inline constexpr abi::FourCC kSystemCommandQuit = abi::MakeFourCC("quit");

}  // namespace Tarvo
