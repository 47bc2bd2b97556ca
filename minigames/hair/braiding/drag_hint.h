#pragma once

#include "engine/canvas/graphic.h"

namespace Hometide::Braiding {

/// A pointing hand that shows the move, from the left strand end over to the right, whenever the player has
/// not touched a strand for a while.
class DragHint : public Component {
public:
  float patience = 4;  ///< Seconds without a strand in hand before it comes back.
  Handle<Graphic> hand;

protected:
  void OnLateFrame() override;

private:
  float _dueTime = 0;
};

}  // namespace Hometide::Braiding
