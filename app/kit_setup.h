#pragma once

namespace Hometide {

/// A load hook for before the first scene: gives the publisher's kit its screens, and creates it.
void SetUpKit();

}  // namespace Hometide
