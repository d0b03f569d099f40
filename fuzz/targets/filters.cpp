// Runs one filter, chosen by the input, on a tiny document of a mode and depth that it accepts, with a descriptor
// made from the input: every key present or absent, values anywhere (inside the ranges or not), and now and then a
// value of the wrong type. The document's samples come from the rest of the input.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "editor/plugin_table.h"
#include "support/fuzz_bytes.h"
#include "support/fuzz_editor.h"

namespace {

using lumenvale::fuzz::FuzzBytes;
using standin::Value;

constexpr int kMaxSide = 12;
constexpr int kMaxExtraPlanes = 2;
constexpr int kMaxPoints = 6;
constexpr const char* kMapName = "map.lvd";

const std::vector<const standin::PluginSpec*>& Filters() {
  static const std::vector<const standin::PluginSpec*> filters = [] {
    std::vector<const standin::PluginSpec*> list;
    for (const auto& plugin : standin::Plugins())
      if (plugin.kind == standin::PluginKind::Filter && plugin.available) list.push_back(&plugin);
    return list;
  }();
  return filters;
}

double Number(FuzzBytes& in, const standin::KeySpec& key) {
  // Mostly inside the range, where the interesting arithmetic is; sometimes any double at all.
  if (in.Below(4) == 0) return in.Double();
  const double unit = in.Word() / 4294967295.0;
  return key.minimum + unit * (key.maximum - key.minimum);
}

Value Point(double h, double v) {
  auto point = std::make_shared<standin::Descriptor>();
  point->Put(standin::MakeFourCC("Hrzn"), Value{h});
  point->Put(standin::MakeFourCC("Vrtc"), Value{v});
  return Value{standin::ObjectValue{standin::MakeFourCC("Pnt "), point}};
}

Value KeyValue(FuzzBytes& in, const standin::KeySpec& key) {
  switch (key.type) {
    case standin::KeyType::Integer: {
      if (in.Below(4) == 0) return Value{static_cast<int32_t>(in.Word())};
      const double number = Number(in, key);
      if (!std::isfinite(number)) return Value{static_cast<int32_t>(in.Word())};
      return Value{static_cast<int32_t>(std::clamp(number, -2147483648.0, 2147483647.0))};
    }
    case standin::KeyType::Float:
      return Value{Number(in, key)};
    case standin::KeyType::Boolean:
      return Value{in.Flag()};
    case standin::KeyType::Enumerated: {
      const standin::FourCC type = standin::FourCCFromText(key.enumType ? key.enumType : key.code);
      if (key.choices.empty() || in.Below(8) == 0) return Value{standin::Enumerated{type, in.Word()}};
      return Value{standin::Enumerated{type, standin::FourCCFromText(key.choices[in.Below(key.choices.size())].code)}};
    }
    case standin::KeyType::Point:
      return Point(Number(in, key), Number(in, key));
    case standin::KeyType::Points: {
      standin::ListValue list;
      const int count = static_cast<int>(in.Below(kMaxPoints + 1));
      for (int i = 0; i < count; ++i) list.items.push_back(Point(Number(in, key), Number(in, key)));
      return Value{list};
    }
    case standin::KeyType::Alias: {
      // A map file made from the input's bytes, or a path to nothing.
      if (in.Flag()) return Value{standin::AliasValue{"/nonexistent/map.lvd"}};
      const uint32_t length = in.Below(512);
      std::vector<uint8_t> bytes;
      for (uint32_t i = 0; i < length; ++i) bytes.push_back(in.Byte());
      return Value{standin::AliasValue{lumenvale::fuzz::ScratchFile(kMapName, bytes).string()}};
    }
    case standin::KeyType::Reference:
      return Value{standin::ReferenceValue{{{standin::MakeFourCC("Path"), in.Flag() ? "path" : ""}}}};
  }
  return Value{int32_t{0}};
}

Value WrongType(FuzzBytes& in) {
  switch (in.Below(4)) {
    case 0:
      return Value{static_cast<int32_t>(in.Word())};
    case 1:
      return Value{in.Double()};
    case 2:
      return Value{standin::StringValue{u"text"}};
    default:
      return Value{standin::UnitFloat{in.Word(), in.Double()}};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes in({data, size});
  const standin::PluginSpec& plugin = *Filters()[in.Below(Filters().size())];

  // A mode and depth from the plug-in's own lists; the editor never offers it any other.
  const auto& accepts = plugin.accepts;
  if (accepts.recordModes.empty() || accepts.depths.empty()) return 0;
  standin::ImageMode mode;
  int depth;
  const int recordMode = accepts.recordModes[in.Below(accepts.recordModes.size())];
  if (!standin::ModeFromRecord(recordMode, mode, depth)) return 0;
  if (recordMode <= 9) depth = accepts.depths[in.Below(accepts.depths.size())];
  if (standin::RecordMode(mode, depth) < 0) return 0;
  const int32_t width = static_cast<int32_t>(in.Below(kMaxSide)) + 1;
  const int32_t height = static_cast<int32_t>(in.Below(kMaxSide)) + 1;
  const int extra = static_cast<int>(in.Below(kMaxExtraPlanes + 1));
  standin::Document doc = standin::MakeDocument(mode, depth, width, height, extra);
  std::string why;
  if (!standin::Accepts(plugin, recordMode, depth, doc.PlaneCount(), why)) return 0;
  const bool select = in.Below(4) == 0;

  auto keys = std::make_shared<standin::Descriptor>();
  for (const auto& key : plugin.keys) {
    const uint8_t choice = in.Byte();
    if (choice % 3 == 0) continue;  // absent: the plug-in's default
    keys->Put(standin::FourCCFromText(key.code), choice % 16 == 1 ? WrongType(in) : KeyValue(in, key));
  }

  // Samples on the depth's own scale, as every document of the editor holds them.
  const auto samples = in.Rest();
  const double top = depth == 32 ? 1.0 : depth == 16 ? 32768.0 : depth == 1 ? 1.0 : 255.0;
  size_t next = 0;
  for (int p = 0; p < doc.PlaneCount(); ++p)
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        const double unit = samples.empty() ? 0.0 : samples[next++ % samples.size()] / 255.0;
        doc.Set(p, x, y, depth == 32 ? unit : std::round(unit * top));
      }
  if (select) {
    doc.selection.emplace(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < doc.selection->size(); ++i)
      (*doc.selection)[i] = samples.empty() || samples[i % samples.size()] & 1 ? 255 : 0;
  }

  standin::RunOptions options;
  options.descriptor = keys;
  try {
    lumenvale::fuzz::Editor().RunFilter(plugin.name, doc, options);
  } catch (const std::exception&) {
    // The editor words what it refuses; that is an outcome, not a fault.
  }
  return 0;
}
