#include "minigames/hair/cutting/falling_hair.h"

#include "engine/core/time.h"

namespace Hometide::HairCuttingGame {

void FallingHair::Drop(Object& piece) { _falling.push_back({piece, Time::Now() + _lifetime}); }

Handle<Object> FallingHair::TakeFallen() {
  if (_fallen.empty()) return nullptr;
  const Handle<Object> piece = _fallen.back();
  _fallen.pop_back();
  return piece;
}

void FallingHair::OnFrame() {
  for (Falling& falling : _falling) {
    if (Time::Now() >= falling.endTime) {
      AddFallen(*falling.piece);
      continue;
    }
    falling.speed += _gravity * Time::Delta();
    falling.piece->Translate(kUp * falling.speed * Time::Delta());
  }
  std::erase_if(_falling, [](const Falling& falling) { return !falling.piece->IsActive(); });
}

}  // namespace Hometide::HairCuttingGame
