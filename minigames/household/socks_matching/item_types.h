#pragma once

namespace Hometide::SocksMatching {

/// Seven kinds in three variants. Two items match when these are equal.
enum class ItemTypes {
  // clang-format off
  Boot_1, Boot_2, Boot_3,
  Glove_1, Glove_2, Glove_3,
  Heel_1, Heel_2, Heel_3,
  NoelSock_1, NoelSock_2, NoelSock_3,
  Panduf_1, Panduf_2, Panduf_3,
  Slipper_1, Slipper_2, Slipper_3,
  Sock_1, Sock_2, Sock_3,
  // clang-format on
};

inline constexpr int kVariants = 3;

}  // namespace Hometide::SocksMatching
