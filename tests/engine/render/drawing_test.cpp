/*
 * Draws small scenes and checks the colour of single points in the finished frame. The fixture
 * sets up a black orthographic view; a test adds quads or other renderers, and ColorAt draws a new
 * frame, converts a world point to a pixel through the fixture's camera and returns its colour. As
 * each ColorAt call draws again, LastFrameStats afterwards describes the frame of the latest call.
 * The tests cover culling, blending, textures, cameras, shadows, deformation, lazy resources and
 * shader programs.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MaterialRef Flat(Color color) { return Material::Unlit(color, nullptr, BlendMode::Opaque); }

/// A camera that looks along +z at a black world, 9 units by 16.
class DrawingTest : public EngineTest {
protected:
  DrawingTest() {
    // With a half height of 8 units, 320 pixels show 16 units, so one unit is 20 pixels and the
    // width is 9 units.
    Screen::Resize({180, 320});
    camera.orthographic = true;
    camera.orthographicSize = 8;
    camera.background = kBlack;
  }

  static MeshRenderer& AddQuad(Vec3 position, MaterialRef material, float size = 2) {
    return NewObject("Quad", position).Add<MeshRenderer>(Mesh::Create(MeshData::Quad(Vec2(size))), material);
  }

  /// Draws a frame and returns its colour at a point of the world.
  Vec3 ColorAt(float x, float y, float z = 0) {
    const Image frame = CaptureFrame();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    const Vec2i point(camera.WorldToScreenPoint({x, y, z}));
    // Screen points count from the bottom and image rows from the top, so y is turned over: point
    // 0 reads row 319 of 320.
    return frame.At(point.x, frame.height - 1 - point.y).ToColor().ToVec4();
  }

  // The tolerance of 0.02 is about five steps of an 8-bit channel, which leaves room for rounding.
  static testing::Matcher<Vec3> Is(Color color) { return IsNear(color.ToVec4(), 0.02f); }

  // The initializer runs before the constructor's body, which already sets up this camera.
  Camera& camera = NewObject("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysWithEveryKindOfAntiAliasing) {
  camera.orthographic = false;
  camera.fieldOfView = 60;
  AddQuad({2, 3, 1}, Flat(kRed), 1);
  for (const auto mode : {AntiAliasing::Off, AntiAliasing::EdgeFilter, AntiAliasing::Multisample}) {
    SetAntiAliasing(mode);
    EXPECT_THAT(ColorAt(2, 3, 1), Is(kRed));
    // The two mirrored places must stay black, which shows that neither axis of the picture is
    // turned over.
    EXPECT_THAT(ColorAt(-2, 3, 1), Is(kBlack));
    EXPECT_THAT(ColorAt(2, -3, 1), Is(kBlack));
  }
}

TEST_F(DrawingTest, BacksAreCulledButMirroredFrontsAreNot) {
  Object& quad = AddQuad(kZero, Flat(kRed)).object();
  // A negative scale reverses the winding on the screen, so culling has to take the sign of the
  // scale into account. The half turn below then shows the real back.
  quad.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt(0, 0), Is(kRed));
  quad.SetLocalEuler({0, 180, 0});
  EXPECT_THAT(ColorAt(0, 0), Is(kBlack));
}

TEST_F(DrawingTest, TransparentThingsBlendFarToNearUnlessASortingOrderSaysOtherwise) {
  AddQuad({0, 0, 1}, Material::Unlit(kRed.WithAlpha(0.5f)));
  // The far quad is added second, so drawing in the order of creation would put blue on top.
  // Sorted by distance, half red covers blue and gives 0.5 of each.
  MeshRenderer& far = AddQuad({0, 0, 2}, Material::Unlit(kBlue));
  EXPECT_THAT(ColorAt(0, 0), Is({0.5f, 0, 0.5f}));
  // Now blue is drawn last and covers the red, although it lies behind it.
  far.sortingOrder = 1;
  EXPECT_THAT(ColorAt(0, 0), Is(kBlue));
}

TEST_F(DrawingTest, ATintLeavesOtherUsersOfTheMaterialAlone) {
  const MaterialRef shared = Flat(kRed);
  AddQuad({-2, 0, 0}, shared).SetColor(kGreen);
  AddQuad({2, 0, 0}, shared);
  // Changing the shared material after the tint shows that the tinted quad keeps its own colour
  // while the other follows.
  shared->SetColor(kBlue);
  EXPECT_THAT(ColorAt(-2, 0), Is(kGreen));
  EXPECT_THAT(ColorAt(2, 0), Is(kBlue));
}

TEST_F(DrawingTest, PicturesStandUprightAndFollowEditsAndKeywords) {
  Image picture(2, 2, kBlue.WithAlpha(0.4f));
  // Pixel (0, 0) is the top left one. At 4 units for 2 pixels it covers x from -2 to 0 and y from
  // 0 to 2.
  picture.At(0, 0) = Pixel::From(kRed);
  const TextureRef texture = Texture::Create(picture, {.mipmaps = false, .smooth = false});
  auto& sprite = NewObject("Sprite").Add<SpriteRenderer>(texture, Vec2(4));
  EXPECT_THAT(ColorAt(-1, 1), Is(kRed));
  EXPECT_THAT(ColorAt(-1, -1), Is({0, 0, 0.4f}));

  texture->Edit().At(0, 0) = Pixel::From(kGreen);
  sprite.flipX = true;
  sprite.OwnMaterial().SetKeyword("ALPHA_CLIP");
  // Flipped, the left column appears on the right, so the edited pixel is found at x = 1. The blue
  // pixels have an alpha of 0.4 and are clipped away.
  EXPECT_THAT(ColorAt(1, 1), Is(kGreen));
  EXPECT_THAT(ColorAt(-1, -1), Is(kBlack));
}

TEST_F(DrawingTest, ACameraWithATargetIsSeenOnAMirrorInTheSameFrame) {
  AddQuad({100, 4, 0}, Flat(kGreen), 8).object().SetLayer("Reflected");
  // Red stands nearer to the mirror camera and would hide the green, but its layer is not in the
  // culling mask.
  AddQuad({100, 4, -1}, Flat(kRed), 8);
  auto& mirror = NewObject("Mirror camera", {100, 0, -10}).Add<Camera>();
  mirror.orthographic = true;
  mirror.background = kBlue;
  mirror.cullingMask = MaskOf({"Reflected"});
  mirror.target = RenderTexture::Create(32, 32);
  AddQuad(kZero, Material::Unlit(kWhite, mirror.target), 4);

  EXPECT_THAT(ColorAt(0, 1), Is(kGreen));
  EXPECT_THAT(ColorAt(0, -1), Is(kBlue));
  // Row 8 of 32 is in the upper half, where the green quad is; it starts at y = 0, the middle of
  // the view.
  EXPECT_EQ(mirror.target->Read().At(16, 8), Pixel::From(kGreen));
  EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(DrawingTest, LaterCamerasKeepToTheirViewportAndOverlaysComeLast) {
  RenderSettings::Current().skybox = std::make_shared<Skybox>(kBlue, kBlue, kBlue);
  auto& inset = NewObject("Inset").Add<Camera>();
  inset.depth = 1;
  // The upper right quarter. The point (2, 2) falls at pixel (130, 200), inside it, while (-2, 2)
  // falls at x = 50, outside, so the inset's clear must not reach it.
  inset.viewport = {{0.5f, 0.5f}, {1, 1}};
  inset.clear = Camera::Clear::Color;
  inset.background = kGreen;
  EXPECT_THAT(ColorAt(2, 2), Is(kGreen));
  EXPECT_THAT(ColorAt(-2, 2), Is(kBlue));

  // The overlay with the higher order is added first, so red wins by its order and not by the time
  // it was added.
  AddOverlay(1, [] { Gl::Clear(kRed); });
  AddOverlay(0, [] { Gl::Clear(kWhite); });
  EXPECT_THAT(ColorAt(2, 2), Is(kRed));
}

TEST_F(DrawingTest, ShadowsFollowWhatMovesAndWhatStandsStillIsNotDrawnAgain) {
  // The light shines at 45 degrees between +x and +z. On the wall 2 units behind the caster the
  // shadow therefore lands 2 units to the right: from x = -2 to x = 0.
  NewObject("Light", kZero, {0, 45, 0}).Add<Light>();
  AddQuad({0, 0, 2}, Material::Backdrop(Hex(0xB0B0B0)), 30);
  Object& caster = AddQuad({-2, 0, 0}, Material::Toy()).object();
  // A point far from the shadow gives the reference; below 0.9 of its green counts as shadowed.
  const float lit = ColorAt(3, 6).g;
  const auto shadowed = [&](float x, float y) { return ColorAt(x, y).g < lit * 0.9f; };
  EXPECT_TRUE(shadowed(0, 0));
  // This is the second frame, and nothing has moved since the first, so the shadow is reused
  // without drawing triangles.
  EXPECT_EQ(LastFrameStats().shadowTriangles, 0);

  for (const float y : {3.0f, -3.0f}) {
    caster.SetPosition({-2, y, 0});
    EXPECT_TRUE(shadowed(0, y));
    EXPECT_FALSE(shadowed(0, 0));
    EXPECT_FALSE(shadowed(0, -y));
    // Even in the third frame after the move the caster's two triangles are still drawn. It takes
    // a longer rest, here 100 frames, until it counts as standing still again.
    EXPECT_EQ(LastFrameStats().shadowTriangles, 2);
  }
  for (int i = 0; i < 100; ++i) DrawFrame();
  EXPECT_TRUE(shadowed(0, -3));
  EXPECT_EQ(LastFrameStats().shadowTriangles, 0);

  // The caster spans x from -7 to -5, beyond the view's edge at -4.5, yet its shadow falls at -4.
  // Culling casters by the camera's view would lose it.
  caster.SetPosition({-6, 0, 0});
  EXPECT_TRUE(shadowed(-4, 0)) << "a caster outside the view";
  caster.SetActive(false);
  EXPECT_FALSE(shadowed(-4, 0));
}

TEST_F(DrawingTest, BlendShapesAndThenBonesMoveASkinnedMesh) {
  MeshData data = MeshData::Quad();
  data.skin.resize(4);
  data.blendShapes.push_back({"Slide", std::vector(4, Vec3(4, 0, 0)), {}});
  Object& bone = NewObject("Bone", {0, 1, 0});
  auto& skin = NewObject("Skin", {0, 1, 0}).Add<SkinnedMeshRenderer>(Mesh::Create(data), Flat(kRed));
  skin.SetBones({bone});
  EXPECT_THAT(ColorAt(0, 1), Is(kRed));

  // Weights are percentages: 50 of a slide by 4 moves the quad by 2.
  skin.SetBlendShapeWeight("Slide", 50);
  EXPECT_THAT(ColorAt(2, 1), Is(kRed));
  bone.SetLocalEuler({0, 0, 90});
  // The slide comes first, to 2 units right of the bone, and the bone's quarter turn then carries
  // it to 2 units above, at y = 3. In the other order the quad would stay at (2, 1).
  EXPECT_THAT(ColorAt(0, 3), Is(kRed));
  EXPECT_THAT(ColorAt(2, 1), Is(kBlack));
}

TEST_F(DrawingTest, InstancesAreOneDrawAndWhatIsOutOfSightIsNone) {
  auto& beads = NewObject("Beads").Add<InstancedMeshRenderer>(Mesh::Create(MeshData::Quad()), Flat(kWhite));
  beads.instances = {{Trs({-2, 0, 0}), kRed}, {Trs({2, 0, 0}), kGreen}};
  // At x = 20 this quad is far outside the half width of 4.5, so the one draw counted below is
  // that of the beads.
  AddQuad({20, 0, 0}, Flat(kBlue));
  EXPECT_THAT(ColorAt(-2, 0), Is(kRed));
  EXPECT_THAT(ColorAt(2, 0), Is(kGreen));
  EXPECT_EQ(LastFrameStats().drawCalls, 1);
}

TEST_F(DrawingTest, LinesTrailsAndParticlesShow) {
  // The repeated point makes a piece without length or direction, which must not break the line.
  NewObject("Line").Add<LineRenderer>(1.0f, Flat(kRed)).points = {
      {-3, 5, 0}, {0, 5, 0}, {0, 5, 0}, {3, 5, 0}};
  EXPECT_THAT(ColorAt(1, 5.3f), Is(kRed));
  // The line is 1 wide, so its round ends reach half a unit further, to x = 3.5.
  EXPECT_THAT(ColorAt(3.3f, 5), Is(kRed)) << "the round end";
  EXPECT_THAT(ColorAt(-3.3f, 5), Is(kRed));
  EXPECT_THAT(ColorAt(1, 5.7f), Is(kBlack));

  NewObject("Puff", {0, -5, 0}).Add<ParticleSystem>(ParticleEffect{.size = {2}, .colors = {kGreen}}).Emit(1);
  EXPECT_THAT(ColorAt(0, -5), Is(kGreen));

  Object& ball = NewObject("Ball", {-3, 0, 0});
  ball.Add<TrailRenderer>(1.0f, 0.5f, kBlue);
  RunFrames();
  ball.SetPosition({3, 0, 0});
  RunFrames();
  // Halfway along the trail the blue has faded to one half.
  EXPECT_THAT(ColorAt(0, 0), Is({0, 0, 0.5f}));
  RunSeconds(0.6f);
  EXPECT_THAT(ColorAt(0, 0), Is(kBlack));
}

TEST_F(DrawingTest, AMadePictureGivesUpItsPixelsOnceDrawnAndMakesThemAgainWhenAsked) {
  int made = 0;
  const TextureRef texture = Texture::CreateLazy(
      [&made] {
        ++made;
        Image picture(4, 2, kRed);
        picture.At(3, 1) = Pixel::From(kBlue);
        return picture;
      },
      {.mipmaps = false, .smooth = false});
  auto& sprite = NewObject("Sprite").Add<SpriteRenderer>(texture, Vec2(4, 2));
  EXPECT_THAT(ColorAt(-1, 0), Is(kRed));
  EXPECT_TRUE(texture->HasReleasedPixels());
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(made, 1);

  // Asked for again, the pixels are the producer's.
  EXPECT_EQ(texture->Pixels().At(3, 1), Pixel::From(kBlue));
  EXPECT_EQ(made, 2);

  // An edit is kept: the picture is no longer the producer's to make again.
  texture->Edit().At(0, 0) = Pixel::From(kGreen);
  // Both pixels of the left column are edited because the point checked, y = 0, lies on the border
  // between the two rows.
  texture->Edit().At(0, 1) = Pixel::From(kGreen);
  sprite.flipX = true;
  EXPECT_THAT(ColorAt(1.5f, 0), Is(kGreen));
  EXPECT_FALSE(texture->HasReleasedPixels());
  EXPECT_EQ(texture->Pixels().At(0, 0), Pixel::From(kGreen));
  EXPECT_EQ(made, 2);
}

TEST_F(DrawingTest, LazyMeshesBakeOnlyOnceAFrameIsDrawnHiddenOnesToo) {
  // The blend shape names are given up front, so a weight can be set without baking the mesh.
  const MeshRef mesh = Mesh::CreateLazy([] { return MeshData::Quad(); }, {"Blink"});
  Object& hidden = NewObject("Hidden");
  hidden.Add<SkinnedMeshRenderer>(mesh).SetBlendShapeWeight("Blink", 100);
  // Frames that are stepped but not drawn leave the mesh pending.
  RunFrames(3);
  hidden.SetActive(false);
  EXPECT_TRUE(mesh->IsPending());
  DrawFrame();
  EXPECT_FALSE(mesh->IsPending());
}

TEST_F(DrawingTest, ANewSceneLetsGoOfTheProgramsThatOnlyTheScenesBeforeItDrew) {
  const MaterialRef metal = Material::Toy({}, kBlue);
  // The keyword gives this material a program of its own, which is the one that goes later.
  metal->SetKeyword("METAL");
  Object& shiny = AddQuad({-2, 0, 0}, metal).object();
  AddQuad({2, 0, 0}, Flat(kRed));
  EXPECT_THAT(ColorAt(2, 0), Is(kRed));
  const int drawn = Shader::Count();

  // A new main camera begins a new scene; its first frame keeps what it draws and lets go of the rest.
  shiny.SetActive(false);
  camera.object().SetActive(false);
  // ColorAt still converts points with the old camera, so the new one needs the same pose and
  // size.
  Camera& next = NewObject("Next camera", {0, 0, -10}).Add<Camera>();
  next.orthographic = true;
  next.orthographicSize = 8;
  next.background = kBlack;
  EXPECT_THAT(ColorAt(2, 0), Is(kRed));
  EXPECT_EQ(Shader::Count(), drawn - 1);
  EXPECT_THAT(ColorAt(2, 0), Is(kRed)) << "the programs in use stay";
  EXPECT_EQ(Shader::Count(), drawn - 1);

  shiny.SetActive(true);
  EXPECT_GT(ColorAt(-2, 0).z, 0.1f) << "a program let go of is built again";
}

TEST_F(DrawingTest, AMissingShaderIsFatalAndNamed) {
  AddQuad(kZero, Material::Create("no_such_shader"));
  // Creating the material does not throw; the error comes with the first draw.
  EXPECT_THAT([] { DrawFrame(); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("no_such_shader.frag")));
}

}  // namespace
}  // namespace Hometide
