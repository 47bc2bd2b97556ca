/*
 * Runs the life of one application: set up, start the content, step frame by frame, shut down.
 * Step fixes the order in which input, physics, scripts, tweens, layout and drawing happen, and
 * other systems join in by registering steps for a phase. State that belongs to a run is undone by
 * cleanups, newest first. Other threads hand work over through a locked mailbox, which is emptied
 * early in each frame.
 */
#include "engine/core/application.h"

#include <malloc.h>

#include <chrono>
#include <map>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/scene/world.h"

namespace Hometide {
namespace {

Application* current = nullptr;

std::vector<std::function<void()>>& Cleanups() {
  static std::vector<std::function<void()>> cleanups;
  return cleanups;
}

void RunCleanups() {
  while (!Cleanups().empty()) {
    // Taken off the list before it runs, because a cleanup may register another one, and the loop
    // then runs that too.
    const auto cleanup = std::move(Cleanups().back());
    Cleanups().pop_back();
    cleanup();
  }
}

struct Phases {
  std::map<Phase, Slot<>> steps;
};

// Looking up a phase that nobody has registered for just creates an empty slot.
void Run(Phase phase) { PerRun<Phases>().steps[phase](); }

void Run(const Content::Hooks& hooks) {
  for (const auto& hook : hooks) Guarded(hook);
}

int64_t SystemUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Held by shared pointer, so that posters on other threads can tell whether the application still
// exists.
struct Application::Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
};

void AtEndOfRun(std::function<void()> cleanup) { Cleanups().push_back(std::move(cleanup)); }

void AtPhase(Phase phase, std::function<void()> step) { PerRun<Phases>().steps[phase] += std::move(step); }

Application& App() {
  if (!current) throw std::logic_error("No application is running.");
  return *current;
}

Application::Application(RunConfig config)
    : _config(std::move(config)), _mailbox(std::make_shared<Mailbox>()) {
  if (current) throw std::logic_error("An application is running already.");
  // One heap for all threads. The renderer's threads would each keep a heap of their own, which grows to
  // the largest scene ever drawn and never gives it back.
  mallopt(M_ARENA_MAX, 1);
  // Runs cleanups that were registered while no application was running, before the new run sets
  // up its own state.
  RunCleanups();
  current = this;
  PerRun<Clock>().startUnixMs = _config.startUnixMs != 0 ? _config.startUnixMs : SystemUnixMs();
  Random::Seed(_config.seed);
  Screen::Resize(_config.screenSize);
  // Opens the store now, so that it outlasts every system that writes to it.
  Settings::Save();
  // Cleanups run last in, first out, so this early one saves after those registered later have
  // finished.
  AtEndOfRun(Settings::Save);
}

// Listeners hear of the quit while the world still stands. The current application is cleared
// last, so App() still works inside the cleanups.
Application::~Application() {
  PerRun<World>().NotifyQuit();
  onQuit();
  PerRun<World>().DestroyEverything();
  DropAllRoutines();
  RunCleanups();
  current = nullptr;
}

std::string Application::Version() { return HOMETIDE_VERSION; }

void Application::Start(const Content& content) {
  Scenes::SetBuild(content.scenes);
  Run(content.afterCodeLoaded);
  Run(content.beforeFirstScene);
  // Without scenes nothing is loaded, but all three sets of hooks still run.
  if (!content.scenes.empty()) Scenes::Load(0);
  Scenes::FinishLoading();
  Run(content.afterFirstScene);
}

void Application::Step(float realSeconds, const InputFrame& input, const std::function<void()>& draw) {
  Clock& clock = PerRun<Clock>();
  World& world = PerRun<World>();

  clock.Advance(realSeconds);
  Input::BeginFrame(input);
  RunPosted();
  world.RunFirstFrames();
  Run(Phase::Input);
  Run(Phase::Pointer);

  // Runs as often as the clock asks, which may be not at all in a frame, so per-frame work does
  // not belong in here.
  while (clock.NextFixedStep()) {
    Run(Phase::BeforeFixedStep);
    world.Run(World::Pass::FixedStep);
    Run(Phase::Physics);
    ResumeRoutines(Waiting::Point::FixedStep);
  }
  Run(Phase::Interpolation);

  world.Run(World::Pass::Frame);
  Run(Phase::Tweens);
  ResumeRoutines(Waiting::Point::Routines);
  Run(Phase::Animation);
  // Late frames come after tweens and animation and see their results; layout and drawing then see
  // what late frames changed.
  world.Run(World::Pass::LateFrame);
  Run(Phase::Layout);
  if (draw) draw();

  Run(Phase::EndOfFrame);
  ResumeRoutines(Waiting::Point::EndOfFrame);
  // Doomed objects go only after drawing and the end-of-frame routines, so they stay valid until
  // then.
  world.DestroyDoomed();
  Scenes::FinishLoading();
}

void Application::SetPaused(bool paused) {
  // The exchange returns the old state, so repeating the same state notifies no one.
  if (std::exchange(_paused, paused) == paused) return;
  PerRun<World>().NotifyPause(paused);
  onPause(paused);
  // Saves after the notifications, so settings changed by the listeners are included.
  if (paused) Settings::Save();
}

std::function<void(std::function<void()>)> Application::MainThreadPoster() const {
  // The weak pointer does not keep the mailbox alive: work posted after the application is gone is
  // dropped.
  return [weak = std::weak_ptr(_mailbox)](std::function<void()> work) {
    const auto mailbox = weak.lock();
    if (!mailbox) return;
    const std::lock_guard lock(mailbox->mutex);
    mailbox->posted.push_back(std::move(work));
  };
}

void Application::RunPosted() {
  Content::Hooks posted;
  {
    const std::lock_guard lock(_mailbox->mutex);
    // Swapped out under the lock but run after it is released. Work that posts more work would
    // otherwise lock the mutex twice; its new items wait for the next frame.
    posted.swap(_mailbox->posted);
  }
  Run(posted);
}

}  // namespace Hometide
