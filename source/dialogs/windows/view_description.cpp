/*
 * Walks a window and its child views and writes what it finds into nested host descriptors.
 * DescribeWindow makes the root, adds the plug-in's name and the window's bounds, and lets
 * DescribeViewInto fill in the same keys that a child view gets; DescribeView makes a fresh
 * descriptor for each child and recurses. Ownership moves upward: the Writer's put calls free the
 * object or list they are given, and catch blocks free a descriptor that is still being filled. A
 * refused host call throws from the Writer, passes through the levels of the tree and becomes 0 in
 * DescribeWindow.
 */
#include "dialogs/windows/view_description.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "abi/types.h"
#include "framework/controls/custom_button.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/styled_button.h"
#include "framework/core/registry/identifiers.h"
#include "framework/views/button_control.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/window.h"
#include "host/plugin/host_suites.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

namespace {

// A null byte pointer becomes an empty string. The length comes from the text, not from a
// terminator, but callers pass c_str() on, so the host sees the text only up to its first zero
// byte.
std::string Utf8(const CString& text) {
  const std::uint8_t* bytes = text.GetUtf8Bytes();
  return bytes == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(bytes), text.GetByteLength());
}

// The array reference takes exactly four characters and the terminator, so a shorter key has to be
// padded with blanks, as in "Vl  ", or it does not compile.
constexpr std::uint32_t Code(const char (&text)[5]) { return abi::MakeFourCC(text); }

// These four tables are indexed by the numbers the controls' getters return, so the order of the
// names must follow those numbers.
const char* const kButtonKinds[] = {"pushButton", "checkButton", "radioButton", "ctaGroupButton"};
const char* const kButtonValues[] = {"off", "on", "neutral"};
const char* const kButtonStates[] = {"normal", "press", "rollover", "inactive", "disabled", "disactive"};
const char* const kButtonStyles[] = {"default",    "bevel",      "push",       "check",      "radio", "round",
                                     "smallCheck", "smallRadio", "smallRound", "disclosure", "tool",  "none"};

template <std::size_t N>
const char* Named(const char* const (&names)[N], std::int32_t index, const char* unexpected) {
  // An index outside the table, negative ones included, gives the fallback text: kind 4 of the
  // four button kinds is written as "unexpected button kind".
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : unexpected;
}

// The suites a description is written with; each call checks its answer, and a failure ends the description.
class Writer {
 public:
  // Only fetches the suites. The other methods use the pointers without testing them, so Usable
  // has to be asked before the first of them is called.
  explicit Writer(CLumenvalePlugin& plugin)
      : descriptors_(static_cast<const abi::DescriptorSuite*>(plugin.GetSuite(HostSuiteId::ActionDescriptors))),
        lists_(static_cast<const abi::DescriptorListSuite*>(plugin.GetSuite(HostSuiteId::ActionLists))),
        identifiers_(static_cast<const abi::IdentifierSuite*>(plugin.GetSuite(HostSuiteId::Identifiers))) {}

  bool Usable() const { return descriptors_ != nullptr && lists_ != nullptr && identifiers_ != nullptr; }

