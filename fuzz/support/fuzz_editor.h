#pragma once
// The stand-in editor that every plug-in target drives, made once for the process, and a scratch folder where a
// target puts the file the editor opens.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "editor/host.h"

namespace lumenvale::fuzz {

// The module named by LUMENVALE_MODULE, or the one of this build.
standin::Host& Editor();

// Writes bytes to a file of the given name in the process's scratch folder and answers its path.
std::filesystem::path ScratchFile(const std::string& name, std::span<const uint8_t> bytes);

}  // namespace lumenvale::fuzz
