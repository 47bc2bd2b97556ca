/*
 * Brings customers to tables and lets them react. The manager answers three events of each table
 * it watches: it sends an idle customer, sets how they feel about the food, and clears them away.
 * A customer's DestinationService is the only record of who is where, so setting it to null is
 * what frees them for another order.
 */
#include "minigames/household/cooking/customers.h"

#include <ranges>

#include "engine/navigation/nav_mesh.h"
#include "minigames/household/cooking/character_move_controller.h"

namespace Hometide::Cooking {

void AIBehaviour::GoDestination(Service& table) {
  DestinationService = table;
  _hasService = false;
  auto& character = object().Require<CharacterMoveController>();
  character.Success = character.Fail = false;
  // They stop a stride short of the chair, on the side they come from, and climb across onto it.
  constexpr float kStride = 0.32f;
  const Vec3 away = WithY(table.SpawnPoint - table.ServicePosition, 0);
  // Points from the stopping place to the chair. The check avoids normalizing a zero vector when
  // the spawn point lies right above or on the service position.
  character.seatStep = Dot(away, away) > 0 ? -Normalized(away) * kStride : kZero;
  object()
      .SetPosition(table.SpawnPoint)
      .SetActive(true)
      .Require<NavMeshAgent>()
      .SetDestination(table.ServicePosition - character.seatStep);
}

void AIBehaviour::OnFrame() {
  auto& character = object().Require<CharacterMoveController>();
  if (!DestinationService || !character.FollowAgent()) return;
  character.Face(DestinationService->object().Position() - object().Position());
  // The exchange lets the rest run once a visit, on the first frame after arriving; GoDestination
  // arms it again. The turn towards the table above goes on every frame.
  if (std::exchange(_hasService, true)) return;
  DestinationService->WishFoodContainer->SetActive(!DestinationService->IsServed());
  TakeableServiceEvent(*this);
}

void AIManager::Watch(Service& table) {
  table.GoServiceEvent.Add(this, &AIManager::GoService);
  table.IsCorretFoodEvent.Add(this, &AIManager::IsCorretFood);
  table.CleanPlaneEvent.Add(this, &AIManager::CleanPlane);
}

void AIManager::GoService(Service& table) const {
  // With nobody idle, the order brings no customer.
  if (AIBehaviour* idle = CustomerAt(nullptr)) idle->GoDestination(table);
}

void AIManager::IsCorretFood(Service& table, bool right) const {
  const AIBehaviour* customer = CustomerAt(&table);
  if (!customer) return;
  auto& character = customer->object().Require<CharacterMoveController>();
  character.Success = right;
  character.Fail = !right;
}

void AIManager::CleanPlane(Service& table) const {
  AIBehaviour* customer = CustomerAt(&table);
  if (!customer) return;
  customer->DestinationService = nullptr;
  customer->object().SetActive(false);
}

AIBehaviour* AIManager::CustomerAt(const Service* table) const {
  for (const auto& customer : std::views::reverse(AIs)) {
    if (customer->DestinationService == table) return customer.Get();
  }
  return nullptr;
}

}  // namespace Hometide::Cooking
