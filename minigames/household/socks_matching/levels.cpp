#include "minigames/household/socks_matching/levels.h"

namespace Hometide::SocksMatching {

const std::vector<Level>& Levels() {
  using enum ItemTypes;
  // Later levels have several variants of one kind, which take a closer look. Two of a kind in one level
  // differ in their mark and in a hue that is not the next one round.
  static const std::vector<Level> levels{
      {0, 3, {Sock_1, Sock_2, Sock_3, Panduf_1}},
      {1, 4, {NoelSock_1, Glove_1, Boot_2, NoelSock_2, Glove_2, Panduf_2}, 0, 0.2f, 1, true},
      {2, 4, {Slipper_1, Heel_1, Slipper_2, Heel_2, Boot_1, Sock_2, Panduf_3}, 0.5f, -0.2f, 0.5f},
      {3, 4, {Glove_1, Glove_2, Glove_3, Boot_1, Boot_3, Slipper_3, NoelSock_3, Heel_3}, 1, 0, 0, true},
      {4,
       5,
       {Sock_1, Sock_3, NoelSock_1, NoelSock_3, Panduf_1, Panduf_2, Heel_1, Heel_2, Boot_2, Slipper_1},
       1,
       0.2f,
       0.8f},
  };
  return levels;
}

}  // namespace Hometide::SocksMatching
