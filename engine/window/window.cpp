/*
 * Opens an OpenGL ES window and runs the application's loop in it. Each round of `Run` matches the
 * screen to the drawable size, drains SDL's events into an `EventReader`, then steps the
 * application with the time elapsed and the reader's next frame. `Present` goes along as the
 * callback that puts the picture in the window. While paused, the loop sleeps until an event comes
 * and takes no steps.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/window/event_reader.h"

namespace Hometide {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kPreferredHeight = 960;
constexpr int kSmallestHeight = 320;
/// Leaves room for a title bar.
constexpr float kLargestShareOfDisplay = 0.9f;

int WidthFor(int height) {
  return static_cast<int>(std::lround(static_cast<float>(height) * Camera::kDesignAspect));
}

SDL_Window* Open(const std::string& title) {
  // The reader treats the mouse as a finger itself; SDL's own conversions would double every touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Lets the click that focuses the window reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw FatalError(fmt::format("No window can be opened: {}.", SDL_GetError()));

  int height = kPreferredHeight;
  // A usable height of 800 gives a window of 720, and 1200 gives 960 rather than 1080. If SDL
  // cannot tell, the preferred height stands.
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    height = std::clamp(static_cast<int>(static_cast<float>(display.h) * kLargestShareOfDisplay),
                        kSmallestHeight, height);
  }
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  // The window's own buffer only receives a finished frame in `Present`, so it needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // With high DPI allowed, the drawable can have more pixels than the window has units, which is
  // why `Run` asks for both sizes.
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Whether the event sends the game to the background or brings it back, if it does either.
std::optional<bool> PauseRequest(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) return false;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Losing focus is not a case here, so a window that is merely behind another plays on.
    case SDL_WINDOWEVENT_FOCUS_GAINED: return false;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(const std::string& title) : _window(Open(title), SDL_DestroyWindow) {
  if (!_window || !SDL_GL_CreateContext(_window.get())) Gl::Fail(SDL_GetError());
  // Relies on the context created just above, which SDL leaves current on this thread.
  Gl::AdoptCurrentContext();
  SDL_SetWindowMinimumSize(_window.get(), WidthFor(kSmallestHeight), kSmallestHeight);
  // Where late frames may tear, a frame that misses the display's beat need not wait for the next.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Vec2i Window::Size() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  // A side of 0 counts as 1 pixel.
  return glm::max(size, 1);
}

void Window::Run(Application& application) {
  EventReader reader;
  bool paused = false;
  auto frameStart = WallClock::now();
  while (!application.QuitRequested()) {
    // Given null, SDL leaves the event in its queue, so the poll below still receives it.
    if (paused) SDL_WaitEvent(nullptr);
    if (Size() != Screen::Size()) Screen::Resize(Size());
    Vec2i windowSize;
    SDL_GetWindowSize(_window.get(), &windowSize.x, &windowSize.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      reader.Read(event, windowSize);
      if (event.type == SDL_QUIT) application.Quit();
      // An event with no say counts as the present state, so only a real change gets past. A
      // second request to pause is skipped.
      if (PauseRequest(event).value_or(paused) == paused) continue;
      paused = !paused;
      // Real time and the calendar go on in the background; game time does not.
      if (!paused) PerRun<Clock>().realNow += Seconds(WallClock::now() - frameStart).count();
      application.SetPaused(paused);
      // A finger held across the switch may never report its lift, so all are dropped, along with
      // changes still queued.
      reader.LiftAllFingers();
      // On pausing, this marks where the absence begins, which the line for real time measures on
      // return. On resuming, it keeps the absence out of the next step.
      frameStart = WallClock::now();
    }
    if (paused) continue;

    const auto now = WallClock::now();
    // Time runs from the start of one frame to the start of the next, so sleeping and presenting
    // are counted.
    application.Step(Seconds(now - std::exchange(frameStart, now)).count(), reader.NextFrame(),
                     [this] { Present(); });
    application.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (application.targetFrameRate > 0) {
      // Sleeps for the rest of the frame: at a target of 50, a frame that took 8 ms leaves 12. A
      // negative rest returns at once.
      std::this_thread::sleep_for(Seconds(1.0f / static_cast<float>(application.targetFrameRate)) -
                                  (WallClock::now() - frameStart));
    }
  }
}

void Window::Present() {
  RenderTexture& frame = DrawFrame();
  // Framebuffer 0 is the window's own.
  Gl::Copy(frame.Framebuffer(), 0, frame.Width(), frame.Height());
  SDL_GL_SwapWindow(_window.get());
}

}  // namespace Hometide
