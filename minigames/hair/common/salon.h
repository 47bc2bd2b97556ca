#pragma once

#include "art/family/person.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace Hometide::Hair {

/// What the hair games share: the girl on her stool at the origin, facing +z, the room round her, a camera
/// that carries its light, and the mirror that shows her the result.
class Salon : public Component {
public:
  Handle<Art::Person> girl;
  Handle<Object> head;             ///< The centre of her head, at the world's scale. Hair hangs from it.
  Handle<MeshRenderer> hairPlane;  ///< The cap over her scalp.
  Handle<Object> cameraTR;
  Handle<Light> light;
  Handle<Object> mirror;  ///< Hidden until the end.
  Handle<Object> gameOverCameraPos;

  /// A level played from the opposite side has its mirror, end view and light on the other side too. The
  /// room is turned by `roomYaw` degrees about her, for a camera that stands still to see another wall.
  static Salon& Build(int variant, Color hairColor, bool oppositeSide = false, float roomYaw = 0);

  /// The height of the highest thing that a falling box would land on: her lap, the stool's seat or the
  /// floor.
  static float GroundBelow(const Bounds& box);

  /// Moves the scalp a share of the way to the shade that lies under hair of this colour.
  void TintScalp(Color hairColor, float share = 1) const;
  /// She smiles and tosses her hair.
  void Delight();
  /// She spins round on her stool, to face the camera behind her, which moves in on her face.
  void TurnRound();
  /// The end of a level: the camera goes behind her, she admires herself in the mirror, and the level is won.
  Routine ShowInMirror();

protected:
  void OnFrame() override;

private:
  float _toss = 0;  ///< Radians of a swing of the head, while it lasts.
};

/// The height of the centre of her head.
inline constexpr float kHeadY = 1.05f;

}  // namespace Hometide::Hair
