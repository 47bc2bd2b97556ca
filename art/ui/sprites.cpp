/*
 * Draws the interface's pictures, mostly by writing small SVG documents and turning them into
 * sprites. Shapes go through Drawing to SvgSprite, which, like Emoji, gets its texture from a
 * cache for the run. The cache key holds all that decides the picture, and the drawing itself is
 * put off until the texture needs it. Borders are in the units of the drawing, so a change to a
 * shape's corners calls for the same change to its border.
 */
#include "art/ui/sprites.h"

#include "art/palette.h"
#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/image.h"
#include "engine/text/render_text.h"

namespace Hometide::Art::Ui {
namespace {

constexpr float kIconSize = 256;

// Weak pointers let a texture go when its last user does; the entry stays, and the next request
// fills it again.
struct Cache {
  std::map<std::string, std::weak_ptr<Texture>> textures;
};

// The caller must hold on to the returned reference, as the cache does not keep the texture alive.
// The function may run long after this call, so it must own what it captures.
TextureRef Shared(const std::string& key, std::function<Image()> draw) {
  std::weak_ptr<Texture>& cached = PerRun<Cache>().textures[key];
  TextureRef texture = cached.lock();
  if (!texture) cached = texture = Texture::CreateLazy(std::move(draw));
  return texture;
}

// The view box equals the sprite's size, so one SVG unit is one sprite unit.
Sprite Drawing(Vec2 size, Insets border, const std::string& elements) {
  Sprite sprite =
      SvgSprite(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", size.x,
                            size.y, elements),
                size);
  sprite.border = border;
  return sprite;
}

std::string IconDocument(const std::string& name) { return ReadAsset("ui/" + name + ".svg"); }

std::string Rgb(Color color) {
  const Pixel pixel = Pixel::From(color);
  return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

}  // namespace

Sprite Icon(const std::string& name) { return SvgSprite(IconDocument(name), Vec2(kIconSize)); }

// The icon takes 128 of 160 units, with 14 above and 18 below, since the shadow is the rim moved
// down by 6. The filter maps blurred alpha below about 0.07 to nothing and above about 0.11 to
// solid, which leaves a narrow smooth edge. The first merge node names no input and so takes the
// shifted rim, which puts the shadow at the back.
Sprite OutlinedIcon(const std::string& name, Color outline) {
  // A blur with its faint fringe made solid is an outline with round corners.
  return Drawing(Vec2(160), {},
                 fmt::format(R"svg(
      <filter id="outline" filterUnits="userSpaceOnUse" x="0" y="0" width="160" height="160"
              color-interpolation-filters="sRGB">
        <feGaussianBlur in="SourceAlpha" stdDeviation="6"/>
        <feComponentTransfer result="grown"><feFuncA type="linear" slope="24" intercept="-1.6"/></feComponentTransfer>
        <feFlood flood-color="{}"/>
        <feComposite in2="grown" operator="in" result="rim"/>
        <feOffset dy="6"/>
        <feMerge><feMergeNode/><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge>
      </filter>
      <g filter="url(#outline)"><svg x="16" y="14" width="128" height="128">{}</svg></g>)svg",
                             Rgb(outline), IconDocument(name)));
}

Sprite Emoji(const std::string& emoji) {
  return {Shared(emoji, [emoji] { return RenderEmoji(emoji); })};
}

// The size in pixels is part of the key, so one document at two sizes makes two textures.
Sprite SvgSprite(const std::string& svg, Vec2 size) {
  const Vec2i pixels(size);
  return {Shared(fmt::format("{}x{}{}", pixels.x, pixels.y, svg),
                 [=] { return RasterizeSvg(svg, pixels.x, pixels.y); }),
          size};
}

Sprite RoundedRect(float radius) {
  // The border covers the 1 unit margin, the corner and 1 unit more, which leaves a middle of 4 to
  // stretch. A radius of 48 gives a side of 104 and borders of 50.
  const float side = 2 * radius + 8;
  return Drawing(
      Vec2(side), Insets::All(radius + 2),
      fmt::format(R"(<rect x="1" y="1" width="{0}" height="{0}" rx="{1}" fill="#fff"/>)", side - 2, radius));
}

Sprite Pill() {
  // The borders use up the whole height of 160 and leave 8 of the width to stretch. The grey shape
  // ends 20 units below the white one, and that strip is the lip.
  return Drawing({168, 160}, {80, 80, 80, 80}, R"(
      <rect x="1" y="1" width="166" height="158" rx="79" fill="#DACFE3"/>
      <rect x="3" y="1" width="162" height="138" rx="77" ry="69" fill="#fff"/>)");
}

Sprite Disc() { return Drawing(Vec2(kIconSize), {}, R"(<circle cx="128" cy="128" r="126" fill="#fff"/>)"); }

Sprite Ring(float thickness) {
  // The outer edge stays at 253 whatever the thickness, because the stroke's centre line moves in
  // by half its width. At 0.2 the radius is 227.7 and the stroke 50.6, so the hole's radius is
  // 202.4.
  return Drawing(
      Vec2(2 * kIconSize), {},
      fmt::format(R"(<circle cx="256" cy="256" r="{}" fill="none" stroke="#fff" stroke-width="{}"/>)",
                  253 * (1 - thickness / 2), 253 * thickness));
}

Sprite SoftRect() {
  // The filter's region is widened to a whole rectangle on each side, as the default of a tenth
  // would cut the blur off. The margin of 32 gives the fringe room to fade.
  return Drawing(
      Vec2(208), Insets::All(100),
      R"svg(<filter id="b" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="12"/></filter>
                    <rect x="32" y="32" width="144" height="144" rx="56" fill="#fff" filter="url(#b)"/>)svg");
}

Sprite ButtonFace(Color color) {
  // From back to front: shadow, white rim, dark base, face and highlight. The face ends 16 units
  // above the base, which shows as the lip, and the bottom border is larger to hold lip and
  // shadow. The highlight lies wholly within the top left corner, so slicing does not stretch it.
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

Sprite Ribbon(Color color) {
  // Only the middle 20 units stretch, so the tails and folds keep their shape. The left tail is
  // mirrored by x to 400 - x, and the banner is drawn last to cover the tails' inner ends.
  return Drawing({400, 200}, {190, 100, 190, 100},
                 fmt::format(R"svg(
      <linearGradient id="g" x2="0" y2="1"><stop stop-color="{0}"/><stop offset=".5" stop-color="{1}"/></linearGradient>
      <g id="tail" stroke-linejoin="round">
        <path d="M16 62H130V184H16L46 123Z" stroke="#fff" stroke-width="28"/>
        <path d="M16 62H130V184H16L46 123Z" fill="{2}" stroke="{2}" stroke-width="12"/>
        <path d="M86 150H136V188Z" fill="{3}"/>
      </g>
      <use href="#tail" transform="matrix(-1 0 0 1 400 0)"/>
      <rect x="68" y="1" width="264" height="168" rx="40" fill="#fff"/>
      <rect x="76" y="9" width="248" height="152" rx="32" fill="{2}"/>
      <rect x="76" y="9" width="248" height="138" rx="32" fill="url(#g)"/>)svg",
                             Rgb(Lighter(color, 0.28f)), Rgb(color), Rgb(Darker(color, 0.22f)),
                             Rgb(Darker(color, 0.42f))));
}

}  // namespace Hometide::Art::Ui
