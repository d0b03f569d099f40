/*
 * Implements the operations on a descriptor tree: keyed lookup and replacement, deep copies,
 * number conversions, text codecs and the one-line text form. CloneDescriptor and CloneValue call
 * each other down the tree, as do DescribeDescriptor and DescribeValue, so nested objects and
 * lists need no special handling by callers. Numbers in the text form go through Number, which
 * looks for the shortest digits that still read back. The functions keep no state between calls.
 */
#include "editor/descriptor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace standin {

// The first character sits in the top byte: 0x48727A6E gives Hrzn.
std::string FourCCText(FourCC code) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) text[i] = char(code >> (24 - 8 * i));
  return text;
}

FourCC FourCCFromText(const std::string& text) {
  if (text.empty() || text.size() > 4) throw std::invalid_argument("'" + text + "' is not a four-character code");
  std::string padded = text;
  padded.resize(4, ' ');
  FourCC code = 0;
  // The cast stops a char above 0x7F from sign-extending and setting the bits of the characters
  // before it.
  for (char c : padded) code = code << 8 | uint8_t(c);
  return code;
}

void Descriptor::Put(FourCC key, Value value) {
  if (Value* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    // Growing the vector can move the items, so pointers from an earlier Find may not outlive the
    // adding of a new key.
    items.emplace_back(key, std::move(value));
  }
}

const Value* Descriptor::Find(FourCC key) const {
  for (const auto& [k, v] : items)
    if (k == key) return &v;
  return nullptr;
}

Value* Descriptor::Find(FourCC key) {
  for (auto& [k, v] : items)
    if (k == key) return &v;
  return nullptr;
}

namespace {

// Objects hold their content by shared pointer, so a plain copy would share the subtree; lists are
// walked because their items may be objects. The other kinds copy whole.
Value CloneValue(const Value& value) {
  if (const auto* object = std::get_if<ObjectValue>(&value.v))
    return Value{ObjectValue{object->cls, object->descriptor ? CloneDescriptor(*object->descriptor) : nullptr}};
  if (const auto* list = std::get_if<ListValue>(&value.v)) {
    ListValue copy;
    for (const auto& item : list->items) copy.items.push_back(CloneValue(item));
    return Value{copy};
  }
  return value;
}

std::string Trimmed(FourCC code) {
  std::string text = FourCCText(code);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Whole numbers below this are written out in full (40, not 4e+01); each still reads back exactly.
constexpr double kWholeNumberLimit = 1e15;

// True when text reads back as the value that a plug-in stored: as a double, or, for a value that is exactly a
// float, as that float and as the same 16.16 fixed-point number, the two other forms plug-ins keep settings in.
bool ReadsBackAs(const char* text, double value) {
  const double read = std::strtod(text, nullptr);
  if (read == value) return true;
  if (double(float(value)) != value || float(read) != float(value)) return false;
  // Both roundings of the 16.16 form must agree. For 1/65536 the text 1.5258789e-05 gives the same
  // float but 0.999999996 steps, which truncates to 0 instead of 1, so it is refused and nine
  // digits are used.
  return std::round(read * 65536) == std::round(value * 65536) && std::trunc(read * 65536) == std::trunc(value * 65536);
}

}  // namespace

std::string Number(double value) {
  char buffer[40];
  if (value == std::floor(value) && std::fabs(value) < kWholeNumberLimit) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  // Prefer the shortest form that reads back the same (0.2 for the float nearest 0.2).
  for (int digits = 1; digits <= 17; ++digits) {
    char shorter[40];
    std::snprintf(shorter, sizeof shorter, "%.*g", digits, value);
    if (ReadsBackAs(shorter, value)) return shorter;
  }
  // Reached for NaN, which never equals what is read back; 17 digits are enough for every finite
  // double.
  return buffer;
}

namespace {

// A point object: class 'Pnt ' with 'Hrzn' and 'Vrtc'.
bool DescribePoint(const ObjectValue& object, std::string& out) {
  if (!object.descriptor) return false;
  const Value* h = object.descriptor->Find(MakeFourCC("Hrzn"));
  const Value* v = object.descriptor->Find(MakeFourCC("Vrtc"));
  // An object with a third key isn't described as a point, since the short form would drop that
  // key.
  if (!h || !v || object.descriptor->items.size() != 2) return false;
  const auto hf = AsFloat(*h), vf = AsFloat(*v);
  if (!hf || !vf) return false;
  out = Number(*hf) + "," + Number(*vf);
  return true;
}

}  // namespace

std::shared_ptr<Descriptor> CloneDescriptor(const Descriptor& from) {
  auto copy = std::make_shared<Descriptor>();
  // Appended directly, without Put's search, so the copy has the source's items in the source's
  // order.
  for (const auto& [key, value] : from.items) copy->items.emplace_back(key, CloneValue(value));
  return copy;
}

namespace {

// Rounded and pinned to the integers' range; a value that is no number gives none.
std::optional<int32_t> RoundedInteger(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Pinning comes before the cast because converting a double outside the range of int32_t is
  // undefined; 3e9 gives 2147483647. Halves round away from zero, so -2.5 gives -3.
  return int32_t(std::clamp(std::round(value), -2147483648.0, 2147483647.0));
}

}  // namespace

// A boolean gives no value here, although C++ itself would convert it.
std::optional<int32_t> AsInteger(const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value.v)) return *i;
  if (const auto* d = std::get_if<double>(&value.v)) return RoundedInteger(*d);
  if (const auto* u = std::get_if<UnitFloat>(&value.v)) return RoundedInteger(u->value);
  return std::nullopt;
}

