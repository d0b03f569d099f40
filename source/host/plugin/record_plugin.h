// A plug-in object over one kind of host record: the filter, format and export objects differ in their record,
// and read the same fields of it the same way.
//
// The record, the data slot and the selector number are those of the current call. Each view answers null or 0
// without a record, or what the process answers when the record carries nothing of its own.
#pragma once

#include <cstdint>

#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

template <class Record>
class CRecordPlugin : public CLumenvalePlugin {
 public:
  using CLumenvalePlugin::CLumenvalePlugin;

  std::intptr_t* GetDataSlot() const { return data_; }
  std::int16_t GetSelector() const { return selector_; }

  const abi::BufferProcs* GetBufferProcs() const override { return record_ ? record_->bufferProcs : nullptr; }
  const abi::ResourceProcs* GetResourceProcs() const override { return record_ ? record_->resourceProcs : nullptr; }
  const abi::HandleProcs* GetHandleProcs() const override { return record_ ? record_->handleProcs : nullptr; }
  const abi::ImageServicesProcs* GetImageServicesProcs() const override {
    return record_ ? record_->imageServicesProcs : nullptr;
  }
  const abi::PropertyProcs* GetPropertyProcs() const override { return record_ ? record_->propertyProcs : nullptr; }
  const abi::ChannelPortProcs* GetChannelPortProcs() const override {
    return record_ ? record_->channelPortProcs : nullptr;
  }
  abi::AbortProc GetAbortProc() const override { return record_ ? record_->abortProc : nullptr; }
  abi::ProgressProc GetProgressProc() const override { return record_ ? record_->progressProc : nullptr; }
  std::uint32_t GetRecordHostSignature() const override { return record_ ? record_->hostSignature : 0; }
  abi::HostProc GetHostProc() const override { return record_ ? record_->hostProc : nullptr; }
  abi::AdvanceStateProc GetAdvanceStateProc() const override { return record_ ? record_->advanceState : nullptr; }
  abi::DisplayPixelsProc GetDisplayPixelsProc() const override { return record_ ? record_->displayPixels : nullptr; }
  abi::ProcessEventProc GetProcessEventProc() const override { return record_ ? record_->processEvent : nullptr; }
  void* GetColorServices() const override { return record_ ? record_->colorServices : nullptr; }
  // The address of the monitor description inside the record.
  const abi::MonitorInfo* GetMonitorInfo() const override { return record_ ? &record_->monitor : nullptr; }
  const abi::DescriptorParameters* GetDescriptorParameters() const override {
    return record_ ? record_->descriptorParameters : nullptr;
  }
  const abi::DocumentInfo* GetDocumentInfo() const override { return record_ ? record_->documentInfo : nullptr; }
  void* GetPlatformData() const override {
    return record_ ? record_->platformData : CLumenvalePlugin::GetPlatformData();
  }
  const abi::BasicSuite* GetBasicSuite() const override {
    return record_ ? record_->basicSuite : CLumenvalePlugin::GetBasicSuite();
  }
  abi::PluginRef GetPluginRef() const override {
    return record_ ? record_->pluginRef : CLumenvalePlugin::GetPluginRef();
  }

  // 32-bit coordinates, for the records that carry the host's and the plug-in's flags for them (the filter record
  // keeps them in its big-document block and answers for itself).
  bool HasBigDocument() const override {
    if constexpr (kFlagsInRecord) {
      return record_ != nullptr && record_->hostSupports32BitCoordinates != 0;
    } else {
      return CLumenvalePlugin::HasBigDocument();
    }
  }
  bool UsesBigCoordinates() const override {
    if constexpr (kFlagsInRecord) {
      return HasBigDocument() && record_->pluginUsing32BitCoordinates != 0;
    } else {
      return CLumenvalePlugin::UsesBigCoordinates();
    }
  }
  void SetBigCoordinates(bool on) override {
    if constexpr (kFlagsInRecord) {
      if (HasBigDocument()) record_->pluginUsing32BitCoordinates = on ? 1 : 0;
    } else {
      CLumenvalePlugin::SetBigCoordinates(on);
    }
  }

 protected:
  static constexpr bool kFlagsInRecord = requires(Record & record) { record.hostSupports32BitCoordinates; };

  Record* record_ = nullptr;
  std::intptr_t* data_ = nullptr;
  std::int16_t selector_ = -1;
};

}  // namespace Tarvo
