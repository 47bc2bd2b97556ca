/*
 * SDL events become queued finger changes and key presses as they arrive, and `NextFrame` later
 * replays the queue onto the fingers that are down. Changes that would hide something from a frame
 * go back into the queue, in order, for the next call. The mouse joins in as one more finger, so
 * the rest of the code has a single path for both.
 */
#include "engine/window/event_reader.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/screen.h"

namespace Hometide {
namespace {

constexpr int64_t kMouse = -1;

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_F1: return Key::F1;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_r: return Key::R;
    case SDLK_t: return Key::T;
    default: return std::nullopt;
  }
}

}  // namespace

void EventReader::Read(const SDL_Event& event, Vec2 windowSize) {
  const auto queueFinger = [&](Change change) {
    Queue(change, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // A click at x 200 in a window 400 wide becomes 0.5, the same kind of share that SDL gives
      // for fingers.
      Queue(event.type == SDL_MOUSEBUTTONDOWN ? Change::Down : Change::Up, kMouse,
            Vec2(event.button.x, event.button.y) / windowSize);
      break;
    case SDL_MOUSEMOTION:
      // Moves are queued with the button up too; `NextFrame` drops them, as the source is not
      // down.
      Queue(Change::Move, kMouse, Vec2(event.motion.x, event.motion.y) / windowSize);
      break;
    case SDL_FINGERDOWN: queueFinger(Change::Down); break;
    case SDL_FINGERMOTION: queueFinger(Change::Move); break;
    case SDL_FINGERUP: queueFinger(Change::Up); break;
    case SDL_KEYDOWN:
      if (const auto key = ToKey(event.key.keysym.sym); key && !event.key.repeat) _keys.push_back(*key);
      break;
    default: break;
  }
}

void EventReader::Queue(Change change, int64_t source, Vec2 share) {
  // Flips y, because shares count from the top and positions from the bottom: (0.5, 0.25) on a 400
  // by 800 screen becomes (200, 600).
  _queue.push_back({change, source, Vec2(share.x, 1 - share.y) * Vec2(Screen::Size())});
}

void EventReader::LiftAllFingers() {
  _queue.clear();
  _down.clear();
}

// The lowest number not in use: with 0 and 2 down it gives 1.
int EventReader::FreeId() const {
  int id = 0;
  while (std::ranges::any_of(_down, [&](const auto& entry) { return entry.second.id == id; })) ++id;
  return id;
}

InputFrame EventReader::NextFrame() {
  // What a finger does after coming down or lifting waits for the next frame, as does a lift from a place
  // that no frame has seen.
  std::vector<int64_t> settled;
  std::vector<int64_t> moved;
  bool anyLifted = false;
  const auto holds = [](const std::vector<int64_t>& list, int64_t source) {
    return std::ranges::count(list, source) > 0;
  };
  // The queue is emptied before the loop, so that events put off can be pushed onto it meanwhile.
  for (const FingerEvent& event : std::exchange(_queue, {})) {
    const auto finger = std::ranges::find(_down, event.source, &std::pair<int64_t, Finger>::first);
    // Down, Move and Up in one batch take three frames: the first sees the touch, the second the
    // move, the third the lift. A new touch also waits if any finger has lifted, so that no frame
    // sees a freed id pass straight to another finger.
    const bool tooSoon =
        event.change == Change::Up ? holds(moved, event.source) : event.change == Change::Down && anyLifted;
    if (tooSoon || holds(settled, event.source)) {
      // Once one event of a source waits, its later ones must wait as well, or they would overtake
      // it.
      settled.push_back(event.source);
      _queue.push_back(event);
    } else if (finger == _down.end()) {
      if (event.change != Change::Down) continue;
      _down.push_back({event.source, {FreeId(), event.position}});
      settled.push_back(event.source);
    } else if (event.change == Change::Up) {
      _down.erase(finger);
      anyLifted = true;
    } else {
      finger->second.position = event.position;
      moved.push_back(event.source);
    }
  }
  InputFrame frame{.keys = std::exchange(_keys, {})};
  for (const auto& [source, finger] : _down) frame.fingers.push_back(finger);
  return frame;
}

}  // namespace Hometide
