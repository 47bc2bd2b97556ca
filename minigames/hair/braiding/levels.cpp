#include "minigames/hair/braiding/levels.h"

#include <stdexcept>

#include "art/family/look.h"
#include "art/palette.h"

namespace Hometide::Braiding {

const std::vector<Level>& Levels() {
  using namespace Art;
  using namespace HairColors;
  using enum BowtieShape;
  // Each day braids another hairdo, and asks for other moves: a short twist at the nape with easy swings, a
  // long high twist from the crown whose two strands hang close and need quick, short crossings, a first
  // plait at the nape, a wide plait whose strands reach past her shoulders and need long sweeps, and a long
  // tight plait from the crown. The braids grow longer, and take more crossings before they count as done.
  static const std::vector<Level> kLevels{
      {.room = 3,
       .outfit = 2,
       .mainHair = kHoney,
       .strands = {{Hex(0x9A86F5), kYellow}, {Hex(0xFF7A9C), kBlue}},
       .bowtieVariants = {Heart, Bow},
       .clip = Heart,
       .viewYaw = 22},
      {.room = 4,
       .outfit = 0,
       .mainHair = kGinger,
       .strands = {{Hex(0x8E7BF0), kYellow}, {Hex(0xFFE08A), kTeal}},
       .bowtieVariants = {Butterfly},
       .clip = Butterfly,
       .strandLength = 2.95f,
       .targetScore = 11,
       .viewYaw = -16,
       .fromCrown = true,
       .spread = 0.6f,
       .reach = 0.72f},
      {.room = 0,
       .outfit = 3,
       .mainHair = kChestnut,
       .strands = {{Hex(0xFF7FA6), kYellow}, {Hex(0xFFC65C), kViolet}, {Hex(0x6CC8FF), kPink}},
       .bowtieVariants = {Bow},
       .clip = Flower,
       .strandLength = 2.35f,
       .viewYaw = -26},
      {.room = 2,
       .outfit = 1,
       .mainHair = kRaven,
       .strands = {{Hex(0x9A6BF2), kYellow}, {Hex(0x35C8D8), kPink}, {Hex(0xFFC65C), kGreen}},
       .bowtieVariants = {Star},
       .clip = Star,
       .targetScore = 13,
       .viewYaw = 16,
       .spread = 1.3f,
       .reach = 1.5f},
      {.room = 1,
       .outfit = 4,
       .mainHair = Hex(0xD9A6F2),
       .strands = {{Hex(0x6CC8FF), kOrange}, {Hex(0xFFD25E), kGreen}, {Hex(0xFF7FA6), kViolet}},
       .bowtieVariants = {Flower, Butterfly, Bow},
       .clip = Bow,
       .strandLength = 2.85f,
       .targetScore = 15,
       .fromCrown = true,
       .spread = 0.8f,
       .reach = 0.9f},
  };
  return kLevels;
}

void Validate(const Level& level) {
  if (level.strands.size() < 2 || level.strands.size() > 3) {
    throw std::invalid_argument(
        fmt::format("A braiding level has {} strands; it needs two or three.", level.strands.size()));
  }
  if (level.bowtieVariants.empty()) throw std::invalid_argument("A braiding level has no bowtie variants.");
}

}  // namespace Hometide::Braiding
