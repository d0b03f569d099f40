#pragma once
// The editor's own document file (extension .lvd): a fixed header, the colour-mode data, empty or skipped resource
// and layer sections, then the channels one after another, raw or run-length coded. Integers and samples are
// big-endian; 16-bit samples are 0..32768 and 32-bit ones floats; depth 1 rows are packed, top bit first, 1 = black.
// Channels beyond the mode's colours are alpha channels.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "editor/document.h"

namespace standin {

struct LvdError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws LvdError with a plain sentence on a damaged or unsupported file.
Document ParseLvd(std::span<const uint8_t> bytes);
Document ReadLvd(const std::filesystem::path& path);

// Always written raw with empty resource and layer sections.
std::vector<uint8_t> SerialiseLvd(const Document& doc);

}  // namespace standin
