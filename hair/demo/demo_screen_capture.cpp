/*
 * Saves one enlarged frame as a PNG in the data folder each time `capture` is set, replacing the
 * last.
 */
#include "hair/demo/demo_screen_capture.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/frame.h"

namespace Hometide::Tressora {
namespace {

Image CaptureEnlarged(int factor) {
  const Vec2i size = Screen::Size();
  // Read before the resize, so that the margins can be put back.
  const Rect safe = Screen::SafeArea();
  Screen::Resize(size * factor);
  Image picture = CaptureFrame();
  // Turns the safe area back into margins: on a height of 800, a top edge at 760 gives 40.
  Screen::Resize(size, size.y - safe.max.y, safe.min.y);
  return picture;
}

}  // namespace

void DemoScreenCapture::OnFrame() {
  // Clears the flag as it reads it, so one request gives one picture.
  if (!std::exchange(capture, false)) return;
  const std::filesystem::path file = App().Config().dataFolder / "screenshot.png";
  if (!CaptureEnlarged(std::max(sizeFactor, 1)).WritePng(file)) LogError("Cannot write {}", file.string());
}

}  // namespace Hometide::Tressora
