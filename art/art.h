#pragma once

// All that it takes to model a prop and put it on a stage. See docs/art.md.

#include "art/blob_shadow.h"
#include "art/modelling/model.h"
#include "art/modelling/patterns.h"
#include "art/palette.h"
#include "art/place.h"
#include "art/stage.h"
