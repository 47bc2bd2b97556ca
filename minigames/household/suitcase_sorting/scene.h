/*
 * Declares the function that sets up a suitcase level's whole scene.
 */
#pragma once

namespace Hometide::SuitcaseSorting {

void BuildScene();

}  // namespace Hometide::SuitcaseSorting
