// The filter plug-in class, made once from a filter's description: its engine main, the names of its process and
// preferences file, and how its dialog's preview answers. Each filter's header holds its description and names the
// class; its dialog runner stays beside it.
//
// A description supplies `kNames`, `kPreview` and `Main`; `CurrentEngine` when the preview reads the engine's flags,
// `EndPreview` when the preview's state goes with the filter object, and `PrefsNames` when the preferences' names
// depend on the host. `kNames` is either the parts of names that follow the common pattern (`FilterNameParts`) or
// the three names written out (`FilterNames`).
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "framework/core/text/string.h"
#include "host/bases/p_filter.h"

namespace Project {

struct FilterNames {
  const char* process;
  const char* settingsPath;
  const char* prefsFile;
};

// The parts of a filter's names where they follow the common pattern; the process name, the settings path and the
// preferences file are
//   $$$/<key>Filter/Process/Name=<shown>
//   $$$/private/<prefsKey>Filter/Prefs/RegPath/Lumenvale=Software^LOrsel^L<settings> Filter^L2021^LLumenvale
//   $$$/<prefsKey>Filter/Prefs/FileName=<file> Filter Prefs.lvp
// A part left out is the one it defaults to: `shown` and `prefsKey` the key, `settings` and `file` the prefs key.
struct FilterNameParts {
  const char* key;
  const char* shown = key;
  const char* prefsKey = key;
  const char* settings = prefsKey;
  const char* file = prefsKey;
};

// The settings folder that several filters share.
inline constexpr const char* kSharedSettings = "Tarvo";

inline Tarvo::CString ProcessNameOf(const FilterNames& names) { return names.process; }

inline Tarvo::CString ProcessNameOf(const FilterNameParts& parts) {
  return Tarvo::CString("$$$/") + parts.key + "Filter/Process/Name=" + parts.shown;
}

inline void PrefsNamesOf(const FilterNames& names, Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = names.settingsPath;
  fileName = names.prefsFile;
}

inline void PrefsNamesOf(const FilterNameParts& parts, Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = Tarvo::CString("$$$/private/") + parts.prefsKey + "Filter/Prefs/RegPath/Lumenvale=Software^LOrsel^L" +
                 parts.settings + " Filter^L2021^LLumenvale";
  fileName = Tarvo::CString("$$$/") + parts.prefsKey + "Filter/Prefs/FileName=" + parts.file + " Filter Prefs.lvp";
}

// Whether the dialog previews a reduced copy of the whole image.
enum class ScaledPreview : std::uint8_t { No, Always, AsTheEngineSays };

struct PreviewOptions {
  bool enginePreviewFlag = false;  // the engine's preview-run flag is the filter's engine preview
  ScaledPreview scaled = ScaledPreview::No;
};

template <class Description>
class FilterPlugin final : public PFilter {
 public:
  ~FilterPlugin() override {
    if constexpr (requires { Description::EndPreview(); }) Description::EndPreview();
  }

  void FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                  std::int16_t* result) override {
    Description::Main(selector, record, data, result);
  }

  Tarvo::CString GetProcessName() const override { return ProcessNameOf(Description::kNames); }

  void GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) override {
    if constexpr (requires { Description::PrefsNames(*this, settingsPath, fileName); }) {
      Description::PrefsNames(*this, settingsPath, fileName);
    } else {
      PrefsNamesOf(Description::kNames, settingsPath, fileName);
    }
  }

  void GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) override {
    first = second = third = Tarvo::CString();
  }

  bool PreviewOnScaledImage() override {
    if constexpr (Description::kPreview.scaled == ScaledPreview::Always) {
      return true;
    } else if constexpr (Description::kPreview.scaled == ScaledPreview::AsTheEngineSays) {
      const auto* engine = Description::CurrentEngine();
      return engine && engine->scaledPreview;
    } else {
      return false;
    }
  }

  bool GetEnginePreviewFlag() override {
    if constexpr (Description::kPreview.enginePreviewFlag) {
      const auto* engine = Description::CurrentEngine();
      return engine && engine->previewRun;
    } else {
      return false;
    }
  }

  void SetEnginePreviewFlag([[maybe_unused]] bool on) override {
    if constexpr (Description::kPreview.enginePreviewFlag) {
      if (auto* engine = Description::CurrentEngine()) engine->previewRun = on;
    }
  }
};

}  // namespace Project
