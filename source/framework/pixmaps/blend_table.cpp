#include "framework/pixmaps/blend_table.h"

#include "framework/core/services/service.h"

namespace Tarvo {

namespace {

CServiceT<CBlendTable>& TableService() {
  static CServiceT<CBlendTable> service;
  return service;
}

}  // namespace

void BuildBlendTable(std::uint8_t* entries) {
  for (int a = 0; a < CBlendTable::kSide; ++a) {
    for (int b = 0; b < CBlendTable::kSide; ++b) {
      entries[a * CBlendTable::kSide + b] = static_cast<std::uint8_t>((a * b + 127) / 255);
    }
  }
}

CBlendTable::CBlendTable() { BuildBlendTable(entries_.data()); }

const std::uint8_t* CBlendTable::Get(bool create) {
  CBlendTable* table = TableService().Get(create);
  return table != nullptr ? table->entries_.data() : nullptr;
}

void CBlendTable::Recreate() { TableService().Recreate(); }

}  // namespace Tarvo
