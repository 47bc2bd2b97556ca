/*
 * Gives the reader and the writer the same codes and names. The enums are a byte wide and go into
 * the file as they are, so their numbers are fixed by the format.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Hometide::Nrbf {

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  StringArray = 17
};
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  SystemClass = 3,
  StringArray = 6,
  PrimitiveArray = 7
};
enum class PrimitiveType : uint8_t { Int32 = 8, Int64 = 9 };

inline constexpr std::string_view kLibraryName =
    "Tessary, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Stops before the element type, so it begins the name of either kind of list.
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[System.";

}  // namespace Hometide::Nrbf
