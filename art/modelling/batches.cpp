/*
 * Turns a tree of models into meshes with materials, one pair for each distinct look. `Flatten`
 * lists every part in the tree with its matrix, its tolerance and a key; `ToBatches` groups these
 * pieces by `LookOf`, and `MeshOf` and `MaterialOf` serve one group at a time. Baking waits inside
 * a lazy mesh: `CachedBake` then looks on disk, and on a miss `BakeMerged` bakes each distinct key
 * and appends it wherever it appears. The keys must therefore cover all that a bake reads.
 */
#include "art/modelling/batches.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <unordered_map>

#include "art/modelling/bake_cache.h"
#include "art/modelling/content_hash.h"
#include "art/modelling/patch.h"
#include "art/modelling/shared_by_content.h"

namespace Hometide::Art {
namespace {

using Kind = Model::Part::Kind;

constexpr float kGlassOpacity = 0.3f;
constexpr int kStickerGrid = 12;
constexpr float kStickerLift = 0.0025f;   // share of the subject's diagonal
constexpr float kLeastCoarsening = 1.7f;  // a prop seldom takes more than half the screen's width
constexpr float kMostCoarsening = 5;      // for a small model inside a large one

/// One part of a model, where it ends up in the outermost one.
struct Piece {
  std::shared_ptr<const Model> owner;
  const Model::Part* part;
  Mat4 matrix;
  float ownSize;      // the diagonal of the owner's own shapes
  float subjectSize;  // what sets its tolerance
  uint64_t key;       // equal for pieces that bake alike
};

bool IsBackdrop(const Finish& finish) { return finish.specular == 0 && finish.rim == 0 && finish.unlit == 0; }

void Flatten(const std::shared_ptr<const Model>& model, const Mat4& matrix, float wholeSize, float detail,
             std::vector<Piece>& pieces) {
  // Passed by value, so a child's factor multiplies those of the models around it and leaves its
  // siblings alone.
  detail *= model->DetailFactor();
  Extent own;
  ContentHash hash;
  for (const Model::Part& part : model->Parts()) {
    own.Include(part.shape.Bounds());
    part.HashInto(hash);
  }
  // Something small in a large whole is seen small. Whole steps let copies at like scales share a bake.
  const float ratio = wholeSize / std::max(own.Diagonal() * ScaleRange(matrix).y, 1e-9f);
  // At a detail of 1, a model of diagonal 1 in a whole of 16 has a root of 4 and so a subject size
  // of 4. Alone, its root of 1 is raised to 1.7; in a whole of 100, its root of 10 is cut to 5.
  const float subjectSize =
      own.Diagonal() * Clamp(std::round(std::sqrt(ratio)), kLeastCoarsening, kMostCoarsening) / detail;
  for (const Model::Part& part : model->Parts()) {
    // All parts of the model are in the key, as a solid's neighbours and a sticker's surface come
    // from them; the index tells the parts apart. The matrix stays out, so that copies of one
    // subject size bake once wherever they stand.
    const uint64_t key = ContentHash(hash).Add(&part - model->Parts().data(), subjectSize).Value();
    pieces.push_back({model, &part, matrix, own.Diagonal(), subjectSize, key});
  }
  for (const Model::Child& child : model->Children()) {
    Flatten(child.model, matrix * child.matrix, wholeSize, detail, pieces);
  }
}

std::vector<Piece> Flatten(const Model& model) {
  std::vector<Piece> pieces;
  // A copy that the pieces own together, since a lazy mesh may be baked after the caller's model
  // is gone.
  Flatten(std::make_shared<Model>(model), Mat4(1), model.Bounds().Diagonal(), 1, pieces);
  return pieces;
}

MeshData BakeSolid(const Piece& piece) {
  const Model::Part& part = *piece.part;
  Detail detail = part.detail;
  // A value below zero means unset; what the part itself asks for wins.
  if (detail.subjectSize < 0) detail.subjectSize = piece.subjectSize;
  if (detail.occlusionRadius < 0) {
    const bool shaded = !IsBackdrop(part.finish) && part.finish.glass == 0 && part.finish.unlit < 1;
    detail.occlusionRadius = shaded ? OcclusionRadiusFor(piece.ownSize) : 0;
  }
  std::vector<Shape> neighbours;
  for (const Model::Part& other : piece.owner->Parts()) {
    if (&other != &part && other.finish.glass == 0) neighbours.push_back(other.shape);
  }
  MeshData mesh = BakeShape(part.shape, neighbours, detail);
  if (part.print) MapPrint(mesh, part.shape, *part.print);
  return mesh;
}

MeshData BakeSticker(const Piece& piece) {
  Shape surface;
  for (const Model::Part& part : piece.owner->Parts()) surface.Add(part.shape, 0);
  if (surface.Empty()) return {};
  const auto square = [](float u, float v) { return PatchPoint{{u - 0.5f, v - 0.5f}, kWhite}; };
  // The cap keeps the lift small on a heavily coarsened model: at diagonal 1 and subject size 5 it
  // is 2 * 0.0025 = 0.005, not 0.0125.
  const float lift = std::min(piece.subjectSize, piece.ownSize * 2) * kStickerLift;
  return ProjectPatch(Field(surface), kStickerGrid, kStickerGrid, square, {piece.part->frame, lift, -0.5f});
}

MeshData Bake(const Piece& piece) {
  if (piece.part->kind == Kind::Card) return MeshData::Quad().Transform(piece.part->frame);
  return piece.part->kind == Kind::Solid ? BakeSolid(piece) : BakeSticker(piece);
}

/// Bakes each distinct piece once, side by side: a room's largest batch would otherwise keep one core busy.
MeshData BakeMerged(const std::vector<Piece>& pieces) {
  std::unordered_map<uint64_t, MeshData> meshes;
  std::vector<std::pair<const Piece*, MeshData*>> work;
  for (const Piece& piece : pieces) {
    const auto [entry, distinct] = meshes.try_emplace(piece.key);
    // The map's values stay in place when it grows, so this pointer holds while later keys come
    // in.
    if (distinct) work.emplace_back(&piece, &entry->second);
  }
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    // Each worker takes the next free index and writes a mesh of its own, so no lock is needed as
    // long as nobody adds to `meshes` meanwhile.
    for (size_t i = next++; i < work.size(); i = next++) *work[i].second = Bake(*work[i].first);
  };
  std::vector<std::future<void>> workers;
  // The caller drains too, hence the count from 1 below: with 8 hardware threads and 10 distinct
  // pieces, three helpers start. An unknown number of threads is reported as 0, and the caller
  // then does all the work.
  const size_t threads = std::min<size_t>(work.size(), std::thread::hardware_concurrency() / 2);
  for (size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, drain));
  drain();
  for (std::future<void>& worker : workers) worker.get();

