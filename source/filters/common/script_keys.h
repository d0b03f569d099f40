// A filter's scripting keys, declared once and used both to read the host's descriptor and to write a new one.
//
//   constexpr auto kRippleKeys = ScriptKeys{
//       PinnedInteger{"Amnt", &RippleParams::amount, -999, 999},
//       Enumerated{"RplS", &RippleParams::size, {{"Mdm ", 1001}, {"Lrg ", 1002}}, {"Sml ", 1000}},
//   };
//
// A point key needs the host's handle procedures as well; it is read and written only by the forms of the walks
// that take them.
//
// An enumeration's type code is its key unless one is given. Its last code stands for every value that is not listed:
// unknown codes are read as it, and unlisted values are written as it. Keys are written in the order declared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "abi/callbacks.h"
#include "abi/descriptors.h"
#include "abi/types.h"
#include "host/engine_services/script_params.h"

namespace Project {

template <class Params, class Field = std::int16_t>
struct PinnedInteger {
  abi::DescriptorKey key;
  Field Params::*field;
  std::int32_t minimum;
  std::int32_t maximum;

  constexpr PinnedInteger(const char (&code)[5], Field Params::*member, std::int32_t low, std::int32_t high)
      : key(abi::MakeFourCC(code)), field(member), minimum(low), maximum(high) {}

  std::int16_t Read(const abi::ReadDescriptorProcs& procs, abi::ReadDescriptor token, Params& params) const {
    if (!procs.getPinnedInteger) return 0;
    std::int32_t value = 0;
    const std::int16_t status = procs.getPinnedInteger(token, minimum, maximum, &value);
    if (status == 0) params.*field = static_cast<Field>(value);
    return status;
  }

  std::int16_t Write(const abi::WriteDescriptorProcs& procs, abi::WriteDescriptor token, const Params& params) const {
    return procs.putInteger ? procs.putInteger(token, key, params.*field) : 0;
  }
};

// An integer taken as it is, any int32.
template <class Params>
struct PlainInteger {
  abi::DescriptorKey key;
  std::int32_t Params::*field;

  constexpr PlainInteger(const char (&code)[5], std::int32_t Params::*member)
      : key(abi::MakeFourCC(code)), field(member) {}

  std::int16_t Read(const abi::ReadDescriptorProcs& procs, abi::ReadDescriptor token, Params& params) const {
    if (!procs.getInteger) return 0;
    std::int32_t value = 0;
    const std::int16_t status = procs.getInteger(token, &value);
    if (status == 0) params.*field = value;
    return status;
  }

  std::int16_t Write(const abi::WriteDescriptorProcs& procs, abi::WriteDescriptor token, const Params& params) const {
    return procs.putInteger ? procs.putInteger(token, key, params.*field) : 0;
  }
};

// A single-precision field read as a float pinned to its range and written as a float.
template <class Params>
struct PinnedFloat {
  abi::DescriptorKey key;
  float Params::*field;
  double minimum;
  double maximum;

  constexpr PinnedFloat(const char (&code)[5], float Params::*member, double low, double high)
      : key(abi::MakeFourCC(code)), field(member), minimum(low), maximum(high) {}

  std::int16_t Read(const abi::ReadDescriptorProcs& procs, abi::ReadDescriptor token, Params& params) const {
    if (!procs.getPinnedFloat) return 0;
    double value = 0;
    const std::int16_t status = procs.getPinnedFloat(token, &minimum, &maximum, &value);
    if (status == 0) params.*field = static_cast<float>(value);
    return status;
  }

  std::int16_t Write(const abi::WriteDescriptorProcs& procs, abi::WriteDescriptor token, const Params& params) const {
    const double value = params.*field;
    return procs.putFloat ? procs.putFloat(token, key, &value) : 0;
  }
};

// A key whose reading status is not looked at: a refused value leaves the field as it was and the walk goes on.
template <class Key>
struct StatusIgnored {
  Key inner;
  abi::DescriptorKey key;

  constexpr explicit StatusIgnored(Key wrapped) : inner(wrapped), key(wrapped.key) {}

