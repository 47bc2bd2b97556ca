/*
 * Makes playtest screens for looking at the artwork by eye: a screen is a name and a function that
 * sets up a stage and fills it. Backdrop wraps a function returning a model into such an entry,
 * and Top does the same for table tops, while the effects place their own room and start the
 * effects in it. Models are built when a screen's function runs, not when the list is made.
 */
#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Art {
namespace {

using namespace Props;

// The lambda copies the model function and the view, because it runs long after this call has
// returned. "kitchen" becomes "art_kitchen".
Playtest::ScreenEntry Backdrop(std::string name, std::function<Model()> model, View view = kRoomView) {
  return {"art_" + name, [=] {
            AddStage(view);
            Place("Room", model());
          }};
}

// Adds its own prefix inside Backdrop's, so "wood" becomes "art_table_wood".
Playtest::ScreenEntry Top(std::string name, TableKind kind, int variant) {
  return Backdrop("table_" + name, [=] { return TableTop(kind, variant); }, kTableView);
}

/// The small props side by side, each at the same size.
Model Showcase() {
  const std::vector<Model> props{
      Apple(),    Pear(),          Banana(),    Pancakes(),   Plate(),  Bowl(),  Mug(),    Tumbler(kOrange),
      Spoon(),    Fork(),          Teapot(),    CookingPot(), Teddy(),  Duck(),  Rocket(), Ball(),
      ToyBlock(), StackingRings(), Hairbrush(), HairDryer(),  Toilet(), Chair(), Table(),  Mailbox()};
  Model showcase = BareTableTop(TableKind::Gingham, 1);
  for (size_t i = 0; i < props.size(); ++i) {
    const size_t row = i / 4, column = i % 4;
    // The 24 props fill six rows of four. Columns run from x = -0.36 to 0.36 and rows from z =
    // 1.008 down to -1.092; the spacing of 0.24 leaves a gap between props fitted to 0.2.
    const Vec3 place((column - 1.5f) * 0.24f, 0, (2.4f - row) * 0.42f);
    showcase.Add(props[i].FittedTo(0.2f).WithDetail(4).Grounded(), place);
  }
  return showcase;
}

/// The example in docs/art.md.
Model WateringCan(Color color) {
  const Shape body = Vessel({{.30f, 0}, {.34f, .08f}, {.28f, .55f}}, .035f, color, Darker(color));
  // The cut comes after the yellow ball is added, so it slices that too. Its centre is about .37
  // from the ball's and its radius is .34, so it stops .03 short of the ball's middle.
  const Shape spout = Cone({-.31f, .16f, 0}, {-.62f, .50f, 0}, .06f, .04f, color)
                          .Add(Sphere({-.65f, .53f, 0}, .11f, kYellow))
                          .Cut(Sphere({-.90f, .80f, 0}, .34f, kCream));
  return Model(body)
      .Add(spout)
      .Add(Tube({{.28f, .46f, 0}, {.52f, .44f, 0}, {.52f, .20f, 0}, {.32f, .12f, 0}}, .035f, kYellow))
      .Sticker(EmojiArt("🌼"), {0, .28f, -.3f}, .3f);
}

/// Each way of modelling, large enough to show its faults.
Model CloseUp() {
  // Flattened before it is painted, so the red patches stay round. The box ends at y = .5 and
  // trims the top of the sock level.
  const Shape sock = Pipe({{0, .5f, 0}, {0, 0, 0}, {.35f, -.15f, 0}}, .14f, kWhite, .1f)
                         .Scaled({1, 1, .5f})
                         .Intersect(Box(kZero, {2, 1, 2}, kWhite))
                         .Paint(Sphere({-.14f, -.1f, 0}, .18f, kRed))
                         .Paint(Sphere({.5f, -.2f, 0}, .2f, kRed));
  // The tray is .2 high and the square hollow starts at .05, which leaves a floor. The hollow ends
  // at x = .04 and the round one begins at .09, so a wall stands between them.
  const Shape tray = Box({0, .1f, 0}, {.8f, .2f, .55f}, kGreen, .08f)
                         .Cut(Box({-.15f, .2f, 0}, {.38f, .3f, .43f}, kSage, .05f))
                         .Cut(Cylinder({.22f, .2f, 0}, .13f, .3f, kSage));
  // Flat things such as the sock, star and heart are modelled facing the front, so kFaceUp lays
  // them on the table.
  return BareTableTop(TableKind::Wood)
      .Add(WateringCan(kBlue).WithDetail(3).Grounded(), {.05f, 0, 1.3f})
      .Add(Teddy().WithDetail(4).Grounded(), {-.42f, 0, .35f}, kZero, 2)
      .Add(Model(Finishes::kCloth)
               .Add(sock, Tiled(Bands(kYellow, kWhite), .12f, Mapping::Front))
               .WithDetail(3),
           {.3f, .07f, .25f}, kFaceUp)
      .Add(Model(tray).WithDetail(3).Grounded(), {-.3f, 0, -.55f}, {0, 15, 0})
      .Add(Model(Extrude(kZero, StarOutline(.25f), .12f, kGold), Finishes::kMetal).WithDetail(4),
           {.45f, .06f, -.55f}, kFaceUp)
      .Add(Model(Extrude(kZero, HeartOutline(.4f), .16f, kPink, .07f)).WithDetail(4), {-.35f, .08f, -1.3f},
           kFaceUp)
      .Add(Mug(kViolet, kBrown).WithDetail(4).Grounded(), {.25f, 0, -1.35f}, kZero, 3.5f);
}

void ShowEffects() {
  AddStage({.lookAt = {0, 4, 0}, .width = 6});
  Place("Room", EmptyRoom(), {0, -2, 0}, kZero, 2);
  // Counts on Bubbles being the last effect: one listed after it would not be shown.
  for (int i = 0; i <= int(Effect::Bubbles); ++i) {
    const int row = i / 3, column = i % 3;
    // Three to a row, starting at the top left: effect 4 is in row 1, column 1, at (0, 3.3, 0).
    PlayEffect(Effect(i), {(column - 1) * 2, 6 - row * 2.7f, 0});
  }
}

// The rooms need a variant, while Backdrop takes a function without arguments, hence the lambdas;
// Showcase and CloseUp fit as they are.
const Playtest::ScreenList kScreens{
    Backdrop("kitchen", [] { return Kitchen(0); }),
    Backdrop("child_room", [] { return ChildRoom(2); }),
    Backdrop("bathroom", [] { return Bathroom(4); }),
    Backdrop("living_room", [] { return LivingRoom(1); }),
    Backdrop("hair_corner", [] { return HairCorner(3); }),
    Backdrop("garden", [] { return Garden(0); }),
    Backdrop("driveway", [] { return Driveway(1); }, {.lookAt = {0, 1.3f, 0}, .width = 3.8f}),
    Top("wood", TableKind::Wood, 0),
    Top("gingham", TableKind::Gingham, 1),
    Top("desk", TableKind::Desk, 4),
    Top("play_mat", TableKind::PlayMat, 0),
    Backdrop("props", Showcase, {.width = 1.08f, .pitch = 40}),
    Backdrop("close_up", CloseUp, {.lookAt = {0, 0.15f, 0}, .width = 1.6f, .pitch = 42}),
    {"art_effects", ShowEffects, 0.35f},
};

}  // namespace
}  // namespace Hometide::Art
