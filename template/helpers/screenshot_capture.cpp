/*
 * Renders the main camera once into a texture of the screen's size and writes that as a PNG.
 */
#include "template/helpers/screenshot_capture.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace Hometide::ScreenshotCapture {

void Capture(const std::filesystem::path& path) {
  Camera& camera = *Camera::Main();
  const RenderTextureRef picture = RenderTexture::Create(Screen::Width(), Screen::Height());
  // The camera gets its own target back on both paths, or it would go on drawing into the picture
  // after a failed render.
  const RenderTextureRef ownTarget = std::exchange(camera.target, picture);
  try {
    camera.Render();
  } catch (...) {
    camera.target = ownTarget;
    throw;
  }
  camera.target = ownTarget;

  if (!picture->Read().WriteOpaquePng(path)) throw std::runtime_error("Cannot write " + path.string() + ".");
}

std::filesystem::path Capture() {
  // Gaps are filled: with 1 and 3 taken, it writes 2.
  for (int number = 1;; ++number) {
    auto path = App().Config().dataFolder / fmt::format("Screenshot {}.png", number);
    if (std::filesystem::exists(path)) continue;
    Capture(path);
    return path;
  }
}

}  // namespace Hometide::ScreenshotCapture
