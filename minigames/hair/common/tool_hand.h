#pragma once

#include "art/family/hand.h"

namespace Hometide::Hair {

/// How the mother holds a tool: where its handle is, the way it points, and where her arm goes.
struct Hold {
  Vec3 grip{0};       ///< The middle of the handle, in the tool's space.
  Vec3 along = kUp;   ///< From the handle toward the end that does the work, in the tool's space.
  float outward = 1;  ///< How strongly the arm leaves away from her head, toward the camera behind her.
  float back = 0.8f;  ///< How strongly it runs on past the end of the handle.
  float down = 0.7f;  ///< How strongly it falls.
  float aside = 0;    ///< How strongly it goes round her; seen from behind her, to the right below 0.
  /// For a tool seen from straight behind her: the arm leans the other way once the tool is well over to her
  /// left, so that it never runs across her hair from there.
  bool leansToItsSide = false;
  Art::Side side = Art::Side::Right;
};

/// The mother's hand round a tool's handle, and her forearm in its sleeve reaching in from the edge of the
/// view. It follows the tool wherever the tool is carried or swung, and its arm always leaves away from the
/// girl's head, so that it never crosses her and never hides the hair ahead of the tool. It is shown while
/// the tool is.
class ToolHand : public Component {
public:
  /// Puts the hand on `tool`, a tool whose own scale is 1, in the colours of one of the mother's outfits.
  static ToolHand& AddTo(Object& tool, const Hold& hold, int outfit = 0);

  Hold hold;
  Handle<Art::Hand> hand;

  /// The world point toward which the arm leaves its hand, for a hand at `grip` on a handle along `along`.
  /// The girl's head is over the origin.
  static Vec3 Elbow(Vec3 grip, Vec3 along, const Hold& hold);

protected:
  void OnLateFrame() override;
};

}  // namespace Hometide::Hair
