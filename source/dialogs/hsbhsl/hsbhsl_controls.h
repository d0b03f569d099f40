// The HSB/HSL dialog's two radio groups and the model each radio stands for.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

Tarvo::CObjID HsbHslInputGroupId();
Tarvo::CObjID HsbHslOutputGroupId();

// The model of an input radio, or of an output radio; none for any other identifier.
std::optional<std::int16_t> HsbHslInputModel(Tarvo::CObjID radio);
std::optional<std::int16_t> HsbHslOutputModel(Tarvo::CObjID radio);

// Turns on the radio of the model in each group; a model without a radio leaves its group as it is.
void ShowHsbHslModels(PDialog& dialog, std::int16_t input, std::int16_t output);

}  // namespace Project
