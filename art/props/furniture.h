#pragma once

#include "art/art.h"

// Props are in metres and face -z. Those that stand have their origin in the middle of their foot; those
// that hang have it in the middle of their back. Sizes are width, height, depth.
namespace Hometide::Art::Props {

Model Table(Vec3 size = {1.2f, 0.62f, 0.8f}, Color top = kPine, Color legs = kCream);
Model RoundTable(float radius = 0.3f, float height = 0.5f, Color top = kPine, Color legs = kCream);
/// 0.42 x 0.8 x 0.42, the seat at 0.38.
Model Chair(Color seat = kPink, Color frame = kCream);
/// 0.36 across, the seat at `height`.
Model Stool(Color seat = kPink, float height = 0.4f);
/// A kitchen unit with a drawer and a door for every half metre.
Model Counter(Vec3 size = {1, 0.8f, 0.55f}, Color color = kMint, Color top = kCream);
/// Hangs.
Model WallCupboard(Vec3 size = {0.9f, 0.6f, 0.3f}, Color color = kMint);
/// A chest with three drawers in shades of `color`.
Model Dresser(Vec3 size = {0.8f, 0.75f, 0.45f}, Color color = kPink);
/// Hangs; its top is at y 0.
Model Shelf(float width = 0.8f, Color color = kCream, float depth = 0.22f);
/// Empty; board i has its top at 0.06 + i * (height - 0.06) / rows. One that only stands at the back of a
/// room can take a matte finish, which the cheap backdrop shader draws.
Model Bookcase(Vec3 size = {0.8f, 1.3f, 0.32f}, int rows = 3, Color color = kCream, Color back = kPeach,
               Finish finish = Finishes::kPlastic);
/// `width` x 0.85 x 0.75, the seat at 0.42. At a width of 0.9 it is an armchair.
Model Sofa(Color color = kViolet, Color cushions = kYellow, float width = 1.7f);
/// 0.36 square, standing on edge.
Model Cushion(Color color = kYellow);
/// 0.9 x 0.85 x 1.6, its head at +z, the blanket at 0.45.
Model Bed(Color blanket = kPink, Color frame = kCream);
/// 0.64 x 1.55 x 0.6.
Model Fridge(Color color = kCream);
/// 0.6 x 0.82 x 0.55.
Model Stove(Color color = kCream);
/// 0.9 x 1.95, standing against a wall at z 0.
Model Door(Color color = kCream);

}  // namespace Hometide::Art::Props
