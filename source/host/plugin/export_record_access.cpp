// The host export object's views of the record of the current call. Each answers null, 0 or false without one.
#include "host/plugin/lumenvale_export.h"

namespace Tarvo {

const abi::PropertyProcs* ExportPropertyProcs(const abi::ExportRecord& record) { return record.propertyProcs; }

std::int32_t ExportMaximumSpace(const abi::ExportRecord* record) { return record ? record->maxData : 0; }

void SetExportMaximumSpace(abi::ExportRecord* record, std::int32_t bytes) {
  if (record) record->maxData = bytes;
}

std::int32_t CLumenvaleExport::GetFreeSpace() const { return record_ ? record_->maxData - pluginShare_ : 0; }

}  // namespace Tarvo
