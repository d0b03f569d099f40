// The few things the pixmaps take from the core: rectangles, the two errors, and plain memory with one retry
// through the tile heap. Kept in one place so that the pixmaps depend on the core through a narrow seam; until the
// core's own forms are in, these live in a namespace of their own and are brought into Tarvo by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace Tarvo::pixcore {

struct CPointL {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const CPointL&, const CPointL&) = default;
};

// Right and bottom exclusive, y growing downwards.
struct CRectL {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return left >= right || top >= bottom; }
  friend bool operator==(const CRectL&, const CRectL&) = default;
};

// The intersection of two rectangles; an empty result is all zero.
CRectL Intersect(const CRectL& a, const CRectL& b);

// An operating-system status carried as an exception (memory full is -108).
class CSystemError : public std::exception {
 public:
  explicit CSystemError(std::int32_t status) : status_(status) {}
  std::int32_t Status() const { return status_; }
  const char* what() const noexcept override { return "system error"; }

 private:
  std::int32_t status_;
};

// An error with a localizable message ("$$$/key=default text").
class CError : public std::exception {
 public:
  CError(std::string message, bool silent, bool alert) : message_(std::move(message)), silent_(silent), alert_(alert) {}
  const std::string& Message() const { return message_; }
  bool IsSilent() const { return silent_; }
  bool WantsAlert() const { return alert_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
  bool silent_;
  bool alert_;
};

inline constexpr std::int32_t kMemoryFullError = -108;

// The operating-system status of an errno value, as the file layer maps it.
std::int32_t StatusFromErrno(int error);

// Plain memory from the system; a failure asks the tile heap for room, tries once more and then raises
// memory full.
void* AllocMemory(std::size_t size);
void DisposeMemory(void* pointer);

std::uint64_t GetPhysicalMemorySize();

double RoundHalfAwayFromZero(double x);

// The event clock in seconds.
double EventTimeNow();

}  // namespace Tarvo::pixcore

namespace Tarvo {
using pixcore::AllocMemory;
using pixcore::CError;
using pixcore::CPointL;
using pixcore::CRectL;
using pixcore::CSystemError;
using pixcore::DisposeMemory;
using pixcore::EventTimeNow;
using pixcore::GetPhysicalMemorySize;
using pixcore::Intersect;
using pixcore::kMemoryFullError;
using pixcore::RoundHalfAwayFromZero;
using pixcore::StatusFromErrno;
}  // namespace Tarvo
