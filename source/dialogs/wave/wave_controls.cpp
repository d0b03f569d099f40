/*
 * Holds the identifiers, value tables and lookups through which the Wave dialog reaches its
 * controls. Each identifier or table is a function-local static, built on the first call and
 * shared by later ones, and an initializer at load time makes those first calls. The lookups
 * search the dialog's subviews and give null when the view is missing or of another class, so
 * callers test the result.
 */
#include "dialogs/wave/wave_controls.h"

#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/slider_control.h"
#include "framework/views/view.h"

namespace Project {

namespace {

// Runs while the library's statics are initialized, so the identifiers exist before a dialog asks
// for them. The radio tables use the constants below, which are constexpr and therefore already
// set at this point.
[[maybe_unused]] const bool kInterned = [] {
  WavePairs();
  WaveGeneratorsId();
  WaveTypeGroupId();
  WaveUndefinedGroupId();
  WaveRandomizeId();
  WaveTypeRadios();
  WaveUndefinedRadios();
  return true;
}();

// The radios carry their values as std::int16_t, the type the dialog compares and stores, so the
// enumerators are converted once here.
constexpr auto kSine = static_cast<std::int16_t>(WaveType::Sine);
constexpr auto kTriangle = static_cast<std::int16_t>(WaveType::Triangle);
constexpr auto kSquare = static_cast<std::int16_t>(WaveType::Square);
constexpr auto kWrap = static_cast<std::int16_t>(UndefinedAreas::WrapAround);
constexpr auto kRepeat = static_cast<std::int16_t>(UndefinedAreas::RepeatEdgePixels);

}  // namespace

// The order is part of the contract: kWaveWavelengthMin, kWaveAmplitudeMin and
// kWaveHorizontalScale are indices into it. KeepRangeOrdered steps from a minimum to the next
// entry for its maximum, 2 to 3 for the amplitude, and treats entries from 4 on as scales without
// a partner.
const std::array<WavePair, kWavePairs>& WavePairs() {
  static const std::array<WavePair, kWavePairs> pairs{{
      {Tarvo::CObjID("Project/Dialog/WavelengthMin"), Tarvo::CObjID("Project/Dialog/WavelengthMinEdit"),
       &WaveParams::minimumWavelength},
      {Tarvo::CObjID("Project/Dialog/WavelengthMax"), Tarvo::CObjID("Project/Dialog/WavelengthMaxEdit"),
       &WaveParams::maximumWavelength},
      {Tarvo::CObjID("Project/Dialog/AmplitudeMin"), Tarvo::CObjID("Project/Dialog/AmplitudeMinEdit"),
       &WaveParams::minimumAmplitude},
      {Tarvo::CObjID("Project/Dialog/AmplitudeMax"), Tarvo::CObjID("Project/Dialog/AmplitudeMaxEdit"),
       &WaveParams::maximumAmplitude},
      {Tarvo::CObjID("Project/Dialog/HScale"), Tarvo::CObjID("Project/Dialog/HScaleEdit"),
       &WaveParams::horizontalScale},
      {Tarvo::CObjID("Project/Dialog/VScale"), Tarvo::CObjID("Project/Dialog/VScaleEdit"), &WaveParams::verticalScale},
  }};
  return pairs;
}

Tarvo::CObjID WaveGeneratorsId() {
  static const Tarvo::CObjID id("Project/Dialog/Generators");
  return id;
}

Tarvo::CObjID WaveTypeGroupId() {
  static const Tarvo::CObjID id("Wave/Dialog/TypeGroup");
  return id;
}

Tarvo::CObjID WaveUndefinedGroupId() {
  static const Tarvo::CObjID id("Wave/Dialog/UndefinedGroup");
  return id;
}

Tarvo::CObjID WaveRandomizeId() {
  static const Tarvo::CObjID id("Project/Dialog/Randomize");
  return id;
}

const std::array<WaveRadio, 3>& WaveTypeRadios() {
  static const std::array<WaveRadio, 3> radios{{{Tarvo::CObjID("Wave/Dialog/Sine"), kSine},
                                                {Tarvo::CObjID("Wave/Dialog/Triangle"), kTriangle},
                                                {Tarvo::CObjID("Wave/Dialog/Square"), kSquare}}};
  return radios;
}

// The values are std::int16_t as in the type group, although the dialog narrows them to
// std::uint8_t when it stores the undefined areas.
const std::array<WaveRadio, 2>& WaveUndefinedRadios() {
  static const std::array<WaveRadio, 2> radios{
      {{Tarvo::CObjID("Wave/Dialog/Wraparound"), kWrap}, {Tarvo::CObjID("Wave/Dialog/RepeatEdgePixels"), kRepeat}}};
  return radios;
}

// dynamic_cast turns both a null view and one of another class into null.
Tarvo::CSliderControl* FindWaveSlider(Tarvo::CView& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CSliderControl*>(dialog.FindSubView(id, true));
}

Tarvo::CEditNumber* FindWaveField(Tarvo::CView& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CEditNumber*>(dialog.FindSubView(id, true));
}

Tarvo::CEditSlider* FindWaveGenerators(Tarvo::CView& dialog) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(WaveGeneratorsId(), true));
}

Tarvo::CGroupPane* FindWaveGroup(Tarvo::CView& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(id, true));
}

}  // namespace Project
