#include "hair/strands/hair_material.h"

namespace Hometide::Tressora {

MaterialRef HairMaterial(std::optional<Color> color, float thickness) {
  MaterialRef material = Material::Create("tressora_strand");
  material->SetColor(color.value_or(kWhite));
  material->SetKeyword("DYED", !color);
  material->SetFloat("_ThicknessRoot", thickness);
  material->cull = CullMode::Off;
  // The edges of a ribbon fade out, over what was drawn before; the strands still hide what lies behind.
  material->blend = BlendMode::Alpha;
  // After the head, which hides half of the strands.
  material->queue = RenderQueue::kOpaque + 1;
  return material;
}

}  // namespace Hometide::Tressora
