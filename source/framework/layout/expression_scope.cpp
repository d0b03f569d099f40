/*
 * Keeps layout variables in 127 linked chains per scope and resolves names from a scope up through
 * its parents. Definitions end in SetVariable, which updates or links a node in this scope alone,
 * while the getters read through FindVariable. Nodes belong to the scope, but names and texts are
 * only pointed to, so their pool has to outlive the nodes.
 */
#include "framework/layout/expression_scope.h"

#include <cstring>
#include <utility>

#include "framework/layout/layout_error.h"

namespace Tarvo {

namespace {

// Letters, digits and the underscore get distinct codes from 0 to 62. Any other character counts
// as 0, which costs only a shared chain, because FindOwn compares the bytes.
std::uint64_t CharacterCode(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint64_t>(c - '0');
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint64_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'z') return static_cast<std::uint64_t>(c - 'a' + 36);
  if (c == '_') return 62;
  return 0;
}

// The null check comes before the lookup, so a null out raises even when the name is undefined.
const CScopeVariable* RequireOut(const CExpressionScope& scope, const char* name, const void* out) {
  if (out == nullptr) ThrowLayoutError("value != NULL");
  return scope.FindVariable(name, name == nullptr ? 0 : std::strlen(name));
}

}  // namespace

// ownPool_ is declared before pool_ and so is initialised first, which lets pool_ point at it.
CExpressionScope::CExpressionScope(CExpressionScope* parent, CNamePool* pool)
    : ownPool_(std::make_unique<CNamePool>()), pool_(pool != nullptr ? pool : ownPool_.get()), parent_(parent) {}

CExpressionScope::~CExpressionScope() {
  for (CScopeVariable*& head : chains_) {
    while (head != nullptr) delete std::exchange(head, head->next);
  }
}

std::size_t CExpressionScope::ChainOf(const char* name, std::size_t length) {
  std::uint64_t hash = 0;
  // For "ab" the hash is 36 * 63 + 37 = 2305, which lands in chain 2305 % 127 = 19; long names
  // wrap in 64 bits.
  for (std::size_t i = 0; i < length; ++i) hash = hash * 63 + CharacterCode(name[i]);
  return static_cast<std::size_t>(hash % kChainCount);
}

CScopeVariable* CExpressionScope::FindOwn(const char* name, std::size_t length) const {
  for (CScopeVariable* variable = chains_[ChainOf(name, length)]; variable != nullptr; variable = variable->next) {
    if (variable->length == length && std::memcmp(variable->name, name, length) == 0) return variable;
  }
  return nullptr;
}

void CExpressionScope::SetVariable(const char* name, std::size_t length, std::int64_t integer, const char* text) {
  const bool hasText = text != nullptr;
  if (!hasText) text = "";
  // Redefining changes the node in place, so pointers already returned by FindVariable stay valid
  // and show the new value.
  if (CScopeVariable* existing = FindOwn(name, length)) {
    existing->integer = integer;
    existing->text = text;
    existing->hasText = hasText;
    return;
  }
  auto variable = std::make_unique<CScopeVariable>();
  variable->name = pool_->Store(name, length);
  variable->length = length;
  variable->integer = integer;
  variable->text = text;
  variable->hasText = hasText;
  CScopeVariable*& head = chains_[ChainOf(name, length)];
  variable->next = head;
  head = variable.release();
  hasVariables_ = true;
}

void CExpressionScope::DefineInt(const char* name, std::int64_t integer) {
  SetVariable(name, std::strlen(name), integer, nullptr);
}

void CExpressionScope::DefineString(const char* name, const char* text) {
  SetVariable(name, std::strlen(name), kUnsetValue, pool_->Store(text));
}

const CScopeVariable* CExpressionScope::FindVariable(const char* name, std::size_t length) const {
  if (name == nullptr) name = "";
  for (const CExpressionScope* scope = this; scope != nullptr; scope = scope->parent_) {
    if (!scope->hasVariables_) continue;
    if (const CScopeVariable* found = scope->FindOwn(name, length)) return found;
  }
  return nullptr;
}

bool CExpressionScope::IsDefined(const char* name) const {
  return FindVariable(name, name == nullptr ? 0 : std::strlen(name)) != nullptr;
}

// A variable made by DefineString holds the unset integer, which is not 0, so it reads as true.
bool CExpressionScope::GetBool(const char* name, bool* out) const {
  const CScopeVariable* variable = RequireOut(*this, name, out);
  if (variable == nullptr) return false;
  *out = variable->integer != 0;
  return true;
}

// Keeps the low 32 bits, so the unset 0x80000000 comes out as kUnsetInt and 0x100000005 as 5.
bool CExpressionScope::GetInt(const char* name, std::int32_t* out) const {
  const CScopeVariable* variable = RequireOut(*this, name, out);
  if (variable == nullptr) return false;
  *out = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(variable->integer)));
  return true;
}

bool CExpressionScope::GetString(const char* name, const char** out) const {
  const CScopeVariable* variable = RequireOut(*this, name, out);
  if (variable == nullptr) return false;
  *out = variable->text;
  return true;
}

}  // namespace Tarvo
