// The host format object's views of the record of the current call. Each answers null, 0 or false without one.
#include "host/plugin/lumenvale_format.h"

namespace Tarvo {

const abi::PropertyProcs* FormatPropertyProcs(const abi::FormatRecord& record) { return record.propertyProcs; }

std::int32_t FormatMaximumSpace(const abi::FormatRecord* record) { return record ? record->maxSpace : 0; }

void SetFormatMaximumSpace(abi::FormatRecord* record, std::int32_t bytes) {
  if (record) record->maxSpace = bytes;
}

std::int32_t CLumenvaleFormat::GetFreeSpace() const { return record_ ? record_->maxSpace - pluginShare_ : 0; }

}  // namespace Tarvo
