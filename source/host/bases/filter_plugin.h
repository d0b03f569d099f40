// The filter plug-in class, made once from a filter's description: its engine main, the names of its process and
// preferences file, and how its dialog's preview answers. Each filter's header holds its description and names the
// class; its dialog runner stays beside it.
//
// A description supplies `kNames`, `kPreview` and `Main`; `CurrentEngine` when the preview reads the engine's flags,
// `EndPreview` when the preview's state goes with the filter object, and `PrefsNames` when the preferences' names
// depend on the host.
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

  Tarvo::CString GetProcessName() const override { return Description::kNames.process; }

  void GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) override {
    if constexpr (requires { Description::PrefsNames(*this, settingsPath, fileName); }) {
      Description::PrefsNames(*this, settingsPath, fileName);
    } else {
      settingsPath = Description::kNames.settingsPath;
      fileName = Description::kNames.prefsFile;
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
