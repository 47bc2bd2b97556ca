/*
 * Follows a Model from its parts through batches and meshes to placed objects, and checks what is
 * shared, what is replaced and how large the result is. Placing only hands out pending meshes; the
 * tests that need geometry ask for Data() themselves. The stage and shadow tests also check that
 * what they add to the scene goes when its object is destroyed.
 */
#include "art/art.h"
#include "art/modelling/batches.h"
#include "art/rooms/rooms.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace Hometide::Art {
namespace {

using ModelTest = EngineTest;

// The ball keeps the default finish and the stick is matte, so one lollipop already needs two
// batches.
Model Lollipop(Color color) {
  return Model(Sphere(kUp, 0.5f, color)).Add(Capsule(kZero, kUp, 0.1f, kWhite), Finishes::kMatte);
}

const MeshRef& FirstMesh(const Object& object) { return object.Require<MeshRenderer>().mesh; }

TEST_F(ModelTest, PlacingBakesNothingAndSharesEqualMeshes) {
  Object& first = Place("First", Lollipop(kRed));
  Object& second = Place("Second", Lollipop(kRed), kRight);
  Object& blue = Place("Blue", Lollipop(kBlue));
  RunFrames(2);
  EXPECT_TRUE(FirstMesh(first)->IsPending());
  EXPECT_EQ(FirstMesh(first), FirstMesh(second));
  EXPECT_NE(FirstMesh(first), FirstMesh(blue));

  Tint(first, kGreen);
  // The mesh is shared, so a tint has to stay with the one renderer; the second keeps its white.
  EXPECT_EQ(second.Require<MeshRenderer>().GetColor(), kWhite);
}

TEST_F(ModelTest, NestedModelsMergeByFinishWithinTheirBounds) {
  const Model pair = Model().Add(Lollipop(kRed), {3, 0, 0}, {0, 0, 90}, 2).Add(Lollipop(kBlue)).Grounded();
  // The first lollipop is doubled and lies on its side: its stick ends at x = 3 plus a radius of
  // 0.2, and its ball reaches z = 1. The upright one gives the height, 1 + 0.5.
  EXPECT_THAT(pair.Bounds().max, IsNear({3.2f, 1.5f, 1}));

  const std::vector<Batch> batches = ToBatches(pair);
  ASSERT_EQ(batches.size(), 3u);  // plastic, matte, the shadow
  Extent baked;
  // Leaves out the third batch, the shadow, which is not part of the bounds compared here.
  for (int i : {0, 1}) {
    for (const Vertex& vertex : batches[i].mesh->Data().vertices)
      baked.Include({vertex.position, vertex.position});
  }
  EXPECT_THAT(baked.min, IsNear(pair.Bounds().min, 0.03f));
  EXPECT_THAT(baked.max, IsNear(pair.Bounds().max, 0.03f));
}

TEST_F(ModelTest, ANewModelReplacesTheOld) {
  Object& object = Place("Sweet", Lollipop(kRed));
  const Model ball(Sphere(kZero, 1, kBlue));
  SetModel(object, ball);
  RunFrames();
  EXPECT_EQ(object.GetAllInChildren<MeshRenderer>().size(), 1u);
  EXPECT_EQ(FirstMesh(object), ToMesh(ball));
}

TEST_F(ModelTest, APictureWrapsRoundWithoutSmearingAtTheSeam) {
  const Shape can = Cylinder(kZero, 1, 2, kWhite);
  MeshData mesh = BakeShape(can);
  MapPrint(mesh, can, Stretched(Checks(kRed, kBlue), Mapping::Around));
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[mesh.indices[i]];
    const Vertex& first = mesh.vertices[mesh.indices[i / 3 * 3]];
    // Skips the two ends, as the picture wraps only round the side.
    if (std::abs(vertex.normal.y) > 0.5f) continue;
    // A triangle that ran across the seam would jump from nearly 1 to nearly 0 and squeeze the
    // whole picture into itself.
    ASSERT_NEAR(vertex.uv.x, first.uv.x, 0.1f);
    // For example, u = 0.5 gives x = 0 and u = 0.75 gives x = 1.
    ASSERT_NEAR(std::sin((vertex.uv.x - 0.5f) * 2 * kPi), vertex.position.x, 0.05f);  // reads left to right
  }
}

TEST_F(ModelTest, ArtworkLayersLandWhereTheyArePut) {
  // Scaled to a width of 10 around (30, 5), the square covers x from 25 to 35 and y from 0 to 10,
  // so the two red points lie just outside.
  const Image image = Artwork(40, 20, kRed).Inset(Artwork(100, 100, kBlue), {30, 5}, 10).Render();
  EXPECT_EQ(image.At(30, 5), Pixel::From(kBlue));
  EXPECT_EQ(image.At(30, 12), Pixel::From(kRed));
  EXPECT_EQ(image.At(22, 5), Pixel::From(kRed));
}

TEST_F(ModelTest, AStageShowsTheWidthAskedForAndRestoresTheSky) {
  Camera& camera = AddStage({.lookAt = {1, 2, 3}, .width = 4, .pitch = 90});
  // A width of 4 around x = 1 puts x = 3 on the right edge. Looking straight down, larger z is
  // higher in the picture.
  EXPECT_THAT(WithZ(camera.WorldToViewportPoint({3, 2, 3}), 0), IsNear({1, 0.5f, 0}));
  EXPECT_GT(camera.WorldToViewportPoint({1, 2, 4}).y, 0.5f);
  EXPECT_TRUE(RenderSettings::Current().skybox);
  camera.object().Destroy();
  RunFrames();
  EXPECT_FALSE(RenderSettings::Current().skybox);
}

TEST_F(ModelTest, ABlobShadowFollowsAndGoesWithItsObject) {
  Object& ball = NewObject("Ball");
  // The ball is at height 1 and tilted, yet the spot must stay at y = -2.
  ball.Add<BlobShadow>(1.0f, -2.0f);
  const Handle<Object> spot = ball.Require<BlobShadow>().Spot();
  ball.SetPosition({3, 1, 4}).SetEulerAngles({40, 0, 0});
  RunFrames();
  EXPECT_THAT(spot->Position(), IsNear({3, -2, 4}));
  ball.Destroy();
  RunFrames(2);
  EXPECT_FALSE(spot);
}

TEST_F(ModelTest, RoomsLeaveMostOfTheFrameToTheGame) {
  for (const auto room : {Kitchen, ChildRoom, Bathroom, LivingRoom, HairCorner, Garden, Driveway, FrontYard,
                          Beach, Park, PondPark, SnowyGarden}) {
    size_t triangles = 0;
    const std::vector<Batch> batches = ToBatches(room(-1));
    for (const Batch& batch : batches) triangles += batch.mesh->Data().TriangleCount();
    EXPECT_LT(triangles, 25000u);
    EXPECT_LT(batches.size(), 20u);
  }
}

}  // namespace
}  // namespace Hometide::Art
