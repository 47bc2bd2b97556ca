/*
 * Bakes shapes whose volume, colours or shading can be worked out by hand and compares the meshes
 * with those answers and with the shape's own distance field. The later tests cover the disk cache
 * in front of baking and drawing: they count how often the callback runs, which tells a hit from a
 * miss, and damage the stored files in between. They depend on BakeCacheTest pointing the cache at
 * a temporary folder before anything is fetched.
 */
#include "art/modelling/mesher.h"

#include <cstring>
#include <fstream>

#include "art/modelling/bake_cache.h"
#include "art/modelling/field.h"
#include "art/modelling/parallel.h"
#include "art/modelling/patch.h"
#include "art/palette.h"
#include "tests/support/engine_test.h"

namespace Hometide::Art {
namespace {

/// Right only for a closed mesh whose fronts all face outwards.
float Volume(const MeshData& mesh) {
  const Vec3 apex(3, -2, 1);  // away from the mesh, so that a hole counts heavily
  float sixfold = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
    // A triangle and the apex span a tetrahedron with a sixth of this product as its signed
    // volume. Added up over a closed mesh, the parts outside it cancel; a hole leaves some of them
    // standing.
    sixfold += Dot(corner(0), Cross(corner(1), corner(2)));
  }
  return sixfold / 6;
}

TEST(Mesher, MeshesAreClosedAndAgreeWithTheirFields) {
  const float ball = 4 * kPi / 3;
  // A square of 2 by 2 without one corner of 1 by 1: an area of 3, and so a volume of 3 at depth
  // 1.
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The volumes are worked out by hand. The ellipsoid's half axes multiply to 1, as do the mirror
  // image's scales, so both equal the unit ball; the ring is pi times (4 - 1). The box at kUp
  // spans y from 0 to 2 and so takes or keeps the upper half of the ball.
  const std::vector<std::tuple<std::string, Shape, float>> cases{
      {"ellipsoid", Ellipsoid({1, 2, 3}, {1, 0.5f, 2}, kRed), ball},
      {"box", Box(kZero, {1, 2, 3}, kRed, 0.05f).Turned({20, 30, 40}), 6},
      {"sharp box", Box(kZero, {1, 2, 3}, kRed, 0), 6},
      {"cylinder", Cylinder(kZero, 1, 2, kRed, 0.05f), 2 * kPi},
      {"torus", Torus(kZero, 1, 0.4f, kRed), 2 * kPi * kPi * 0.16f},
      {"capsule", Capsule(kZero, {0, 0, 2}, 1, kRed), ball + 2 * kPi},
      {"lathe, top down", Lathe({{1, 2}, {1, 1, kBlue}, {1, 0}}, kRed, 0.05f), 2 * kPi},
      {"ring", Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, kRed, 0.05f), 3 * kPi},
      {"concave extrusion", Extrude(kZero, ell, 1, kRed, 0.05f), 3},
      {"stretched mirror image", Sphere(kRight, 1, kRed).Scaled({2, 1, 0.5f}).FlippedX(), ball},
      {"pair", Sphere({1.5f, 0, 0}, 1, kRed).MirroredX(), 2 * ball},
      {"cut", Sphere(kZero, 1, kRed).Cut(Box(kUp, {4, 2, 4}, kBlue), 0.05f), ball / 2},
      {"intersection", Sphere(kZero, 1, kRed).Intersect(Box(kUp, {4, 2, 4}, kBlue), 0.05f), ball / 2},
  };
  for (const auto& [name, shape, volume] : cases) {
    SCOPED_TRACE(name);
    const Field field(shape);
    const Extent bounds = shape.Bounds().Grown(0.02f);
    for (const Shape& variant : {shape, Shape().Add(shape)}) {  // meshed directly, then from the field
      const MeshData mesh = BakeShape(variant);
      EXPECT_NEAR(Volume(mesh), volume, volume * 0.07f);
      EXPECT_LT(mesh.TriangleCount(), 5000u);
      for (const Vertex& vertex : mesh.vertices) {
        ASSERT_NEAR(field.Distance(vertex.position), 0, 0.03f);
        ASSERT_EQ(bounds.Distance(vertex.position), 0);
      }
    }
  }
}

