#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/label.h"
#include "minigames/arcade/find_differences/marks.h"
#include "minigames/kit/pointer_relay.h"
#include "template/helpers/simple_pool.h"

namespace Hometide::RiddleGame {

/// One difference: the same place in the two pictures.
struct SelectableObjectPair {
  Handle<SelectableObject> SelectPair1;
  Handle<SelectableObject> SelectPair2;

  bool Holds(const SelectableObject* object) const { return SelectPair1 == object || SelectPair2 == object; }
};

/// Counts the differences that are tapped, and crosses out any other tap.
class GameManager : public Component {
public:
  int FindScore = 0;                                    ///< How many differences there are in all.
  std::vector<SelectableObjectPair> selectableObjects;  ///< Those not yet found.
  Handle<Label> findScore;
  Handle<Object> canvasUI;
  ObjectTemplate crossTemplate;
  Handle<MiniGame::InputReceiver> inputReceiver;
  Slot<const SelectableObjectPair&> onFound;

protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

private:
  void OnPointerDown(const PointerEvent&);
  void Select(SelectableObject& tapped);
  void SetScore(size_t pairsLeft);
  Routine SignCross(Vec3 position);

  std::optional<SimplePool<CrossSignAnim>> _crossSignPool;
};

}  // namespace Hometide::RiddleGame