  abi::DescriptorRef Make() {
    abi::DescriptorRef made = nullptr;
    Check(descriptors_->make(&made));
    return made;
  }
  void Free(abi::DescriptorRef descriptor) {
    // Accepts null, so that a catch block can call it even when Make itself was what threw.
    if (descriptor != nullptr) descriptors_->free(descriptor);
  }
  // A string key of the host's identifiers.
  std::uint32_t Key(const char* name) {
    std::uint32_t id = 0;
    Check(identifiers_->stringToID(name, &id));
    return id;
  }
  void String(abi::DescriptorRef d, std::uint32_t key, const char* text) {
    Check(descriptors_->putString(d, key, text));
  }
  void Integer(abi::DescriptorRef d, std::uint32_t key, std::int32_t value) {
    Check(descriptors_->putInteger(d, key, value));
  }
  void Float(abi::DescriptorRef d, std::uint32_t key, double value) { Check(descriptors_->putFloat(d, key, value)); }
  void Boolean(abi::DescriptorRef d, std::uint32_t key, bool value) {
    Check(descriptors_->putBoolean(d, key, value ? 1 : 0));
  }
  // The object is consumed.
  void Object(abi::DescriptorRef d, std::uint32_t key, abi::DescriptorRef object) {
    // The answer is kept until the object has been freed; checking it first would throw past the
    // free and leak the object.
    const abi::SuiteResult result = descriptors_->putObject(d, key, Code("null"), object);
    descriptors_->free(object);
    Check(result);
  }
  abi::DescriptorListRef MakeList() {
    abi::DescriptorListRef list = nullptr;
    Check(lists_->make(&list));
    return list;
  }
  void Append(abi::DescriptorListRef list, abi::DescriptorRef object) {
    // Consumes the object in the same way as Object, whether or not the host takes it, so a caller
    // has only the list left to deal with.
    const abi::SuiteResult result = lists_->putObject(list, Code("null"), object);
    descriptors_->free(object);
    Check(result);
  }
  void List(abi::DescriptorRef d, std::uint32_t key, abi::DescriptorListRef list) {
    // The list is freed on both outcomes too, so it must not be used or freed again after this
    // call.
    const abi::SuiteResult result = descriptors_->putList(d, key, list);
    lists_->free(list);
    Check(result);
  }

 private:
  static void Check(abi::SuiteResult result) {
    if (result != 0) throw std::runtime_error("the host refused a descriptor call");
  }

  const abi::DescriptorSuite* descriptors_;
  const abi::DescriptorListSuite* lists_;
  const abi::IdentifierSuite* identifiers_;
};

// The caller owns the returned descriptor and normally hands it straight to Object, which frees
// it.
abi::DescriptorRef Bounds(Writer& writer, const CRectL& rect) {
  abi::DescriptorRef bounds = writer.Make();
  try {
    writer.Integer(bounds, Code("Top "), rect.top);
    writer.Integer(bounds, Code("Left"), rect.left);
    writer.Integer(bounds, Code("Rght"), rect.right);
    writer.Integer(bounds, Code("Btom"), rect.bottom);
  } catch (...) {
    writer.Free(bounds);
    throw;
  }
  return bounds;
}

// Adds nothing for a view that is not a button. Drawing state and style belong to more special
// button classes, so each has its own cast and its key is left out when that cast fails.
void DescribeButton(Writer& writer, abi::DescriptorRef d, const CView& view) {
  const auto* button = dynamic_cast<const CButtonControl*>(&view);
  if (button == nullptr) return;
  writer.String(d, Code("Type"), "button");
  writer.String(d, Code("Knd "), Named(kButtonKinds, button->GetKind(), "unexpected button kind"));
  writer.String(d, Code("Vl  "), Named(kButtonValues, button->GetValue(), "unexpected button value"));
  if (const auto* drawn = dynamic_cast<const CCustomButton*>(&view))
    writer.String(d, Code("Stte"), Named(kButtonStates, drawn->GetDrawState(), "unexpected button state"));
  if (const auto* styled = dynamic_cast<const CButton*>(&view))
    writer.String(d, Code("Styl"), Named(kButtonStyles, styled->GetStyle(), "unexpected button style"));
}

// Rounded half away from zero, and held to the 32-bit range.
std::int32_t WholeNumber(double value) {
  // Both limits of the 32-bit range are exact as doubles, so a clamped value always fits the cast:
  // 2.5 gives 3, -2.5 gives -3 and 3e9 gives 2147483647.
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // Tested first because clamp lets a NaN through, and converting one to an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::round(value), kLowest, kHighest));
}

