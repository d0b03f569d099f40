// Names interned into 32-bit identifiers. A name gets its number at its first registration and keeps it: objects
// and messages (CObjID, from 65536), commands and menu items (CItemID, from 32768) and menus (CMenuID, from 16000)
// draw from three counters but share one table, so a name keeps whichever kind's number it got first.
// Identifiers depend on the order of registration and must not be stored in files.
#pragma once

#include <cstdint>

namespace Tarvo {

class CString;

class CObjID {
 public:
  constexpr CObjID() = default;
  constexpr CObjID(std::uint32_t id) : id_(id) {}  // NOLINT(google-explicit-constructor)
  explicit CObjID(const char* name);
  CObjID(const char* name, std::uint32_t count, std::uint32_t offset);
  constexpr operator std::uint32_t() const { return id_; }  // NOLINT(google-explicit-constructor)

 private:
  std::uint32_t id_ = 0;
};

class CItemID {
 public:
  constexpr CItemID() = default;
  constexpr CItemID(std::uint32_t id) : id_(id) {}  // NOLINT(google-explicit-constructor)
  explicit CItemID(const char* name);
  CItemID(const char* name, std::uint32_t count, std::uint32_t offset = 0);
  constexpr operator std::uint32_t() const { return id_; }  // NOLINT(google-explicit-constructor)

 private:
  std::uint32_t id_ = 0;
};

class CMenuID {
 public:
  constexpr CMenuID() = default;
  constexpr CMenuID(std::uint32_t id) : id_(id) {}  // NOLINT(google-explicit-constructor)
  explicit CMenuID(const char* name);
  constexpr operator std::uint32_t() const { return id_; }  // NOLINT(google-explicit-constructor)

 private:
  std::uint32_t id_ = 0;
};

// The identifier of `name` (registering it when new), plus offset; count identifiers are reserved for a new name.
void RegisterObjID(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset);
void RegisterItemID(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset);
void RegisterMenuID(std::uint32_t& out, const char* name, std::uint32_t count, std::uint32_t offset);

// Adds a name with a given identifier; an existing name changes only with update.
void InsertNameID(const char* name, std::uint32_t id, bool update);
// Whether `id` is the registered identifier of `name` (0 for an empty name); never registers.
bool IsIDNamed(std::uint32_t id, const char* name);
bool IsIDInRange(std::uint32_t id, std::uint32_t first, std::uint32_t last);
// The first name that carries the identifier, or null and 0.
const char* FindNameOfID(std::uint32_t id, std::uint32_t* length);
CString GetNameOfID(std::uint32_t id);
void DestroyNameTable();

}  // namespace Tarvo
