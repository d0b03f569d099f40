#include "framework/pixmaps/blend_table.h"

#include <memory>

namespace Tarvo {

namespace {

std::unique_ptr<std::uint8_t[]>& Table() {
  static std::unique_ptr<std::uint8_t[]> table;
  return table;
}

}  // namespace

void BuildBlendTable(std::uint8_t* entries) {
  for (int a = 0; a < CBlendTable::kSide; ++a) {
    for (int b = 0; b < CBlendTable::kSide; ++b) entries[a * CBlendTable::kSide + b] = (a * b + 127) / 255;
  }
}

const std::uint8_t* CBlendTable::Get(bool create) {
  auto& table = Table();
  if (!table && create) {
    table = std::make_unique<std::uint8_t[]>(kSide * kSide);
    BuildBlendTable(table.get());
  }
  return table.get();
}

void CBlendTable::Release() { Table().reset(); }

void CBlendTable::Recreate() {
  if (auto& table = Table()) BuildBlendTable(table.get());
}

}  // namespace Tarvo
