// The host filter object's views of the record of the current call. Each answers null, 0 or false without one.
#include "host/plugin/lumenvale_filter.h"

namespace Tarvo {

const abi::PropertyProcs* FilterPropertyProcs(const abi::FilterRecord& record) { return record.propertyProcs; }

bool CLumenvaleFilter::HasBigDocument() const { return record_ != nullptr && record_->bigDocument != nullptr; }

bool CLumenvaleFilter::UsesBigCoordinates() const {
  return HasBigDocument() && record_->bigDocument->wantsBigCoordinates != 0;
}

void CLumenvaleFilter::SetBigCoordinates(bool on) {
  if (HasBigDocument()) record_->bigDocument->wantsBigCoordinates = on ? 1 : 0;
}

std::int32_t CLumenvaleFilter::GetBufferSpace() const { return record_ ? record_->bufferSpace : 0; }

std::int32_t CLumenvaleFilter::GetFreeSpace() const { return record_ ? record_->maxSpace - record_->bufferSpace : 0; }

std::int32_t CLumenvaleFilter::GetMaximumSpace() const { return record_ ? record_->maxSpace : 0; }

void CLumenvaleFilter::SetMaximumSpace(std::int32_t bytes) {
  if (record_) record_->maxSpace = bytes;
}

void CLumenvaleFilter::SetRecordBufferSpace(std::int32_t bytes) {
  if (record_) record_->bufferSpace = bytes;
}

FilterRect32 CLumenvaleFilter::GetFilterRect() const {
  if (record_ == nullptr) return {};
  if (UsesBigCoordinates()) {
    const abi::Rect32& r = record_->bigDocument->filterRect;
    return {r.left, r.top, r.right, r.bottom};
  }
  const abi::Rect16& r = record_->filterRect;
  return {r.left, r.top, r.right, r.bottom};
}

ImageSize32 CLumenvaleFilter::GetImageSize() const {
  if (record_ == nullptr) return {};
  if (UsesBigCoordinates()) return {record_->bigDocument->imageSize.h, record_->bigDocument->imageSize.v};
  return {record_->imageSize.h, record_->imageSize.v};
}

double CLumenvaleFilter::GetHorizontalResolution() const { return record_ ? record_->imageHRes / 65536.0 : 0.0; }

double CLumenvaleFilter::GetVerticalResolution() const { return record_ ? record_->imageVRes / 65536.0 : 0.0; }

}  // namespace Tarvo
