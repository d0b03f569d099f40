// The descriptor callbacks of an engine whose scripting keys are a ScriptKeys over the parameter record that the
// host keeps between runs. The engine block is the callbacks' block.
//
// Reading notes whether the dialog is to show, takes the record's parameters (the fallback when the host holds
// none), walks the keys into them and stores them back; writing puts the record's parameters. The fallback is a
// constant of the filter or a member of the engine block (its working parameters).
#pragma once

#include <cstdint>
#include <type_traits>

#include "abi/descriptors.h"
#include "abi/filter_record.h"
#include "abi/image_mode.h"
#include "filters/common/engine_script.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/script_keys.h"
#include "host/engine_services/script_params.h"

namespace Project {

template <class Engine, const auto& kKeys, auto kFallback>
struct ParameterKeys {
  static const auto& Fallback(const Engine& engine) {
    if constexpr (std::is_member_object_pointer_v<decltype(kFallback)>) {
      return engine.*kFallback;
    } else {
      return *kFallback;
    }
  }

  static bool Read(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token,
                   std::int16_t* status) {
    auto& engine = *static_cast<Engine*>(block);
    abi::FilterRecord& record = *engine.record;
    engine.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
    auto params = LoadParameters(record, Fallback(engine));
    const bool read = ReadScriptKeys(kKeys, ScriptHost{*descriptor, record.handleProcs}, *token, params, *status);
    StoreParameters(record, params);
    return read;
  }

  static bool Write(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token,
                    std::int16_t* status) {
    auto& engine = *static_cast<Engine*>(block);
    abi::FilterRecord& record = *engine.record;
    descriptor->recordMode = 0;
    return WriteScriptKeys(kKeys, ScriptHost{*descriptor, record.handleProcs}, *token,
                           LoadParameters(record, Fallback(engine)), *status);
  }

  // The host's descriptor read into the record at prepare; the first status that is not 0, or 0.
  static std::int16_t ReadFromHost(Engine& engine) { return ReadEngineScript(engine, &Read); }

  // A new descriptor for the host at finish; the first status that is not 0, or 0.
  static std::int16_t WriteToHost(Engine& engine) { return WriteEngineScript(engine, &Write); }
};

}  // namespace Project
