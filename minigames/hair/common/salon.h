#pragma once

#include "art/family/person.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "minigames/hair/common/salon_props.h"

namespace Hometide::Hair {

/// Something that a cut lock can come to rest on: a level top at `height`, whose room to lie in is a box
/// round `center` (x and z) of half size `reach`, or, with `ring`, the band between two radii round it.
struct RestingPlace {
  float height = 0;
  Vec2 center{0};
  Vec2 reach{100};
  bool ring = false;
  Vec2 radii{0, 100};     ///< With `ring`: clear of what stands in the middle, and within the edge.
  float frontmost = 100;  ///< With `ring`: the largest z that a lock lies at.

  /// Where on it a lock that lands at `point` lies, and along which way; `halfLength` is cut down to what
  /// fits.
  void Place(Vec2 point, Vec2& at, Vec2& along, float& halfLength) const;
  /// How far to move a footprint, from `low` to `high` in x and z, to bring it within the room, or as near
  /// its middle as it goes when it is the larger.
  Vec2 Keep(Vec2 low, Vec2 high) const;
};

/// What she may hold while she is styled.
enum class LapToy { None, Teddy, Duck, Ball, Rocket, Rings, Block };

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
  /// room is turned by `roomYaw` degrees about her, for a camera that stands still to see another wall. The
  /// setting picks the room, her seat in it and the hour.
  static Salon& Build(int variant, Color hairColor, bool oppositeSide = false, float roomYaw = 0,
                      Setting setting = {});

  /// The highest thing that a falling box would land on, her lap, the stool's seat or the floor, with the
  /// room that a lock has to lie in there.
  static RestingPlace SurfaceBelow(const Bounds& box);

  /// Its height.
  static float GroundBelow(const Bounds& box) { return SurfaceBelow(box).height; }

  /// She holds a toy on her lap in both hands, or nothing. It turns with her when she spins round.
  void HoldInLap(LapToy toy);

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
