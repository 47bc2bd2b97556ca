/*
 * Sets up a scene's main camera and, on the same object, a component that swaps in the scene's sky
 * and shadow reach while it is enabled. Both forms of AddStage end in AddCamera, which derives
 * clip planes and shadows from the viewing distance. ForThisScreen needs that camera to exist
 * already, so add the stage first.
 */
#include "art/stage.h"

#include <algorithm>

#include "engine/render/camera_rig.h"
#include "engine/scene/object.h"

namespace Hometide::Art {
namespace {

// Multiples of the distance from the camera to what it looks at.
constexpr float kNearClip = 0.06f;
constexpr float kFarClip = 30;
constexpr float kShadowReach = 1.9f;

/// Holds the run's drawing settings at a scene's values while the scene lasts.
class StageSettings : public Component {
public:
  explicit StageSettings(RenderSettings settings) : _settings(std::move(settings)) {}

protected:
  // The swap leaves the former settings in _settings, and the swap in OnDisable puts them back. If
  // two of these overlap, the later one has to be disabled first.
  void OnEnable() override { std::swap(RenderSettings::Current(), _settings); }

  void OnDisable() override { std::swap(RenderSettings::Current(), _settings); }

private:
  RenderSettings _settings;
};

Camera& AddCamera(Vec3 position, Quat rotation, float distance, float fieldOfView, const Skybox& sky) {
  Object& object = NewObject("Main Camera").SetPose(position, rotation);
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.nearClip = distance * kNearClip;
  camera.farClip = distance * kFarClip;
  object.Add<StageSettings>(
      RenderSettings{.skybox = std::make_shared<Skybox>(sky), .shadowDistance = distance * kShadowReach});
  return camera;
}

}  // namespace

Camera& AddStage(const View& view, const Skybox& sky) {
  Camera& camera = AddCamera(view.Position(), view.Rotation(), view.Distance(), view.fieldOfView, sky);
  // Half the height shown: a width of 2 at 9:16 gives 1.78.
  camera.orthographicSize = view.width / Camera::kDesignAspect / 2;
  return camera;
}

View ForThisScreen(View view, Vec3 shift) {
  const auto camera = Camera::Main();
  // Without a main camera there is no screen shape to read, and the view stays as it was.
  if (!camera) return view;
  constexpr float kTall = 9.0f / 20;
  // An aspect of 0.5, between 0.5625 and 0.45, gives a share of about 0.56.
  const float share =
      std::clamp((Camera::kDesignAspect - camera->Aspect()) / (Camera::kDesignAspect - kTall), 0.0f, 1.0f);
  view.lookAt += shift * share;
  return view;
}

Object& AddCameraRig(const View& view) {
  return NewObject("Camera Rig")
      .SetPose(view.Position(), view.Rotation())
      .Add<CameraRig>(view.fieldOfView)
      .object();
}

Camera& AddStage(Vec3 position, Vec3 lookAt, float fieldOfView, const Skybox& sky) {
  const Vec3 forward = Normalized(lookAt - position);
  // Within about a degree of vertical, kUp is nearly parallel to the view and cannot fix the roll,
  // so +z becomes the top of the screen.
  const Vec3 up = std::abs(forward.y) > 0.9999f ? kForward : kUp;
  return AddCamera(position, LookRotation(forward, up), Distance(position, lookAt), fieldOfView, sky);
}

}  // namespace Hometide::Art