void DescribeEditField(Writer& writer, abi::DescriptorRef d, CView& view) {
  auto* field = dynamic_cast<CEditString*>(&view);
  if (field == nullptr) return;
  writer.String(d, Code("Type"), "editString");
  writer.Boolean(d, writer.Key("isEditable"), !field->IsReadOnly());
  writer.String(d, writer.Key("string"), Utf8(field->GetText()).c_str());
  const bool selected = field->HasSelection();
  writer.Boolean(d, writer.Key("hasSelection"), selected);
  // The range is asked for and written only when there is a selection; otherwise "fsel" is absent
  // and "hasSelection" is false.
  if (selected) {
    std::int32_t start = 0;
    std::int32_t end = 0;
    field->GetSelection(start, end);
    abi::DescriptorRef range = writer.Make();
    try {
      writer.Integer(range, writer.Key("start"), start);
      writer.Integer(range, writer.Key("end"), end);
    } catch (...) {
      writer.Free(range);
      throw;
    }
    // Kept outside the try block: Object frees the range even when it throws, and the catch above
    // would then free it a second time.
    writer.Object(d, Code("fsel"), range);
  }
  writer.Boolean(d, writer.Key("hasFrame"), field->GetEditFlags().Has(EditFlag::kFramed));
  writer.Boolean(d, writer.Key("canUndo"), field->CanUndo());
  writer.Boolean(d, writer.Key("canPaste"), field->CanPaste());
}

// The key "valueInRange" is written twice; the second answer, whether the entered text passes, is the one kept.
void DescribeNumberField(Writer& writer, abi::DescriptorRef d, CView& view) {
  // Runs after DescribeEditField on the same descriptor and uses its keys "Type" and "string"
  // again, so for a view that passes both casts these are the later writes.
  auto* field = dynamic_cast<CEditNumber*>(&view);
  if (field == nullptr) return;
  const double value = field->GetValue();
  writer.String(d, Code("Type"), "editNumber");
  writer.String(d, writer.Key("string"), Utf8(field->GetText()).c_str());
  // The value and its limits go out both as integers and as floats. The integer form is rounded
  // and clamped: 12.5 is written as 13 and as 12.5.
  writer.Integer(d, writer.Key("integerValue"), WholeNumber(value));
  writer.Float(d, writer.Key("floatValue"), value);
  writer.Integer(d, writer.Key("integerMinimum"), WholeNumber(field->GetMinimum()));
  writer.Float(d, writer.Key("floatMinimum"), field->GetMinimum());
  writer.Integer(d, writer.Key("integerMaximum"), WholeNumber(field->GetMaximum()));
  writer.Float(d, writer.Key("floatMaximum"), field->GetMaximum());
  writer.Boolean(d, writer.Key("mixed"), field->IsIndeterminate());
  writer.Boolean(d, writer.Key("canScrub"), field->CanScrub());
  writer.Boolean(d, writer.Key("valueInRange"), field->IsInRange());
  writer.Boolean(d, writer.Key("valueInRange"), field->ValidateEntry());
}

// Declared ahead because DescribeViewInto and DescribeView call each other, once per level of the
// tree.
abi::DescriptorRef DescribeView(Writer& writer, CView& view);

