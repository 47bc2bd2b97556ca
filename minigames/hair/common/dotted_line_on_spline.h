#pragma once

#include "engine/spline/spline.h"
#include "minigames/hair/common/tool_walker.h"

namespace Hometide::Hair {

/// Gives the `MeshRenderer` on its object upright dashes along a spline.
class DottedLineOnSpline : public Component {
public:
  Handle<Spline> spline;
  float dashLength = 1;
  float spaceBetweenDashes = 1;
  float dashHeight = 0.5f;  ///< To either side of the spline.
  bool invertCulling = false;

  void GenerateMesh();

protected:
  void OnFirstFrame() override { GenerateMesh(); }
};

/// A dashed line round the back of the hair, `y` above its parent: level, or rising and falling.
Object& AddGuideLine(Object& parent, float y = 0, const Rise& rise = {});

}  // namespace Hometide::Hair
