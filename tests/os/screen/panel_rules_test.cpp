/*
 * Table-driven checks of two path rules for file panels: whether a chosen file matches the panel's
 * filters, and when a typed save name gains the default extension. Both look only at the last path
 * component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/screen/dialogs.h"

namespace Tarvo::os::screen {
namespace {

TEST(PanelRules, AChosenFileMustBeOfOneOfThePanelsTypes) {
  const std::vector<FileFilter> maps{{"Maps", {"lvd"}}};
  // The upper-case "TIF" accepts scan.tif below, so case is ignored on the filter's side as well
  // as the path's.
  const std::vector<FileFilter> two{{"Maps", {"lvd"}}, {"Pictures", {"png", "TIF"}}};
  const std::vector<FileFilter> anything{{"Maps", {"lvd"}}, {"All", {"*"}}};
  // Rows point at the shared filter lists above. The near misses matter most: a bare "lvd", a
  // directory ending in ".lvd", and ".lvd" alone, whose leading dot starts a name rather than an
  // extension.
  struct Case {
    std::string path;
    const std::vector<FileFilter>* filters;
    bool allowed;
  } cases[] = {
      {"/maps/ripple.lvd", &maps, true},
      {"/maps/RIPPLE.Lvd", &maps, true},
      {"/maps/ripple.png", &maps, false},
      {"/maps/ripple", &maps, false},
      {"/maps/lvd", &maps, false},
      {"/maps.lvd/ripple", &maps, false},
      {"/maps/ripple.lvd.png", &maps, false},
      {"/maps/.lvd", &maps, false},
      {"/maps/scan.tif", &two, true},
      {"/maps/scan.jpg", &two, false},
      {"/maps/anything.jpg", &anything, true},
      {"/maps/no-extension", &anything, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOfPanelTypes(c.path, *c.filters), c.allowed) << c.path;
  EXPECT_TRUE(IsOfPanelTypes("/maps/ripple.png", {})) << "a panel without filters takes every file";
}

TEST(PanelRules, TheSaveExtensionGoesOnlyOntoANameWithoutOne) {
  // An existing extension is kept, whatever it is. A trailing dot is completed instead of doubled,
  // "/out/notes." becoming "/out/notes.sk", while the dots in ".profile" and "/out.d" do not count
  // as extensions.
  struct Case {
    std::string typed;
    std::string saved;
  } cases[] = {
      {"/out/notes", "/out/notes.sk"},  {"/out/notes.txt", "/out/notes.txt"},  {"/out/notes.SK", "/out/notes.SK"},
      {"/out/notes.", "/out/notes.sk"}, {"/out/.profile", "/out/.profile.sk"}, {"/out.d/notes", "/out.d/notes.sk"},
      {"/out/a.b.c", "/out/a.b.c"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithSaveExtension(c.typed, "sk"), c.saved) << c.typed;
  EXPECT_EQ(WithSaveExtension("/out/notes", ""), "/out/notes");
}

}  // namespace
}  // namespace Tarvo::os::screen
