#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "abi/format_record.h"
#include "formats/common/fake_host.h"

// The editor's side of the format protocol for 32-bit float documents: planes of floats, rows exchanged through
// the 32-bit transfer rectangle with the record's steps and plane map.
namespace Project::testing {

struct FloatDocument {
  std::int16_t mode = 3;
  std::int16_t depth = 32;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::vector<std::vector<float>> planes;
  std::int32_t hRes = 72 << 16, vRes = 72 << 16;
  std::int32_t transparencyPlane = -1;
  abi::Handle perDocument = nullptr;
  std::shared_ptr<void> owner;

  float& At(int plane, int y, int x) { return planes[plane][static_cast<std::size_t>(y) * columns + x]; }
  float At(int plane, int y, int x) const { return planes[plane][static_cast<std::size_t>(y) * columns + x]; }
};

class FloatHost {
 public:
  explicit FloatHost(FormatMain main);
  ~FloatHost();

  std::int16_t Read(int descriptor, FloatDocument& document);
  std::int16_t Write(int descriptor, FloatDocument& document, const std::vector<ScriptKey>* keys);

  const std::vector<ScriptKey>& recorded() const { return recorded_; }
  std::int32_t estimate() const { return estimate_; }
  std::int32_t matting() const { return record_.transparencyMatting; }
  bool thirtyTwoBit = true;
  std::intptr_t exrAlpha = -1;  // the answer to the 'exra' property; -1: none
  int abortAfter = -1;
  std::function<void(std::int32_t top)> onAdvance;  // called as each row is exchanged, with its number

 private:
  void Fresh(FloatDocument& document, int descriptor);
  std::int16_t Call(std::int16_t selector);
  void Keep(FloatDocument& document);
  static std::int16_t Advance();
  static std::uint8_t Abort();
  static std::int16_t Property(abi::FourCC, abi::FourCC, std::int32_t, std::intptr_t*, abi::Handle*);

  FormatMain main_;
  abi::FormatRecord record_{};
  std::intptr_t data_ = 0;
  FloatDocument* document_ = nullptr;
  bool reading_ = false;
  int aborts_ = 0;
  std::int32_t estimate_ = 0;
  std::vector<ScriptKey> recorded_;
  struct Procs;
  std::unique_ptr<Procs> procs_;
};

}  // namespace Project::testing
