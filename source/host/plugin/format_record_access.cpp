// The host format object's views of the record of the current call. Each answers null, 0 or false without one.
#include "host/plugin/lumenvale_format.h"

namespace Tarvo {

const abi::PropertyProcs* FormatPropertyProcs(const abi::FormatRecord& record) { return record.propertyProcs; }

std::int32_t FormatMaximumSpace(const abi::FormatRecord* record) { return record ? record->maxSpace : 0; }

void SetFormatMaximumSpace(abi::FormatRecord* record, std::int32_t bytes) {
  if (record) record->maxSpace = bytes;
}

const abi::BufferProcs* CLumenvaleFormat::GetBufferProcs() const { return record_ ? record_->bufferProcs : nullptr; }

const abi::ResourceProcs* CLumenvaleFormat::GetResourceProcs() const {
  return record_ ? record_->resourceProcs : nullptr;
}

const abi::HandleProcs* CLumenvaleFormat::GetHandleProcs() const { return record_ ? record_->handleProcs : nullptr; }

const abi::ImageServicesProcs* CLumenvaleFormat::GetImageServicesProcs() const {
  return record_ ? record_->imageServicesProcs : nullptr;
}

const abi::PropertyProcs* CLumenvaleFormat::GetPropertyProcs() const {
  return record_ ? record_->propertyProcs : nullptr;
}

const abi::ChannelPortProcs* CLumenvaleFormat::GetChannelPortProcs() const {
  return record_ ? record_->channelPortProcs : nullptr;
}

abi::AbortProc CLumenvaleFormat::GetAbortProc() const { return record_ ? record_->abortProc : nullptr; }

abi::ProgressProc CLumenvaleFormat::GetProgressProc() const { return record_ ? record_->progressProc : nullptr; }

std::uint32_t CLumenvaleFormat::GetRecordHostSignature() const { return record_ ? record_->hostSignature : 0; }

abi::HostProc CLumenvaleFormat::GetHostProc() const { return record_ ? record_->hostProc : nullptr; }

void* CLumenvaleFormat::GetColorServices() const { return record_ ? record_->colorServices : nullptr; }

const abi::MonitorInfo* CLumenvaleFormat::GetMonitorInfo() const { return record_ ? &record_->monitor : nullptr; }

abi::AdvanceStateProc CLumenvaleFormat::GetAdvanceStateProc() const {
  return record_ ? record_->advanceState : nullptr;
}

abi::DisplayPixelsProc CLumenvaleFormat::GetDisplayPixelsProc() const {
  return record_ ? record_->displayPixels : nullptr;
}

abi::ProcessEventProc CLumenvaleFormat::GetProcessEventProc() const {
  return record_ ? record_->processEvent : nullptr;
}

const abi::DescriptorParameters* CLumenvaleFormat::GetDescriptorParameters() const {
  return record_ ? record_->descriptorParameters : nullptr;
}

const abi::DocumentInfo* CLumenvaleFormat::GetDocumentInfo() const { return record_ ? record_->documentInfo : nullptr; }

void* CLumenvaleFormat::GetPlatformData() const {
  return record_ ? record_->platformData : CLumenvalePlugin::GetPlatformData();
}

const abi::BasicSuite* CLumenvaleFormat::GetBasicSuite() const {
  return record_ ? record_->basicSuite : CLumenvalePlugin::GetBasicSuite();
}

abi::PluginRef CLumenvaleFormat::GetPluginRef() const {
  return record_ ? record_->pluginRef : CLumenvalePlugin::GetPluginRef();
}

bool CLumenvaleFormat::HasBigDocument() const {
  return record_ != nullptr && record_->hostSupports32BitCoordinates != 0;
}

bool CLumenvaleFormat::UsesBigCoordinates() const {
  return HasBigDocument() && record_->pluginUsing32BitCoordinates != 0;
}

void CLumenvaleFormat::SetBigCoordinates(bool on) {
  if (HasBigDocument()) record_->pluginUsing32BitCoordinates = on ? 1 : 0;
}

std::int32_t CLumenvaleFormat::GetFreeSpace() const { return record_ ? record_->maxSpace - pluginShare_ : 0; }

}  // namespace Tarvo
