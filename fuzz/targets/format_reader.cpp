// Opens the input as a file through one format plug-in, the way the editor opens a document: the editor opens the
// file, the plug-in reads it through the format record. Any outcome but a crash, a leak or undefined behaviour is
// fine; a document that did open must be whole.

#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "support/fuzz_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  standin::Host& editor = lumenvale::fuzz::Editor();
  const auto path = lumenvale::fuzz::ScratchFile(std::string("input") + LUMENVALE_FUZZ_EXTENSION,
                                                 std::span<const uint8_t>(data, size));
  try {
    const standin::OpenResult opened = editor.OpenFile(LUMENVALE_FUZZ_FORMAT, path);
    if (opened.run.Ok()) {
      const standin::Document& doc = opened.document;
      for (const auto& plane : doc.planes)
        if (static_cast<int64_t>(plane.size()) != doc.PlaneBytes()) __builtin_trap();
    }
  } catch (const std::exception&) {
    // The editor reports what it cannot make sense of; that is an outcome, not a fault.
  }
  return 0;
}
