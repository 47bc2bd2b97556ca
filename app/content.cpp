#include "app/content.h"

namespace Hometide {

Content GameContent() {
  return {.scenes = {{"Startup", [] {}}}};
}

}  // namespace Hometide
