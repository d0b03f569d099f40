// A filter engine's scripting descriptor: read at prepare and written at finish through the filter's own reader and
// writer, which get the engine block. Each answers the first host status that is not 0, or 0.
#pragma once

#include <cstdint>

#include "host/engine_services/script_params.h"

namespace Project {

template <class Engine>
std::int16_t ReadEngineScript(Engine& engine, ScriptReader reader) {
  std::int16_t status = 0;
  ReadScriptParams(&engine, engine.record->handleProcs, engine.record->descriptorParameters, reader, &status);
  return status;
}

template <class Engine>
std::int16_t WriteEngineScript(Engine& engine, ScriptWriter writer) {
  std::int16_t status = 0;
  WriteScriptParams(&engine, engine.record->handleProcs, engine.record->descriptorParameters, writer, &status);
  return status;
}

}  // namespace Project
