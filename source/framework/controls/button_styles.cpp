/*
 * Maps style class names to factories and makes graphics from a name, a numbered style or a layout
 * description. Two maps are involved: a static one that lasts as long as the module, and a
 * service's copy of it that lookups read. The graphics come from new and belong to the caller; the
 * outset queries make a temporary one and delete it.
 */
#include <map>
#include <string>

#include "framework/controls/button_graphic.h"
#include "framework/core/services/service.h"
#include "framework/core/text/string.h"
#include "framework/layout/attribute_readers.h"

namespace Tarvo {
namespace {

using StyleMap = std::map<std::string, ButtonGraphicFactory>;

// The module's own style classes, for as long as it is loaded. The services end with every host call and the
// registry with them; made again, it starts with these, so that a later dialog still finds them.
StyleMap& LoadedStyles() {
  // The first registration below makes sure this map exists before its own constructor ends, so
  // the map is destroyed after the registrations and their destructors can still erase from it.
  static StyleMap styles;
  return styles;
}

class StyleRegistryHolder : public CServiceT<StyleMap> {
 protected:
  StyleMap* Create() override { return new StyleMap(LoadedStyles()); }
};

StyleRegistryHolder& StyleRegistry() {
  static StyleRegistryHolder holder;
  return holder;
}

template <class TGraphic>
CButtonGraphic* MakeGraphic() {
  return new TGraphic();
}

// Each style class of the module registers while the module loads and leaves again when it unloads.
class StyleRegistration {
 public:
  StyleRegistration(const char* name, ButtonGraphicFactory factory) : name_(name) {
    // The module's map is filled first. If the next call has to create the registry, the copy
    // already holds this name and the second insertion does nothing; if the registry exists, that
    // call adds the name.
    LoadedStyles().emplace(name, factory);
    RegisterButtonStyle(name, factory);
  }
  StyleRegistration(const StyleRegistration&) = delete;
  StyleRegistration& operator=(const StyleRegistration&) = delete;
  ~StyleRegistration() {
    UnregisterButtonStyle(name_);
    LoadedStyles().erase(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive this object, as the string literals below
  // do.
  const char* name_;
};

const StyleRegistration kButtonStyle("CButtonGraphic", &MakeGraphic<CButtonGraphic>);
const StyleRegistration kBevelStyle("CBevelButtonGraphic", &MakeGraphic<CBevelButtonGraphic>);
const StyleRegistration kToolStyle("CToolButtonGraphic", &MakeGraphic<CToolButtonGraphic>);
const StyleRegistration kDisclosureStyle("CDisclosureButtonGraphic", &MakeGraphic<CDisclosureButtonGraphic>);
const StyleRegistration kEmptyStyle("CEmptyButtonGraphic", &MakeGraphic<CEmptyButtonGraphic>);

CRectL OutsetsOf(CButtonGraphic* graphic) {
  CRectL outsets;
  graphic->GetOutsets(outsets);
  delete graphic;
  return outsets;
}

}  // namespace

void RegisterButtonStyle(const char* name, ButtonGraphicFactory factory) {
  StyleRegistry().Get(true)->emplace(name, factory);
}

void UnregisterButtonStyle(const char* name) {
  // Asking without creation avoids building a registry merely to erase from it.
  if (StyleMap* styles = StyleRegistry().Get(false)) styles->erase(name);
}

CButtonGraphic* CreateButtonGraphic(const char* name, ButtonGraphicFactory fallback) {
  if (StyleMap* styles = StyleRegistry().Get(!LoadedStyles().empty())) {
    // A std::string can't be built from a null pointer, so a null name is looked up as an empty
    // one.
    const auto found = styles->find(name != nullptr ? name : "");
    return found != styles->end() ? found->second() : new CButtonGraphic();
  }
  CButtonGraphic* graphic = fallback != nullptr ? fallback() : nullptr;
  return graphic != nullptr ? graphic : new CButtonGraphic();
}

CButtonGraphic* NewButtonGraphic(std::int32_t style) {
  switch (style) {
    case kButtonStyle_Bevel:
      return new CBevelButtonGraphic();
    case kButtonStyle_Disclosure:
      return new CDisclosureButtonGraphic();
    case kButtonStyle_Tool:
      return new CToolButtonGraphic();
    case kButtonStyle_None:
      return new CEmptyButtonGraphic();
    // Push, check, radio and round styles, their small forms and numbers outside the enum all end
    // here.
    default:
      return new CButtonGraphic();
  }
}

CButtonGraphic* CreateButtonGraphicForLayout(const CBuildContext& context, ButtonGraphicFactory fallback) {
  CString name;
  if (FindStringAttribute(context, "button_style_class", name)) {
    return CreateButtonGraphic(name.ToNative().c_str(), fallback);
  }
  return NewButtonGraphic(ReadIntAttribute(context, "button_style", kButtonStyle_Default));
}

CRectL GetButtonGraphicOutsets(const CBuildContext& context, ButtonGraphicFactory fallback) {
  return OutsetsOf(CreateButtonGraphicForLayout(context, fallback));
}

CRectL GetButtonStyleOutsets(std::int32_t style) { return OutsetsOf(NewButtonGraphic(style)); }

}  // namespace Tarvo
