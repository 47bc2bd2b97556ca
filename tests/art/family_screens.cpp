/*
 * Builds still scenes and contact sheets of the family for looking over the character art. Each
 * function sets up a stage, places rooms, props and people, and leaves the result standing;
 * kScreens gives each one a name. The sheets share Sheet, which lays out a grid and hands out its
 * cells in the order people or heads are added. Loop order in those functions therefore decides
 * what each row and column shows, and the grid size must match the number of items added.
 */
#include "art/art.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Art {
namespace {

// The order matters: it sets the order of columns or rows in the sheets, and Hands indexes into
// it.
constexpr Who kEveryone[] = {Who::Girl, Who::Mother, Who::Father};
// One colour from top to bottom, so nothing behind the figures distracts from their outlines.
constexpr Skybox kPlainSky{.top = kMint, .horizon = kMint, .bottom = kMint};

/// A page of people in rows, `cell` apart, seen from straight ahead.
struct Sheet {
  // The stage is as wide as all the columns together. A level camera with a narrow field of view
  // keeps perspective small, so people at the edges look much like those in the middle.
  Sheet(int columns, int rows, Vec2 cell) : columns(columns), rows(rows), cell(cell) {
    AddStage({.width = columns * cell.x, .pitch = 0, .fieldOfView = 10}, kPlainSky);
    // No distance is left in which shadows are drawn, so neighbours cast none on each other.
    RenderSettings::Current().shadowDistance = 0;
  }

  // Cells run left to right and then down, centred on the origin. In a 4 by 4 sheet of 1.05 by
  // 1.85 cells, index 5 is row 1, column 1, at x -0.525 and y 0.925. An index past the last cell
  // gives a point below the grid.
  Vec3 CellCenter(int index) const {
    const int row = index / columns, column = index % columns;
    return {(column - (columns - 1) / 2.0f) * cell.x, ((rows - 1) / 2.0f - row) * cell.y, 0};
  }

  Person& Add(const Look& look, float turn = 0) {
    // People are placed by their feet, so these go below the cell's centre by half the head height
    // plus a margin. A headY of 1.2 would put them 0.73 down. Using each person's own height keeps
    // tall and short ones centred alike.
    const Vec3 feet = CellCenter(count++) + kDown * (PhysiqueOf(look.who).headY / 2 + 0.13f);
    return AddPerson(look, feet, kFacingCamera + turn);
  }

  // Draws from the same counter as Add, but puts the head's origin right on the cell's centre.
  Head& AddHead(const Look& look, float turn = 0) {
    return Head::AddTo(NewObject("Head", CellCenter(count++), {0, kFacingCamera + turn, 0}), look);
  }

