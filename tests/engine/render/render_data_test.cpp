/*
 * Checks mesh and image data without a running scene. The mesh tests append transformed or skinned
 * parts and look at normals, indices and vertex data; the lazy test runs producers that depend on
 * one another; the image tests compare exact pixels after rasterizing, saving and pasting.
 */
#include "engine/core/files.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

TEST(MeshDataTest, AMirroredCopyKeepsItsFrontsWhereItsNormalsPoint) {
  MeshData mesh;
  // The scale of -2 in x mirrors the mesh, so the winding must be reversed as well. Normals
  // recalculated from the triangles would otherwise point the other way.
  mesh.Append(MeshData::Quad(), Trs(kUp, Euler(20, 50, 0), {-2, 1, 3}));
  const Vec3 transformed = mesh.vertices[0].normal;
  EXPECT_THAT(transformed, IsNear(Euler(20, 50, 0) * kBack));
  EXPECT_THAT(mesh.RecalculateNormals().vertices[0].normal, IsNear(transformed));
}

TEST(MeshDataTest, AppendingLinesUpSkinsAndBlendShapesWithTheirVertices) {
  MeshData face = MeshData::Quad();
  face.skin.assign(4, {.bones = {7}});
  face.blendShapes.push_back({"Smile", std::vector(4, kUp), {}});
  MeshData whole = MeshData::Quad();
  whole.Append(face).Append(MeshData::Quad()).Append(face);

  ASSERT_EQ(whole.blendShapes.size(), 1u);
  for (size_t i = 0; i < 16; ++i) {
    // The parts have 4 vertices and alternate, so the face owns 4 to 7 and 12 to 15. The others
    // must be filled with zero offsets and bone 0.
    const bool onFace = i / 4 % 2 == 1;
    EXPECT_EQ(whole.blendShapes[0].positions.at(i), onFace ? kUp : kZero);
    EXPECT_EQ(whole.skin.at(i).bones[0], onFace ? 7 : 0);
  }
  EXPECT_EQ(whole.indices.back(), 15u);
}

TEST(LazyTest, ProducersMayShareAnotherAndOneThatFailsIsReportedOnce) {
  // Producers may run on several threads, hence the atomic count.
  std::atomic<int> runs = 0;
  const MeshRef shared = Mesh::CreateLazy([&] {
    ++runs;
    return MeshData::Quad();
  });
  const MeshRef broken = Mesh::CreateLazy([]() -> MeshData { throw std::runtime_error("broken"); });
  std::vector<MeshRef> users(8);
  for (MeshRef& user : users) user = Mesh::CreateLazy([shared] { return shared->Data(); });

  EXPECT_THROW(LazyJob::RunAllPending(), std::runtime_error);
  EXPECT_EQ(runs, 1);
  for (const MeshRef& user : users) EXPECT_EQ(user->Data().TriangleCount(), 2u);
  // After the error has been thrown once, the failed mesh reads as empty.
  EXPECT_EQ(broken->Data().TriangleCount(), 0u);
}

TEST(ImageTest, SvgComesOutUprightWithStraightAlphaAndSurvivesAFile) {
  const Image image = RasterizeSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
      <rect width="2" height="1" fill="#FF0000" opacity="0.4"/></svg>)",
                                   8, 8);
  // An opacity of 0.4 gives an alpha of 102, while red stays at 255 because it is not multiplied
  // by alpha.
  EXPECT_EQ(image.At(4, 1), (Pixel{255, 0, 0, 102}));
  EXPECT_EQ(image.At(4, 6), (Pixel{255, 0, 0, 0})) << "clear pixels take their neighbours' colour";
  EXPECT_THROW(RasterizeSvg("<svg", 8, 8), std::runtime_error);

  const TemporaryFolder folder;
  ASSERT_TRUE(image.WritePng(folder.Path() / "a.png"));
  EXPECT_EQ(Image::ReadPng(folder.Path() / "a.png").value().pixels, image.pixels);
  EXPECT_FALSE(image.WritePng(folder.Path() / "missing" / "a.png"));
}

TEST(ImageTest, PastingBlendsAndClipsAtTheEdges) {
  Image page(3, 3, kBlack);
  // Just one pixel of the picture lands on the page, at (0, 2): 0.2 of white over black is 51, and
  // the other 8 pixels stay black.
  page.Paste(Image(2, 2, kWhite.WithAlpha(0.2f)), -1, 2);
  EXPECT_EQ(page.At(0, 2), (Pixel{51, 51, 51, 255}));
  EXPECT_EQ(std::ranges::count(page.pixels, Pixel::From(kBlack)), 8);
}

}  // namespace
}  // namespace Hometide
