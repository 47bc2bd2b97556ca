#include "engine/debug/gui_host.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/gl.h"
#include "engine/render/shader.h"

namespace Hometide {
namespace {

constexpr float kLayoutWidth = 540;  // points across the safe area, whatever its pixels
constexpr float kTextHeight = 18;    // points
constexpr float kFontPixels = 39;    // three times the built-in font's own size, so that it scales cleanly

float PixelsPerPoint() { return Screen::SafeArea().Width() / kLayoutWidth; }

/// Points run from the top left of the safe area, pixels from the bottom left of the screen.
Vec2 ToPixels(Vec2 point) {
  const Rect safe = Screen::SafeArea();
  return Vec2(safe.min.x, safe.max.y) + Vec2(point.x, -point.y) * PixelsPerPoint();
}

ImVec2 ToPoints(Vec2 pixel) {
  const Vec2 offset = (pixel - ToPixels(Vec2(0))) / PixelsPerPoint();
  return {offset.x, -offset.y};
}

void StyleForFingers() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.FramePadding = {12, 12};
  style.ItemSpacing = {8, 10};
  style.ScrollbarSize = 28;
  style.FrameRounding = 6;
  style.WindowBorderSize = 0;
}

Image BakeFont() {
  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig font;
  font.SizePixels = kFontPixels;
  font.OversampleH = 1;
  io.Fonts->AddFontDefault(&font);
  io.FontGlobalScale = kTextHeight / kFontPixels;

  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Image image(width, height);
  std::memcpy(image.pixels.data(), pixels, image.pixels.size() * sizeof(Pixel));
  return image;
}

MeshData MeshOf(const ImDrawList& list) {
  MeshData mesh;
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    mesh.vertices.push_back({.position = Vec3(ToPixels({vertex.pos.x, vertex.pos.y}), 0),
                             .color = {color.x, color.y, color.z, color.w},
                             .uv = {vertex.uv.x, 1 - vertex.uv.y}});
  }
  for (const ImDrawCmd& command : list.CmdBuffer) {
    for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
      mesh.indices.push_back(command.VtxOffset + index);
    }
  }
  return mesh;
}

}  // namespace

GuiHost::GuiHost() {
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  StyleForFingers();
  _material.SetTexture(Texture::Create(BakeFont(), {.mipmaps = false}));
}

GuiHost::~GuiHost() { ImGui::DestroyContext(); }

void GuiHost::RunFrame(const std::function<void()>& show) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {kLayoutWidth, Screen::SafeArea().Height() / PixelsPerPoint()};
  io.DeltaTime = std::max(Time::RealDelta(), FLT_EPSILON);

  // A finger that lifts stays where it was for one frame, and then hovers over nothing.
  const std::vector<Finger>& fingers = Input::RawFingers();
  if (!fingers.empty()) {
    io.MousePos = ToPoints(fingers.front().position);
  } else if (!io.MouseDown[ImGuiMouseButton_Left]) {
    io.MousePos = {-FLT_MAX, -FLT_MAX};
  }
  io.MouseDown[ImGuiMouseButton_Left] = !fingers.empty();

  ImGui::NewFrame();
  show();
  ImGui::Render();
}

void GuiHost::Draw() {
  const ImDrawData* frame = ImGui::GetDrawData();
  if (!frame) return;

  const Shader& shader = Shader::Get(_material.shader, _material.Keywords());
  shader.Use();
  shader.Apply(_material);
  const Vec2 screen(Screen::Size());
  shader.Set("uCanvasToClip", glm::ortho(0.0f, screen.x, 0.0f, screen.y));

  glEnable(GL_SCISSOR_TEST);
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
    _mesh->SetData(MeshOf(*list));
    _mesh->Bind();
    size_t firstIndex = 0;
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const Vec2i low(ToPixels({command.ClipRect.x, command.ClipRect.w}));
      const Vec2i size = glm::max(Vec2i(ToPixels({command.ClipRect.z, command.ClipRect.y})) - low, 0);
      glScissor(low.x, low.y, size.x, size.y);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
      firstIndex += command.ElemCount;
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Hometide
