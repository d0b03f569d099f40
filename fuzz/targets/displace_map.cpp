// Hands the input to Displace as its map file, the way a run names a map: a tiny document, the map's file by path,
// either way of fitting the map and either edge rule.

#include <cstdint>
#include <exception>
#include <memory>
#include <span>

#include "support/fuzz_editor.h"

namespace {

constexpr int32_t kSide = 9;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  standin::Host& editor = lumenvale::fuzz::Editor();
  const auto path = lumenvale::fuzz::ScratchFile("map.lvd", std::span<const uint8_t>(data, size));
  const bool tile = size > 0 && (data[size - 1] & 1);
  const bool wrap = size > 0 && (data[size - 1] & 2);

  standin::Document doc = standin::MakeDocument(standin::ImageMode::RGB, 8, kSide, kSide);
  for (int p = 0; p < doc.PlaneCount(); ++p)
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x) doc.Set(p, x, y, (x * 29 + y * 13 + p * 71) % 256);

  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::MakeFourCC("HrzS"), standin::Value{int32_t{25}});
  keys->Put(standin::MakeFourCC("VrtS"), standin::Value{int32_t{-40}});
  keys->Put(
      standin::MakeFourCC("DspM"),
      standin::Value{standin::Enumerated{standin::MakeFourCC("DspM"), standin::MakeFourCC(tile ? "Tile" : "StrF")}});
  keys->Put(
      standin::MakeFourCC("UndA"),
      standin::Value{standin::Enumerated{standin::MakeFourCC("UndA"), standin::MakeFourCC(wrap ? "WrpA" : "RptE")}});
  keys->Put(standin::MakeFourCC("DspF"), standin::Value{standin::AliasValue{path.string()}});
  keys->Put(standin::MakeFourCC("EmbF"), standin::Value{false});

  standin::RunOptions options;
  options.descriptor = keys;
  try {
    editor.RunFilter("Displace", doc, options);
  } catch (const std::exception&) {
    // The editor words what it refuses; that is an outcome, not a fault.
  }
  return 0;
}
