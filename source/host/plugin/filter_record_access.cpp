// The host filter object's views of the record of the current call. Each answers null, 0 or false without one.
#include "host/plugin/lumenvale_filter.h"

namespace Tarvo {

const abi::PropertyProcs* FilterPropertyProcs(const abi::FilterRecord& record) { return record.propertyProcs; }

const abi::BufferProcs* CLumenvaleFilter::GetBufferProcs() const { return record_ ? record_->bufferProcs : nullptr; }

const abi::ResourceProcs* CLumenvaleFilter::GetResourceProcs() const {
  return record_ ? record_->resourceProcs : nullptr;
}

const abi::HandleProcs* CLumenvaleFilter::GetHandleProcs() const { return record_ ? record_->handleProcs : nullptr; }

const abi::ImageServicesProcs* CLumenvaleFilter::GetImageServicesProcs() const {
  return record_ ? record_->imageServicesProcs : nullptr;
}

const abi::PropertyProcs* CLumenvaleFilter::GetPropertyProcs() const {
  return record_ ? record_->propertyProcs : nullptr;
}

const abi::ChannelPortProcs* CLumenvaleFilter::GetChannelPortProcs() const {
  return record_ ? record_->channelPortProcs : nullptr;
}

abi::AbortProc CLumenvaleFilter::GetAbortProc() const { return record_ ? record_->abortProc : nullptr; }

abi::ProgressProc CLumenvaleFilter::GetProgressProc() const { return record_ ? record_->progressProc : nullptr; }

std::uint32_t CLumenvaleFilter::GetRecordHostSignature() const { return record_ ? record_->hostSignature : 0; }

abi::HostProc CLumenvaleFilter::GetHostProc() const { return record_ ? record_->hostProc : nullptr; }

void* CLumenvaleFilter::GetColorServices() const { return record_ ? record_->colorServices : nullptr; }

const abi::MonitorInfo* CLumenvaleFilter::GetMonitorInfo() const { return record_ ? &record_->monitor : nullptr; }

abi::AdvanceStateProc CLumenvaleFilter::GetAdvanceStateProc() const {
  return record_ ? record_->advanceState : nullptr;
}

abi::DisplayPixelsProc CLumenvaleFilter::GetDisplayPixelsProc() const {
  return record_ ? record_->displayPixels : nullptr;
}

abi::ProcessEventProc CLumenvaleFilter::GetProcessEventProc() const {
  return record_ ? record_->processEvent : nullptr;
}

const abi::DescriptorParameters* CLumenvaleFilter::GetDescriptorParameters() const {
  return record_ ? record_->descriptorParameters : nullptr;
}

const abi::DocumentInfo* CLumenvaleFilter::GetDocumentInfo() const { return record_ ? record_->documentInfo : nullptr; }

void* CLumenvaleFilter::GetPlatformData() const {
  return record_ ? record_->platformData : CLumenvalePlugin::GetPlatformData();
}

const abi::BasicSuite* CLumenvaleFilter::GetBasicSuite() const {
  return record_ ? record_->basicSuite : CLumenvalePlugin::GetBasicSuite();
}

abi::PluginRef CLumenvaleFilter::GetPluginRef() const {
  return record_ ? record_->pluginRef : CLumenvalePlugin::GetPluginRef();
}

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
