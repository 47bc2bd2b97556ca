/*
 * Keeps one set of drawing settings for each run, through `PerRun`.
 */
#include "engine/render/render_settings.h"

#include "engine/core/per_run.h"

namespace Hometide {

RenderSettings& RenderSettings::Current() { return PerRun<RenderSettings>(); }

}  // namespace Hometide