  template <class Params>
  std::int16_t Read(const abi::ReadDescriptorProcs& procs, abi::ReadDescriptor token, Params& params) const {
    inner.Read(procs, token, params);
    return 0;
  }

  template <class Params>
  std::int16_t Write(const abi::WriteDescriptorProcs& procs, abi::WriteDescriptor token, const Params& params) const {
    return inner.Write(procs, token, params);
  }
};

struct EnumCode {
  abi::DescriptorEnum code;
  std::int16_t value;

  constexpr EnumCode(const char (&name)[5], std::int16_t number) : code(abi::MakeFourCC(name)), value(number) {}
  // A code for a value of one of the filter's own enumerations.
  template <class Enumeration>
  requires std::is_enum_v<Enumeration>
  constexpr EnumCode(const char (&name)[5], Enumeration number) : EnumCode(name, static_cast<std::int16_t>(number)) {}
};

template <class Params, std::size_t N, class Field = std::int16_t>
struct Enumerated {
  abi::DescriptorKey key;
  Field Params::*field;
  std::array<EnumCode, N> listed;
  EnumCode otherwise;
  abi::DescriptorType type;

  constexpr Enumerated(const char (&code)[5], Field Params::*member, const EnumCode (&codes)[N], EnumCode rest)
      : key(abi::MakeFourCC(code)), field(member), listed(ToArray(codes)), otherwise(rest), type(key) {}
  constexpr Enumerated(const char (&code)[5], const char (&typeCode)[5], Field Params::*member,
                       const EnumCode (&codes)[N], EnumCode rest)
      : key(abi::MakeFourCC(code)),
        field(member),
        listed(ToArray(codes)),
        otherwise(rest),
        type(abi::MakeFourCC(typeCode)) {}

  std::int16_t Read(const abi::ReadDescriptorProcs& procs, abi::ReadDescriptor token, Params& params) const {
    if (!procs.getEnumerated) return 0;
    abi::DescriptorEnum value = 0;
    const std::int16_t status = procs.getEnumerated(token, &value);
    if (status == 0) params.*field = static_cast<Field>(ValueOf(value));
    return status;
  }

  std::int16_t Write(const abi::WriteDescriptorProcs& procs, abi::WriteDescriptor token, const Params& params) const {
    return procs.putEnumerated ? procs.putEnumerated(token, key, type, CodeOf(static_cast<std::int16_t>(params.*field)))
                               : 0;
  }

  constexpr std::int16_t ValueOf(abi::DescriptorEnum code) const {
    for (const auto& entry : listed) {
      if (entry.code == code) return entry.value;
    }
    return otherwise.value;
  }

  constexpr abi::DescriptorEnum CodeOf(std::int16_t value) const {
    for (const auto& entry : listed) {
      if (entry.value == value) return entry.code;
    }
    return otherwise.code;
  }

 private:
  static constexpr std::array<EnumCode, N> ToArray(const EnumCode (&codes)[N]) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return std::array<EnumCode, N>{codes[I]...}; }
    (std::make_index_sequence<N>{});
  }
};

// What a key that is more than one value needs of the host besides the descriptor's procedures.
struct ScriptHost {
  const abi::DescriptorParameters& parameters;
  const abi::HandleProcs* handleProcs;
};

// A point: an object of class 'Pnt ' with the floats 'Hrzn' and 'Vrtc', kept in two fields. fromScript turns a
// coordinate read into the field's value (it is given the field's current value too); toScript turns the field
// back into the coordinate written.
template <class Params, class Field, class FromScript, class ToScript>
struct ScriptPoint {
  abi::DescriptorKey key;
  Field Params::*horizontal;
  Field Params::*vertical;
  FromScript fromScript;
  ToScript toScript;

  constexpr ScriptPoint(const char (&code)[5], Field Params::*across, Field Params::*down, FromScript from, ToScript to)
      : key(abi::MakeFourCC(code)), horizontal(across), vertical(down), fromScript(from), toScript(to) {}

