#pragma once

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace Hometide::Art {

inline constexpr float kLongLens = 26;  // degrees, bottom to top

inline constexpr Skybox kDaySky{.top = Hex(0x5BB8F5), .horizon = Hex(0xC2E9FF), .bottom = Hex(0xCDEFF0)};

/// A view, given by what it shows.
struct View {
  Vec3 lookAt{0};    ///< the point in the middle of the screen
  float width = 2;   ///< how much fits across the screen there; a 9:16 screen shows 1.78 times that upwards
  float pitch = 14;  ///< degrees looking down; 90 is from straight above, with +z at the top of the screen
  float yaw = 0;     ///< degrees turned to the right
  float fieldOfView = kLongLens;

  /// Of the camera that shows it.
  float Distance() const { return width / Camera::kDesignAspect / 2 / std::tan(fieldOfView * kDegToRad / 2); }

  Quat Rotation() const { return Euler(pitch, yaw, 0); }

  Vec3 Position() const { return lookAt + Rotation() * kBack * Distance(); }
};

/// The scene's camera, "Main Camera", with clip planes and shadow reach to suit its distance, and a sky. The
/// key light comes from the viewer's upper left whichever way it looks.
Camera& AddStage(const View& view, const Skybox& sky = kDaySky);
Camera& AddStage(Vec3 position, Vec3 lookAt, float fieldOfView = kLongLens, const Skybox& sky = kDaySky);

/// The view with its middle moved by `shift` on a 9:20 screen, in proportion on a screen between 9:16 and
/// 9:20, and not at all on a wider one: for a scene whose lower or upper edge would be bare on a tall screen.
/// It reads the main camera's screen.
View ForThisScreen(View view, Vec3 shift);

/// A further view, for a camera with a `CameraBlender`.
Object& AddCameraRig(const View& view);

}  // namespace Hometide::Art
