#pragma once

#include "minigames/household/cooking/service.h"

namespace Hometide::Cooking {

/// A customer: walks to a table, and shows the wish on arriving.
class AIBehaviour : public Component {
public:
  Handle<Service> DestinationService;       ///< Empty while idle.
  Slot<AIBehaviour&> TakeableServiceEvent;  ///< On arriving.

  void GoDestination(Service& table);

protected:
  void OnFrame() override;

private:
  bool _hasService = false;
};

/// Sends an idle customer to each new order, and lets them answer what they are brought.
class AIManager : public Component {
public:
  std::vector<Handle<AIBehaviour>> AIs;

  void Watch(Service& table);

private:
  void GoService(Service& table) const;
  void IsCorretFood(Service& table, bool right) const;
  void CleanPlane(Service& table) const;
  /// The last customer who is at that table, or for null idle. It may be that nobody is.
  AIBehaviour* CustomerAt(const Service* table) const;
};

}  // namespace Hometide::Cooking
