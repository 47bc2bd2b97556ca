/*
 * Feeds SDL events to an EventReader and checks the fingers that each frame reports. Positions are
 * scaled from window to screen and y is turned to point up: (135, 120) in the window becomes (270,
 * (480 - 120) * 2) = (270, 720).
 */
#include "engine/window/event_reader.h"

#include <SDL2/SDL_events.h>

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The window is half the screen's size, as on a display of high density.
class EventReaderTest : public EngineTest {
protected:
  void Button(Uint32 type, int x, int y) {
    reader.Read({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}}, kWindow);
  }

  void Motion(int x, int y) { reader.Read({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}, kWindow); }

  void Touch(Uint32 type, SDL_FingerID id) {
    reader.Read({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}}, kWindow);
  }

  static constexpr Vec2 kWindow{270, 480};
  EventReader reader;
};

TEST_F(EventReaderTest, AFlickAndATapWithinOneFrameAreEachSeenWhole) {
  // No button is down yet, so this motion must not produce a finger.
  Motion(10, 10);
  Button(SDL_MOUSEBUTTONDOWN, 0, 480);
  Motion(135, 120);
  Button(SDL_MOUSEBUTTONUP, 135, 120);
  Button(SDL_MOUSEBUTTONDOWN, 270, 0);
  Button(SDL_MOUSEBUTTONUP, 270, 0);
  // One frame shows one state of a finger, so the events queue up: press, move, release, then the
  // second press and release.
  EXPECT_THAT(reader.NextFrame().fingers, ElementsAre(Finger{0, {0, 0}}));
  EXPECT_THAT(reader.NextFrame().fingers, ElementsAre(Finger{0, {270, 720}}));
  EXPECT_THAT(reader.NextFrame().fingers, IsEmpty());
  EXPECT_THAT(reader.NextFrame().fingers, ElementsAre(Finger{0, {540, 960}}));
  EXPECT_THAT(reader.NextFrame().fingers, IsEmpty());
}

TEST_F(EventReaderTest, FingersKeepSmallIdsWhileOthersComeAndGo) {
  Touch(SDL_FINGERDOWN, 900);
  Touch(SDL_FINGERDOWN, 901);
  EXPECT_EQ(reader.NextFrame().fingers.size(), 2u);
  Touch(SDL_FINGERUP, 900);
  EXPECT_THAT(reader.NextFrame().fingers, ElementsAre(Finger{1, {270, 720}}));
  Touch(SDL_FINGERDOWN, 902);
  // The new finger takes the lowest free id, 0, but stands last, because the list keeps the order
  // of arrival.
  EXPECT_THAT(reader.NextFrame().fingers, ElementsAre(Finger{1, {270, 720}}, Finger{0, {270, 720}}));
}

}  // namespace
}  // namespace Hometide
