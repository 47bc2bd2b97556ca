#pragma once

// The props that any scene may use. See docs/art.md for a catalogue.

#include "art/props/decor.h"
#include "art/props/furniture.h"
#include "art/props/garden.h"
#include "art/props/tableware.h"
#include "art/props/toys.h"
#include "art/props/washroom.h"
