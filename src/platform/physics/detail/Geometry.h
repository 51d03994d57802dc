#pragma once
// Triangles of the collider shapes in local space, wound counter-clockwise seen
// from outside (cross(b - a, c - a) points out), for the navmesh, the map and
// static mesh shapes.
#include <vector>

#include "platform/core/Math.h"

namespace vt::physics_detail {

void boxTriangles(Vec3 lo, Vec3 hi, std::vector<Vec3>& out);
// A sphere when halfCylinder is 0; axis 0 x, 1 y, 2 z.
void capsuleTriangles(Vec3 center, int axis, float radius, float halfCylinder, std::vector<Vec3>& out);
// Steps climbing towards +z inside the box lo..hi, the last one at the full height.
void stairsTriangles(Vec3 lo, Vec3 hi, int steps, std::vector<Vec3>& out);
// A ramp from the bottom edge at lo.z up to the top edge at hi.z.
void wedgeTriangles(Vec3 lo, Vec3 hi, std::vector<Vec3>& out);

}  // namespace vt::physics_detail
