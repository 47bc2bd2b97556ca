#pragma once

#include "art/family/hand.h"
#include "engine/core/time.h"
#include "minigames/household/battery/object_handler.h"

namespace Hometide::Battery {

/// The child's hand. It waits below the near edge of the bench, comes in to carry each part that a tap moves
/// or to lift each cover, and goes back out of sight.
class HelpingHand : public Component {
public:
  Handle<Art::Hand> hand;
  Vec3 rest{0};      ///< World point of its grip while it waits, off the screen.
  Vec3 toElbow{0};   ///< From the grip to where the arm leaves the screen.
  Quat turn;         ///< Palm down, fingers away from the viewer.
  float reach = 16;  ///< Per second: how fast it closes on where it goes.

  /// The parts that it moves. It hears of their taps after the listener, which sets their lists in its own
  /// first frame: so it must be built after the listener.
  std::vector<Handle<ObjectHandler>> parts;

  /// Takes up the part for as long as its motion lasts.
  void Help(ObjectHandler& part);

  bool IsHelping() const { return _part && Time::Now() < _until; }

protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

private:
  /// Where the fist goes on the part: the middle of what a tap hits.
  Vec3 GripOn(const ObjectHandler& part) const;

  Handle<ObjectHandler> _part;
  float _until = 0;
  Vec3 _at{0};
};

}  // namespace Hometide::Battery