  MeshData merged;
  // In the order of `pieces`, not of finishing, so the threads' timing cannot change the mesh.
  for (const Piece& piece : pieces) merged.Append(meshes[piece.key], piece.matrix);
  return merged;
}

MeshRef MeshOf(const std::vector<Piece>& pieces) {
  ContentHash hash;
  for (const Piece& piece : pieces) hash.Add(piece.key, piece.matrix);
  const uint64_t key = hash.Value();
  return SharedByContent<Mesh>(key, [&] {
    return Mesh::CreateLazy([key, pieces] { return CachedBake(key, [&] { return BakeMerged(pieces); }); });
  });
}

bool Repeats(const Print& print) { return print.tile > 0 || print.mapping == Mapping::Around; }

// Must cover all that `MaterialOf` reads, because a batch's material comes from its first part
// alone. Stickers and cards count as one kind and may share a batch.
uint64_t LookOf(const Model::Part& part) {
  ContentHash hash;
  hash.Add(part.kind == Kind::Solid, part.finish);
  if (part.print) part.print->artwork.HashInto(hash.Add(Repeats(*part.print)));
  return hash.Value();
}

MaterialRef MaterialOf(const Model::Part& part) {
  const Finish& finish = part.finish;
  const TextureRef texture = part.print ? part.print->artwork.ToTexture(Repeats(*part.print)) : nullptr;
  if (part.kind != Kind::Solid) {
    const MaterialRef decal = Material::Decal(finish.unlit, texture);
    if (finish.unlit >= 1) decal->shader = "unlit";  // the same picture for far less work
    return decal;
  }
  if (IsBackdrop(finish)) return Material::Backdrop(kWhite, texture, finish.shadowLift);
  if (finish.unlit >= 1) return Material::Unlit(kWhite, texture, BlendMode::Opaque);
  return Material::Toy(finish, kWhite.WithAlpha(finish.glass > 0 ? kGlassOpacity : 1), texture);
}

}  // namespace

std::vector<Batch> ToBatches(const Model& model) {
  const std::vector<Piece> pieces = Flatten(model);
  std::vector<std::vector<Piece>> groups;
  std::unordered_map<uint64_t, size_t> groupOfLook;
  // Solids take the first groups, so the batches of stickers and cards follow them in the list.
  for (bool solids : {true, false}) {
    for (const Piece& piece : pieces) {
      if ((piece.part->kind == Kind::Solid) != solids) continue;
      const auto [entry, unseen] = groupOfLook.try_emplace(LookOf(*piece.part), groups.size());
      if (unseen) groups.emplace_back();
      groups[entry->second].push_back(piece);
    }
  }

  std::vector<Batch> batches;
  for (const std::vector<Piece>& group : groups) {
    const Model::Part& part = *group.front().part;
    batches.push_back({MeshOf(group), MaterialOf(part), !IsBackdrop(part.finish) && part.finish.unlit < 1});
  }
  return batches;
}

MeshRef ToMesh(const Model& model) {
  std::vector<Piece> pieces = Flatten(model);
  // The keys were settled over the whole model before this, so the solids keep those they have in
  // `ToBatches`.
  std::erase_if(pieces, [](const Piece& piece) { return piece.part->kind != Kind::Solid; });
  return MeshOf(pieces);
}

}  // namespace Hometide::Art
