#include "engine/render/program_warm_up.h"

#include <cstdlib>
#include <ranges>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/find.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

/// A camera and a light with shadows, the usual toy scene.
class ProgramWarmUpTest : public EngineTest {
protected:
  ProgramWarmUpTest() { NewObject("Light", kZero, {30, 45, 0}).Add<Light>(); }

  static MeshRenderer& AddQuad(MaterialRef material) {
    return NewObject("Quad").Add<MeshRenderer>(Mesh::Create(MeshData::Quad()), std::move(material));
  }

  /// The forms of one shader, in the order given.
  static std::vector<DrawForm> FormsOf(std::string_view shader) {
    std::vector<DrawForm> forms;
    for (DrawForm& form : SceneDrawForms()) {
      if (form.material.shader == shader) forms.push_back(std::move(form));
    }
    return forms;
  }

  Camera& camera = NewObject("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(ProgramWarmUpTest, TheFormsAreThoseInWhichTheCamerasDrawHiddenRenderersToo) {
  camera.clear = Camera::Clear::Color;

  struct Case {
    std::string_view name;
    MaterialRef material;
    bool castShadows;
    bool hidden;
    bool castsWithProgram;  ///< The shadow pass draws it with the shadow caster's program.
    bool receives;
  };

  const Case cases[] = {
      {"toy", Material::Toy(), true, false, true, true},
      {"hidden toy", Material::Toy({.metal = 1}), true, true, true, true},
      {"toy that casts none", Material::Toy({}, kBlack), false, false, false, true},
      {"see-through toy", Material::Toy({}, Color{1, 1, 1, 0.5f}), true, false, false, true},
      {"opaque unlit", Material::Unlit(kWhite, nullptr, BlendMode::Opaque), true, false, true, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (const auto& object : FindAll<MeshRenderer>(true)) object->object().Destroy();
    RunFrames();
    MeshRenderer& renderer = AddQuad(each.material);
    renderer.castShadows = each.castShadows;
    renderer.object().SetActive(!each.hidden);

    const std::vector<DrawForm> drawn = FormsOf(each.material->shader);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].depthOnly);
    EXPECT_EQ(drawn[0].shadowed, each.receives);
    EXPECT_EQ(drawn[0].material.blend, each.material->blend);
    EXPECT_EQ(FormsOf("shadow_caster").size(), each.castsWithProgram ? 1u : 0u);
    for (const DrawForm& form : FormsOf("shadow_caster")) EXPECT_TRUE(form.depthOnly);
  }

  AddQuad(Material::Toy());
  RenderSettings::Current().shadowDistance = 0;
  EXPECT_TRUE(FormsOf("shadow_caster").empty()) << "no shadows, no shadow pass";
  EXPECT_FALSE(FormsOf("toy").at(0).shadowed);
  EXPECT_TRUE(FormsOf("skybox").empty());
  camera.clear = Camera::Clear::Skybox;
  RenderSettings::Current().skybox = std::make_shared<Skybox>();
  ASSERT_EQ(FormsOf("skybox").size(), 1u);
  EXPECT_TRUE(FormsOf("skybox")[0].withoutMesh);
}

/// The forms that the record in the cache folder lists.
size_t Recorded() {
  const std::string text = ReadFile(CacheFolder() / "drawn-forms").value_or("");
  return static_cast<size_t>(std::ranges::count(text, '\n'));
}

TEST_F(ProgramWarmUpTest, EachDistinctFormIsDrawnOnceAndNotInLaterLoads) {
  const TemporaryFolder cache;
  const char* before = std::getenv("XDG_CACHE_HOME");
  const std::string restore = before ? before : "";
  setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);

  // A form that no other test draws, so that what it adds can be counted.
  Material odd("unlit");
  odd.SetBlend(BlendMode::Multiply);
  odd.cull = CullMode::Front;
  odd.depthOffset = true;
  const auto pictured = [&](int width, int height, Color tint) {
    Material form = odd;
    form.SetColor(tint);
    form.SetTexture(Texture::Create(Image(width, height)));
    return DrawForm{.material = form};
  };
  const auto warm = [](std::vector<DrawForm> forms) { ProgramWarmUp(std::move(forms)).Finish(); };

  warm({DrawForm{.material = odd}});
  const size_t known = Recorded();
  if (known == 0) GTEST_SKIP() << "this driver gives the helpers no context";

  // Another tint or another size of the same form changes nothing; a side that is not a power of two does.
  // Each program and state is recorded once more without its textures.
  warm({pictured(4, 4, kWhite), pictured(8, 2, kBlack), pictured(3, 4, kWhite), pictured(3, 8, kWhite)});
  EXPECT_EQ(Recorded(), known + 3);
  warm({pictured(16, 16, kBlack), pictured(5, 4, kBlack), DrawForm{.material = odd}});
  EXPECT_EQ(Recorded(), known + 3) << "nothing new";
  DrawForm instanced = pictured(4, 4, kWhite);
  instanced.instanced = true;
  warm({instanced, pictured(4, 4, kWhite)});
  EXPECT_EQ(Recorded(), known + 5);

  restore.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", restore.c_str(), 1);
}

}  // namespace
}  // namespace Hometide
