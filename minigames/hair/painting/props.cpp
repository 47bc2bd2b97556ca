/*
 * Builds the spray can and the brush, picks the toy for her lap, and draws the palette marks and
 * the picture of the finished look. Each tool is a PaintTool whose handles point at the parts made
 * here, so that SetColor, Start and Stop reach them, and `side` mirrors it for either hand. The
 * picture is SVG text: heights on her hair are scaled to picture units, and the colour bands are
 * stacked inside a hair outline.
 */
#include "minigames/hair/painting/props.h"

#include <array>

#include "art/art.h"
#include "art/props/toys.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/common/salon_props.h"
#include "minigames/hair/common/tool_hand.h"

namespace Hometide::HairPaintingGame {
namespace {

using namespace Art;
using namespace Art::Props;

constexpr Vec3 kHairSurface{0, 0, 0.05f};

/// The nozzle is at the origin and points along +z.
Model CanFittings() {
  // The can's coloured body is not here: AddSprayCan places it as a separate part, which SetColor
  // can tint without touching the label and rims.
  return Model(Lathe({{0.036f, -0.052f}, {0.03f, -0.032f}, {0.014f, -0.022f}, {0.014f, -0.012f}}, kSteel),
               Finishes::kChina)
      .Add(Cylinder(kZero, 0.013f, 0.028f, kWhite))
      .Add(Rod(kZero, {0, 0, 0.02f}, 0.005f, kInk))
      .Add(Torus({0, -0.054f, 0}, 0.036f, 0.005f, kWhite))
      .Add(Torus({0, -0.19f, 0}, 0.036f, 0.005f, kWhite))
      .Add(Cylinder({0, -0.122f, 0}, 0.039f, 0.062f, kWhite))
      .Sticker(EmojiArt("🌈"), {-0.015f, -0.122f, -0.036f}, 0.05f, {0, 22, 0});
}

ParticleEffect Mist() {
  // No colours are given, as PaintTool::SetColor sets them. With `worldSpace` off, the droplets
  // move along with the can.
  return {.looping = true,
          .rate = 260,
          .shape = ParticleEffect::Shape::Cone,
          .direction = kForward,
          .coneAngle = 24,
          .lifetime = {0.2f, 0.3f},
          .speed = {0.5f, 0.75f},
          .size = {0.008f, 0.04f},
          .sizeOverLife = {0.3f, 0.8f, 1},
          .alphaOverLife = {0.8f, 0.55f, 0},
          .worldSpace = false};
}

/// The bristles end at the origin and the handle points down: a long, slim handle that swells toward its
/// end, behind a metal collar, as a painter's brush has.
Model BrushHandle() {
  return Model(Box({0, -0.084f, 0}, {0.084f, 0.05f, 0.028f}, kSteel, 0.012f))
      .Add(Cone({0, -0.11f, 0}, {0, -0.33f, 0}, 0.011f, 0.018f, kViolet)
               .Add(Ellipsoid({0, -0.112f, 0}, {0.036f, 0.016f, 0.013f}, kViolet), 0.02f)
               .Add(Ellipsoid({0, -0.33f, 0}, {0.02f, 0.024f, 0.02f}, kViolet), 0.02f));
}

Model Bristles() {
  Model bristles;
  for (int i = -3; i <= 3; ++i) {
    bristles.Add(Cone({i * 0.01f, -0.066f, 0}, {i * 0.012f, -0.004f, 0}, 0.011f, 0.007f, kWhite));
  }
  return bristles.WithDetail(0.5f);
}

// A sweep of 0.14 goes from 0.02 above to 0.14 below and back in 0.5 seconds; a sweep of 0 still
// dabs 0.02 either way in 0.3. The first and last keys agree, so the loop has no jump.
Clip BrushClip(float sweep) {
  const Vec3 top = kUp * 0.02f;
  const Vec3 bottom = kDown * std::max(sweep, 0.02f);
  const float seconds = sweep > 0 ? 0.5f : 0.3f;
  return Clip("Stroke", seconds, Wrap::Loop)
      .Position("", {{0, top}, {seconds / 2, bottom}, {seconds, top}})
      .Rotation("",
                {{0, kZero}, {seconds / 4, {0, 0, 10}}, {seconds * 3 / 4, {0, 0, -10}}, {seconds, kZero}});
}

}  // namespace

void AddLapToy(Hair::Salon& salon, int index) {
  using Hair::LapToy;
  constexpr LapToy kToys[] = {LapToy::Teddy,  LapToy::Duck,  LapToy::Ball,
                              LapToy::Rocket, LapToy::Rings, LapToy::Block};
  salon.HoldInLap(kToys[index % std::size(kToys)]);
}

PaintTool& AddSprayCan(Object& parent, float side) {
  PaintTool& tool = parent.AddChild("Hair_Sprey").Add<PaintTool>();
  tool.paintingPoint = tool.object().AddChild("Pivot", kHairSurface);
  // The can stands 0.075 aside and 0.06 back, while the painting point lies 0.05 ahead: that is
  // about 34 degrees off straight, so a turn of 35 aims the nozzle at it. This holds for a `side`
  // of 1 or -1.
  Object& can =
      Place(tool.object(), "Can", CanFittings(), {0.075f * side, 0, -0.06f}, {0, -35 * side, 12 * side});
  tool.paint = Place(can, "Paint", Model(Cylinder({0, -0.122f, 0}, 0.037f, 0.14f, kWhite), Finishes::kChina));
  tool.spray = can.AddChild("Spray", kForward * 0.02f).Add<ParticleSystem>(Mist());
  // Held round its body, below the label, with the arm coming up from under it.
  Hair::ToolHand::AddTo(
      can, {.grip = {0, -0.15f, 0}, .along = kUp, .back = 1, .side = side > 0 ? Side::Right : Side::Left});
  return tool;
}

PaintTool& AddBrush(Object& parent, float side, float sweep) {
  PaintTool& tool = parent.AddChild("Paint Brush").Add<PaintTool>();
  Object& brush = tool.object().AddChild("Brush");
  // With a sweep, the point hangs on the brush that the clip moves, so it travels with the stroke;
  // without one, it stays still on the tool.
  tool.paintingPoint = (sweep > 0 ? brush : tool.object()).AddChild("Pivot", kHairSurface);
  Object& handle = Place(brush, "Handle", BrushHandle(), kHairSurface * 0.6f, {20, 0, -40 * side});
  tool.paint = Place(handle, "Paint", Bristles());
  // Held near the end of the handle, well below the bristles and the hair they paint.
  Hair::ToolHand::AddTo(
      handle, {.grip = {0, -0.26f, 0}, .along = kUp, .back = 1, .side = side > 0 ? Side::Right : Side::Left});
  tool.brushAnim = brush.Add<ClipPlayer>().AddClip(BrushClip(sweep));
  return tool;
}

// Each path fits a box of 100 by 100, on which both callers base their scale. Index 4 starts over
// with the first mark.
std::string PaintMarkPath(int index) {
  static const std::array<const char*, 4> kMarks = {
      "M50 6L62 38H96L68 58L79 92L50 71L21 92L32 58L4 38H38Z",
      "M50 90C20 68 4 50 4 30C4 14 16 4 30 4C40 4 46 10 50 18C54 10 60 4 70 4C84 4 96 14 96 30C96 50 80 68 "
      "50 "
      "90Z",
      "M50 4C50 4 84 46 84 64C84 83 69 96 50 96C31 96 16 83 16 64C16 46 50 4 50 4Z",
      "M50 6C56 6 94 44 94 50C94 56 56 94 50 94C44 94 6 56 6 50C6 44 44 6 50 6Z"};
  return kMarks[index % kMarks.size()];
}

Artwork ReferencePicture(const FullLevel& level, bool marked, const Hair::Rise& rise) {
  constexpr float kTop = 16;
  constexpr float kBottom = 204;
  constexpr float kMarkSize = 26;
  const float crown = Hair::kHeadY + 0.24f;
  const float tips = Hair::kHeadY - level.haircut.drop;
  const auto heightOf = [&](size_t band) {
    if (band == 0) return kTop;
    if (band == level.paintColors.size()) return kBottom;
    return Lerp(kTop, kBottom, InverseLerp(crown, tips, level.separators[band - 1]));
  };
  std::string bands;
  std::string marks;
  // The picture's x from 28 to 172 spans her hair: for a dip-dye from her left (scalp angle 90) round the
  // back to her right, for a full painting across her back.
  const auto riseAt = [&](float x) {
    // For x = 28, 100 and 172 this gives -1, 0 and 1, and so scalp angles 90, 180 and 270. The
    // clamp keeps the line level beyond the hair.
    const float across = (Clamp(x, 28.0f, 172.0f) - 100) / 72;
    if (rise) return rise(180 + across * 90);
    return level.line.RiseAt(across * BandLine::kHalfWidth);
  };
  const bool bent = rise || level.line.slant != 0 || level.line.bow != 0;
  const auto bentTop = [&](float y) {
    std::string path = "M0 240";
    for (float x = 0; x <= 200; x += 8) {
      // Picture y grows downward, so a rise is taken off: 0.05 metres over a 0.6-metre span lifts
      // the edge by about 15.7.
      path += fmt::format("L{} {:.1f}", x, y - riseAt(x) * (kBottom - kTop) / (crown - tips));
    }
    return path + "L200 240Z";
  };
  for (size_t i = 0; i < level.paintColors.size(); ++i) {
    // Bands overlap instead of abutting: each reaches down past the hair and the next is drawn
    // over it, so no gap shows between them.
    const float y = i == 0 ? 0 : heightOf(i);
    const std::string fill = SvgColor(level.paintColors[i]);
    if (bent && i > 0) {
      bands += fmt::format("<path d='{}' fill='{}'/>", bentTop(y), fill);
    } else {
      bands += fmt::format("<rect y='{}' width='200' height='240' fill='{}'/>", y, fill);
    }
    const float middle = (heightOf(i) + heightOf(i + 1)) / 2;
    // A mark taller than its band would spill over the edge, so thin bands go without: on a
    // 0.6-metre span, those under about 0.083 metres.
    if (!marked || heightOf(i + 1) - heightOf(i) < kMarkSize) continue;
    marks += fmt::format(
        "<path transform='translate({} {}) scale({})' d='{}' fill='#fff' fill-opacity='.85' stroke='#402050' "
        "stroke-opacity='.25' stroke-width='6'/>",
        100 - kMarkSize / 2, middle - kMarkSize / 2, kMarkSize / 100, PaintMarkPath(static_cast<int>(i)));
  }
  // Inside the clipped group the bands go first and the marks last, so that strand lines and shine
  // lie over the colour but not over the marks.
  return Artwork(200, 240)
      .Svg(fmt::format(
          "<path d='M8 232Q8 176 60 170H140Q192 176 192 232z' fill='#cfc3ee'/>"
          "<circle cx='26' cy='108' r='14' fill='#ffcfae'/><circle cx='174' cy='108' r='14' fill='#ffcfae'/>"
          "<clipPath id='hair'><path d='M100 19C52 6 26 46 28 92C29 130 40 160 30 192Q42 206 56 196Q70 212 "
          "85 199"
          "Q100 214 115 199Q130 212 144 196Q158 206 170 192C160 160 171 130 172 92C174 46 148 6 100 "
          "19z'/></clipPath>"
          "<g clip-path='url(#hair)'>{}<path d='M94 22C50 50 60 140 56 198M98 22C78 70 86 140 85 200"
          "M102 22C122 70 114 140 115 200M106 22C150 50 140 140 144 198' fill='none' stroke='#402050' "
          "stroke-opacity='.16' stroke-width='3'/><path d='M48 66Q56 44 72 36' fill='none' stroke='#fff' "
          "stroke-opacity='.6' stroke-width='7'/>{}</g>",
          bands, marks))
      .Emoji("🌼", {152, 44}, 44);
}

}  // namespace Hometide::HairPaintingGame
