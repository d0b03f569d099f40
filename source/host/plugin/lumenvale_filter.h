// The framework's host filter object: one filter run from its first parameters, prepare or start call to finish.
//
// The dispatcher hands each host selector to one handler here; a handler stores the call's record, runs the plug-in's
// step for the selector and turns every exception into the host's result code. There is one current filter at a time.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "host/plugin/record_plugin.h"

namespace Tarvo {

// Bit 0 of the filter flags: the host sent the parameters selector in this run, so the dialog may show.
inline constexpr std::int32_t kFilterFlagParametersSeen = 1 << 0;

struct FilterRect32 {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct ImageSize32 {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class CLumenvaleFilter : public CRecordPlugin<abi::FilterRecord> {
 public:
  CLumenvaleFilter(std::int32_t stateFlags, std::int32_t filterFlags);
  ~CLumenvaleFilter() override;

  abi::FilterRecord* GetFilterRecord() const { return record_; }
  std::int32_t GetFilterFlags() const { return filterFlags_; }

  // Steps that a plug-in class overrides; the base answers as a filter without an engine.
  virtual bool ParametersStep() { return true; }
  virtual bool PrepareMemory();
  virtual bool PrepareStep() { return true; }
  virtual bool StartStep() { return false; }
  virtual bool ContinueStep() { return true; }
  virtual void FinishStep() {}

  // Handlers of the six host selectors; each answers the host's result code and never throws.
  std::int16_t AboutHandler(const abi::AboutRecord* record, std::intptr_t* data);
  std::int16_t ParametersHandler(abi::FilterRecord* record, std::intptr_t* data);
  std::int16_t PrepareHandler(abi::FilterRecord* record, std::intptr_t* data);
  std::int16_t StartHandler(abi::FilterRecord* record, std::intptr_t* data);
  std::int16_t ContinueHandler(abi::FilterRecord* record, std::intptr_t* data);
  std::int16_t FinishHandler(abi::FilterRecord* record, std::intptr_t* data);

  // Derived views of the record.
  FilterRect32 GetFilterRect() const;
  ImageSize32 GetImageSize() const;
  double GetHorizontalResolution() const;
  double GetVerticalResolution() const;

  // Record accessors.
  bool HasBigDocument() const override;
  bool UsesBigCoordinates() const override;
  void SetBigCoordinates(bool on) override;
  std::int32_t GetBufferSpace() const override;
  std::int32_t GetFreeSpace() const override;

  bool ShouldShowDialog() const override;
  void SetUpHeap() override;
  CString GetWindowClassName(int kind) const override;
  std::uint32_t GetWindowClassCode(int kind) const override;
  void PluginStateBegin() override;
  void PluginStateEnd() override;

  // Whether the plug-in's memory share is served by the host's buffer suite.
  bool InBufferSuiteMode() const { return bufferSuiteMode_; }
  void SetBufferSuiteMode(bool on) { bufferSuiteMode_ = on; }

 protected:
  void ClearParametersSeen() { filterFlags_ &= ~kFilterFlagParametersSeen; }

 private:
  void EnterHandler(abi::FilterRecord* record, std::intptr_t* data, std::int16_t selector);
  std::int32_t GetMaximumSpace() const;
  void SetMaximumSpace(std::int32_t bytes);
  void SetRecordBufferSpace(std::int32_t bytes);
  void ReadZoomWithScrollWheel();

  std::int32_t filterFlags_;
  bool bufferSuiteMode_ = true;
  bool heapSetUp_ = false;
};

// The filter of the running call, or null.
CLumenvaleFilter* GetCurrentFilter();

// A record's property procedures, read before an object holds the record.
const abi::PropertyProcs* FilterPropertyProcs(const abi::FilterRecord& record);

}  // namespace Tarvo
