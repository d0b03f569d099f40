#include "abi/types.h"
#include "filters/ripple/ripple.h"
#include "framework/core/memory/block.h"
#include "framework/core/resources/resource_file.h"
#include "os/resource_files.h"

namespace Project {

namespace {

constexpr auto kPatternType = abi::MakeFourCC("DSMP");

// The one pattern block of the module, made at load time; its data pointer is null while nothing is loaded.
struct PatternBlock {
  Tarvo::CMemoryBlock block;
  Tarvo::os::Fixed* data = nullptr;
};

PatternBlock gPattern;

}  // namespace

Tarvo::os::Fixed* const* LoadRippleTable(std::int16_t id) {
  if (gPattern.data) return &gPattern.data;
  const Tarvo::CResourceFile file(Tarvo::GetFrameworkResFileRef());
  if (!file.Read(gPattern.block, kPatternType, id) || gPattern.block.GetLength() == 0) {
    gPattern.block.Clear();
    return nullptr;
  }
  gPattern.data = gPattern.block.GetDataAs<Tarvo::os::Fixed>();
  return &gPattern.data;
}

void FreeRippleTable() {
  gPattern.block.Clear();
  gPattern.data = nullptr;
}

std::int64_t RippleTableSize() { return gPattern.data ? static_cast<std::int64_t>(gPattern.block.GetLength()) : 0; }

}  // namespace Project
