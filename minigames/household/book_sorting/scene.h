#pragma once

namespace Hometide::BookSorting {

void BuildScene();

}  // namespace Hometide::BookSorting
