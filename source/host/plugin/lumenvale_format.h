// The framework's host format object.
//
// Several formats may be in use at once, and one may be asked to outlive its runs, so each lives in the format object
// map by plug-in number. Every host selector reaches one handler here, which stores the call's record, runs the
// plug-in's step for it and turns every exception into the host's result code.
#pragma once

#include <cstdint>

#include "abi/format_record.h"
#include "abi/results.h"
#include "host/plugin/record_plugin.h"

namespace Tarvo {

using FormatSelector = abi::FormatSelector;

// The four families of prepare, start, continue and finish selectors.
enum class FormatFamily : std::uint8_t { Read, Options, Estimate, Write };

class CLumenvaleFormat : public CRecordPlugin<abi::FormatRecord> {
 public:
  CLumenvaleFormat();
  ~CLumenvaleFormat() override;

  abi::FormatRecord* GetFormatRecord() const { return record_; }
  std::int32_t GetPluginNumber() const { return number_; }
  void SetPluginNumber(std::int32_t number) { number_ = number; }
  bool IsRetained() const { return retained_; }
  void SetRetained(bool on) { retained_ = on; }
  // Stores what a call without a handler leaves in the object (selectors 24 and 25).
  void SetCall(abi::FormatRecord* record, std::intptr_t* data, std::int16_t selector);

  // Steps; the base answers as a format without a main.
  virtual bool Selector17Step() { return false; }
  virtual bool PrepareMemory();
  virtual bool PrepareStep(FormatFamily /*family*/) { return true; }
  virtual bool StartStep(FormatFamily /*family*/) { return false; }
  virtual bool ContinueStep(FormatFamily /*family*/) { return true; }
  virtual void FinishStep(FormatFamily /*family*/) {}
  // Selectors 35, 36, 38 and 39 answer; 37 and 40 do not.
  virtual bool AnsweringStep(FormatSelector /*selector*/) { return true; }
  virtual void SilentStep(FormatSelector /*selector*/) {}
  virtual void RangeStep(abi::FormatRecord* /*record*/, std::intptr_t* /*data*/, std::int16_t /*selector*/) {}
  virtual void SetUp(bool /*retainRequest*/) {}
  virtual void TearDown(bool /*flag*/) {}

  // Handlers; each answers the host's result code and never throws.
  std::int16_t AboutHandler(const abi::AboutRecord* record, std::intptr_t* data);
  std::int16_t Selector17Handler(abi::FormatRecord* record, std::intptr_t* data);
  std::int16_t FamilyHandler(FormatSelector selector, abi::FormatRecord* record, std::intptr_t* data);
  std::int16_t OneShotHandler(FormatSelector selector, abi::FormatRecord* record, std::intptr_t* data);
  std::int16_t RangeHandler(abi::FormatRecord* record, std::intptr_t* data, std::int16_t selector);
  std::int16_t FinishHandler(bool flag);

  // Record accessors.
  std::int32_t GetBufferSpace() const override { return pluginShare_; }
  std::int32_t GetFreeSpace() const override;

  CString GetWindowClassName(int kind) const override;
  std::uint32_t GetWindowClassCode(int kind) const override;
  void PluginStateBegin() override;
  void PluginStateEnd() override;

 private:
  void EnterHandler(abi::FormatRecord* record, std::intptr_t* data, std::int16_t selector);

  std::int32_t pluginShare_ = 0;
  bool retained_ = false;
  std::int32_t number_ = -1;
};

// A record's fields, read before or besides an object's hold on the record.
const abi::PropertyProcs* FormatPropertyProcs(const abi::FormatRecord& record);
std::int32_t FormatMaximumSpace(const abi::FormatRecord* record);
void SetFormatMaximumSpace(abi::FormatRecord* record, std::int32_t bytes);

}  // namespace Tarvo
