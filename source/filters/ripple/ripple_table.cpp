#include <cstring>
#include <vector>

#include "filters/ripple/ripple.h"
#include "os/resource_files.h"

namespace Project {

namespace {

constexpr auto kPatternType = Tarvo::os::MakeResType("DSMP");

struct PatternBlock {
  std::vector<Tarvo::os::Fixed> words;
  Tarvo::os::Fixed* data = nullptr;  // null while nothing is loaded
  std::int64_t bytes = 0;
};

PatternBlock gPattern;

}  // namespace

Tarvo::os::Fixed* const* LoadRippleTable(std::int16_t id) {
  if (gPattern.data) return &gPattern.data;
  Tarvo::os::ModuleResourceFile();  // the module's own file is always at the end of the chain
  const auto bytes = Tarvo::os::GetResource(kPatternType, id, true);
  if (!bytes) return nullptr;
  gPattern.words.assign((bytes->size() + sizeof(Tarvo::os::Fixed) - 1) / sizeof(Tarvo::os::Fixed), 0);
  std::memcpy(gPattern.words.data(), bytes->data(), bytes->size());
  gPattern.bytes = static_cast<std::int64_t>(bytes->size() / sizeof(Tarvo::os::Fixed) * sizeof(Tarvo::os::Fixed));
  gPattern.data = gPattern.words.data();
  return &gPattern.data;
}

void FreeRippleTable() { gPattern = PatternBlock{}; }

std::int64_t RippleTableSize() { return gPattern.bytes; }

}  // namespace Project
