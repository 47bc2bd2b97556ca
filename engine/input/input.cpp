#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/per_run.h"

namespace Hometide::Input {
namespace {

struct State {
  InputFrame frame;
  std::vector<Touch> touches;
  std::set<int> swallowed;
  std::optional<int> pointerId;
  Vec2 pointerPosition{0};
};

template <class List>
auto* FindById(List& list, int id) {
  const auto found = std::ranges::find(list, id, &List::value_type::id);
  return found == list.end() ? nullptr : &*found;
}

const Touch* Pointer() {
  const State& state = PerRun<State>();
  return state.pointerId ? FindById(state.touches, *state.pointerId) : nullptr;
}

void Follow(Touch& touch, const Finger* finger) {
  touch.delta = finger ? finger->position - touch.position : Vec2(0);
  if (finger) touch.position = finger->position;
  const TouchPhase held = touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
  touch.phase = finger ? held : TouchPhase::Ended;
}

}  // namespace

const std::vector<Touch>& Touches() { return PerRun<State>().touches; }

bool Pressed() { return Pointer() && Pointer()->phase == TouchPhase::Began; }

bool Held() { return Pointer() && Pointer()->phase != TouchPhase::Ended; }

bool Released() { return Pointer() && Pointer()->phase == TouchPhase::Ended; }

Vec2 Position() { return PerRun<State>().pointerPosition; }

Vec2 Delta() { return Pointer() ? Pointer()->delta : Vec2(0); }

bool KeyPressed(Key key) { return std::ranges::count(PerRun<State>().frame.keys, key) > 0; }

const std::vector<Finger>& RawFingers() { return PerRun<State>().frame.fingers; }

void SwallowTouches() {
  State& state = PerRun<State>();
  for (const Finger& finger : state.frame.fingers) state.swallowed.insert(finger.id);
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Ended;
}

void BeginFrame(const InputFrame& frame) {
  State& state = PerRun<State>();
  state.frame = frame;
  std::erase_if(state.swallowed, [&](int id) { return !FindById(frame.fingers, id); });
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  if (!Pointer()) state.pointerId.reset();

  for (Touch& touch : state.touches) Follow(touch, FindById(frame.fingers, touch.id));
  for (const Finger& finger : frame.fingers) {
    if (FindById(state.touches, finger.id) || state.swallowed.contains(finger.id)) continue;
    state.touches.push_back({finger.id, TouchPhase::Began, finger.position});
    if (!state.pointerId) state.pointerId = finger.id;
  }
  if (Pointer()) state.pointerPosition = Pointer()->position;
}

}  // namespace Hometide::Input
