/*
 * Builds one level in which crooked objects are to be put straight. BuildScene chooses the level,
 * sets up its view and backdrop, and places its things; those with a disorder are knocked askew
 * and go into the listener's perfectObjects. The onlooker attaches a callback to each object in
 * that list, so it has to be added after the things.
 */
#include "minigames/household/make_it_perfect/scene.h"

#include "art/effects.h"
#include "art/family/person.h"
#include "engine/physics/collider.h"
#include "minigames/household/make_it_perfect/levels.h"
#include "minigames/household/make_it_perfect/object_listener.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::MakeItPerfect {

using namespace Art;

namespace {

constexpr float kSmallestTarget = 0.13f;  // of the screen's width
constexpr float kSparkleSize = 0.24f;     // likewise

ObjectDedicater& MakeCrooked(Object& object, const Thing& thing, float viewWidth) {
  const Disorder& disorder = *thing.disorder;
  object.SetPosition(thing.position + disorder.offset).SetEulerAngles(thing.euler + disorder.euler);
  // The way back. With an offset of 0.4 along x and a hop of 0.3, it passes a point 0.2 along and
  // 0.3 up, then ends at the resting place. A thing that is merely turned gets no positions.
  Household::Motion straighten{thing.euler};
  if (disorder.hop > 0)
    straighten.Positions.push_back(thing.position + disorder.offset / 2.0f + kUp * disorder.hop);
  if (object.Position() != thing.position || disorder.hop > 0) straighten.Positions.push_back(thing.position);

  const Extent& bounds = thing.model.Bounds();
  // Small things get a bigger box to tap: in a view 2 wide, no side is under 0.26.
  auto& collider =
      object.Add<BoxCollider>(glm::max(bounds.Size(), Vec3(viewWidth * kSmallestTarget)), bounds.Center());
  auto& crooked = object.Add<ObjectDedicater>(straighten);
  crooked.onArrived.Add(&collider, [&collider, viewWidth] {
    collider.SetEnabled(false);  // so that it shields no neighbour from a tap
    const Vec3 middle = collider.object().TransformPoint(collider.centre);
    PlayEffect(Effect::Sparkle, MoveTowards(middle, Camera::Main()->object().Position(), viewWidth * 0.25f),
               viewWidth * kSparkleSize);
  });
  return crooked;
}

void AddOnlooker(const Onlooker& onlooker, ObjectListener& listener) {
  Person& person = AddPerson(onlooker.look, onlooker.position, onlooker.yaw);
  if (onlooker.seated) person.SitOn(onlooker.position);
  person.SetMood(Mood::Surprised);
  for (const auto& crooked : listener.perfectObjects) {
    // The list is read on arrival, so the look goes to whichever object is first by then. If none
    // is left, mood and gaze stay as they are.
    crooked->onArrived.Add(&person, [&person, &listener] {
      if (!listener.perfectObjects.empty())
        person.SetMood(Mood::Neutral).LookAt(listener.perfectObjects[0]->object(), 0.4f);
    });
  }
  // The pose is chosen now and copied, because the onlooker comes from BuildScene's local level,
  // which is gone when this runs.
  listener.onPerfect.Add(&person, [&person, cheer = onlooker.seated ? Pose::SitClap : Pose::Cheer] {
    person.Play(cheer).SetMood(Mood::Smile).LookAhead();
    MiniGame::FrameFaceClearOfResult(person);
  });
}

}  // namespace

void BuildScene() {
  // The level manager asks for 7 and the object listener for 5; the listener comes second.
  NewObject("Settings").Add<MiniGame::SceneSettings>(5.0f);
  NewObject("LevelManager").Add<LevelManager>();
  const Level level = MiniGame::ChooseLevel(Levels())();
  AddStage(level.view);
  Place("Backdrop", level.backdrop);

  auto& listener = NewObject("ObjectListener").Add<ObjectListener>();
  for (const Thing& thing : level.things) {
    Object& object = Place("Thing", thing.model, thing.position, thing.euler);
    if (thing.disorder) listener.perfectObjects.emplace_back(MakeCrooked(object, thing, level.view.width));
  }
  if (level.onlooker) AddOnlooker(*level.onlooker, listener);
}

}  // namespace Hometide::MakeItPerfect
