#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "art/modelling/finishes.h"
#include "art/modelling/mesher.h"
#include "art/modelling/print.h"

namespace Hometide::Art {

/// A whole prop as plain data: shapes with their finishes, pictures on them, and other models. Its own
/// shapes shade one another. `Place` puts it into a scene, with one draw call for each finish and picture.
///
///     Model Mug(Color color) {
///       return Model(Finishes::kChina)
///           .Add(Vessel({{.035f, 0}, {.045f, .02f}, {.045f, .09f}}, .008f, color, kWhite))
///           .Add(Torus({.05f, .045f, 0}, .025f, .007f, color).Turned({90, 0, 0}));
///     }
class Model {
public:
  struct Part {
    enum class Kind { Solid, Sticker, Card };

    Kind kind = Kind::Solid;
    Shape shape = {};
    Finish finish = {};
    std::optional<Print> print = {};
    Detail detail = {};
    Mat4 frame{1};  ///< of a sticker or card, which is a unit square in it

    void HashInto(ContentHash& hash) const;
  };

  struct Child {
    std::shared_ptr<const Model> model;
    Mat4 matrix;
  };

  /// `finish` is for the shapes that are added without one.
  explicit Model(Finish finish = Finishes::kPlastic) : _finish(finish) {}

  Model(const Shape& shape, Finish finish = Finishes::kPlastic);

  Model& Add(const Shape& shape, std::optional<Finish> finish = {}, Detail detail = {});
  Model& Add(const Shape& shape, Print print, std::optional<Finish> finish = {});
  /// The shape and its mirror image across x = 0, not fused.
  Model& AddPair(const Shape& shape, std::optional<Finish> finish = {});
  /// Another model, which keeps its own shading.
  Model& Add(const Model& model, Vec3 position = kZero, Vec3 euler = kZero, float scale = 1);

  /// A picture that hugs this model's own shapes, about `center`, which need only be near the surface. With
  /// no turn it faces -z; `kFaceUp` lays it on top.
  Model& Sticker(const Artwork& artwork, Vec3 center, float width, Vec3 euler = kZero);
  /// A flat picture with clear parts and no thickness, to lay just above a flat surface.
  Model& Card(const Artwork& artwork, Vec3 center, float width, Vec3 euler = kZero);
  /// A soft dark spot on level ground.
  Model& Shadow(Vec3 center, Vec2 radii, float strength = 1);
  /// A copy with such a spot under it, for a prop that will stay where it stands.
  [[nodiscard]] Model Grounded() const;

  // Changed copies. Turning and scaling are about the origin.
  [[nodiscard]] Model Moved(Vec3 offset) const;
  [[nodiscard]] Model Turned(Vec3 euler) const;
  [[nodiscard]] Model Scaled(Vec3 factors) const;
  [[nodiscard]] Model Scaled(float factor) const;
  /// Scaled so that its longest side is `length`.
  [[nodiscard]] Model FittedTo(float length) const;
  /// With its middle at the origin.
  [[nodiscard]] Model Centered() const;
  /// Finer (above 1) for something that fills the screen; coarser (below 1) for something small or many.
  [[nodiscard]] Model WithDetail(float factor) const;

  /// A box round its shapes, known without baking anything: for colliders and layout.
  const Extent& Bounds() const { return _bounds; }

  const std::vector<Part>& Parts() const { return _parts; }

  const std::vector<Child>& Children() const { return _children; }

  float DetailFactor() const { return _detailFactor; }

private:
  Model& Nest(const Model& model, const Mat4& matrix);
  Model& AddPicture(Part::Kind kind, const Artwork& artwork, const Mat4& frame, Finish finish);

  Finish _finish;
  std::vector<Part> _parts;
  std::vector<Child> _children;
  Extent _bounds;
  float _detailFactor = 1;
};

/// The turn that lays something that faces the camera flat on its back, its top pointing away.
inline constexpr Vec3 kFaceUp{90, 0, 0};

}  // namespace Hometide::Art
