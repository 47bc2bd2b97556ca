/*
 * Assembles props as a tree of plain data, without meshing anything. Shapes and pictures become
 * parts, other models become children with a matrix, and a box round them is kept up to date along
 * the way. The methods that return a changed copy mostly wrap the model as the child of a new one,
 * so its own parts are left untouched.
 */
#include "art/modelling/model.h"

#include "art/modelling/content_hash.h"

namespace Hometide::Art {
namespace {

constexpr float kGroundSpread = 0.68f;  // a ground shadow's radius, as a share of the footprint
constexpr float kShadowLift = 0.004f;   // above the ground, as a share of its radius

Artwork ShadowSpot(float strength) {
  const auto stop = [&](const char* offset, float alpha) {
    // Strength scales every stop and is cut off at 1: a strength of 2 gives 0.84, 0.56 and 0.14,
    // and the rim stays clear.
    return "<stop offset='" + std::string(offset) + "' stop-color='" +
           SvgColor(Hex(0x5E3048, Clamp01(alpha * strength))) + "'/>";
  };
  return Artwork(64, 64).Svg("<radialGradient id='spot'>" + stop("0.3", 0.42f) + stop("0.55", 0.28f) +
                             stop("0.8", 0.07f) + stop("1", 0) +
                             "</radialGradient><circle cx='32' cy='32' r='31' fill='url(#spot)'/>");
}

// Scales a unit square to the picture's size. The depth follows the width.
Mat4 PictureFrame(Vec3 center, Vec2 size, Vec3 euler) { return Trs(center, Euler(euler), {size, size.x}); }

}  // namespace

void Model::Part::HashInto(ContentHash& hash) const {
  hash.Add(kind, frame, finish);
  shape.HashInto(hash);
  detail.HashInto(hash);
  if (print) hash.Add(print->mapping, print->tile, print->artwork.Size());
}

Model::Model(const Shape& shape, Finish finish) : _finish(finish) { Add(shape); }

Model& Model::Add(const Shape& shape, std::optional<Finish> finish, Detail detail) {
  // The default finish is looked up now and stored with the part.
  _parts.push_back({.shape = shape, .finish = finish.value_or(_finish), .detail = detail});
  _bounds.Include(shape.Bounds());
  return *this;
}

Model& Model::Add(const Shape& shape, Print print, std::optional<Finish> finish) {
  Add(shape, finish);
  // Relies on the call above having just appended this very part.
  _parts.back().print = std::move(print);
  return *this;
}

Model& Model::AddPair(const Shape& shape, std::optional<Finish> finish) {
  return Add(shape, finish).Add(shape.FlippedX(), finish);
}

Model& Model::Add(const Model& model, Vec3 position, Vec3 euler, float scale) {
  return Nest(model, Trs(position, Euler(euler), Vec3(scale)));
}

Model& Model::Nest(const Model& model, const Mat4& matrix) {
  // The model is copied, so later changes to the original do not show here. Its own children are
  // shared, not copied again.
  _children.push_back({std::make_shared<Model>(model), matrix});
  _bounds.Include(model._bounds.Transformed(matrix));
  return *this;
}

Model& Model::AddPicture(Part::Kind kind, const Artwork& artwork, const Mat4& frame, Finish finish) {
  _parts.push_back({.kind = kind, .finish = finish, .print = Print{artwork}, .frame = frame});
  return *this;
}

// Leaves the bounds alone, as a sticker lies on shapes that are already counted.
Model& Model::Sticker(const Artwork& artwork, Vec3 center, float width, Vec3 euler) {
  return AddPicture(Part::Kind::Sticker, artwork, PictureFrame(center, artwork.SizeAtWidth(width), euler),
                    _finish);
}

Model& Model::Card(const Artwork& artwork, Vec3 center, float width, Vec3 euler) {
  const Mat4 frame = PictureFrame(center, artwork.SizeAtWidth(width), euler);
  // A card stands by itself, so its square, once placed, widens the bounds.
  _bounds.Include(Extent{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(frame));
  return AddPicture(Part::Kind::Card, artwork, frame, _finish);
}

Model& Model::Shadow(Vec3 center, Vec2 radii, float strength) {
  // Lifted by a share of the smaller radius to stay clear of the ground: radii of 0.5 and 0.3
  // raise it by 0.0012. The spot does not widen the bounds, so fitting and centring ignore it.
  const Vec3 lifted = center + kUp * (std::min(radii.x, radii.y) * kShadowLift);
  return AddPicture(Part::Kind::Card, ShadowSpot(strength), PictureFrame(lifted, radii * 2.0f, kFaceUp),
                    Finishes::kUnlit);
}

Model Model::Grounded() const {
  const Vec3 size = _bounds.Size();
  // A footprint of 1 by 0.5 gets radii of 0.68 and 0.34, so the faded rim reaches out beyond the
  // prop.
  return Model(_finish).Add(*this).Shadow(WithY(_bounds.Center(), _bounds.min.y),
                                          Vec2(size.x, size.z) * kGroundSpread);
}

// The new model takes over the default finish, so shapes added to it later match.
Model Model::Moved(Vec3 offset) const { return Model(_finish).Add(*this, offset); }

Model Model::Turned(Vec3 euler) const { return Model(_finish).Add(*this, kZero, euler); }

Model Model::Scaled(Vec3 factors) const {
  return Model(_finish).Nest(*this, Trs(kZero, kNoRotation, factors));
}

Model Model::Scaled(float factor) const { return Scaled(Vec3(factor)); }

Model Model::FittedTo(float length) const {
  const Vec3 size = _bounds.Size();
  // Nothing to measure means nothing to scale. Otherwise sides of 0.2, 0.5 and 0.1 fitted to 1 are
  // all doubled.
  return _bounds.Empty() ? *this : Scaled(length / std::max({size.x, size.y, size.z}));
}

Model Model::Centered() const { return Moved(-_bounds.Center()); }

Model Model::WithDetail(float factor) const {
  Model copy = *this;
  // Factors multiply: asking for 2 twice gives 4.
  copy._detailFactor *= factor;
  return copy;
}

}  // namespace Hometide::Art
