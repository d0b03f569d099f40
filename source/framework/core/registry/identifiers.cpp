/*
 * Turns names into numbers through one hash table shared by object, item and menu identifiers. The
 * identifier constructors go through Register, which returns the number already stored for a name
 * or takes the next one from the counter of its kind. Lookups by name use the hash, while lookups
 * by number search the whole table. There is no locking around the table or its counters.
 */
#include "framework/core/registry/identifiers.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "framework/core/process/utilities.h"
#include "framework/core/text/string.h"

namespace Tarvo {

namespace {

constexpr std::uint32_t kFirstObjID = 65536;
constexpr std::uint32_t kFirstItemID = 32768;
constexpr std::uint32_t kFirstMenuID = 16000;

struct NameEntry {
  NameEntry* next = nullptr;
  std::unique_ptr<char[]> name;
  std::uint32_t length = 0;
  std::uint32_t id = 0;
};

struct NameTable {
  std::array<NameEntry*, kNameTableBuckets> buckets{};
  std::uint32_t nextObj = kFirstObjID;
  std::uint32_t nextItem = kFirstItemID;
  std::uint32_t nextMenu = kFirstMenuID;

  ~NameTable() { Clear(); }

  // The counters are not reset, so a name registered again after this gets a new number, and
  // numbers already handed out are not reused.
  void Clear() {
    for (NameEntry*& head : buckets) {
      while (head != nullptr) delete std::exchange(head, head->next);
    }
  }

  NameEntry* Find(const char* name, std::uint32_t length) const {
    for (NameEntry* entry = buckets[HashBytes(name, length, kNameTableBuckets)]; entry; entry = entry->next) {
      // Comparing lengths first keeps memcmp within the stored name and tells a name from a longer
      // one that starts with it.
      if (entry->length == length && std::memcmp(entry->name.get(), name, length) == 0) return entry;
    }
    return nullptr;
  }

  // Does not look for duplicates, so callers try Find first. The entry is linked only after its
  // allocations have succeeded; a throw leaves the table unchanged.
  void Insert(const char* name, std::uint32_t length, std::uint32_t id) {
    auto entry = std::make_unique<NameEntry>();
    entry->name = std::make_unique<char[]>(length + 1);
    std::memcpy(entry->name.get(), name, length);
    entry->name[length] = '\0';
    entry->length = length;
    entry->id = id;
    NameEntry*& head = buckets[HashBytes(name, length, kNameTableBuckets)];
    entry->next = head;
    head = entry.release();
  }
};

NameTable& Table() {
  // Built on first use, because identifiers are registered by static initialisers whose order
  // across source files is not fixed.
  static NameTable table;
  return table;
}

void Register(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset,
              std::uint32_t NameTable::*counter) {
  const auto length = static_cast<std::uint32_t>(SafeStrLen(name));
  if (length == 0) {
    out = 0;
    return;
  }
  NameTable& table = Table();
  // The name alone decides: a known name keeps its number whichever kind asks, and the count
  // passed now has no effect.
  if (const NameEntry* entry = table.Find(name, length)) {
    out = offset + entry->id;
    return;
  }
  const std::uint32_t id = table.*counter;
  table.Insert(name, length, id);
  out = offset + id;
  // Reserves a block of count numbers. With the counter at 65536, count 5 and offset 2, the entry
  // stores 65536, the caller gets 65538 and the next name starts at 65541.
  table.*counter = id + count;
}

}  // namespace

void RegisterObjID(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset) {
  Register(out, name, count, offset, &NameTable::nextObj);
}
void RegisterItemID(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset) {
  Register(out, name, count, offset, &NameTable::nextItem);
}
void RegisterMenuID(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset) {
  Register(out, name, count, offset, &NameTable::nextMenu);
}

CObjID::CObjID(const char* name) { RegisterObjID(id_, name, 1, 0); }
CObjID::CObjID(const char* name, std::uint32_t count, std::uint32_t offset) { RegisterObjID(id_, name, count, offset); }
CItemID::CItemID(const char* name) { RegisterItemID(id_, name, 1, 0); }
CItemID::CItemID(const char* name, std::uint32_t count, std::uint32_t offset) {
  RegisterItemID(id_, name, count, offset);
}
CMenuID::CMenuID(const char* name) { RegisterMenuID(id_, name, 1, 0); }

void InsertNameID(const char* name, std::uint32_t id, bool update) {
  const auto length = static_cast<std::uint32_t>(SafeStrLen(name));
  NameTable& table = Table();
  if (NameEntry* entry = table.Find(name, length)) {
    // An existing name keeps its number unless update is set; the counters are not moved in either
    // case.
    if (update) entry->id = id;
    return;
  }
  table.Insert(name, length, id);
}

bool IsIDNamed(std::uint32_t id, const char* name) {
  const auto length = static_cast<std::uint32_t>(SafeStrLen(name));
  // Matches Register, which gives 0 for an empty name.
  if (length == 0) return id == 0;
  const NameEntry* entry = Table().Find(name, length);
  return entry != nullptr && entry->id == id;
}

bool IsIDInRange(std::uint32_t id, std::uint32_t first, std::uint32_t last) { return first <= id && id <= last; }

const char* FindNameOfID(std::uint32_t id, std::uint32_t* length) {
  for (const NameEntry* head : Table().buckets) {
    for (const NameEntry* entry = head; entry != nullptr; entry = entry->next) {
      // Only the stored base number matches, so a number reached through a nonzero offset is not
      // traced back to its block's name.
      if (entry->id == id) {
        if (length != nullptr) *length = entry->length;
        // The text still belongs to the table and is valid until the table is cleared.
        return entry->name.get();
      }
    }
  }
  if (length != nullptr) *length = 0;
  return nullptr;
}

CString GetNameOfID(std::uint32_t id) {
  std::uint32_t length = 0;
  const char* name = FindNameOfID(id, &length);
  CString text;
  if (name != nullptr) text.SetUtf8(name, length);
  return text;
}

void DestroyNameTable() { Table().Clear(); }

}  // namespace Tarvo
