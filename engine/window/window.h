#pragma once

#include <memory>
#include <string>

#include "engine/core/application.h"

struct SDL_Window;

namespace Hometide {

/// A resizable portrait window that fits the screen, and the host of a run that a person plays. Open it
/// before anything draws, so that its graphics context becomes the process's.
class Window {
public:
  /// Throws `FatalError` if there can be no window or no OpenGL ES 3.1.
  explicit Window(const std::string& title);

  /// In pixels.
  Vec2i Size() const;
  /// Feeds the application with frames and touches, and shows what it draws, until it quits.
  void Run(Application& application);

private:
  void Present();

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
};

}  // namespace Hometide
