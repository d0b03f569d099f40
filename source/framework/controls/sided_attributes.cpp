/*
 * Builds a rectangle or a point from integer attributes, looking up each component on its own from
 * the narrowest name to the widest. With name = 4, name_x = 2 and name_left = 1 the rectangle is
 * left 1, top 4, right 2, bottom 4.
 */
#include "framework/controls/sided_attributes.h"

#include <string>

#include "framework/layout/attribute_readers.h"

namespace Tarvo {
namespace {

std::int32_t ReadWithFallback(const CBuildContext& context, const std::string& name, const char* axis, const char* side,
                              std::int32_t defaultValue) {
  std::int32_t value = defaultValue;
  // A null suffix skips its step, and must, since a null pointer cannot be appended to a string.
  if (side != nullptr && FindIntAttribute(context, (name + side).c_str(), value)) return value;
  if (axis != nullptr && FindIntAttribute(context, (name + axis).c_str(), value)) return value;
  if (FindIntAttribute(context, name.c_str(), value)) return value;
  // Returns the default itself, so whatever a failed lookup left in value does not count.
  return defaultValue;
}

}  // namespace

CRectL ReadSidedAttribute(const CBuildContext& context, const char* name, std::int32_t defaultValue) {
  const std::string base(name);
  return {ReadWithFallback(context, base, "_x", "_left", defaultValue),
          ReadWithFallback(context, base, "_y", "_top", defaultValue),
          ReadWithFallback(context, base, "_x", "_right", defaultValue),
          ReadWithFallback(context, base, "_y", "_bottom", defaultValue)};
}

CPointL ReadAxisAttribute(const CBuildContext& context, const char* name, std::int32_t defaultValue) {
  const std::string base(name);
  return {ReadWithFallback(context, base, "_x", nullptr, defaultValue),
          ReadWithFallback(context, base, "_y", nullptr, defaultValue)};
}

}  // namespace Tarvo
