#pragma once

#include <functional>

#include "engine/core/slot.h"
#include "engine/scene/component.h"

namespace Hometide {

/// The consent window.
class GDPRWindowController : public Component {
 public:
  /// Listeners of the accept button run in the order they were added.
  void AddOnClickListener(std::function<void()> listener) { _onAccept += std::move(listener); }

 private:
  Slot<> _onAccept;
};

}  // namespace Hometide
