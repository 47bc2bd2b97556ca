#pragma once

#include "engine/core/geometry.h"

namespace Hometide::Art {
class Person;
}

// The last view of a level, under the result note.
namespace Hometide::MiniGame {

/// Slides the main camera, without turning it, so that a face of this world radius shows whole in the strip
/// above the result note or in the one between the note and its buttons, whichever is nearer, on any screen
/// from 9:16 to 9:20. A face that is clear of the note already keeps its view; one too large for its strip is
/// also drawn back from.
void FrameFaceClearOfResult(Vec3 face, float radius, float seconds = 0.8f);

/// The same for a person's head, hair included.
void FrameFaceClearOfResult(const Art::Person& person, float seconds = 0.8f);

/// Where the main camera would slide to, from where it stands now, to keep this person's face clear of the
/// result note: for a scene that comes to that view from another one, in one move.
Vec3 FaceClearOfResultPosition(const Art::Person& person);

/// Whether a closing view may come nearer to a face, or only draw back from it: nearer, it sees less of what
/// is round the person.
enum class Approach { ComeNearer, OnlyDrawBack };

/// As FrameFaceClearOfResult for a person, but the head, hair included, is made to fill the strip above the
/// settled note (or the one below it), and is slid to its middle even if it is clear already. A face that is
/// small in its strip is come nearer to, unless the approach says otherwise: for a closing view that sees
/// the person from far off.
void FillResultStripWithFace(const Art::Person& person, float seconds = 0.8f,
                             Approach approach = Approach::ComeNearer);

/// Where the main camera would slide to, from where it stands now, for FillResultStripWithFace.
Vec3 FaceFillingResultStripPosition(const Art::Person& person, Approach approach = Approach::ComeNearer);

}  // namespace Hometide::MiniGame
