#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Hometide::Gameboy {

/// On a camera that travels sideways: repeats each layer's sprite without end, and takes the layer along
/// the more the farther away it is.
class Parallax : public Component {
public:
  std::vector<Handle<Object>> levels;
  float choke = 0.02f;  ///< Units by which tiles overlap, so that no seam shows.

protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

private:
  void Fill(Object& layer) const;
  void RepositionTiles(Object& layer) const;

  float _halfView = 0;
  float _lastX = 0;
};

}  // namespace Hometide::Gameboy
