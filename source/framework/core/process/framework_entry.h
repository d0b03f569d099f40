// What every host call does on its way in and out of the framework, and the main-task test.
#pragma once

#include <cstdint>

namespace Tarvo {

inline constexpr std::int16_t kNoResFile = -1;

// Records the framework's resource file (the home of the 'Trvo' 0 marker, else the current file) when unset and
// the calling thread as the main task, then links the view builders.
void EnterFramework();
// Forgets the resource file and ends every service made during the call.
void ShutdownFramework();

std::int16_t GetFrameworkResFile();
void ForgetFrameworkResFile();

bool IsMainTask();

bool UsesAquaLook();
bool DrawsDisclosureFromPictures();
bool IsProcessFlavorTwo();

// The view builders' registration, supplied by the layout layer; nothing until then.
void SetViewBuilderLinker(void (*linkAllViewBuilders)());

}  // namespace Tarvo
