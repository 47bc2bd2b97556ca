#include "minigames/household/cooking/stations.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Hometide::Cooking {

void CraftMachine::Craft(const Ingredient& ingredient) {
  _ingredient = ingredient;
  _shown = Instantiate(ingredient.Model, contents.Get());
  clock->object().Parent()->SetActive(true);
  LogInfo("Crafting : {}", ingredient.Name);
  StartRoutine(StartCrafting());
}

void CraftMachine::RemoveIngredient() {
  _ingredient.reset();
  _shown->Destroy();
  clock->object().Parent()->SetActive(false);
}

Routine CraftMachine::StartCrafting() {
  // A gentle throb: a bigger one would swell the machine over the face of the chef who stands behind it.
  const Tween throb = TweenPunchScale(shaker, shaker->LocalScale() / 10.0f, 0.75f, 1).SetLoops(kEndlessLoops);
  const std::string name = _ingredient->Name;
  for (const float whole = _ingredient->MakingTime; IsWorking(); co_await EndOfFrame()) {
    _ingredient->MakingTime -= Time::Delta();
    clock->fillAmount = 1 - _ingredient->MakingTime / whole;
  }
  throb.Complete();
  LogInfo("{} is done", name);
}

}  // namespace Hometide::Cooking
