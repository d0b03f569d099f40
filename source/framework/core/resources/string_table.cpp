#include "framework/core/resources/string_table.h"

#include <cstring>
#include <memory>
#include <vector>

#include "framework/core/memory/block.h"
#include "framework/core/process/utilities.h"
#include "framework/core/resources/resource_file.h"
#include "framework/core/services/service.h"
#include "framework/core/streams/container.h"

namespace Tarvo {

namespace {

constexpr ResType kStringTableType = 0x54537472;  // 'TStr'
constexpr std::uint64_t kMinimumResourceSize = 4;
constexpr char16_t kLineFeed = 0x000A;
constexpr char16_t kCarriageReturn = 0x000D;
constexpr char16_t kEquals = '=';
constexpr char16_t kQuote = '"';
constexpr char16_t kDollar = '$';
constexpr char16_t kBackslash = '\\';

CServiceT<CStringTable>& Holder() {
  static CServiceT<CStringTable> holder;
  return holder;
}

struct LineParser {
  CStringTable& table;
  bool replace;
  std::vector<char> key;
  std::vector<char16_t> value;
  bool inValue = false;
  bool keyStarted = false;
  bool escape = false;

  void Take(char16_t c) {
    if (c == kLineFeed || c == kCarriageReturn) {
      FinishLine();
      return;
    }
    if (!inValue) {
      if (c == kEquals) {
        inValue = true;
        keyStarted = true;
      } else if (!keyStarted && (c == kQuote || c == kDollar)) {
        // leading quotes and dollar signs are skipped
      } else {
        key.push_back(static_cast<char>(c & 0xFF));
        keyStarted = true;
      }
      return;
    }
    if (!escape && c == kBackslash) {
      escape = true;
      return;
    }
    value.push_back(c);
    escape = false;
  }

  void FinishLine() {
    if (!value.empty() && value.back() == kQuote) value.pop_back();
    if (!key.empty()) {
      CString text;
      if (!value.empty()) text.SetUtf16(value.data(), 0, static_cast<std::uint32_t>(value.size()));
      text.ExpandEscapes();
      table.Set(key.data(), static_cast<std::uint32_t>(key.size()), text, replace);
    }
    key.clear();
    value.clear();
    inValue = keyStarted = escape = false;
  }
};

}  // namespace

struct CStringTable::Entry {
  Entry* next = nullptr;
  std::unique_ptr<char[]> key;
  std::uint32_t length = 0;
  CString value;
};

CStringTable::CStringTable() {
  try {
    Load();
  } catch (...) {
    Clear();
    throw;
  }
}

CStringTable::~CStringTable() { Clear(); }

void CStringTable::Load() {
  const CResourceFile file(GetFrameworkResFileRef(), /*searchAll=*/false);
  const int count = file.Count(kStringTableType);
  for (int index = 0; index < count; ++index) {
    CMemoryBlock block;
    if (!file.ReadIndexed(block, kStringTableType, index, true)) continue;
    CBlockContainer container(block);
    ParseResource(container, true);
  }
}

void CStringTable::ParseResource(CContainer& container, bool replace) {
  if (container.GetSize() < kMinimumResourceSize) return;
  std::uint64_t units = container.GetSize() / 2;
  container.SetPosition(0);
  const std::uint8_t b0 = container.ReadUInt8();
  const std::uint8_t b1 = container.ReadUInt8();
  bool bigEndian = true;
  if (b0 == 0xFE && b1 == 0xFF) {
    --units;
  } else if (b0 == 0xFF && b1 == 0xFE) {
    bigEndian = false;
    --units;
  } else {
    container.SetPosition(0);
  }
  LineParser parser{*this, replace, {}, {}};
  for (std::uint64_t i = 0; i < units; ++i) {
    const std::uint8_t first = container.ReadUInt8();
    const std::uint8_t second = container.ReadUInt8();
    parser.Take(bigEndian ? static_cast<char16_t>((first << 8) | second)
                          : static_cast<char16_t>((second << 8) | first));
  }
  parser.FinishLine();
}

CStringTable::Entry* CStringTable::Find(const char* key, std::uint32_t length) const {
  for (Entry* entry = buckets_[HashBytes(key, length, kBucketCount)]; entry != nullptr; entry = entry->next) {
    if (entry->length != length) continue;
    // Bytes from the last to the first: keys share long prefixes.
    std::uint32_t i = length;
    while (i > 0 && entry->key[i - 1] == key[i - 1]) --i;
    if (i == 0) return entry;
  }
  return nullptr;
}

bool CStringTable::Set(const char* key, std::uint32_t length, const CString& value, bool replace) {
  if (Entry* entry = Find(key, length)) {
    if (!replace) return false;
    entry->value = value;
    return true;
  }
  auto entry = std::make_unique<Entry>();
  if (length != 0) {
    entry->key = std::make_unique<char[]>(length + 1);
    std::memcpy(entry->key.get(), key, length);
    entry->key[length] = '\0';
  }
  entry->length = length;
  entry->value = value;
  Entry*& head = buckets_[HashBytes(key, length, kBucketCount)];
  entry->next = head;
  head = entry.release();
  return true;
}

bool CStringTable::Set(const char* key, const CString& value, bool replace) {
  return Set(key, static_cast<std::uint32_t>(SafeStrLen(key)), value, replace);
}

const CString* CStringTable::Lookup(const char* key, std::uint32_t length) const {
  const Entry* entry = Find(key, length);
  return entry != nullptr ? &entry->value : nullptr;
}

const CString* CStringTable::Lookup(const char* key) const {
  return Lookup(key, static_cast<std::uint32_t>(SafeStrLen(key)));
}

void CStringTable::Clear() {
  for (Entry*& head : buckets_) {
    while (head != nullptr) {
      Entry* next = head->next;
      delete head;
      head = next;
    }
  }
}

CStringTable* GetStringTable(bool create) { return Holder().Get(create); }

}  // namespace Tarvo
