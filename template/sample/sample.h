#pragma once

#include "engine/core/application.h"

namespace Hometide::Demo {

/// The template's sample game, as an application of its own. Hometide never loads it.
Content SampleContent();

}  // namespace Hometide::Demo