TEST(Mesher, ColoursMeetAtACleanLine) {
  // The box is 2 high around y = 1.3, so the paint begins at y = 0.3.
  const MeshData mesh = BakeShape(Sphere(kZero, 1, kRed).Paint(Box({0, 1.3f, 0}, {4, 2, 4}, kBlue)));
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[mesh.indices[i]];
    // i / 3 * 3 is the first corner of the same triangle (5 gives 3), so no triangle may blend two
    // colours.
    ASSERT_EQ(vertex.color, mesh.vertices[mesh.indices[i / 3 * 3]].color);
    // Right at the line both colours have vertices, so only those clear of it are held to one.
    if (std::abs(vertex.position.y - 0.3f) > 0.005f)
      ASSERT_EQ(vertex.color, vertex.position.y > 0.3f ? kBlue : kRed);
  }
}

TEST(Mesher, NeighboursShadeOnlyWhatIsNearThem) {
  // The box's top is at y = -1, where it just touches the ball. Low occlusion values are dark, and
  // the upper half must stay almost fully lit.
  const MeshData mesh = BakeShape(Sphere(kZero, 1, kRed), {Box({0, -1.5f, 0}, {4, 1, 4}, kBlue)});
  for (const Vertex& vertex : mesh.vertices) {
    if (vertex.position.y < -0.98f) EXPECT_LT(vertex.occlusion, 0.5f);
    if (vertex.position.y > 0) EXPECT_GT(vertex.occlusion, 0.97f);
  }
}

TEST(Mesher, SharingABakeBetweenCoresChangesNoByte) {
  // A melted, painted, carved shape beside a neighbour: sampled, split by colour, shaded and refined.
  const Shape shape = Sphere(kZero, 1, kRed)
                          .Add(Capsule({0, 0.8f, 0}, {0.9f, 1.4f, 0.3f}, 0.3f, kYellow), 0.1f)
                          .Cut(Box({0, -1.2f, 0}, {3, 1, 3}, kBlue), 0.05f)
                          .Paint(Sphere({0.6f, 0.2f, -0.7f}, 0.4f, kBlue));
  const std::vector<Shape> neighbours{Box({0, -0.9f, 0}, {3, 0.2f, 3}, kGreen)};
  const Detail detail{.cell = 0.014f, .longestEdge = 0.05f};
  const MeshData shared = BakeShape(shape, neighbours, detail);

  std::atomic<int>& spare = SpareHelperThreads();
  // Taking the whole count leaves no helper for the second bake. It is added back, not stored, so
  // that a change made to the count meanwhile is not lost.
  const int helpers = spare.exchange(0);
  const MeshData alone = BakeShape(shape, neighbours, detail);
  spare += helpers;

  ASSERT_GT(alone.vertices.size(), 5000u);  // enough for every step to be shared out
  ASSERT_EQ(shared.vertices.size(), alone.vertices.size());
  EXPECT_EQ(shared.indices, alone.indices);
  // Compares bytes and not values, so even the sign of a zero has to match.
  EXPECT_EQ(
      std::memcmp(shared.vertices.data(), alone.vertices.data(), alone.vertices.size() * sizeof(Vertex)), 0);
}

TEST(Mesher, NothingMakesAnEmptyMesh) {
  EXPECT_TRUE(BakeShape(Shape()).vertices.empty());
  // The larger ball swallows the smaller one whole.
  EXPECT_TRUE(BakeShape(Sphere(kZero, 1, kRed).Cut(Sphere(kZero, 2, kRed))).vertices.empty());
}

TEST(Shape, ChangingACopyLeavesTheOriginal) {
  const Shape original = Sphere(kZero, 1, kRed).Add(Sphere(kUp, 1, kRed));
  Shape copy = original;
  copy.Add(Sphere({5, 0, 0}, 1, kRed));
  EXPECT_FLOAT_EQ(original.Bounds().max.x, 1);
  EXPECT_FLOAT_EQ(copy.Bounds().max.x, 6);
}

TEST(Patch, LiesJustAboveTheSideThatFacesTheCamera) {
  const auto square = [](float u, float v) { return PatchPoint{{u - 0.5f, v - 0.5f}, kRed}; };
  // A lift of 0.01 above a ball of radius 1 puts the vertices 1.01 from its centre. The camera's
  // side is negative z.
  const MeshData patch = ProjectPatch(Field(Sphere(kZero, 1, kSkin)), 4, 4, square, {.lift = 0.01f});
  for (const Vertex& vertex : patch.vertices) {
    EXPECT_NEAR(Length(vertex.position), 1.01f, 0.002f);
    EXPECT_LT(vertex.position.z, 0);
  }
}

