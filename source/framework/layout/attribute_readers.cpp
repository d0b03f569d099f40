/*
 * Each typed reader resolves a name through Lookup and converts the variable it finds, which holds
 * both an integer and a text. The Find functions report whether the name was defined and leave the
 * output untouched when it was not. Most of the Read functions lean on that: they pass their
 * default as the output and return whatever is in it afterwards. The two Define functions go the
 * other way and write integer constants into the generator's root scope.
 */
#include "framework/layout/attribute_readers.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

#include "framework/core/registry/identifiers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/glancepath_scope.h"
#include "framework/layout/ora_generator.h"

namespace Tarvo {

namespace {

// Null means there is no generator, no current view scope, no name or no such variable; callers
// treat these cases alike. They copy what they need from the variable at once and do not keep the
// pointer.
const CScopeVariable* Lookup(const CBuildContext& context, const char* name) {
  if (context.generator == nullptr || name == nullptr) return nullptr;
  const CExpressionScope* scope = context.generator->GetCurrentViewScope();
  if (scope == nullptr) return nullptr;
  return scope->FindVariable(name, std::strlen(name));
}

// Keeps the lower 32 bits: 0x100000005 gives 5 and 0xFFFFFFFF gives -1. Going through the unsigned
// types makes the cut a plain modulo.
std::int32_t LowBits(std::int64_t integer) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(integer)));
}

// A decimal number too large or too small for a double: infinity of its sign, or zero, as the C library's
// conversion gives.
double OutOfRange(const char* number, const char* end) {
  const bool negative = *number == '-';
  const std::string_view digits(number, static_cast<std::size_t>(end - number));
  const std::size_t exponent = digits.find_first_of("eE");
  // Only the sign of the exponent separates the two cases: "1e-400" becomes 0 and "-1e400" becomes
  // minus infinity.
  const bool tiny = exponent != std::string_view::npos && exponent + 1 < digits.size() && digits[exponent + 1] == '-';
  if (tiny) return negative ? -0.0 : 0.0;
  return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Locale-independent: the editor's window toolkit may change the C locale.
double LeadingNumber(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  // std::from_chars does not accept a leading plus, so it is skipped here. "+-5" keeps its plus
  // and therefore reads as 0 instead of -5.
  if (text[0] == '+' && text[1] != '-') ++text;
  double value = 0;
  // Conversion stops at the first character that does not fit, so "12px" gives 12.
  const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
  // std::from_chars leaves value unchanged when the number is out of range, so the result has to
  // be worked out from the characters it matched.
  if (error == std::errc::result_out_of_range) return OutOfRange(text, end);
  return error == std::errc() ? value : 0.0;
}

// The text takes precedence over the integer, so a four-character text is read as a number and not
// as its character code.
double NumberOf(const CScopeVariable& variable) {
  if (variable.text[0] != '\0') return LeadingNumber(variable.text);
  const std::int32_t integer = LowBits(variable.integer);
  return integer == kUnsetInt ? 0.0 : integer;
}

CString TextOf(const CScopeVariable& variable) {
  CString text;
  text.SetUtf8(variable.text);
  return text;
}

void DefineInRoot(CBuildContext& context, const char* name, std::int32_t value) {
  if (context.generator == nullptr || context.generator->GetRootScope() == nullptr) return;
  context.generator->GetRootScope()->DefineInt(name, value);
}

}  // namespace

// Tests all 64 bits, so 0x100000000 is true here although FindIntAttribute gives 0 for it.
bool FindBoolAttribute(const CBuildContext& context, const char* name, bool& out) {
  const CScopeVariable* variable = Lookup(context, name);
  if (variable == nullptr) return false;
  out = variable->integer != 0;
  return true;
}

// The unset pattern is handed over as it stands; unlike FindDoubleAttribute, nothing turns it into
// 0.
bool FindIntAttribute(const CBuildContext& context, const char* name, std::int32_t& out) {
  const CScopeVariable* variable = Lookup(context, name);
  if (variable == nullptr) return false;
  out = LowBits(variable->integer);
  return true;
}

bool FindUnsignedAttribute(const CBuildContext& context, const char* name, std::uint32_t& out) {
  const CScopeVariable* variable = Lookup(context, name);
  if (variable == nullptr) return false;
  out = static_cast<std::uint32_t>(LowBits(variable->integer));
  return true;
}

bool FindDoubleAttribute(const CBuildContext& context, const char* name, double& out) {
  const CScopeVariable* variable = Lookup(context, name);
  if (variable == nullptr) return false;
  out = NumberOf(*variable);
  return true;
}

bool FindStringAttribute(const CBuildContext& context, const char* name, CString& out) {
  const CScopeVariable* variable = Lookup(context, name);
  if (variable == nullptr) return false;
  out = TextOf(*variable);
  return true;
}

bool ReadBoolAttribute(const CBuildContext& context, const char* name, bool defaultValue) {
  // The parameter is a by-value copy, so it can serve as the output: it still holds the default if
  // the name is not defined.
  FindBoolAttribute(context, name, defaultValue);
  return defaultValue;
}

std::int32_t ReadIntAttribute(const CBuildContext& context, const char* name, std::int32_t defaultValue) {
  FindIntAttribute(context, name, defaultValue);
  return defaultValue;
}

std::uint32_t ReadFlagsAttribute(const CBuildContext& context, const char* name, std::uint32_t defaultValue) {
  FindUnsignedAttribute(context, name, defaultValue);
  return defaultValue;
}

double ReadDoubleAttribute(const CBuildContext& context, const char* name, double defaultValue) {
  FindDoubleAttribute(context, name, defaultValue);
  return defaultValue;
}

void ReadNumberAttribute(const CBuildContext& context, const char* name, double& inOut) {
  FindDoubleAttribute(context, name, inOut);
}

std::uint32_t ReadObjIDAttribute(const CBuildContext& context, const char* name, std::uint32_t defaultValue) {
  const CScopeVariable* variable = Lookup(context, name);
  // The default covers only an undefined name. A variable that is defined but unset gives 0.
  if (variable == nullptr) return defaultValue;
  if (variable->text[0] != '\0') return CObjID(variable->text);
  const std::int32_t integer = LowBits(variable->integer);
  return integer == kUnsetInt ? 0 : static_cast<std::uint32_t>(integer);
}

// An undefined name and an empty text both give an empty string; FindStringAttribute tells them
// apart.
CString GetStringAttribute(const CBuildContext& context, const char* name) {
  CString text;
  FindStringAttribute(context, name, text);
  return text;
}

CString ReadStringAttribute(const CBuildContext& context, const char* name, const CString& defaultValue) {
  CString text = defaultValue;
  FindStringAttribute(context, name, text);
  return text;
}

void DefineLayoutEnum(CBuildContext& context, const char* name, std::int32_t value) {
  DefineInRoot(context, name, value);
}

void DefineLayoutFlag(CBuildContext& context, const char* name, std::int32_t value) {
  DefineInRoot(context, name, value);
}

}  // namespace Tarvo
