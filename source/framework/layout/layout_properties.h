// A scope's own variables taken out as a list of typed properties (a name, a type and a value), which the
// generator walks to copy the variables around a view into its node scope. Type mismatches and bad indexes raise
// std::invalid_argument, an index equal to the size std::out_of_range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo {

class CExpressionScope;

// Type 2 is a second kind of integer, treated exactly like 1.
enum PropertyType : std::uint32_t {
  kPropertyType_None = 0,
  kPropertyType_Integer = 1,
  kPropertyType_Integer2 = 2,
  kPropertyType_Text = 3,
};

class COraProperty {
 public:
  virtual ~COraProperty() = default;

  virtual void Hook() = 0;
  // Copies every field, clearing those the other lacks.
  virtual void CopyFrom(const COraProperty& other);

  virtual std::int32_t GetId() const { return id_; }
  virtual void SetId(std::int32_t id) { id_ = id; }
  virtual void ClearId() { id_ = -1; }
  // Null when the property has no name.
  virtual const char* GetName() const { return hasName_ ? name_.c_str() : nullptr; }
  // A null text gives an empty name.
  virtual void SetName(const char* name) {
    name_ = name != nullptr ? name : "";
    hasName_ = true;
  }
  virtual void ClearName() {
    name_.clear();
    hasName_ = false;
  }
  // Null when the property has no type.
  virtual const std::uint32_t* GetType() const { return type_ ? &*type_ : nullptr; }
  virtual void SetType(std::uint32_t type) { type_ = type; }
  virtual void ClearType() { type_.reset(); }
  virtual const std::string& GetDescription() const { return description_; }
  virtual void SetDescription(const char* description) { description_ = description != nullptr ? description : ""; }
  virtual void ClearDescription() { description_.clear(); }

 protected:
  COraProperty() = default;
  COraProperty(const COraProperty&) = default;
  COraProperty& operator=(const COraProperty&) = default;

  bool IsIntegerType() const { return type_ && (*type_ == kPropertyType_Integer || *type_ == kPropertyType_Integer2); }

 private:
  std::int32_t id_ = -1;
  std::string name_;
  bool hasName_ = false;
  std::optional<std::uint32_t> type_;
  std::string description_;
};

class COraVariableProperty : public COraProperty {
 public:
  COraVariableProperty() = default;
  COraVariableProperty(const COraVariableProperty&) = default;
  COraVariableProperty& operator=(const COraVariableProperty&) = default;
  explicit COraVariableProperty(const char* name);
  COraVariableProperty(const char* name, std::uint32_t type, const char* description);
  COraVariableProperty(const char* name, std::uint32_t type, const char* description, const char* text,
                       std::optional<bool> firstFlag, std::optional<bool> secondFlag);
  COraVariableProperty(const char* name, std::uint32_t type, const char* description, std::int32_t integer,
                       std::optional<bool> firstFlag, std::optional<bool> secondFlag);

  void Hook() override {}
  void CopyFrom(const COraProperty& other) override { COraProperty::CopyFrom(other); }
  // The base copy, then the value of the other's type and both flags.
  virtual void CopyFrom(const COraVariableProperty& other);

  // Type 3 only; null when there is no value.
  virtual const char* GetText() const;
  // Types 1 and 2 only; null when there is no value.
  virtual const std::int32_t* GetInteger() const;
  // Allowed without a type or with type 3.
  virtual void SetText(const char* text);
  virtual void SetInteger(std::int32_t value);
  virtual void ClearValue();

  virtual const bool* GetFirstFlag() const { return firstFlag_ ? &*firstFlag_ : nullptr; }
  virtual void SetFirstFlag(bool flag) { firstFlag_ = flag; }
  virtual void ClearFirstFlag() { firstFlag_.reset(); }
  virtual const bool* GetSecondFlag() const { return secondFlag_ ? &*secondFlag_ : nullptr; }
  virtual void SetSecondFlag(bool flag) { secondFlag_ = flag; }
  virtual void ClearSecondFlag() { secondFlag_.reset(); }

 private:
  std::optional<std::int32_t> integer_;
  std::string text_;
  bool hasText_ = false;
  std::optional<bool> firstFlag_;
  std::optional<bool> secondFlag_;
};

