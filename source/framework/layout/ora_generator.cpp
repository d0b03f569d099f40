#include "framework/layout/ora_generator.h"

#include <array>
#include <span>
#include <string_view>

#include "framework/layout/build_context.h"
#include "framework/layout/glancepath_scope.h"
#include "framework/layout/layout_properties.h"
#include "framework/layout/layout_seams.h"
#include "framework/layout/view_builder.h"

namespace Tarvo {

namespace {

using ContextField = std::int32_t CBuildContext::*;

struct NamedField {
  const char* name;
  ContextField field;
};

constexpr std::array kEnumerationFields{
    NamedField{"placement", &CBuildContext::placement},
    NamedField{"horizontal", &CBuildContext::horizontal},
    NamedField{"vertical", &CBuildContext::vertical},
    NamedField{"child_horizontal", &CBuildContext::childHorizontal},
    NamedField{"child_vertical", &CBuildContext::childVertical},
};

// In reading order; each outset of an axis or a side answers to two names, tried in turn: the first one given
// counts.
constexpr std::array kIntegerFields{
    NamedField{"width", &CBuildContext::width},
    NamedField{"height", &CBuildContext::height},
    NamedField{"left", &CBuildContext::left},
    NamedField{"top", &CBuildContext::top},
    NamedField{"right", &CBuildContext::right},
    NamedField{"bottom", &CBuildContext::bottom},
    NamedField{"left_offset", &CBuildContext::leftOffset},
    NamedField{"top_offset", &CBuildContext::topOffset},
    NamedField{"margin", &CBuildContext::margin},
    NamedField{"margin_width", &CBuildContext::marginWidth},
    NamedField{"margin_height", &CBuildContext::marginHeight},
    NamedField{"margin_left", &CBuildContext::marginLeft},
    NamedField{"margin_top", &CBuildContext::marginTop},
    NamedField{"margin_right", &CBuildContext::marginRight},
    NamedField{"margin_bottom", &CBuildContext::marginBottom},
    NamedField{"outset", &CBuildContext::outset},
    NamedField{"outset_width", &CBuildContext::outsetWidth},
    NamedField{"width_outset", &CBuildContext::outsetWidth},
    NamedField{"outset_height", &CBuildContext::outsetHeight},
    NamedField{"height_outset", &CBuildContext::outsetHeight},
    NamedField{"outset_left", &CBuildContext::outsetLeft},
    NamedField{"left_outset", &CBuildContext::outsetLeft},
    NamedField{"outset_top", &CBuildContext::outsetTop},
    NamedField{"top_outset", &CBuildContext::outsetTop},
    NamedField{"outset_right", &CBuildContext::outsetRight},
    NamedField{"right_outset", &CBuildContext::outsetRight},
    NamedField{"outset_bottom", &CBuildContext::outsetBottom},
    NamedField{"bottom_outset", &CBuildContext::outsetBottom},
    NamedField{"cushion", &CBuildContext::cushion},
    NamedField{"cushion_x", &CBuildContext::cushionX},
    NamedField{"cushion_y", &CBuildContext::cushionY},
    NamedField{"cushion_left", &CBuildContext::cushionLeft},
    NamedField{"cushion_top", &CBuildContext::cushionTop},
    NamedField{"cushion_right", &CBuildContext::cushionRight},
    NamedField{"cushion_bottom", &CBuildContext::cushionBottom},
    NamedField{"spacing", &CBuildContext::spacing},
    NamedField{"inset", &CBuildContext::inset},
    NamedField{"top_inset", &CBuildContext::topInset},
};

// Written back in reading order, but for the outsets (from "outset" up to the first cushion), which go as sides.
constexpr std::size_t IndexOfField(std::string_view name) {
  std::size_t index = 0;
  while (kIntegerFields[index].name != name) ++index;
  return index;
}
constexpr std::span<const NamedField> kPlainWriteFields = std::span(kIntegerFields).first(IndexOfField("outset"));
constexpr std::span<const NamedField> kTrailingWriteFields = std::span(kIntegerFields).subspan(IndexOfField("cushion"));

// The layout's codes of a placement or an alignment beside the build context's codes for the same choice.
struct CodePair {
  std::int32_t layout;
  std::int32_t context;
};

constexpr std::array kPlacements{
    CodePair{kPlace_Column, kContextPlacement_Column},
    CodePair{kPlace_Row, kContextPlacement_Row},
    CodePair{kPlace_Offscreen, kContextPlacement_Offscreen},
};

constexpr std::array kAlignments{
    CodePair{kAlign_Fill, kContextAlign_Fill},
    CodePair{kAlign_Centre, kContextAlign_Center},
    CodePair{kAlign_Proportional, kContextAlign_Proportional},
    CodePair{kAlign_Start, kContextAlign_Start},
    CodePair{kAlign_End, kContextAlign_End},
};

template <std::size_t N>
std::int32_t ToContext(const std::array<CodePair, N>& pairs, std::int32_t layout, std::int32_t otherwise) {
  for (const CodePair& pair : pairs) {
    if (pair.layout == layout) return pair.context;
  }
  return otherwise;
}

template <std::size_t N>
std::int32_t FromContext(const std::array<CodePair, N>& pairs, std::int32_t context, std::int32_t otherwise) {
  for (const CodePair& pair : pairs) {
    if (pair.context == context) return pair.layout;
  }
  return otherwise;
}

std::int32_t PlacementToContext(std::int32_t placement) {
  return ToContext(kPlacements, placement, kContextPlacement_None);
}
std::int32_t PlacementFromContext(std::int32_t placement) { return FromContext(kPlacements, placement, kPlace_Column); }
std::int32_t AlignmentToContext(std::int32_t alignment) {
  return ToContext(kAlignments, alignment, kContextAlign_None);
}
std::int32_t AlignmentFromContext(std::int32_t alignment) {
  return FromContext(kAlignments, alignment, kAlign_NotGiven);
}

void DefineIfGiven(CExpressionScope& scope, const char* name, std::int32_t value) {
  if (CBuildContext::IsGiven(value)) scope.DefineInt(name, value);
}

void DefineSides(CExpressionScope& scope, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom) {
  DefineIfGiven(scope, "left_outset", left);
  DefineIfGiven(scope, "top_outset", top);
  DefineIfGiven(scope, "right_outset", right);
  DefineIfGiven(scope, "bottom_outset", bottom);
}

}  // namespace

COraGenerator::COraGenerator(CBuildContext& context)
    : context_(context), measuring_(context.measureOutput != nullptr) {}

void COraGenerator::DefineView(const char* className, CExpressionScope* parameterScope, CExpressionScope* nodeScope) {
  currentViewScope_ = parameterScope;
  nodeScope_ = nodeScope;
  // The view's parameters and the variables of its enclosing blocks; the named constants and the text's
  // top-level assignments stay behind in the root scope.
  if (parameterScope != nullptr && nodeScope != nullptr) CopyScopeVariables(*parameterScope, *nodeScope, rootScope_);
  ReadLayoutValues();
  currentViewScope_ = nodeScope;
  BuildView(context_, className);
  WriteLayoutValues();
  currentViewScope_ = nullptr;
  nodeScope_ = nullptr;
}

CView* COraGenerator::CreateView(const char* className, CExpressionScope* nodeScope, CView* parentView) {
  if (measuring_) {
    if (measured_) return nullptr;
    currentViewScope_ = nodeScope;
    ReadLayoutValues();
    context_.measureOutput[0] = static_cast<std::uint32_t>(context_.width);
    context_.measureOutput[1] = static_cast<std::uint32_t>(context_.height);
    measured_ = true;
    currentViewScope_ = nullptr;
    return nullptr;
  }
  currentViewScope_ = nodeScope;
  ReadLayoutValues();
  CView* view = nullptr;
  CViewBuilderBase* builder = FindViewBuilder(className);
  if (auto* paneBuilder = dynamic_cast<CPaneBuilderBase*>(builder)) {
    CView* parent = parentView != nullptr ? parentView : context_.defaultParent;
    if (parent != nullptr) view = paneBuilder->CreatePane(parent, context_);
  } else if (auto* windowBuilder = dynamic_cast<CWindowBuilderBase*>(builder)) {
    if (context_.rootWindow != nullptr) {
      windowBuilder->Configure(*context_.rootWindow, context_);
      view = &GetLayoutWindowOperations().AsView(*context_.rootWindow);
    }
  }
  currentViewScope_ = nullptr;
  return view;
}

void COraGenerator::ReadLayoutValues() {
  for (const NamedField& entry : kEnumerationFields) context_.*entry.field = 0;
  for (const NamedField& entry : kIntegerFields) context_.*entry.field = CBuildContext::kNotGiven;
  if (currentViewScope_ == nullptr) return;
  std::int32_t value = 0;
  if (currentViewScope_->GetInt("placement", &value)) context_.placement = PlacementToContext(value);
  for (std::size_t i = 1; i < kEnumerationFields.size(); ++i) {
    if (currentViewScope_->GetInt(kEnumerationFields[i].name, &value)) {
      context_.*kEnumerationFields[i].field = AlignmentToContext(value);
    }
  }
  const NamedField* lastRead = nullptr;
  for (const NamedField& entry : kIntegerFields) {
    // The second name of an outset is only tried when the first was not given.
    if (lastRead != nullptr && lastRead->field == entry.field) continue;
    if (currentViewScope_->GetInt(entry.name, &value)) {
      context_.*entry.field = value;
      lastRead = &entry;
    }
  }
}

void COraGenerator::WriteLayoutValues() {
  if (nodeScope_ == nullptr) return;
  CExpressionScope& scope = *nodeScope_;
  if (context_.placement != 0) scope.DefineInt("placement", PlacementFromContext(context_.placement));
  for (std::size_t i = 1; i < kEnumerationFields.size(); ++i) {
    const std::int32_t alignment = context_.*kEnumerationFields[i].field;
    if (alignment != 0) scope.DefineInt(kEnumerationFields[i].name, AlignmentFromContext(alignment));
  }
  for (const NamedField& entry : kPlainWriteFields) DefineIfGiven(scope, entry.name, context_.*entry.field);
  // Later definitions replace earlier ones: a side's outset wins over its axis's, which wins over the general.
  DefineIfGiven(scope, "outset", context_.outset);
  DefineSides(scope, context_.outset, context_.outset, context_.outset, context_.outset);
  DefineSides(scope, context_.outsetWidth, context_.outsetHeight, context_.outsetWidth, context_.outsetHeight);
  DefineSides(scope, context_.outsetLeft, context_.outsetTop, context_.outsetRight, context_.outsetBottom);
  for (const NamedField& entry : kTrailingWriteFields) DefineIfGiven(scope, entry.name, context_.*entry.field);
}

void CopyScopeVariables(const CExpressionScope& source, CExpressionScope& destination, const CExpressionScope* stop) {
  if (source.GetParent() != nullptr && source.GetParent() != stop) {
    CopyScopeVariables(*source.GetParent(), destination, stop);
  }
  const COraVariablePropertyList properties(source);
  for (const COraVariableProperty* property = properties.First(); property != nullptr;
       property = properties.Next(property)) {
    const std::uint32_t* type = property->GetType();
    if (type == nullptr) continue;
    if (*type == kPropertyType_Integer || *type == kPropertyType_Integer2) {
      if (const std::int32_t* integer = property->GetInteger()) destination.DefineInt(property->GetName(), *integer);
    } else if (*type == kPropertyType_Text) {
      destination.DefineString(property->GetName(), property->GetText());
    }
  }
}

}  // namespace Tarvo
