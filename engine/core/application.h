#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/phase.h"
#include "engine/core/slot.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace Hometide {

/// All that a run takes from outside, but for its frames.
struct RunConfig {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  Vec2i screenSize{540, 960};
  /// The calendar time of the first frame; 0 takes the system's.
  int64_t startUnixMs = 0;
  /// Without a window there is no sound or rumble either.
  bool headless = true;
};

/// What a game is made of. The first scene is loaded at the start.
struct Content {
  using Hooks = std::vector<std::function<void()>>;

  std::vector<SceneEntry> scenes;
  Hooks afterCodeLoaded;
  Hooks beforeFirstScene;
  Hooks afterFirstScene;
};

/// One run of the game. Its host, a window or a test, feeds it frames. There is one at a time, and its
/// end resets all run-wide state.
class Application {
public:
  explicit Application(RunConfig config);
  ~Application();

  /// Runs the load hooks around the loading of the first scene.
  void Start(const Content& content);
  /// Runs one frame. `draw`, if given, is called when the scene stands ready to be drawn.
  void Step(float realSeconds, const InputFrame& input = {}, const std::function<void()>& draw = {});
  /// The game goes to the background, which saves the settings, or comes back.
  void SetPaused(bool paused);

  /// Asks the host to end the run after this frame.
  void Quit() { _quitRequested = true; }

  bool QuitRequested() const { return _quitRequested; }

  const RunConfig& Config() const { return _config; }

  static std::string Version();

  /// Any thread may call the result, even after the run has ended; what it is given runs on the main
  /// thread at the start of the next frame.
  std::function<void(std::function<void()>)> MainThreadPoster() const;

  /// Wishes that a window honours.
  int targetFrameRate = 60;
  bool keepAwake = false;

  Slot<bool> onPause;
  Slot<> onQuit;

private:
  struct Mailbox;

  void RunPosted();

  RunConfig _config;
  std::shared_ptr<Mailbox> _mailbox;
  bool _paused = false;
  bool _quitRequested = false;
};

/// The running application.
Application& App();

}  // namespace Hometide
