/*
 * Turns the variables of a scope into a list of typed properties and guards how each property's
 * value is set and read. A property holds an integer or a text, and its type decides which
 * accessor may be used; the others throw. The type therefore has to be set before an integer
 * value, and the constructors keep to that order. The list stores its own copies, numbered by
 * position.
 */
#include "framework/layout/layout_properties.h"

#include "framework/layout/expression_scope.h"

namespace Tarvo {

namespace {

bool IsIntegerKind(std::uint32_t type) { return type == kPropertyType_Integer || type == kPropertyType_Integer2; }

COraVariableProperty PropertyOf(const CScopeVariable& variable) {
  const bool integerSet = variable.integer != kUnsetValue;
  const bool hasText = variable.hasText;
  const bool textEmpty = !hasText || variable.text[0] == '\0';
  // An empty text does not count against a set integer: 7 with "" becomes the integer 7, while 7
  // with "abc" falls through to no type. Without an integer, even an empty text makes a text
  // property.
  if (integerSet && textEmpty) {
    // Keeps the low 32 bits: 4294967301 becomes 5, and -1 stays -1.
    const auto low =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(variable.integer)));
    return COraVariableProperty(variable.name, kPropertyType_Integer, "", low, std::nullopt, std::nullopt);
  }
  if (!integerSet && hasText) {
    return COraVariableProperty(variable.name, kPropertyType_Text, "", variable.text, std::nullopt, std::nullopt);
  }
  return COraVariableProperty(variable.name, kPropertyType_None, "");
}

}  // namespace

void COraProperty::CopyFrom(const COraProperty& other) {
  // The id is copied too, so the copy carries its source's position until a list's Add renumbers
  // it.
  id_ = other.id_;
  name_ = other.name_;
  hasName_ = other.hasName_;
  type_ = other.type_;
  description_ = other.description_;
}

COraVariableProperty::COraVariableProperty(const char* name) { SetName(name); }

COraVariableProperty::COraVariableProperty(const char* name, std::uint32_t type, const char* description) {
  SetName(name);
  SetType(type);
  SetDescription(description);
}

COraVariableProperty::COraVariableProperty(const char* name, std::uint32_t type, const char* description,
                                           const char* text, std::optional<bool> firstFlag,
                                           std::optional<bool> secondFlag)
    : COraVariableProperty(name, type, description) {
  // The delegated constructor has already set the type, which SetText checks: an integer type
  // makes this constructor throw.
  SetText(text);
  firstFlag_ = firstFlag;
  secondFlag_ = secondFlag;
}

COraVariableProperty::COraVariableProperty(const char* name, std::uint32_t type, const char* description,
                                           std::int32_t integer, std::optional<bool> firstFlag,
                                           std::optional<bool> secondFlag)
    : COraVariableProperty(name, type, description) {
  SetInteger(integer);
  firstFlag_ = firstFlag;
  secondFlag_ = secondFlag;
}

void COraVariableProperty::CopyFrom(const COraVariableProperty& other) {
  COraProperty::CopyFrom(other);
  ClearValue();
  // Only the value that fits the other's type is taken over; for no type or kPropertyType_None the
  // value stays cleared.
  const std::uint32_t* type = other.GetType();
  if (type != nullptr && IsIntegerKind(*type)) integer_ = other.integer_;
  if (type != nullptr && *type == kPropertyType_Text) {
    text_ = other.text_;
    hasText_ = other.hasText_;
  }
  firstFlag_ = other.firstFlag_;
  secondFlag_ = other.secondFlag_;
}

const char* COraVariableProperty::GetText() const {
  const std::uint32_t* type = GetType();
  if (type == nullptr || *type != kPropertyType_Text) throw std::invalid_argument("COraVariableProperty::GetText");
  return hasText_ ? text_.c_str() : nullptr;
}

const std::int32_t* COraVariableProperty::GetInteger() const {
  if (!IsIntegerType()) throw std::invalid_argument("COraVariableProperty::GetInteger");
  // The pointer leads into this object, so it must not be used after the value is set again,
  // cleared or copied over.
  return integer_ ? &*integer_ : nullptr;
}

void COraVariableProperty::SetText(const char* text) {
  const std::uint32_t* type = GetType();
  if (type != nullptr && *type != kPropertyType_None && *type != kPropertyType_Text) {
    throw std::invalid_argument("COraVariableProperty::SetText");
  }
  // SetType leaves the value alone, so an integer stored under an earlier type may still be here.
  // Clearing first keeps the property to one value.
  ClearValue();
  text_ = text != nullptr ? text : "";
  hasText_ = true;
}

void COraVariableProperty::SetInteger(std::int32_t value) {
  // Stricter than SetText: a property without a type is refused as well.
  if (!IsIntegerType()) throw std::invalid_argument("COraVariableProperty::SetInteger");
  ClearValue();
  integer_ = value;
}

void COraVariableProperty::ClearValue() {
  integer_.reset();
  text_.clear();
  hasText_ = false;
}

COraVariablePropertyList::COraVariablePropertyList(const CExpressionScope& scope) {
  // Ids run on across the chains: with two variables in chain 0 and one in chain 1, they get 0, 1
  // and 2.
  for (std::size_t chain = 0; chain < CExpressionScope::kChainCount; ++chain) {
    for (const CScopeVariable* variable = scope.GetChain(chain); variable != nullptr; variable = variable->next) {
      Add(PropertyOf(*variable));
    }
  }
}

COraVariableProperty& COraVariablePropertyList::AddText(const char* name, std::uint32_t type, const char* description,
                                                        const char* text, std::optional<bool> firstFlag,
                                                        std::optional<bool> secondFlag) {
  // The reference leads into the list's vector, so a later Add may move the property and leave it
  // dangling.
  return Add(COraVariableProperty(name, type, description, text, firstFlag, secondFlag));
}

COraVariableProperty& COraVariablePropertyList::AddInteger(const char* name, std::uint32_t type,
                                                           const char* description, std::int32_t value,
                                                           std::optional<bool> firstFlag,
                                                           std::optional<bool> secondFlag) {
  // The constructor would refuse such a type too; testing here makes the exception name this call.
  if (!IsIntegerKind(type)) throw std::invalid_argument("COraVariablePropertyList::AddInteger");
  return Add(COraVariableProperty(name, type, description, value, firstFlag, secondFlag));
}

}  // namespace Tarvo
