/*
 * Declares the one function that builds the whole dragging game.
 */
#pragma once

namespace Hometide::GarbageSeparate {

void BuildScene();

}  // namespace Hometide::GarbageSeparate