void DescribeViewInto(Writer& writer, abi::DescriptorRef d, CView& view) {
  {
    writer.String(d, Code("Nm  "), Utf8(GetNameOfID(view.GetID())).c_str());
    // LocalToContext changes the rectangle in place, so a local copy is converted and the view's
    // own bounds stay as they are.
    CRectL bounds = view.GetBounds();
    view.LocalToContext(bounds);
    writer.Object(d, writer.Key("globalBounds"), Bounds(writer, bounds));
    writer.Boolean(d, Code("Vsbl"), view.IsVisible());
    writer.Boolean(d, Code("enab"), view.IsEnabled());
    // Both window states are written for other views as well; the null pointer then makes them
    // false.
    CWindow* window = dynamic_cast<CWindow*>(&view);
    writer.Boolean(d, writer.Key("minimized"), window != nullptr && window->IsPlatformMinimized());
    writer.Boolean(d, writer.Key("maximized"), window != nullptr && window->IsZoomed());
    writer.Boolean(d, writer.Key("isCapable"), view.IsLive());
    writer.Boolean(d, writer.Key("isTarget"), view.IsTarget());
    writer.Boolean(d, Code("Fcs "), view.IsOnDuty() && view.IsTarget());
    // Each of the three tests the view's class itself and returns at once if it does not apply, so
    // they can be called for any view.
    DescribeButton(writer, d, view);
    DescribeEditField(writer, d, view);
    DescribeNumberField(writer, d, view);
    // A view without children gets no "subViews" key at all. With children, the list follows their
    // index order.
    if (view.CountChildren() > 0) {
      abi::DescriptorListRef list = writer.MakeList();
      try {
        for (std::uint32_t i = 0; i < view.CountChildren(); ++i)
          writer.Append(list, DescribeView(writer, *view.GetChild(i)));
      } catch (...) {
        writer.List(d, writer.Key("subViews"), list);
        throw;
      }
      // Outside the try block for the same reason as a single object: List frees the list even
      // when it throws, so the catch must not see it again.
      writer.List(d, writer.Key("subViews"), list);
    }
  }
}

abi::DescriptorRef DescribeView(Writer& writer, CView& view) {
  abi::DescriptorRef d = writer.Make();
  // On a failure each level frees its own half-filled descriptor and passes the exception on to
  // its parent.
  try {
    DescribeViewInto(writer, d, view);
  } catch (...) {
    writer.Free(d);
    throw;
  }
  return d;
}

std::string PluginName(CLumenvalePlugin& plugin) {
  const auto* hooks = static_cast<const abi::UIHooksSuite*>(plugin.GetSuite(HostSuiteId::UIHooks));
  const auto* text = static_cast<const abi::TextSuite*>(plugin.GetSuite(HostSuiteId::Text));
  // The name is optional: a missing suite or a refused call gives an empty string instead of an
  // exception, and the rest of the window is still described.
  if (hooks == nullptr || hooks->getPluginName == nullptr || text == nullptr) return {};
  abi::HostString name = nullptr;
  if (hooks->getPluginName(plugin.GetPluginRef(), &name) != 0 || name == nullptr) return {};
  std::uint32_t units = 0;
  CString copy;
  // The length is taken to include the terminating zero: for 7 units all 7 are copied out and 6 go
  // into the text. One unit or none leaves the name empty.
  if (text->length(name, &units) == 0 && units > 1) {
    std::u16string buffer(units, u'\0');
    if (text->copyOut(name, buffer.data(), units) == 0) copy.SetUtf16(buffer.data(), 0, units - 1);
  }
  // Released both after a successful copy and after a refused one; the text itself has been copied
  // by then.
  text->release(name);
  return Utf8(copy);
}

}  // namespace

std::int32_t DescribeWindow(CLumenvalePlugin& plugin, CWindow& window, abi::DescriptorRef* out) {
  *out = nullptr;
  Writer writer(plugin);
  if (!writer.Usable()) return 0;
  // Declared outside the try block so that the catch can free it; it is still null there if Make
  // was refused.
  abi::DescriptorRef d = nullptr;
  try {
    d = writer.Make();
    writer.String(d, writer.Key("filter"), PluginName(plugin).c_str());
    CWindowState state;
    window.GetWindowState(state);
    writer.Object(d, writer.Key("bounds"), Bounds(writer, state.last));
    // Writes into the root itself, so the root carries the keys of an ordinary view next to
    // "filter" and "bounds", and the children hang directly below it.
    DescribeViewInto(writer, d, window);
  } catch (...) {
    writer.Free(d);
    return 0;
  }
  *out = d;
  return 1;
}

}  // namespace Tarvo
