#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Hometide {

class SkinnedMeshRenderer;

/// Removes an item by moving the last one into its place.
template <class T>
void RemoveAtFast(std::vector<T>& list, size_t index) {
  std::swap(list.at(index), list.back());
  list.pop_back();
}

template <class List>
void Shuffle(List& list) {
  Random::Stream().Shuffle(list);
}

/// The list must not be empty.
template <class List>
auto& GetRandomElement(List& list) {
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// Whether a finger is down, and the first one is over a graphic that takes touches.
bool IsPointerOverUIMultiPlatform();

inline void SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }

/// Holds the red, green and blue that the graphic has now.
Tween TweenAlpha(Graphic& graphic, float alpha, float seconds);
/// Leaves red, green and blue to other tweens.
Tween TweenBlendableAlpha(Graphic& graphic, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenBlendShapeWeight(SkinnedMeshRenderer& mesh, int blendShape, float weight, float seconds);

/// A red flash and a swell, for a button that cannot do its job just now.
void ButtonNotFunctionalFeedback(Button& button);

}  // namespace Hometide
