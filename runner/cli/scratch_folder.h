#pragma once
// The module's scratch folder (Lumenvale-UID in the temporary folder: TMPDIR when that is an existing folder, else
// /tmp; neither is ever made): checked before any plug-in runs, so that a folder that is not the user's own is named
// in words, and swept of the scratch files that processes which have ended left behind.

#include <filesystem>

namespace runner {

std::filesystem::path ScratchFolder();

// Throws Failure when the folder exists and is a link, not a folder, or another user's; then removes the scratch
// files ('PID_TICKS_TVM_N') of processes that have ended.
void PrepareScratchFolder();

}  // namespace runner
