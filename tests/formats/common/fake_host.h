#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "abi/format_record.h"

// A small stand-in for the editor's side of the format protocol: a document of 8-bit planes (bitmaps hold 0 or 1
// per pixel), the handle, buffer and descriptor procedures, and the read and write sequences as the editor runs
// them. The transfer follows the record's rectangle, planes, steps and plane map exactly.
//
// It stays beside the stand-in editor of tests/support for what that host cannot be made to do: poison new buffers
// and handles, answer abort after a chosen call, log the order of abort tests, progress reports and advances, report
// the estimate and the selector that failed, and run one selector of a format at a time.
namespace Project::testing {

using FormatMain = void (*)(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data,
                            std::int16_t* result);

struct Document {
  std::int16_t mode = 3;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::vector<std::vector<std::uint8_t>> planes;  // rows x columns each
  std::uint8_t red[256] = {}, green[256] = {}, blue[256] = {};
  std::int32_t hRes = 72 << 16, vRes = 72 << 16;
  abi::Handle perDocument = nullptr;  // kept between a read and a later write
  std::shared_ptr<void> perDocumentOwner;
  std::vector<std::uint8_t> resources;

  std::uint8_t& At(int plane, int y, int x) { return planes[plane][static_cast<std::size_t>(y) * columns + x]; }
};

// One scripting key: enumerations and integers in value, booleans as 0 or 1.
struct ScriptKey {
  std::uint32_t key;
  std::uint32_t type;  // 'enum', 'bool' or 'long'
  std::uint32_t enumType;
  std::int32_t value;
};

// The stand-in editor's handle, buffer and descriptor procedures, which every host of the format tests serves.
// Handles are filled with 0x5C, not zeros, since the formats clear what they need; new buffers with the poison
// given last (0xA5 unless told). A descriptor handle holds its keys one after another.
struct FakeEditorProcs {
  FakeEditorProcs();
  abi::HandleProcs handles;
  abi::BufferProcs buffers;
  abi::ReadDescriptorProcs reads{};
  abi::WriteDescriptorProcs writes{};
  abi::DescriptorParameters parameters{};
};
abi::Handle NewFakeHandle(std::int32_t size);
void DisposeFakeHandle(abi::Handle handle);
void SetFakeBufferPoison(std::uint8_t poison);
std::vector<ScriptKey> FakeKeysOf(abi::Handle descriptor);
abi::Handle FakeHandleOf(const std::vector<ScriptKey>& keys);

class FakeHost {
 public:
  explicit FakeHost(FormatMain main);
  ~FakeHost();

  // Runs read prepare to read finish on the file; the document takes what the format delivered.
  std::int16_t Read(int descriptor, Document& document);
  // Runs the options (when keys are given or options is set), estimate and write sequences.
  std::int16_t Write(int descriptor, Document& document, const std::vector<ScriptKey>* keys, bool silent = true,
                     bool options = true);

  std::int16_t lastSelector() const { return lastSelector_; }
  std::int32_t estimate() const { return estimate_; }
  // The keys that the last options finish recorded.
  const std::vector<ScriptKey>& recorded() const { return recorded_; }
  // Calls of the abort test after which it answers true; -1 never.
  int abortAfter = -1;
  std::uint8_t bufferPoison = 0xA5;
  // When set, the abort tests, progress reports ("progress done total") and advance-state calls, in order.
  bool logCalls = false;
  std::vector<std::string> calls;

 private:
  void Fresh(Document& document, int descriptor);
  void KeepDocumentRecord(Document& document);
  std::int16_t Call(std::int16_t selector);
  void Deliver();  // the format hands rows to the document
  void Fetch();    // the document fills the format's rows

  static std::int16_t AdvanceThunk();
  static std::uint8_t AbortThunk();

  FormatMain main_;
  abi::FormatRecord record_{};
  std::intptr_t data_ = 0;
  Document* document_ = nullptr;
  bool reading_ = false;
  int aborts_ = 0;
  std::int16_t lastSelector_ = 0;
  std::int32_t estimate_ = 0;
  std::vector<ScriptKey> recorded_;
  std::unique_ptr<FakeEditorProcs> procs_;
};

}  // namespace Project::testing
