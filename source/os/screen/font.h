// Fonts of the screen: a family or one of the system's interface kinds, with traits and an absolute size in pixels.
// Every system kind is the one pinned family, so that layouts and pictures are the same on every machine. A family
// that the machine does not have falls back to the system family. Metrics are unhinted, so that text lays out the
// same at every device scale.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::os::screen {

// The interface fonts that the system offers by role.
enum class SystemFont {
  kSystem,
  kSmallSystem,
  kLabel,
  kMessage,
  kMenuBar,
  kMenu,
  kTitleBar,
  kControlContent,
  kPalette,
  kToolTips
};

struct FontTraits {
  bool bold = false;
  bool italic = false;
  bool condensed = false;
  bool expanded = false;
  friend bool operator==(const FontTraits&, const FontTraits&) = default;
};

// In pixels; the descent is positive below the baseline, the leading is the line height less ascent and descent.
struct FontMetrics {
  double ascent = 0;
  double descent = 0;
  double leading = 0;
  double maxAdvance = 0;
};

// The family that every system kind uses.
inline constexpr std::string_view kSystemFamily = "DejaVu Sans";

// The size of a system kind, in pixels.
double SystemFontSize(SystemFont kind);

// A font value; copies share one immutable description.
class Font {
 public:
  struct Description;

  // The system font at the system size.
  Font();
  static Font FromSystem(SystemFont kind, const FontTraits& traits = {});
  // A size of 0 or less takes the system size.
  static Font FromFamily(std::string_view family, const FontTraits& traits, double pixelSize);

  double GetSize() const;
  std::string GetFamily() const;
  FontTraits GetTraits() const;
  // The same family and traits at another size.
  Font WithSize(double pixelSize) const;
  FontMetrics GetMetrics() const;

  const Description& GetDescription() const { return *description_; }
  friend bool operator==(const Font& a, const Font& b);

 private:
  explicit Font(std::shared_ptr<const Description> description) : description_(std::move(description)) {}
  std::shared_ptr<const Description> description_;
};

// Whether the machine has a family of that name (compared without case).
bool HasFontFamily(std::string_view family);

}  // namespace Tarvo::os::screen
