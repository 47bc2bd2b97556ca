/*
 * Registers three named screens for the playtest tool, each a function that builds the whole salon
 * with its own variant, cut and colour and then turns the camera on the hair from one angle.
 */
#include "minigames/hair/common/strand_hair.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Hair {
namespace {

std::function<void()> SalonFrom(float scalpAngle, int variant, Haircut cut, Color color) {
  // Captured by copy, because the function runs after SalonFrom has returned.
  return [=] {
    BuildWhole([&] {
      Salon& salon = Salon::Build(variant, color);
      AddStrandHair(salon, cut, color).object().SetActive(true);
      const Vec3 middle(0, kHeadY - 0.15f, 0);
      salon.cameraTR->SetPosition(middle + Tressora::ScalpDirection(scalpAngle) * 2.1f).LookAt(middle);
    });
  };
}

const Playtest::ScreenList kScreens{
    {"salon_front", SalonFrom(15, 4, {}, Art::HairColors::kChestnut)},
    {"salon_side", SalonFrom(290, 1, {.wave = 0.014f, .fringe = false}, Art::HairColors::kHoney)},
    {"salon_back", SalonFrom(170, 2, {.wave = 0.003f, .flick = 0.05f}, Art::HairColors::kGinger)}};

}  // namespace
}  // namespace Hometide::Hair
