/*
 * Checks the order in which the engine calls components, scenes and handles. Witness and Ticker
 * write their callbacks into the fixture's list of events, and the tests step the app and compare
 * that list. The rest covers handles that become empty and what remains after a scene or a run has
 * ended.
 */
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Writes down every callback that it gets.
struct Witness : Component {
  Witness(Events& events, std::string label) : events(events), label(std::move(label)) {}

  void Note(const char* what) { events.push_back(label + what); }

  void OnCreate() override { Note(" create"); }

  void OnEnable() override { Note(" enable"); }

  void OnFirstFrame() override { Note(" first"); }

  void OnDisable() override { Note(" disable"); }

  void OnDestroy() override { Note(" destroy"); }

  // Refers to the test's own list, which has to outlive the component.
  Events& events;
  std::string label;
};

struct Ticker : Component {
  // Must be set before the first frame, since calling an empty function throws.
  std::function<void(const char*)> tick;

  void OnFixedStep() override { tick("fixed"); }

  void OnFrame() override { tick("frame"); }

  void OnLateFrame() override { tick("late"); }
};

class LifecycleTest : public EngineTest {
protected:
  // Ending the run here lets the last callbacks write to events, which is destroyed after this
  // body.
  ~LifecycleTest() override { EndRun(); }

  // Empties the list, so the next check sees just what came after this one.
  Events Take() { return std::exchange(events, {}); }

  Events events;
};

TEST_F(LifecycleTest, ASceneChangeEndsTheOldSceneBuildsTheNewWholeAndKeepsWhatIsKept) {
  const auto note = [this](const char* what) { return [this, what] { events.emplace_back(what); }; };
  const auto second = [this] {
    NewObject("B").Add<Witness>(events, "b");
    // Inactive before the component is added, so it gets no callbacks until it is activated.
    NewObject("Asleep").SetActive(false).Add<Witness>(events, "asleep");
    NewObject("C").Add<Witness>(events, "c");
    events.emplace_back("built");
  };
  App().Start(
      {.scenes = {{"First", [this] { NewObject("A").Add<Witness>(events, "a"); }}, {"Second", second}},
       .afterCodeLoaded = {note("loaded")},
       .beforeFirstScene = {note("before"), [] { NewObject("Hub").KeepAcrossScenes().AddChild("Part"); }},
       .afterFirstScene = {note("after")}});
  EXPECT_THAT(Take(), ElementsAre("loaded", "before", "a create", "a enable", "after"));

  Scenes::OnChanged() += note("changed");
  // The change waits for a frame: the old scene still gets its first frame before it is taken
  // down.
  Scenes::Load("Second");
  RunFrames(2);
  // "built" comes before "b create" because callbacks are held back until the whole scene stands.
  // They then come object by object, and the first frames follow after the change is announced.
  EXPECT_THAT(Take(), ElementsAre("a first", "a disable", "a destroy", "built", "b create", "b enable",
                                  "c create", "c enable", "changed", "b first", "c first"));
  EXPECT_TRUE(FindObject("Part"));

  // Inactive objects are included, in order of creation, so index 1 is the sleeping one. Its
  // callbacks run at once, inside SetActive.
  FindAll<Witness>(true)[1]->object().SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("asleep create", "asleep enable"));
}

TEST_F(LifecycleTest, AFrameRunsInTheDocumentedOrder) {
  auto& ticker = NewObject("Ticker").Add<Ticker>();
  ticker.tick = [this](const char* what) { events.emplace_back(what); };
  for (const auto& [phase, name] : {std::pair{Phase::Animation, "animation"},
                                    {Phase::Tweens, "tweens"},
                                    {Phase::Physics, "physics"},
                                    {Phase::Pointer, "pointer"}}) {
    AtPhase(phase, [this, name] { events.emplace_back(name); });
  }
  // A wait of 0 still ends within the same frame, after the tweens.
  ticker.After(0, [this] { events.emplace_back("routine"); });
  const Handle doomed = NewObject("Doomed");
  doomed->Destroy();

  // The step of 0.04 seconds holds two fixed steps, which is why "fixed" and "physics" come twice.
  // The doomed object must last until drawing is done.
  App().Step(0.04f, {}, [&] { events.emplace_back(doomed ? "draw" : "destroyed too early"); });

  EXPECT_THAT(events, ElementsAre("pointer", "fixed", "physics", "fixed", "physics", "frame", "tweens",
                                  "routine", "animation", "late", "draw"));
  EXPECT_FALSE(doomed);
}

TEST_F(LifecycleTest, AtTimeScaleZeroOnlyFixedStepsAndScaledWaitsStop) {
  auto& ticker = NewObject("Ticker").Add<Ticker>();
  ticker.tick = [this](const char* what) { events.emplace_back(what); };
  ticker.After(0.01f, [this] { events.emplace_back("scaled"); });
  ticker.StartRoutine([this]() -> Routine {
    // Real time ignores the scale, so 0.05 seconds are over within the step of 0.1, while the
    // scaled wait never ends.
    co_await WaitReal(0.05f);
    events.emplace_back("real");
  });
  Time::SetScale(0);
  App().Step(0.1f);
  EXPECT_THAT(events, ElementsAre("frame", "real", "late"));
}

TEST_F(LifecycleTest, FollowingAnEmptyHandleCostsOneCallback) {
  const Handle child = NewObject("Parent").AddChild("Child");
  const Handle witness = child->Add<Witness>(events, "w");
  // The child and its component go with the parent, which empties both handles.
  child->Parent()->Destroy();
  RunFrames();
  EXPECT_FALSE(child || witness);

  // The failing callback is reported as an error, and the component after it still gets its frame.
  NewObject("Careless").Add<Ticker>().tick = [&](const char*) { child->SetActive(false); };
  NewObject("Next").Add<Ticker>().tick = [this](const char* what) { events.emplace_back(what); };
  RunFrames();
  ExpectError("empty handle to Hometide::Object");
  EXPECT_EQ(events.back(), "late");
}

TEST_F(LifecycleTest, WhatAPartingCallbackMakesGoesWithTheScene) {
  struct Litterer : Component {
    void OnDestroy() override {
      // One object is made at the root and one under the object being destroyed; neither may slip
      // into the next scene.
      NewObject("Litter");
      object().AddChild("Litter").Add<Ticker>();
    }
  };

  App().Start({.scenes = {{"First", [] { NewObject("A").Add<Litterer>(); }}, {"Second", [] {}}}});
  Scenes::Load(1);
  RunFrames(2);
  // The second scene builds nothing, so whatever is found here would be litter.
  EXPECT_TRUE(RootObjects().empty());
}

TEST_F(LifecycleTest, RunWideStateStartsAfreshInTheNextRun) {
  struct Score {
    int value = 0;
  };

  PerRun<Score>().value = 7;
  // Being kept holds across scenes but not across runs.
  const Handle kept = NewObject("Kept").KeepAcrossScenes();
  Restart();
  EXPECT_EQ(PerRun<Score>().value, 0);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Hometide