  int columns, rows;
  Vec2 cell;
  // The next free cell. Code that fills a cell without Add or AddHead has to advance it itself, as
  // Hands does.
  int count = 0;
};

// The parents stand behind, turned ten degrees in opposite directions, with the girl between them
// and in front.
void Family() {
  AddStage({.lookAt = {0, 1, 0}, .width = 1.6f, .pitch = 8});
  Place("Room", LivingRoom());
  Person& mother = AddPerson({.who = Who::Mother}, {-0.4f, 0, 0.3f}, kFacingCamera - 10).SetMood(Mood::Smile);
  Person& father = AddPerson({.who = Who::Father}, {0.37f, 0, 0.3f}, kFacingCamera + 10).SetMood(Mood::Smile);
  Person& girl = AddPerson({.who = Who::Girl}, {0, 0, -0.3f}, kFacingCamera);
  girl.Play(Pose::Wave).SetMood(Mood::Smile).SetHand(Side::Right, HandPose::Open);
  for (Person* person : {&mother, &father, &girl}) person->object().Add<BlobShadow>(0.28f, 0.0f);
}

void Breakfast() {
  // Height of the table top. The crockery, the food and the girl's hands are all placed from it,
  // so changing it moves them together.
  constexpr float kTable = 0.62f;
  AddStage({.lookAt = {0, 0.92f, 0}, .width = 0.85f, .pitch = 12});
  Place("Room", Kitchen(1));
  Place("Table", Props::Table({1.2f, kTable, 0.8f}), {0, 0, -0.55f});
  Place("Chair", Props::Chair(), {0, 0.04f, 0.05f});
  Place("Plate", Props::Plate().Grounded().WithDetail(3), {0, kTable, -0.58f});
  // Raised by 0.015 to rest on the plate rather than on the table.
  Place("Pancakes", Props::Pancakes().WithDetail(3), {0, kTable + 0.015f, -0.58f});
  Place("Apple", Props::Apple().Grounded().WithDetail(3), {-0.25f, kTable, -0.4f});
  Place("Mug", Props::Mug().Grounded().WithDetail(3), {0.25f, kTable, -0.4f});
  Person& girl = AddPerson({.closeUp = true}, kZero, kFacingCamera).SitOn({0, 0.45f, 0}).SetMood(Mood::Smile);
  for (const Side side : {Side::Left, Side::Right}) {
    const Vec3 outward = kLeft * SignOf(side);
    // Each hand goes 0.08 above the table top, at a height of 0.70, and 0.1 out from the middle.
    // Negating outward for the rotation makes the two hands mirror each other.
    girl.Reach(side, Vec3(0, kTable + 0.08f, -0.24f) + outward * 0.1f, 1,
               HandRotation(side, kBack, -outward));
    girl.SetHand(side, HandPose::Grip);
    // Placed under the hand's grip rather than in the room, so the spoon and the fork follow
    // wherever the hand ends up.
    Place(girl.Grip(side), "Cutlery", side == Side::Left ? Props::Spoon() : Props::Fork(), {0, 0, 0.04f},
          {0, 0, 0});
  }
}

// Starts the pose's clip at a fraction of its length, 0.25 being a quarter of the way in, and
// holds it there with a speed of zero. The picture then shows the chosen moment whenever it is
// taken.
void Freeze(Person& person, Pose pose, float normalizedTime) {
  person.GetAnimator().Play(NameOf(pose), normalizedTime);
  person.GetAnimator().speed = 0;
}

void AtPlay() {
  AddStage({.lookAt = {0, 0.75f, 0}, .width = 2.3f, .pitch = 26});
  Place("Garden", Garden());
  // Places one smiling person with a blob shadow, frozen at the given moment. It returns the
  // person so that the father's arms can be adjusted afterwards.
  const auto add = [](const Look& look, Vec3 position, float turn, Pose pose, float time) -> Person& {
    Person& person = AddPerson(look, position, kFacingCamera + turn).SetMood(Mood::Smile);
    person.object().Add<BlobShadow>(0.28f, 0.0f);
    Freeze(person, pose, time);
    return person;
  };
  add({.who = Who::Mother, .outfit = 4, .hair = HairStyle::TopKnot}, {-0.6f, 0, 1.4f}, -25, Pose::Walk,
      0.25f);
  Person& father = add({.who = Who::Father, .outfit = 2}, {0.62f, 0, 1.4f}, 15, Pose::Aim, 0);
  // Taken from the father's own space, one unit up and 0.36 ahead of him, so the ball stays in
  // front of him despite his turn of 15 degrees.
  const Vec3 ball = father.object().TransformPoint({0, 1, 0.36f});
  Place("Ball", Props::Ball().Centered(), ball);
  for (const Side side : {Side::Left, Side::Right}) {
    const Vec3 outward = father.object().Right() * SignOf(side);
    // The hands go 0.11 to either side of the ball's centre along the father's own right axis, not
    // the world's, so they stay level with his turned body.
    father.Reach(side, ball + outward * 0.11f, 1, HandRotation(side, father.object().Forward(), -outward));
  }
  // No person is named here, so the default of Look decides who jumps; the other children below do
  // the same.
  add({.outfit = 1}, {0, 0, -0.3f}, 0, Pose::Jump, 0.25f);
  add({.outfit = 3, .hair = HairStyle::Buns, .hairColor = HairColors::kRaven}, {-0.52f, 0, -1.6f}, -12,
      Pose::Cheer, 0.05f);
  const Vec3 stool(0.62f, 0, -1.6f);
  Place("Stool", Props::Stool(kYellow, 0.3f).Grounded(), stool);
  add({.outfit = 4, .hair = HairStyle::Braids, .hairColor = HairColors::kHoney}, stool + kUp * 0.12f, 25,
      Pose::SitClap, 0.12f);
}

void PoseSheet() {
  Sheet sheet(4, 4, {1.05f, 1.85f});
  // Sixteen moments for the sixteen cells: six of the girl, four of the mother, six of the father.
  // Adding one means enlarging the sheet above.
  const std::tuple<Who, Pose, float, Mood> moments[] = {
      {Who::Girl, Pose::Sit, 0, Mood::Neutral},         {Who::Girl, Pose::SitClap, 0.25f, Mood::Smile},
      {Who::Girl, Pose::Walk, 0.2f, Mood::Neutral},     {Who::Girl, Pose::Jump, 0.4f, Mood::Surprised},
      {Who::Girl, Pose::Cheer, 0.1f, Mood::Smile},      {Who::Girl, Pose::Sulk, 0, Mood::Upset},
      {Who::Mother, Pose::Sit, 0, Mood::Neutral},       {Who::Mother, Pose::Walk, 0.25f, Mood::Neutral},
      {Who::Mother, Pose::Wave, 0, Mood::Smile},        {Who::Mother, Pose::Cheer, 0.35f, Mood::Smile},
      {Who::Father, Pose::SitClap, 0.25f, Mood::Smile}, {Who::Father, Pose::Walk, 0.05f, Mood::Neutral},
      {Who::Father, Pose::Aim, 0, Mood::Neutral},       {Who::Father, Pose::Throw, 0.35f, Mood::Surprised},
      {Who::Father, Pose::Cheer, 0.35f, Mood::Smile},   {Who::Father, Pose::Sulk, 0, Mood::Upset}};
  for (const auto& [who, pose, time, mood] : moments) {
    // The turn of 35 degrees shows limbs that reach forward, which a straight front view would
    // hide.
    Freeze(sheet.Add({.who = who}, 35).SetMood(mood), pose, time);
  }
}

void AllRound() {
  Sheet sheet(4, 3, {0.78f, 1.85f});
  for (const Who who : kEveryone) {
    // Four turns fill one row of four columns, so each person gets a row: front, part turned, side
    // and back.
    for (const float turn : {0, 40, 90, 180}) sheet.Add({.who = who}, turn);
  }
}

void Outfits() {
  // The columns come from the outfit count, so a new outfit widens the sheet by itself.
  Sheet sheet(kOutfitCount, 3, {0.76f, 1.95f});
  for (const Who who : kEveryone) {
    for (int outfit = 0; outfit < kOutfitCount; ++outfit) sheet.Add({.who = who, .outfit = outfit}, 15);
  }
}

void Hairdos() {
  constexpr Color kColors[] = {HairColors::kChestnut, HairColors::kHoney, HairColors::kRaven,
                               HairColors::kGinger};
  // The 28 cells hold nine styles at three views each. With four columns, the three views of a
  // style can run on into the next row.
  Sheet sheet(4, 7, {3.6f, 3.6f});
  // Cap is taken as the last style; one declared after it would not be shown.
  for (int style = 0; style <= static_cast<int>(HairStyle::Cap); ++style) {
    const HairStyle hair = static_cast<HairStyle>(style);
    Look look{.who = Who::Girl, .hair = hair, .hairColor = kColors[style % 4]};
    // Styles worn by the parents go on their heads instead. The whole look is replaced, so the
    // colour chosen above is dropped in favour of the default one.
    if (hair == HairStyle::Long || hair == HairStyle::TopKnot) look = {.who = Who::Mother, .hair = hair};
    // Only the person is given: the father's look relies on the default hair.
    if (hair == HairStyle::Short) look = {.who = Who::Father};
    for (const float turn : {15, 85, 165}) sheet.AddHead(look, turn);
  }
}

void Faces() {
  // Four rows of moods and a fifth for the blink, with one person to a column.
  Sheet sheet(3, 5, {3.1f, 3.1f});
  for (const Mood mood : {Mood::Neutral, Mood::Smile, Mood::Upset, Mood::Surprised}) {
    for (const Who who : kEveryone) sheet.AddHead({.who = who}).SetMood(mood);
  }
  for (const Who who : kEveryone) sheet.AddHead({.who = who}).Face().SetBlendShapeWeight(kFaceBlink, 100);
}

/// Everyone from a three-quarter turn and from either side, resting, smiling and blinking.
void Profiles() {
  Sheet sheet(3, 6, {3.4f, 2.7f});
  // One row for each turn, three rows in all. Only the row at 90 gets the smile; the loops below
  // add one row each for surprised, blinking and upset.
  for (const float turn : {-55, 90, -90}) {
    for (const Who who : kEveryone) {
      Head& head = sheet.AddHead({.who = who}, turn);
      if (turn == 90) head.SetMood(Mood::Smile, 0);
    }
  }
  for (const Who who : kEveryone) sheet.AddHead({.who = who}, -90).SetMood(Mood::Surprised, 0);
  for (const Who who : kEveryone) sheet.AddHead({.who = who}, 90).Face().SetBlendShapeWeight(kFaceBlink, 100);
  for (const Who who : kEveryone) sheet.AddHead({.who = who}, 60).SetMood(Mood::Upset, 0);
}

void Hands() {
  // One row for each hand pose, the left hand in the first column and the right in the second.
  // Press is taken as the last pose.
  Sheet sheet(2, 7, {0.4f, 0.2f});
  for (int pose = 0; pose <= static_cast<int>(HandPose::Press); ++pose) {
    for (const Side side : {Side::Left, Side::Right}) {
      const Vec3 inward = kLeft * SignOf(side);
      Object& cell = NewObject("Cell", sheet.CellCenter(sheet.count++));
      // The person changes with each row and repeats after three, so pose 4 is shown on the
      // mother, at index 1.
      Hand& hand = AddForearm(cell, {.who = kEveryone[pose % 3]}, side);
      // The left palm points mostly down and the right one mostly along negative z, so the two
      // columns show a pose from different sides.
      const Vec3 palm = side == Side::Left ? Vec3(0, -1, 0.6f) : Vec3(0, -0.4f, -1);
      // The grip is moved 0.08 inward from the cell's centre, mirrored between the two sides.
      hand.PlaceGrip(cell.Position() + inward * 0.08f, HandRotation(side, inward, palm));
      hand.SetPose(static_cast<HandPose>(pose));
    }
  }
}

void FatherCloseUp() {
  // Aimed at a height of 1.42 and only 0.6 wide, to frame the head and shoulders.
  AddStage({.lookAt = {0, 1.42f, 0}, .width = 0.6f, .pitch = 2});
  Place("Room", Bathroom());
  AddPerson({.who = Who::Father, .closeUp = true}, kZero, kFacingCamera);
}

void FromBehind() {
  AddStage({.lookAt = {0, 0.85f, 0}, .width = 0.9f, .pitch = 12});
  Place("Room", HairCorner());
  Place("Stool", Props::Stool(kYellow, 0.38f));
  // Unlike the other scenes, this gives no position or turn, so the defaults of AddPerson apply
  // instead of kFacingCamera.
  Person& girl = AddPerson({.outfit = 3, .hair = HairStyle::Cap, .closeUp = true});
  // The seat height repeats the stool's 0.38, so change both together. Looking at a point well off
  // to the side turns the head away from the line of the body.
  girl.SitOn({0, 0.38f, 0}, Pose::SitStill).LookAt(Vec3(2, 1.2f, 0)).SetMood(Mood::Smile);
}

// The functions above are local to this file, so an entry here is what makes a scene reachable.
// Names need not follow the functions: "art_poses" is AtPlay.
const Playtest::ScreenList kScreens{{"art_family", Family},
                                    {"art_family_breakfast", Breakfast},
                                    {"art_family_all_round", AllRound},
                                    {"art_family_outfits", Outfits},
                                    {"art_family_hair", Hairdos},
                                    {"art_family_faces", Faces},
                                    {"art_family_profiles", Profiles},
                                    {"art_family_hands", Hands},
                                    {"art_family_father", FatherCloseUp},
                                    {"art_family_from_behind", FromBehind},
                                    {"art_poses", AtPlay},
                                    {"art_poses_sheet", PoseSheet}};

}  // namespace
}  // namespace Hometide::Art