  // The point's status, which is never 0 when the point could not be read; a point not read leaves both fields.
  std::int16_t Read(const ScriptHost& host, abi::ReadDescriptor token, Params& params) const {
    double across = 0, down = 0;
    std::int16_t status = 0;
    if (ReadScriptPoint(host.handleProcs, &host.parameters, token, &across, &down, &status)) {
      params.*horizontal = fromScript(across, params.*horizontal);
      params.*vertical = fromScript(down, params.*vertical);
    }
    return status;
  }

  std::int16_t Write(const ScriptHost& host, abi::WriteDescriptor token, const Params& params) const {
    std::int16_t status = 0;
    WriteScriptPoint(host.handleProcs, host.parameters.writeProcs, token, key, toScript(params.*horizontal),
                     toScript(params.*vertical), &status);
    return status;
  }
};

template <class... Keys>
struct ScriptKeys {
  std::tuple<Keys...> keys;

  constexpr ScriptKeys(Keys... declared) : keys(declared...) {}
};

namespace script_keys_detail {

template <class Key, class Params>
std::int16_t Read(const Key& entry, const ScriptHost& host, abi::ReadDescriptor token, Params& params) {
  if constexpr (requires { entry.Read(host, token, params); }) {
    return entry.Read(host, token, params);
  } else {
    return entry.Read(*host.parameters.readProcs, token, params);
  }
}

template <class Key, class Params>
std::int16_t Write(const Key& entry, const ScriptHost& host, abi::WriteDescriptor token, const Params& params) {
  if constexpr (requires { entry.Write(host, token, params); }) {
    return entry.Write(host, token, params);
  } else {
    return entry.Write(*host.parameters.writeProcs, token, params);
  }
}

template <class Key>
inline constexpr bool kIsPoint = false;
template <class Params, class Field, class FromScript, class ToScript>
inline constexpr bool kIsPoint<ScriptPoint<Params, Field, FromScript, ToScript>> = true;

}  // namespace script_keys_detail

// Walks the descriptor's keys until they end or a status is not 0; a value that is refused is not stored.
template <class Params, class... Keys>
bool ReadScriptKeys(const ScriptKeys<Keys...>& declared, const ScriptHost& host, abi::ReadDescriptor token,
                    Params& params, std::int16_t& status) {
  const abi::ReadDescriptorProcs& procs = *host.parameters.readProcs;
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  while (status == 0 && procs.getKey(token, &key, &type, &flags)) {
    std::apply(
        [&](const auto&... entry) {
          ((entry.key == key && status == 0 ? (void)(status = script_keys_detail::Read(entry, host, token, params))
                                            : (void)0),
           ...);
        },
        declared.keys);
  }
  return status == 0;
}

template <class Params, class... Keys>
bool ReadScriptKeys(const ScriptKeys<Keys...>& declared, const abi::DescriptorParameters& parameters,
                    abi::ReadDescriptor token, Params& params, std::int16_t& status) {
  static_assert(!(script_keys_detail::kIsPoint<Keys> || ...), "a point key is read with the host's handles");
  return ReadScriptKeys(declared, ScriptHost{parameters, nullptr}, token, params, status);
}

// Puts every key in order; the first failing put is the status handed back, later keys are still put.
template <class Params, class... Keys>
bool WriteScriptKeys(const ScriptKeys<Keys...>& declared, const ScriptHost& host, abi::WriteDescriptor token,
                     const Params& params, std::int16_t& status) {
  std::apply(
      [&](const auto&... entry) {
        (
            [&] {
              const std::int16_t put = script_keys_detail::Write(entry, host, token, params);
              if (status == 0) status = put;
            }(),
            ...);
      },
      declared.keys);
  return status == 0;
}

template <class Params, class... Keys>
bool WriteScriptKeys(const ScriptKeys<Keys...>& declared, const abi::DescriptorParameters& parameters,
                     abi::WriteDescriptor token, const Params& params, std::int16_t& status) {
  static_assert(!(script_keys_detail::kIsPoint<Keys> || ...), "a point key is written with the host's handles");
  return WriteScriptKeys(declared, ScriptHost{parameters, nullptr}, token, params, status);
}

}  // namespace Project
