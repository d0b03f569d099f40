#pragma once
// The editor's descriptor values: one model behind the read and write tables of the filter record and the
// descriptor, list and reference suites. Keys keep their order and a repeated put replaces the value in place.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace standin {

using FourCC = uint32_t;

constexpr FourCC MakeFourCC(const char (&text)[5]) {
  return FourCC(uint8_t(text[0])) << 24 | FourCC(uint8_t(text[1])) << 16 | FourCC(uint8_t(text[2])) << 8 |
         FourCC(uint8_t(text[3]));
}
std::string FourCCText(FourCC code);             // four characters, trailing blanks kept
FourCC FourCCFromText(const std::string& text);  // pads with blanks; throws on more than four characters

struct Descriptor;
struct Value;

struct Enumerated {
  FourCC type = 0, value = 0;
  bool operator==(const Enumerated&) const = default;
};
struct UnitFloat {
  FourCC unit = 0;
  double value = 0;
  bool operator==(const UnitFloat&) const = default;
};
struct ObjectValue {
  FourCC cls = 0;
  std::shared_ptr<Descriptor> descriptor;
};
struct ListValue {
  std::vector<Value> items;
};
struct AliasValue {
  std::string path;  // UTF-8
};
struct DataValue {
  std::vector<uint8_t> bytes;
};
struct ReferenceValue {
  struct Name {
    FourCC cls = 0;
    std::string name;
  };
  std::vector<Name> names;
};
struct StringValue {
  std::u16string text;
};
struct ClassValue {
  FourCC cls = 0;
};

struct Value {
  std::variant<int32_t, double, bool, UnitFloat, Enumerated, ObjectValue, ListValue, AliasValue, DataValue,
               ReferenceValue, StringValue, ClassValue>
      v;
};

struct Descriptor {
  std::vector<std::pair<FourCC, Value>> items;

  void Put(FourCC key, Value value);
  const Value* Find(FourCC key) const;
  Value* Find(FourCC key);
  bool Has(FourCC key) const { return Find(key) != nullptr; }
};

std::shared_ptr<Descriptor> CloneDescriptor(const Descriptor& from);

// Conversions for getters: integers and floats convert; other mismatches give no value.
std::optional<int32_t> AsInteger(const Value& value);
std::optional<double> AsFloat(const Value& value);

// The runner's replay line: KEY=VALUE words (points as H,V; counted lists of points as H,V:H,V).
// A number in the fewest digits that read back as the value a plug-in stored; whole numbers in full.
std::string Number(double value);
std::string DescribeValue(const Value& value);
std::string DescribeDescriptor(const Descriptor& descriptor);

std::u16string Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::u16string& text);

}  // namespace standin