class BakeCacheTest : public testing::Test {
protected:
  // The members are initialised before this body runs, so usualFolder still holds the folder in
  // use before the variable changes.
  BakeCacheTest() { setenv("XDG_CACHE_HOME", folder.Path().c_str(), 1); }

  // Runs before `folder` is destroyed. CacheFolder lies directly inside the folder the variable
  // names, which is why its parent is put back.
  ~BakeCacheTest() override { setenv("XDG_CACHE_HOME", usualFolder.c_str(), 1); }

  // Uses the same key throughout, so `bakes` rises only on a miss; the mesh must be right either
  // way.
  void Fetch() {
    const MeshData mesh = CachedBake(7, [&] {
      ++bakes;
      return MeshData::Quad({2, 4});
    });
    EXPECT_EQ(mesh.indices, MeshData::Quad().indices);
    EXPECT_EQ(mesh.vertices.at(3).position, MeshData::Quad({2, 4}).vertices[3].position);
  }

  // Takes the first file of the first folder it finds, so it needs an earlier Fetch and is clear
  // only while there is one entry.
  std::filesystem::path Entry() const {
    return std::filesystem::directory_iterator(*std::filesystem::directory_iterator(CacheFolder()))->path();
  }

  std::filesystem::path usualFolder = CacheFolder().parent_path();
  TemporaryFolder folder;
  int bakes = 0;
};

TEST_F(BakeCacheTest, BakesOnceAndAgainAfterDamage) {
  Fetch();
  Fetch();
  EXPECT_EQ(bakes, 1);

  // Opening for both reading and writing keeps the rest of the file, so only four bytes change and
  // the length stays. The temporary stream closes at the end of the statement, before the next
  // Fetch.
  std::fstream(Entry(), std::ios::in | std::ios::out | std::ios::binary).seekp(60).write("junk", 4);
  Fetch();
  EXPECT_EQ(bakes, 2);

  std::filesystem::resize_file(Entry(), 40);
  Fetch();
  Fetch();
  EXPECT_EQ(bakes, 3);
}

TEST_F(BakeCacheTest, PicturesComeBackAsTheyWereDrawnAndAreDrawnAgainAfterDamage) {
  Image drawn(3, 2, kWhite);
  // One half-transparent pixel in a corner, so that lost alpha or swapped rows and columns would
  // show.
  drawn.At(2, 1) = Pixel::From(Color{0.2f, 0.4f, 0.6f, 0.5f});
  int renders = 0;
  const auto fetch = [&](uint64_t key) {
    const Image image = CachedPicture(key, [&] {
      ++renders;
      return drawn;
    });
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, drawn.pixels);
  };
  fetch(7);
  fetch(7);
  EXPECT_EQ(renders, 1);
  fetch(8);
  EXPECT_EQ(renders, 2) << "another key";

  for (const auto& entry : std::filesystem::recursive_directory_iterator(CacheFolder())) {
    // Cuts the pictures of both keys, but only key 7 is fetched again, which makes one more render
    // and not two.
    if (entry.path().extension() == ".picture") std::filesystem::resize_file(entry.path(), 30);
  }
  fetch(7);
  fetch(7);
  EXPECT_EQ(renders, 3);

  // Another build's pictures go once this one begins its own.
  for (const auto& entry : std::filesystem::directory_iterator(CacheFolder())) {
    if (entry.path().filename().string().starts_with("pictures-")) {
      // Leaves this build without a folder of its own, so the next fetch has to draw again, and
      // that is when the renamed folder must go.
      std::filesystem::rename(entry.path(), CacheFolder() / "pictures-0123456789abcdef");
    }
  }
  fetch(7);
  EXPECT_EQ(renders, 4);
  EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "pictures-0123456789abcdef"));
  fetch(7);
  EXPECT_EQ(renders, 4);
}

TEST_F(BakeCacheTest, AFolderThatCannotBeMadeIsIgnored) {
  // With a file where the folder should be, nothing can be stored: both fetches bake, and both
  // still return the right mesh.
  std::ofstream(CacheFolder()) << "a file is in the way";
  Fetch();
  Fetch();
  EXPECT_EQ(bakes, 2);
}

}  // namespace
}  // namespace Hometide::Art
