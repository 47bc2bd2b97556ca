/*
 * Draws a rope as a grid of vertices wrapped into a tube. The first Collect lays out the grid, its
 * uvs and the thickness; later ones only move the vertices, so sides, ringsPerSegment and profile
 * have to be set before the first draw. Shape must come before ShadeCreases, which reads the new
 * positions and normals.
 */
#include "engine/rope/rope_renderer.h"

#include "engine/core/time.h"

namespace Hometide {

void RopeRenderer::Collect(DrawList& list) {
  const Rope& rope = object().Require<Rope>();
  // Neighbouring segments share a ring: 5 particles with 2 rings per segment make 4 * 2 + 1 = 9.
  const int rings = (rope.ParticleCount() - 1) * ringsPerSegment + 1;
  if (_thickness.empty()) LayOutGrid(rings);
  // Several collections in one frame reuse the first one's shape.
  if (std::exchange(_shapedFrame, Time::FrameCount()) != Time::FrameCount()) {
    Shape(rope, rings);
    if (!neighbours.empty()) ShadeCreases(rings);
  }
  list.Add({.mesh = _mesh.get()});
}

void RopeRenderer::LayOutGrid(int rings) {
  MeshData& data = _mesh->Edit();
  // The last column lies on the first but has u = 1, so a texture closes without running backwards
  // across the final strip.
  const int columns = sides + 1;
  for (int ring = 0; ring < rings; ++ring) {
    for (int side = 0; side < columns; ++side) {
      const Vec2 uv = Vec2(side, ring) / Vec2(sides, rings - 1);
      const int corner = ring * columns + side;
      data.vertices.push_back({.uv = uv});
      _thickness.push_back(profile ? profile(uv) : 1);
      if (ring > 0 && side > 0) data.AddQuad(corner - columns - 1, corner - columns, corner, corner - 1);
    }
  }
}

void RopeRenderer::Shape(const Rope& rope, int rings) {
  std::vector<Vertex>& vertices = _mesh->Edit().vertices;
  const RopePath path = rope.Path();
  const auto index = [&](int ring, int side) { return ring * (sides + 1) + side; };
  for (int ring = 0; ring < rings; ++ring) {
    const RopeSection section = path.SectionAt(vertices[index(ring, 0)].uv.y);
    const Vec3 binormal = section.Binormal();
    for (int side = 0; side <= sides; ++side) {
      Vertex& vertex = vertices[index(ring, side)];
      const float angle = 2 * kPi * vertex.uv.x;
      const Vec3 outward = section.normal * std::cos(angle) + binormal * std::sin(angle);
      vertex.position =
          section.position + outward * (rope.Blueprint().radius * _thickness[index(ring, side)]);
    }
  }

  // Sides wrap past the doubled column, so both copies of the seam get the same normal; rings stop
  // at the ends, where the difference becomes one-sided.
  const auto at = [&](int ring, int side) {
    return vertices[index(std::clamp(ring, 0, rings - 1), (side + sides) % sides)].position;
  };
  // A pass of its own, because each normal needs the finished positions of the rings on both
  // sides. It follows the real surface, including bulges from the profile.
  for (int ring = 0; ring < rings; ++ring) {
    for (int side = 0; side <= sides; ++side) {
      const Vec3 around = at(ring, side + 1) - at(ring, side - 1);
      const Vec3 along = at(ring + 1, side) - at(ring - 1, side);
      vertices[index(ring, side)].normal = Normalized(Cross(Normalized(around), Normalized(along)));
    }
  }
}

void RopeRenderer::ShadeCreases(int rings) {
  std::vector<Vertex>& vertices = _mesh->Edit().vertices;
  std::vector<Vec4> balls;
  for (int ring = 0; ring < rings; ++ring) {
    const std::span row(&vertices[ring * (sides + 1)], sides + 1);
    const Vec3 middle = (row[0].position + row[sides / 2].position) / 2.0f;
    // Only particles within five of their radii from the ring are kept, which spares the vertices
    // the rest of the neighbour.
    balls.clear();
    for (const auto& neighbour : neighbours) {
      if (!neighbour) continue;
      const float radius = neighbour->Blueprint().radius;
      for (const RopeParticle& particle : neighbour->Particles()) {
        if (Distance(particle.position, middle) < 5 * radius) balls.emplace_back(particle.position, radius);
      }
    }
    // Each particle hides as much of the sky as a ball of the rope's radius would.
    for (Vertex& vertex : row) {
      vertex.occlusion = 1;
      for (const Vec4 ball : balls) {
        const Vec3 toBall = Vec3(ball) - vertex.position;
        // Not letting the distance fall below the radius keeps the share hidden at 1 or less, even
        // for a vertex inside the ball.
        const float squared = std::max(Dot(toBall, toBall), ball.w * ball.w);
        // The extra 0.2 lets a ball slightly below the vertex's horizon still darken it.
        const float facing = Clamp01(Dot(toBall, vertex.normal) / std::sqrt(squared) + 0.2f);
        // A ball straight ahead at two radii leaves 1 - 0.7 / 4 = 0.825 of the light; several
        // balls multiply, so the result never goes below zero.
        vertex.occlusion *= 1 - 0.7f * facing * ball.w * ball.w / squared;
      }
    }
  }
}

}  // namespace Hometide
