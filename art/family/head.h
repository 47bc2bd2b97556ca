#pragma once

#include <array>
#include <optional>

#include "art/family/face_mesh.h"
#include "art/family/head_shape.h"
#include "art/modelling/field.h"
#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Hometide::Art {

enum class Mood { Neutral, Smile, Upset, Surprised };

/// Draws a face with the blend shapes of `FaceShape`, and shows each camera the view of it that reads from
/// there: the frontal face, or a profile when the camera is well round toward a side. When a camera comes
/// round into another view's range, the face it sees melts out and the new one in, rather than jumping.
class FaceRenderer : public SkinnedMeshRenderer {
public:
  /// The meshes by `FaceView`.
  FaceRenderer(std::array<MeshRef, 5> views, MaterialRef material);

  /// The view shown to the camera that last drew it.
  FaceView ShownView() const { return _view; }

  void Collect(DrawList& list) override;

private:
  /// What one camera is shown.
  struct Seen {
    const Camera* camera;
    FaceView view;         ///< The view that reads from there.
    FaceView shown;        ///< The one drawn, until it has faded out.
    float opacity = 1;     ///< Of the one drawn.
    float lastTime;        ///< When it last drew it.
    float lastYaw;         ///< From where, in degrees round her head.
    MaterialRef material;  ///< Its own copy while fading.
  };

  Seen& SeenBy(const Camera& camera, FaceView view, float yaw);

  std::array<MeshRef, 5> _views;
  FaceView _view = FaceView::Front;
  std::vector<Seen> _seen;
};

struct SurfacePoint {
  Vec3 position;
  Vec3 normal;
};

/// A head with its face and hair. Its object is the centre of the head, scaled to head units: the skull's
/// radius is about 1 there and the face looks along +z.
class Head : public Component {
public:
  /// Switch it off for a game that works the `kFaceBlink` shape itself.
  bool blinks = true;

  static Head& AddTo(Object& center, const Look& look);

  explicit Head(const Look& look);

  /// Eases the face's blend shapes there, and then leaves them alone.
  void SetMood(Mood mood, float seconds = 0.2f);

  Mood CurrentMood() const { return _mood; }

  /// Turns the eyes toward a world point, or ahead.
  void SetGaze(std::optional<Vec3> target) { _gazeTarget = target; }

  /// Its blend shapes are those of `FaceShape`.
  FaceRenderer& Face() const { return *_face; }

  /// White hair, tinted by its material. Its mesh is empty with `HairStyle::None`.
  MeshRenderer& Hair() const { return *_hair; }

  // These are in head units; `object().TransformPoint` takes them to the world. None of them bakes a mesh.
  /// The ellipsoid under the hair.
  Skull Scalp() const { return SkullOf(_who); }

  /// The skin at an angle round from the nose, toward the person's right, and up.
  SurfacePoint SurfaceAt(float yawDegrees, float pitchDegrees) const;
  /// Where a ray first meets the skin, nose and ears included.
  std::optional<SurfacePoint> Trace(Vec3 origin, Vec3 direction) const;

protected:
  void OnFrame() override;
  /// Lets hair that hangs free trail behind the head on a spring.
  void OnLateFrame() override;

private:
  void EaseMood();
  void Blink();
  void MoveEyes();

  Who _who;
  Field _surface;
  Handle<FaceRenderer> _face;
  Handle<MeshRenderer> _hair;
  Handle<Object> _swing;
  std::optional<Vec3> _hairTips;
  Vec3 _hairVelocity{0};
  Mood _mood = Mood::Neutral;
  float _moodSecondsLeft = 0;
  RandomStream _random;
  float _untilBlink;  // s; negative during one
  std::optional<Vec3> _gazeTarget;
  Vec2 _gaze{0};
};

}  // namespace Hometide::Art
