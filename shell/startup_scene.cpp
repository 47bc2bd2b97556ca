/*
 * Builds the splash in one pass: the stage and room, the family in it, then the canvas with the
 * title and loading bar. Control passes to Bootstrap, which receives the bar and the callback.
 */
#include "shell/startup_scene.h"

#include "art/art.h"
#include "art/family/person.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "shell/bootstrap.h"

namespace Hometide {

using namespace Art;

void BuildStartupScene(std::function<void()> openFirstLevel) {
  AddStage({.lookAt = {0, 1.25f, 0}, .width = 2.0f, .pitch = 8});
  Object& room = Place("Room", LivingRoom(0));
  // The parents mirror each other: x is -0.47 and 0.47, and their angles lie 12 to either side of
  // 180.
  AddPerson(room, {.who = Who::Mother}, {-0.47f, 0, 0.45f}, 168).SetMood(Mood::Smile);
  AddPerson(room, {.who = Who::Father}, {0.47f, 0, 0.45f}, 192).SetMood(Mood::Smile);
  AddPerson(room, {.who = Who::Girl}, {0, 0, -0.4f}, kFacingCamera).Play(Pose::Wave).SetMood(Mood::Smile);

  Object& canvas = Ui::AddCanvas("Splash");
  Ui::AddTitle(canvas, "Name", "Hometide", {{0, 660}, {1000, 230}}, Darker(kPink, 0.25f))
      .object()
      .SetLocalEuler({0, 0, 3});
  auto& bootstrap = NewObject("Bootstrap").Add<Bootstrap>();
  // These fields are set after Add has returned, so Bootstrap cannot use them while it is being
  // added.
  bootstrap.loadingImage =
      Ui::AddProgressBar(canvas, "Loading", {{0, 130}, {700, 64}, Anchor::kBottom}, kPink);
  bootstrap.openFirstLevel = std::move(openFirstLevel);
}

}  // namespace Hometide
