#include "framework/layout/view_definition.h"

#include <string_view>

#include "framework/layout/generator.h"
#include "framework/layout/glancepath_scope.h"
#include "framework/layout/layout_error.h"

namespace Tarvo {

namespace {

// Copied from the header's parameters (or the scopes above them) into the node scope before the generator runs.
constexpr const char* kNodeNames[] = {
    "alwaysL2R",     "reverse",      "width",         "height",      "max_height",       "inset",
    "top_inset",     "outset",       "top_outset",    "left_outset", "bottom_outset",    "right_outset",
    "horizontal",    "vertical",     "spacing",       "placement",   "child_horizontal", "child_vertical",
    "margin",        "margin_width", "margin_height", "margin_top",  "margin_left",      "margin_right",
    "margin_bottom", "left_offset",  "top_offset",
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* SkipSpace(const char* p) {
  while (IsSpace(*p)) ++p;
  return p;
}

const char* Token(const char* p, char token) {
  p = SkipSpace(p);
  return *p == token ? p + 1 : nullptr;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

const char* ReadClassName(const char* p, std::string_view& name) {
  p = SkipSpace(p);
  if (!IsLetter(*p)) return nullptr;
  const char* start = p;
  while (IsLetter(*p) || (*p >= '0' && *p <= '9')) ++p;
  name = std::string_view(start, static_cast<std::size_t>(p - start));
  return p;
}

CGenerator& GeneratorOf(const CExpressionScope& scope) {
  const auto* glancepath = dynamic_cast<const CGlancepathScope*>(&scope);
  if (glancepath == nullptr) ThrowLayoutError("viewParentScope");
  if (glancepath->GetGenerator() == nullptr) ThrowLayoutError("fGenerator");
  return *glancepath->GetGenerator();
}

void InitialiseNode(CViewProxy& proxy, std::string_view className, CExpressionScope& parameters,
                    CGenerator& generator) {
  proxy.className.assign(className);
  proxy.nodeScope = std::make_unique<CExpressionScope>(nullptr, &generator.pool);
  CExpressionScope& node = *proxy.nodeScope;
  for (const char* name : kNodeNames) {
    const CScopeVariable* variable = parameters.FindVariable(name, std::char_traits<char>::length(name));
    if (variable == nullptr) continue;
    const std::string_view view(name);
    if (view == "alwaysL2R" || view == "reverse") {
      node.DefineInt(name, variable->integer != 0 ? 1 : 0);
    } else {
      node.DefineInt(name, static_cast<std::int32_t>(static_cast<std::uint32_t>(variable->integer)));
    }
  }
  if (proxy.inheritedHorizontal != 0 && !node.IsDefined("horizontal")) {
    node.DefineInt("horizontal", proxy.inheritedHorizontal);
  }
  if (proxy.inheritedVertical != 0 && !node.IsDefined("vertical")) node.DefineInt("vertical", proxy.inheritedVertical);
  generator.DefineView(proxy.className.c_str(), &parameters, &node);
  CGenerator::ReadNodeAttributes(proxy, node, &parameters);
}

// class-name ( [parameters] ), with the proxy made and initialised.
const char* ReadHeader(CExpressionScope& scope, const char* p, CViewProxy* parent, std::unique_ptr<CViewProxy>& proxy) {
  std::string_view className;
  if ((p = ReadClassName(p, className)) == nullptr || (p = Token(p, '(')) == nullptr) return nullptr;
  CExpressionScope parameters(&scope, nullptr);
  parameters.ParseParameterList(p);
  if ((p = Token(p, ')')) == nullptr) return nullptr;
  proxy = std::make_unique<CViewProxy>();
  proxy->parent = parent;
  if (parent != nullptr) {
    proxy->inheritedHorizontal = parent->childHorizontal;
    proxy->inheritedVertical = parent->childVertical;
  }
  InitialiseNode(*proxy, className, parameters, GeneratorOf(scope));
  return p;
}

// header, then ";" or { items }.
bool ReadView(CExpressionScope& scope, const char*& cursor, CViewProxy* parent, std::unique_ptr<CViewProxy>& view) {
  std::unique_ptr<CViewProxy> proxy;
  const char* p = ReadHeader(scope, cursor, parent, proxy);
  if (p == nullptr) return false;
  if (const char* q = Token(p, ';')) {
    p = q;
  } else if ((p = Token(p, '{')) != nullptr) {
    const CNestingGuard guard;
    // The block sees the enclosing scope, not the view's parameters.
    CGlancepathScope block(&scope, nullptr);
    ParseItems(block, p, proxy.get(), proxy->children);
    if ((p = Token(p, '}')) == nullptr) return false;
  } else {
    return false;
  }
  view = std::move(proxy);
  cursor = p;
  return true;
}

}  // namespace

void ParseItems(CExpressionScope& scope, const char*& cursor, CViewProxy* parent, CViewProxyList& list) {
  for (;;) {
    const char* p = cursor;
    if (scope.ParseStatement(p) || scope.ParseAssignment(p)) {
      cursor = p;
      continue;
    }
    std::unique_ptr<CViewProxy> view;
    if (!ReadView(scope, p, parent, view)) return;
    list.push_back(std::move(view));
    cursor = p;
  }
}

CView* ParseViewDefinition(CGlancepathScope& root, const char* text) {
  CGenerator& generator = GeneratorOf(root);
  CViewProxyList list;
  const char* cursor = text;
  ParseItems(root, cursor, nullptr, list);
  if (*SkipSpace(cursor) != '\0') ThrowLayoutError("*definition == 0");
  if (list.size() != 1) ThrowLayoutError("viewProxyList->size() == 1");
  CViewProxy& top = *list.front();
  RunSizePass(top);
  RunPositionPass(top);
  CView* view = RunBuildPass(top, generator, nullptr);
  return generator.resultView != nullptr ? generator.resultView : view;
}

}  // namespace Tarvo
