// Reads the input as a layout text: once as assignments and statements in a plain scope, then as a whole text
// that is parsed, solved and built (no class has a builder here, so the build makes no views). Only the layout's
// own logic errors may come out.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/layout/build_context.h"
#include "framework/layout/expression_scope.h"
#include "framework/layout/layout_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    Tarvo::CExpressionScope scope;
    const char* cursor = text.c_str();
    while (scope.ParseStatement(cursor) || scope.ParseAssignment(cursor)) {
    }
  } catch (const std::logic_error&) {
  }
  try {
    Tarvo::CBuildContext context;
    Tarvo::BuildFromLayoutText(context, text.c_str());
  } catch (const std::logic_error&) {
  }
  return 0;
}
