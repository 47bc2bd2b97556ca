/*
 * Lets the rest of the program build the whole bead sorting scene in one call.
 */
#pragma once

namespace Hometide::BeadSortingGame {

void BuildScene();

}  // namespace Hometide::BeadSortingGame
