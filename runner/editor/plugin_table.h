#pragma once
// What the editor knows of each plug-in in the module: its entry, kind and number, its scripting keys with their
// types, ranges and defaults, and the modes and depths that it accepts. Nothing in the module declares the last,
// so this table is the editor's own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abi/entry.h"
#include "editor/descriptor.h"

namespace standin {

using PluginKind = lumenvale_abi::PluginKind;

enum class KeyType {
  Integer,  // pinned to [minimum, maximum] unless unpinned
  Float,    // pinned to [minimum, maximum]
  Boolean,
  Enumerated,
  Point,      // an object 'Pnt ' with floats 'Hrzn' and 'Vrtc'
  Points,     // a counted list of points under one key
  Alias,      // a file
  Reference,  // an element of class 'Path' by name
};

struct EnumChoice {
  const char* code;  // four characters, blanks kept
  const char* name;  // readable
};

struct KeySpec {
  const char* code;  // four characters, blanks kept
  const char* name;  // readable
  KeyType type;
  double minimum = 0, maximum = 0;
  bool pinned = true;
  const char* enumType = nullptr;  // enumerated: the type code (the key itself when null)
  std::vector<EnumChoice> choices;
  const char* defaultText = "";  // shown by help
  std::vector<int> only = {};    // integer: the values taken within the range, when not all of them
  const char* values = nullptr;  // help's words for the values taken, where the type's words would say more
};

struct ModeSet {
  std::vector<int> recordModes;  // modes as the record numbers them, each at a depth of depths
  std::vector<int> depths;
  int maxPlanes = 0;    // 0: any
  int maxSide = 30000;  // the longest side of the filter rectangle that a filter takes
};

struct PluginSpec {
  const char* name;  // the entry's name without "Entry"
  const char* title;
  std::vector<KeySpec> keys;  // for a format: the write (save) keys; readKeys for opening
  std::vector<KeySpec> readKeys;
  ModeSet accepts;
  bool available = true;                // false: the entry exists but the module has no plug-in for it
  std::vector<const char*> extensions;  // formats
  // From the module's list of entries.
  PluginKind kind = PluginKind::Filter;
  int number = -1;
  bool dialog = true;  // false: the plug-in has no dialog to show
};

const std::vector<PluginSpec>& Plugins();
// Case-insensitive, by entry name or title.
const PluginSpec* FindPlugin(std::string_view name);
// The format that handles a file extension (with the dot, any case); null for none.
const PluginSpec* FormatForExtension(std::string_view extension);
// By four-character code (trailing blanks optional) or readable name, any case.
const KeySpec* FindKey(const std::vector<KeySpec>& keys, std::string_view name);

bool Accepts(const PluginSpec& plugin, int recordMode, int depth, int planes, std::string& why);

// Parses KEY=VALUE text into a descriptor value; throws std::invalid_argument saying what is allowed.
Value ParseKeyValue(const KeySpec& key, const std::string& text);

std::string DescribeKey(const KeySpec& key);
// The modes and depths a plug-in takes, as help shows them: "bitmap, grey, indexed, RGB, RGB-16 at 1, 8, 16 bits".
std::string DescribeModes(const PluginSpec& plugin);
std::string DescribeDepths(const PluginSpec& plugin);
// Both: "bitmap, grey, indexed, RGB, RGB-16 documents at 1, 8 or 16 bits".
std::string DescribeAccepted(const PluginSpec& plugin);

}  // namespace standin
