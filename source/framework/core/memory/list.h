// An ordered list of pointers kept in a block, one 8-byte entry an item. It does not own its items unless its owner
// says so. Made empty with room for four entries a step unless the owner chooses another quantum.
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/core/memory/block.h"

namespace Tarvo {

inline constexpr std::uint64_t kListQuantum = 32;

template <typename T, typename B = CObjectBlock>
class CList {
 public:
  CList() : block_(0, kListQuantum) {}
  explicit CList(std::uint64_t quantum) : block_(0, quantum) {}

  std::uint32_t GetCount() const { return static_cast<std::uint32_t>(block_.GetLength() / kEntry); }
  bool IsEmpty() const { return block_.GetLength() == 0; }
  T* GetItem(std::uint32_t index) const { return Entries()[index]; }
  T* operator[](std::uint32_t index) const { return Entries()[index]; }

  // An index at or past the count appends.
  void Insert(T* item, std::uint32_t index) {
    const std::uint32_t count = GetCount();
    if (index > count) index = count;
    block_.SetLength(block_.GetLength() + kEntry);
    T** entries = Entries();
    std::memmove(entries + index + 1, entries + index, (count - index) * kEntry);
    entries[index] = item;
  }
  void Append(T* item) { Insert(item, GetCount()); }

  // Removes the first occurrence by identity; an absent item changes nothing.
  void Remove(const T* item) {
    const std::int32_t index = IndexOf(item);
    if (index >= 0) RemoveAt(static_cast<std::uint32_t>(index));
  }
  void RemoveAt(std::uint32_t index) { block_.Remove(std::uint64_t{index} * kEntry, kEntry); }
  void RemoveAll() { block_.Clear(); }

  std::int32_t IndexOf(const T* item) const {
    const std::uint32_t count = GetCount();
    for (std::uint32_t i = 0; i < count; ++i) {
      if (Entries()[i] == item) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
  bool Contains(const T* item) const { return IndexOf(item) >= 0; }

  T* const* begin() const { return Entries(); }
  T* const* end() const { return Entries() + GetCount(); }

 private:
  static constexpr std::uint64_t kEntry = sizeof(T*);
  static_assert(kEntry == 8, "a list entry is one 8-byte pointer");

  T** Entries() const { return block_.template GetDataAs<T*>(); }

  B block_;
};

}  // namespace Tarvo
