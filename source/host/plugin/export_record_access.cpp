// The host export object's views of the record of the current call. Each answers null, 0 or false without one.
#include "host/plugin/lumenvale_export.h"

namespace Tarvo {

const abi::PropertyProcs* ExportPropertyProcs(const abi::ExportRecord& record) { return record.propertyProcs; }

std::int32_t ExportMaximumSpace(const abi::ExportRecord* record) { return record ? record->maxData : 0; }

void SetExportMaximumSpace(abi::ExportRecord* record, std::int32_t bytes) {
  if (record) record->maxData = bytes;
}

const abi::BufferProcs* CLumenvaleExport::GetBufferProcs() const { return record_ ? record_->bufferProcs : nullptr; }

const abi::ResourceProcs* CLumenvaleExport::GetResourceProcs() const {
  return record_ ? record_->resourceProcs : nullptr;
}

const abi::HandleProcs* CLumenvaleExport::GetHandleProcs() const { return record_ ? record_->handleProcs : nullptr; }

const abi::ImageServicesProcs* CLumenvaleExport::GetImageServicesProcs() const {
  return record_ ? record_->imageServicesProcs : nullptr;
}

const abi::PropertyProcs* CLumenvaleExport::GetPropertyProcs() const {
  return record_ ? record_->propertyProcs : nullptr;
}

const abi::ChannelPortProcs* CLumenvaleExport::GetChannelPortProcs() const {
  return record_ ? record_->channelPortProcs : nullptr;
}

abi::AbortProc CLumenvaleExport::GetAbortProc() const { return record_ ? record_->abortProc : nullptr; }

abi::ProgressProc CLumenvaleExport::GetProgressProc() const { return record_ ? record_->progressProc : nullptr; }

std::uint32_t CLumenvaleExport::GetRecordHostSignature() const { return record_ ? record_->hostSignature : 0; }

abi::HostProc CLumenvaleExport::GetHostProc() const { return record_ ? record_->hostProc : nullptr; }

void* CLumenvaleExport::GetColorServices() const { return record_ ? record_->colorServices : nullptr; }

const abi::MonitorInfo* CLumenvaleExport::GetMonitorInfo() const { return record_ ? &record_->monitor : nullptr; }

abi::AdvanceStateProc CLumenvaleExport::GetAdvanceStateProc() const {
  return record_ ? record_->advanceState : nullptr;
}

abi::DisplayPixelsProc CLumenvaleExport::GetDisplayPixelsProc() const {
  return record_ ? record_->displayPixels : nullptr;
}

abi::ProcessEventProc CLumenvaleExport::GetProcessEventProc() const {
  return record_ ? record_->processEvent : nullptr;
}

const abi::DescriptorParameters* CLumenvaleExport::GetDescriptorParameters() const {
  return record_ ? record_->descriptorParameters : nullptr;
}

const abi::DocumentInfo* CLumenvaleExport::GetDocumentInfo() const { return record_ ? record_->documentInfo : nullptr; }

void* CLumenvaleExport::GetPlatformData() const {
  return record_ ? record_->platformData : CLumenvalePlugin::GetPlatformData();
}

const abi::BasicSuite* CLumenvaleExport::GetBasicSuite() const {
  return record_ ? record_->basicSuite : CLumenvalePlugin::GetBasicSuite();
}

abi::PluginRef CLumenvaleExport::GetPluginRef() const {
  return record_ ? record_->pluginRef : CLumenvalePlugin::GetPluginRef();
}

bool CLumenvaleExport::HasBigDocument() const {
  return record_ != nullptr && record_->hostSupports32BitCoordinates != 0;
}

bool CLumenvaleExport::UsesBigCoordinates() const {
  return HasBigDocument() && record_->pluginUsing32BitCoordinates != 0;
}

void CLumenvaleExport::SetBigCoordinates(bool on) {
  if (HasBigDocument()) record_->pluginUsing32BitCoordinates = on ? 1 : 0;
}

std::int32_t CLumenvaleExport::GetFreeSpace() const { return record_ ? record_->maxData - pluginShare_ : 0; }

}  // namespace Tarvo
