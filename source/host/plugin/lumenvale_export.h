// The framework's host export object: one export run from its prepare or start call to its finish.
//
// Like the format object with a shorter selector set and a single current object instead of a map.
#pragma once

#include <cstdint>

#include "abi/export_record.h"
#include "abi/results.h"
#include "host/plugin/record_plugin.h"

namespace Tarvo {

using ExportSelector = abi::ExportSelector;

class CLumenvaleExport : public CRecordPlugin<abi::ExportRecord> {
 public:
  CLumenvaleExport();
  ~CLumenvaleExport() override;

  abi::ExportRecord* GetExportRecord() const { return record_; }

  virtual bool PrepareMemory();
  virtual bool PrepareStep() { return true; }
  virtual bool StartStep() { return false; }
  virtual bool ContinueStep() { return true; }
  virtual void FinishStep() {}

  std::int16_t AboutHandler(const abi::AboutRecord* record, std::intptr_t* data);
  std::int16_t PrepareHandler(abi::ExportRecord* record, std::intptr_t* data);
  std::int16_t StartHandler(abi::ExportRecord* record, std::intptr_t* data);
  std::int16_t ContinueHandler(abi::ExportRecord* record, std::intptr_t* data);
  std::int16_t FinishHandler(abi::ExportRecord* record, std::intptr_t* data);

  std::int32_t GetBufferSpace() const override { return pluginShare_; }
  std::int32_t GetFreeSpace() const override;

  CString GetWindowClassName(int kind) const override;
  std::uint32_t GetWindowClassCode(int kind) const override;

 private:
  void EnterHandler(abi::ExportRecord* record, std::intptr_t* data, ExportSelector selector);

  std::int32_t pluginShare_ = 0;
};

// The export object of the running call, or null.
CLumenvaleExport* GetCurrentExportObject();

// A record's fields, read before or besides an object's hold on the record.
const abi::PropertyProcs* ExportPropertyProcs(const abi::ExportRecord& record);
std::int32_t ExportMaximumSpace(const abi::ExportRecord* record);
void SetExportMaximumSpace(abi::ExportRecord* record, std::int32_t bytes);

}  // namespace Tarvo
