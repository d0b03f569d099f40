// The Wave dialog's controls, found by identifier and class and skipped when missing: the generators' edit slider,
// the six slider and number-field pairs with the working field each one sets, the two radio groups and Randomize.
#pragma once

#include <array>
#include <cstdint>

#include "filters/wave/wave.h"
#include "framework/core/registry/identifiers.h"

namespace Tarvo {
class CEditNumber;
class CEditSlider;
class CGroupPane;
class CSliderControl;
class CView;
}  // namespace Tarvo

namespace Project {

struct WavePair {
  Tarvo::CObjID slider;
  Tarvo::CObjID field;
  std::int16_t WaveParams::*value;
};

inline constexpr int kWavePairs = 6;
// Wavelength minimum and maximum, amplitude minimum and maximum, horizontal and vertical scale.
const std::array<WavePair, kWavePairs>& WavePairs();
inline constexpr int kWaveWavelengthMin = 0;
inline constexpr int kWaveAmplitudeMin = 2;
inline constexpr int kWaveHorizontalScale = 4;

Tarvo::CObjID WaveGeneratorsId();
Tarvo::CObjID WaveTypeGroupId();
Tarvo::CObjID WaveUndefinedGroupId();
Tarvo::CObjID WaveRandomizeId();
// The radios of the two groups and the values they stand for.
struct WaveRadio {
  Tarvo::CObjID id;
  std::int16_t value;
};
const std::array<WaveRadio, 3>& WaveTypeRadios();
const std::array<WaveRadio, 2>& WaveUndefinedRadios();

Tarvo::CSliderControl* FindWaveSlider(Tarvo::CView& dialog, Tarvo::CObjID id);
Tarvo::CEditNumber* FindWaveField(Tarvo::CView& dialog, Tarvo::CObjID id);
Tarvo::CEditSlider* FindWaveGenerators(Tarvo::CView& dialog);
Tarvo::CGroupPane* FindWaveGroup(Tarvo::CView& dialog, Tarvo::CObjID id);

}  // namespace Project
