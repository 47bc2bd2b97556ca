#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include "hair/strands/root.h"

namespace Hometide::Tressora {

/// The roots of a scalp, in the order in which they were painted, and the same roots by zone.
class RootProvider {
public:
  static constexpr int kAllZones = -1;

  RootProvider() = default;

  RootProvider(std::initializer_list<Root> roots) {
    for (const Root& root : roots) Add(root);
  }

  std::span<const Root> Get(int zone = kAllZones) const { return zone == kAllZones ? _roots : GetZone(zone); }

  std::span<const Root> GetZone(int zone) const {
    const auto found = _rootsByZone.find(zone);
    return found == _rootsByZone.end() ? std::span<const Root>() : found->second;
  }

  void Add(Root root) {
    _roots.push_back(root);
    _rootsByZone[root.zone].push_back(root);
  }

  /// Removes the first root that equals this one, if there is any.
  void Remove(Root root) {
    for (std::vector<Root>* list : {&_roots, &_rootsByZone[root.zone]}) {
      if (const auto found = std::ranges::find(*list, root); found != list->end()) list->erase(found);
    }
  }

  void RemoveAll() { *this = RootProvider(); }

private:
  std::vector<Root> _roots;
  std::map<int, std::vector<Root>> _rootsByZone;
};

}  // namespace Hometide::Tressora
