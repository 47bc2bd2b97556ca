/*
 * Keeps both kinds of exclusion symmetric by writing each one twice, once from either side, so
 * that Allows can look from the side of `a` alone. Layers outside 0 to 31 throw std::out_of_range.
 */
#include "engine/physics/contact_filter.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Hometide {

void ContactFilter::IgnoreLayers(int layerA, int layerB, bool ignore) {
  _ignoredLayers.at(layerA).set(layerB, ignore);
  _ignoredLayers.at(layerB).set(layerA, ignore);
}

void ContactFilter::IgnorePair(Collider& a, Collider& b, bool ignore) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    // Removing the old entry first keeps repeated calls from piling up duplicates, and clears out
    // handles to colliders that are gone.
    std::erase_if(own->_ignored,
                  [&](const Handle<Collider>& known) { return !known || known.Get() == other; });
    if (ignore) own->_ignored.emplace_back(other);
  }
}

bool ContactFilter::Allows(const Collider& a, const Collider& b) const {
  return !_ignoredLayers.at(a.object().layer).test(b.object().layer) &&
         std::ranges::none_of(a._ignored, [&](const Handle<Collider>& known) { return known.Get() == &b; });
}

}  // namespace Hometide
