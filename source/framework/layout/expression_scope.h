// A scope of layout variables, and the parser of the layout language's lower layer: assignments, the step and
// align_centers statements, values and integer expressions, read and evaluated in one pass over the text. Each
// parsing operation either succeeds, moving the cursor past what it read, or fails and leaves the cursor alone;
// a syntax error has no message of its own, the enclosing construct fails on the character it expected.
//
// A variable holds a 64-bit integer and a text. The integer 0x80000000 (zero-extended) is the unset value, the
// pattern that the build context also uses for a value that was not given. A variable made from a number has no
// text at all, which is not the same as the empty quoted text '': only a text that was given becomes a text
// property of the scope (layout_properties.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/layout/name_pool.h"

namespace Tarvo {

inline constexpr std::int64_t kUnsetValue = 0x80000000LL;
inline constexpr std::int32_t kUnsetInt = INT32_MIN;

struct CScopeVariable {
  CScopeVariable* next = nullptr;
  const char* name = "";
  std::size_t length = 0;
  std::int64_t integer = kUnsetValue;
  // Never null: a variable without a text reads as the empty one.
  const char* text = "";
  bool hasText = false;
};

// What the value rule yields: an integer (possibly unset) and a text that lives in a name pool, or null for none.
struct CLayoutValue {
  std::int64_t integer = kUnsetValue;
  const char* text = nullptr;
};

class CExpressionScope {
 public:
  static constexpr std::size_t kChainCount = 127;

  // Without a pool the scope stores names and texts in its own.
  explicit CExpressionScope(CExpressionScope* parent = nullptr, CNamePool* pool = nullptr);
  CExpressionScope(const CExpressionScope&) = delete;
  CExpressionScope& operator=(const CExpressionScope&) = delete;
  virtual ~CExpressionScope();

  // Defines in this scope only, shadowing a parent's variable of the same name. The text must already live in a
  // pool that outlasts the scope; null gives the variable no text.
  void SetVariable(const char* name, std::size_t length, std::int64_t integer, const char* text);
  void DefineInt(const char* name, std::int64_t integer);
  // Copies the text into the pool in use; the integer is unset.
  void DefineString(const char* name, const char* text);

  // This scope, then each parent; case matters.
  const CScopeVariable* FindVariable(const char* name, std::size_t length) const;
  bool IsDefined(const char* name) const;
  // false when the name is not defined; a null out argument raises "Warning! (value != NULL)".
  bool GetBool(const char* name, bool* out) const;
  bool GetInt(const char* name, std::int32_t* out) const;
  bool GetString(const char* name, const char** out) const;

  CExpressionScope* GetParent() const { return parent_; }
  CNamePool& GetPool() const { return *pool_; }
  bool HasVariables() const { return hasVariables_; }
  // The head of one of the 127 chains, for walking the scope's own variables.
  const CScopeVariable* GetChain(std::size_t index) const { return chains_[index]; }

  // The grammar's entry points. A cursor points into a NUL-terminated text.
  bool ParseStatement(const char*& cursor);
  bool ParseAssignment(const char*& cursor);
  // Terminators: the characters that may follow a bare identifier for it to be read as a copy of that variable.
  bool ParseValue(const char*& cursor, const char* terminators, CLayoutValue& value);
  bool ParseParameter(const char*& cursor);
  bool ParseParameterList(const char*& cursor);

  static std::size_t ChainOf(const char* name, std::size_t length);

 private:
  CScopeVariable* FindOwn(const char* name, std::size_t length) const;

  std::unique_ptr<CNamePool> ownPool_;
  CNamePool* pool_;
  CExpressionScope* parent_;
  bool hasVariables_ = false;
  CScopeVariable* chains_[kChainCount] = {};
};

}  // namespace Tarvo
