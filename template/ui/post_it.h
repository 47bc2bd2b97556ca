#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"

namespace Hometide {

/// The note with the level's task on it, which is ticked off and peeled away. Its object has a `Canvas`, and
/// a `ClipPlayer` with "PostItCanvasAppear" and, as its default, the curl.
class PostIt : public Component {
public:
  Handle<Label> label;
  Handle<Picture> emoji;

  /// Where the peeled corner is, from where it was stuck. The curl clip moves it.
  Handle<Object> corner;
  /// Its bottom edge is the fold. It holds the two faces.
  Handle<Object> mask;
  Handle<Object> rear;      ///< The written face, which stays put.
  Handle<Object> front;     ///< The blank back, which turns over it.
  Handle<Object> gradient;  ///< The shading along the fold, inside `front`.

  Routine PlayRoutine();

protected:
  void OnCreate() override { _initialPos = corner->LocalPosition(); }

  void OnLateFrame() override;

private:
  Vec3 _initialPos{0};
};

}  // namespace Hometide
