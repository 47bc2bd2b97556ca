#pragma once

#include <btBulletCollisionCommon.h>

namespace Hometide {

/// Bullet's finder of contacts, tuned so that small things and heaps of beads lie still.
class ContactDispatcher : public btCollisionDispatcher {
public:
  explicit ContactDispatcher(btCollisionConfiguration& configuration);

  btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace Hometide
