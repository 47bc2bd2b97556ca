#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Hometide::Nrbf {

/// One flat record in the MS-NRBF binary format, described by the places of its members. The reader fills in
/// this description and nothing else: it never builds a type that a file names.
struct Record {
  using Field = std::variant<int32_t*, int64_t*, std::optional<std::string>*, std::vector<std::string>*,
                             std::vector<int32_t>*>;

  struct Member {
    std::string_view name;
    Field field;
  };

  std::string_view className;
  std::vector<Member> members;
};

std::string Write(const Record& record);
/// Throws `std::runtime_error` for anything but that record, whole, with every list present.
void Read(std::string_view bytes, const Record& record);

}  // namespace Hometide::Nrbf
