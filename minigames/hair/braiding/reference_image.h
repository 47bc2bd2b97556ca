#pragma once

#include "engine/canvas/picture.h"

namespace Hometide::Braiding {

/// The picture of the finished hairstyle. It opens large, any tap sends it to its corner, and a tap on it
/// there brings it back, hiding the day label while it is large.
class ReferenceImage : public Component {
public:
  Handle<Picture> referenceImage;  ///< Its object carries a button.
  Handle<RectTransform> smallSlot;
  Handle<RectTransform> largeSlot;

  bool IsInCorner() const { return _isInCorner; }

protected:
  void OnCreate() override;

  void OnFirstFrame() override { StartRoutine(Open()); }

  void OnDisable() override;

  void OnQuit() override { _isApplicationQuitting = true; }

private:
  Routine Open();
  Routine Enlarge();
  Routine ShrinkAtNextTap(bool hideDay);
  void MoveTo(const RectTransform& slot, float seconds);

  bool _isInCorner = false;
  bool _isApplicationQuitting = false;
};

}  // namespace Hometide::Braiding
