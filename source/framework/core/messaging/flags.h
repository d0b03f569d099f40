// A set of bits in one word of type T, with tests and changes by mask.
#pragma once

namespace Tarvo {

template <typename T>
class CFlags {
 public:
  constexpr CFlags() = default;
  constexpr explicit CFlags(T bits) : bits_(bits) {}

  constexpr T Get() const { return bits_; }
  constexpr void SetAll(T bits) { bits_ = bits; }
  constexpr bool Has(T mask) const { return (bits_ & mask) == mask; }
  constexpr bool HasAny(T mask) const { return (bits_ & mask) != 0; }
  constexpr void Set(T mask) { bits_ = static_cast<T>(bits_ | mask); }
  constexpr void Clear(T mask) { bits_ = static_cast<T>(bits_ & ~mask); }
  constexpr void Set(T mask, bool on) { on ? Set(mask) : Clear(mask); }

  constexpr bool operator==(const CFlags&) const = default;

 private:
  T bits_ = 0;
};

}  // namespace Tarvo