template <class TProperty>
class COraPropertyList {
 public:
  COraPropertyList() = default;
  COraPropertyList(const COraPropertyList& other) : properties_(other.properties_) {}
  COraPropertyList& operator=(const COraPropertyList& other) {
    Assign(other);
    return *this;
  }
  virtual ~COraPropertyList() { Clear(); }

  virtual void Hook() {}
  virtual void Assign(const COraPropertyList& other) {
    if (&other != this) properties_ = other.properties_;
  }
  // The contents become copies of a's properties followed by b's.
  virtual void Rebuild(const COraPropertyList& a, const COraPropertyList& b) {
    std::vector<TProperty> joined = a.properties_;
    joined.insert(joined.end(), b.properties_.begin(), b.properties_.end());
    properties_ = std::move(joined);
    Renumber();
  }
  virtual std::size_t Size() const { return properties_.size(); }
  // Last first.
  virtual void Clear() {
    while (!properties_.empty()) properties_.pop_back();
  }
  // Appends a copy whose id is its position.
  virtual TProperty& Add(const TProperty& property) {
    properties_.push_back(property);
    properties_.back().SetId(static_cast<std::int32_t>(properties_.size() - 1));
    return properties_.back();
  }
  virtual TProperty& Add(const char* name) { return Add(TProperty(name)); }
  virtual TProperty& Add(const char* name, std::uint32_t type, const char* description) {
    return Add(TProperty(name, type, description));
  }
  virtual void AddMany(const TProperty* properties, std::size_t count) {
    if (properties == nullptr) throw std::invalid_argument("COraPropertyList::AddMany");
    for (std::size_t i = 0; i < count; ++i) Add(properties[i]);
  }
  virtual const TProperty& At(std::int64_t index) const {
    if (index < 0 || index > static_cast<std::int64_t>(properties_.size())) {
      throw std::invalid_argument("COraPropertyList::At");
    }
    if (index == static_cast<std::int64_t>(properties_.size())) throw std::out_of_range("COraPropertyList::At");
    return properties_[static_cast<std::size_t>(index)];
  }
  virtual const TProperty* First() const { return properties_.empty() ? nullptr : &properties_.front(); }
  // The property after the given one's position, or null after the last.
  virtual const TProperty* Next(const TProperty* property) const {
    const std::int64_t index = static_cast<std::int64_t>(property->GetId()) + 1;
    if (index == static_cast<std::int64_t>(properties_.size())) return nullptr;
    return &At(index);
  }
  virtual const TProperty* Walk(const TProperty* property) const {
    return property == nullptr ? First() : Next(property);
  }
  // The first property of that name; for a null name the first without one.
  virtual const TProperty* Find(const char* name) const {
    for (const TProperty& property : properties_) {
      const char* own = property.GetName();
      if (name == nullptr ? own == nullptr : (own != nullptr && std::string_view(own) == name)) return &property;
    }
    return nullptr;
  }

 protected:
  void Renumber() {
    for (std::size_t i = 0; i < properties_.size(); ++i) properties_[i].SetId(static_cast<std::int32_t>(i));
  }

  std::vector<TProperty> properties_;
};

class COraVariablePropertyList : public COraPropertyList<COraVariableProperty> {
 public:
  COraVariablePropertyList() = default;
  // The scope's own variables, chain by chain: a set integer with no text is an integer, an unset integer with a
  // text a text, anything else a property of no type.
  explicit COraVariablePropertyList(const CExpressionScope& scope);

  using COraPropertyList<COraVariableProperty>::Add;
  COraVariableProperty& AddText(const char* name, std::uint32_t type, const char* description, const char* text,
                                std::optional<bool> firstFlag = std::nullopt,
                                std::optional<bool> secondFlag = std::nullopt);
  // Requires type 1 or 2.
  COraVariableProperty& AddInteger(const char* name, std::uint32_t type, const char* description, std::int32_t value,
                                   std::optional<bool> firstFlag = std::nullopt,
                                   std::optional<bool> secondFlag = std::nullopt);
};

}  // namespace Tarvo