std::optional<double> AsFloat(const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value.v)) return double(*i);
  if (const auto* d = std::get_if<double>(&value.v)) return *d;
  if (const auto* u = std::get_if<UnitFloat>(&value.v)) return u->value;
  return std::nullopt;
}

std::string DescribeValue(const Value& value) {
  // Units, enumeration types and object classes don't appear in the text, so the text alone can't
  // restore the same tree.
  struct Visitor {
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return Number(d); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const UnitFloat& u) const { return Number(u.value); }
    std::string operator()(const Enumerated& e) const { return Trimmed(e.value); }
    std::string operator()(const ObjectValue& o) const {
      std::string point;
      if (DescribePoint(o, point)) return point;
      std::string out = "{";
      if (o.descriptor) out += DescribeDescriptor(*o.descriptor);
      out += '}';
      return out;
    }
    std::string operator()(const ListValue& l) const {
      std::string out;
      for (size_t i = 0; i < l.items.size(); ++i) {
        if (i) out += ':';
        out += DescribeValue(l.items[i]);
      }
      return out;
    }
    std::string operator()(const AliasValue& a) const { return a.path; }
    std::string operator()(const DataValue& d) const {
      std::string out = "<";
      out += std::to_string(d.bytes.size());
      out += " bytes>";
      return out;
    }
    std::string operator()(const ReferenceValue& r) const {
      std::string out;
      for (const auto& name : r.names) {
        if (!out.empty()) out += ',';
        out += name.name;
      }
      return out;
    }
    std::string operator()(const StringValue& s) const { return Utf8FromUtf16(s.text); }
    std::string operator()(const ClassValue& c) const { return Trimmed(c.cls); }
  };
  return std::visit(Visitor{}, value.v);
}

std::string DescribeDescriptor(const Descriptor& descriptor) {
  std::string out;
  for (const auto& [key, value] : descriptor.items) {
    if (!out.empty()) out += ' ';
    out += Trimmed(key) + "=" + DescribeValue(value);
  }
  return out;
}

std::u16string Utf16FromUtf8(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    uint32_t c = uint8_t(text[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload: five bits before one continuation byte, four before two,
    // three before three.
    if (extra) c &= 0x3F >> extra;
    ++i;
    // The length test ends a sequence cut off by the end of the text instead of reading past it.
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) c = c << 6 | (uint8_t(text[i]) & 0x3F);
    if (c >= 0x10000) {
      // Code points beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, giving 0xD83D
      // and 0xDE00.
      c -= 0x10000;
      out.push_back(char16_t(0xD800 + (c >> 10)));
      out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(char16_t(c));
    }
  }
  return out;
}

std::string Utf8FromUtf16(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    // The bounds test keeps a high surrogate in last place from reading past the text. Otherwise
    // the pair is joined and ++i consumes its second half: 0xD83D 0xDE00 gives 0x10000 + 0xF400 +
    // 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | c >> 6);
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | c >> 12);
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | c >> 18);
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace standin
