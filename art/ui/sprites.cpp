#include "art/ui/sprites.h"

#include "art/palette.h"
#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/image.h"
#include "engine/text/render_text.h"

namespace Hometide::Art::Ui {
namespace {

constexpr float kIconSize = 256;

struct Cache {
  std::map<std::string, std::weak_ptr<Texture>> textures;
};

TextureRef Shared(const std::string& key, std::function<Image()> draw) {
  std::weak_ptr<Texture>& cached = PerRun<Cache>().textures[key];
  TextureRef texture = cached.lock();
  if (!texture) cached = texture = Texture::CreateLazy(std::move(draw));
  return texture;
}

Sprite Drawing(Vec2 size, Insets border, const std::string& elements) {
  Sprite sprite =
      SvgSprite(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", size.x,
                            size.y, elements),
                size);
  sprite.border = border;
  return sprite;
}

std::string Rgb(Color color) {
  const Pixel pixel = Pixel::From(color);
  return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

}  // namespace

Sprite Icon(const std::string& name) { return SvgSprite(ReadAsset("ui/" + name + ".svg"), Vec2(kIconSize)); }

Sprite Emoji(const std::string& emoji) {
  return {Shared(emoji, [emoji] { return RenderEmoji(emoji); })};
}

Sprite SvgSprite(const std::string& svg, Vec2 size) {
  const Vec2i pixels(size);
  return {Shared(fmt::format("{}x{}{}", pixels.x, pixels.y, svg),
                 [=] { return RasterizeSvg(svg, pixels.x, pixels.y); }),
          size};
}

Sprite RoundedRect(float radius) {
  const float side = 2 * radius + 8;
  return Drawing(
      Vec2(side), Insets::All(radius + 2),
      fmt::format(R"(<rect x="1" y="1" width="{0}" height="{0}" rx="{1}" fill="#fff"/>)", side - 2, radius));
}

Sprite Disc() { return Drawing(Vec2(kIconSize), {}, R"(<circle cx="128" cy="128" r="126" fill="#fff"/>)"); }

Sprite Ring(float thickness) {
  return Drawing(
      Vec2(2 * kIconSize), {},
      fmt::format(R"(<circle cx="256" cy="256" r="{}" fill="none" stroke="#fff" stroke-width="{}"/>)",
                  253 * (1 - thickness / 2), 253 * thickness));
}

Sprite SoftRect() {
  return Drawing(
      Vec2(208), Insets::All(100),
      R"svg(<filter id="b" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="12"/></filter>
                    <rect x="32" y="32" width="144" height="144" rx="56" fill="#fff" filter="url(#b)"/>)svg");
}

Sprite ButtonFace(Color color) {
  return Drawing(
      {168, 184}, {80, 96, 80, 80},
      fmt::format(
          R"svg(<linearGradient id="g" x2="0" y2="1"><stop stop-color="{}"/><stop offset=".5" stop-color="{}"/></linearGradient>
                    <rect x="1" y="9" width="166" height="174" rx="78" fill="#50305a" opacity=".18"/>
                    <rect x="1" y="1" width="166" height="174" rx="78" fill="#fff"/>
                    <rect x="9" y="9" width="150" height="158" rx="70" fill="{}"/>
                    <rect x="9" y="9" width="150" height="142" rx="68" fill="url(#g)"/>
                    <path d="M30 58Q36 32 62 26" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".6"/>)svg",
          Rgb(Lighter(color, 0.28f)), Rgb(color), Rgb(Darker(color, 0.26f))));
}

}  // namespace Hometide::Art::Ui
