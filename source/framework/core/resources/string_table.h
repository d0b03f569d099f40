// The translated texts of the framework: every 'TStr' resource of the framework's resource file read once into a
// hash table from key to text. Keys are the bytes of a key text after its "$$$" (so they begin with '/'). The
// table is a service: made on first use, ended with the services of the host call.
#pragma once

#include <cstdint>

#include "framework/core/text/string.h"

namespace Tarvo {

class CContainer;

class CStringTable {
 public:
  static constexpr std::uint32_t kBucketCount = 1021;

  // Loads every 'TStr' resource of the framework's resource file; a later one overrides an earlier one.
  CStringTable();
  CStringTable(const CStringTable&) = delete;
  CStringTable& operator=(const CStringTable&) = delete;
  ~CStringTable();

  // Parses one UTF-16 resource: "key=value" lines, a byte-order mark or big-endian without one.
  void ParseResource(CContainer& container, bool replace);
  // Present: with replace the value changes (true), without nothing does (false). Absent: added (true).
  bool Set(const char* key, std::uint32_t length, const CString& value, bool replace);
  bool Set(const char* key, const CString& value, bool replace);
  // The value of a key, or null.
  const CString* Lookup(const char* key, std::uint32_t length) const;
  const CString* Lookup(const char* key) const;
  void Clear();

 private:
  struct Entry;
  Entry* Find(const char* key, std::uint32_t length) const;
  void Load();

  Entry* buckets_[kBucketCount] = {};
};

// The table, made and linked into the service chain on the first call with create; null otherwise.
CStringTable* GetStringTable(bool create = true);

}  // namespace Tarvo
