/*
 * Geometry helpers for lines, planes, triangles and poses, computed mostly from the arguments
 * alone. Intersection functions clear their result point first and return false when there is
 * none. Some functions need unit vectors and others accept any length, so check before passing a
 * raw difference. Helpers that turn a game object end in SetRotation, which keeps only the turn
 * about z. The pointer distances work in screen pixels through the main camera, and the two helper
 * transforms are null until Init has run.
 */
#include "framework/core/Math3d.hpp"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"math"};
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr float kHalfPi = 1.57079632679490f;

float ClampUnit(float v) {
    return v < -1 ? -1 : (v > 1 ? 1 : v);
}

// A world point where the main camera shows it, in screen pixels on the screen's plane (z = 0).
Vec3 OnScreen(const Camera& cam, Vec3 world) {
    Vec3 p = cam.WorldToScreenPoint(world);
    return {p.x, p.y, 0};
}

Vec3 PointerOnScreen() {
    const Vec2 p = Input::pointerPosition();
    return {p.x, p.y, 0};
}

// Infinity makes any "close enough" test against a finite limit fail when there is no camera.
constexpr float kFarAway = std::numeric_limits<float>::infinity();

}  // namespace

// May be called again: a slot that still has its object is left alone, and only a missing one is
// made.
void Math3d::Init() {
    auto make = [](Ref<GameObject>& slot, const char* name) {
        if (slot) return;
        GameObject* go = GameObject::Create(name);
        GameObject::DontDestroyOnLoad(go);
        slot = go;
    };
    make(tempChildObject, "Math3d tempChild");
    make(tempParentObject, "Math3d tempParent");
}

Transform* Math3d::tempChild() {
    return tempChildObject ? &tempChildObject->transform() : nullptr;
}

Transform* Math3d::tempParent() {
    return tempParentObject ? &tempParentObject->transform() : nullptr;
}

// A negative size shortens: (3, 4, 0) has length 5, so a size of 5 gives (6, 8, 0) and -4 gives
// (0.6, 0.8, 0).
Vec3 Math3d::AddVectorLength(Vec3 vector, float size) {
    return vector.Normalized() * (vector.Length() + size);
}

Vec3 Math3d::SetVectorLength(Vec3 vector, float size) {
    return vector.Normalized() * size;
}

// Gives the rotation that, multiplied onto A from the right, yields B; swapping the factors would
// express it in other axes.
Quaternion Math3d::SubtractRotation(Quaternion B, Quaternion A) {
    return Quaternion::Inverse(A) * B;
}

bool Math3d::PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                    Vec3 plane2Normal, Vec3 plane2Position) {
    linePoint = {};
    lineVec = Vec3::Cross(plane1Normal, plane2Normal);
    // Walk inside plane 2, at right angles to the line, until plane 1 is reached.
    Vec3 inPlane2 = Vec3::Cross(plane2Normal, lineVec);
    float denominator = Vec3::Dot(plane1Normal, inPlane2);
    // The denominator equals the squared length of lineVec. For unit normals that is the squared
    // sine of the angle between the planes, so planes less than about 4.4 degrees apart count as
    // parallel. lineVec keeps its value even then.
    if (std::fabs(denominator) <= 0.006f) return false;
    float t = Vec3::Dot(plane1Normal, plane1Position - plane2Position) / denominator;
    linePoint = plane2Position + inPlane2 * t;
    return true;
}

bool Math3d::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                   Vec3 planePoint) {
    intersection = {};
    float denominator = Vec3::Dot(lineVec, planeNormal);
    // Scaled by both lengths, so the test depends on the angle alone; a zero vector also ends
    // here, before the division.
    if (std::fabs(denominator) <= 1e-5f * lineVec.Length() * planeNormal.Length()) return false;
    // t counts in lengths of lineVec: from the origin along (0, 0, 2) to the plane z = 6 with
    // normal (0, 0, 1), it is 6 / 2 = 3.
    float t = Vec3::Dot(planePoint - linePoint, planeNormal) / denominator;
    intersection = linePoint + lineVec * t;
    return true;
}

bool Math3d::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                  Vec3 lineVec2) {
    intersection = {};
    Vec3 between = linePoint2 - linePoint1;
    Vec3 cross12 = Vec3::Cross(lineVec1, lineVec2);
    Vec3 cross32 = Vec3::Cross(between, lineVec2);
    float planarFactor = Vec3::Dot(between, cross12);
    // The first test refuses lines that do not share a plane, the second parallel ones, whose
    // cross product is near zero and is divided by below.
    if (std::fabs(planarFactor) >= 1e-5f || cross12.SqrLength() <= 1e-10f) return false;
    float s = Vec3::Dot(cross32, cross12) / cross12.SqrLength();
    // The first line counts only from linePoint1 to linePoint1 + lineVec1, while the second is
    // endless. With lineVec1 (4, 0, 0) from the origin and a vertical line through x = 1, s is
    // 0.25.
    if (s < 0 || s > 1) return false;
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

bool Math3d::ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1,
                                     Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    closestPointLine1 = {};
    closestPointLine2 = {};
    float a = Vec3::Dot(lineVec1, lineVec1);
    float b = Vec3::Dot(lineVec1, lineVec2);
    float e = Vec3::Dot(lineVec2, lineVec2);
    float d = a * e - b * b;
    // d is |v1|^2 |v2|^2 sin^2 of the angle between the lines: parallel below 1e-5 radians.
    if (d <= 1e-10f * a * e || a <= 0 || e <= 0) return false;
    Vec3 r = linePoint1 - linePoint2;
    float c = Vec3::Dot(lineVec1, r);
    float f = Vec3::Dot(lineVec2, r);
    // Least distance means the connection is at right angles to both lines; these are the two
    // solved equations. For the x axis and a line through (2, 3, 5) along y, s = 2 and t = -3 give
    // (2, 0, 0) and (2, 0, 5).
    float s = (b * f - c * e) / d;
    float t = (a * f - c * b) / d;
    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

// lineVec must have length 1: the dot product and the multiplication each bring in its length, so
// a vector of length 2 would shift the point four times as far.
Vec3 Math3d::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * Vec3::Dot(point - linePoint, lineVec);
}

Vec3 Math3d::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    Vec3 projected = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
        case 0:
            return projected;
        case 1:
            return linePoint1;
        default:
            return linePoint2;
    }
}

// Returns 1 at or before the start, 2 past the end and 0 between. The start itself counts as 1 but
// the end as 0. Past the end is judged by distance from the start, so the point is expected to lie
// on the line already.
int Math3d::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    Vec3 lineVec = linePoint2 - linePoint1;
    Vec3 pointVec = point - linePoint1;
    if (Vec3::Dot(lineVec, pointVec) <= 0) return 1;
    return pointVec.Length() > lineVec.Length() ? 2 : 0;
}

Vec3 Math3d::ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // Normalised here, so a normal of any length moves the point exactly onto the plane.
    Vec3 n = planeNormal.Normalized();
    return point - n * Vec3::Dot(n, point - planePoint);
}

// Needs a unit normal, since the vector is not normalised here as it is in ProjectPointOnPlane.
Vec3 Math3d::ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - planeNormal * Vec3::Dot(planeNormal, vector);
}

// Positive on the side the normal points to; a true distance only when the normal has length 1.
float Math3d::SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return Vec3::Dot(planeNormal, point - planePoint);
}

// The cross product is vectorA turned a quarter about the normal, so the sign tells which side
// vectorB is on: with normal z and A along x, B along +y gives a positive value.
float Math3d::SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    return Vec3::Dot(Vec3::Cross(normal, vectorA), vectorB);
}

float Math3d::SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    float lengths = referenceVector.Length() * otherVector.Length();
    if (lengths < 1e-15f) return 0;
    float angle = std::acos(ClampUnit(Vec3::Dot(referenceVector, otherVector) / lengths)) * kRadToDeg;
    // Exactly opposite vectors have a signed product of 0 and so give +180, not -180.
    return SignedDotProduct(referenceVector, otherVector, normal) < 0 ? -angle : angle;
}

// In radians, unlike SignedVectorAngle: half pi along the normal, 0 within the plane and negative
// on the far side. A vector too short to measure gives 0.
float Math3d::AngleVectorPlane(Vec3 vector, Vec3 normal) {
    float lengths = vector.Length() * normal.Length();
    float angle = lengths < 1e-15f ? kHalfPi : std::acos(ClampUnit(Vec3::Dot(vector, normal) / lengths));
    return kHalfPi - angle;
}

float Math3d::DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Unit vectors can still dot to a hair above 1 through rounding: acos would give NaN.
    return std::acos(ClampUnit(Vec3::Dot(vec1, vec2)));
}

void Math3d::PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    // The corner order decides the side: (0, 0, 0), (1, 0, 0), (0, 1, 0) gives +z, and swapping
    // the last two gives -z.
    planeNormal = Vec3::Cross(pointB - pointA, pointC - pointA).Normalized();
    // The medians of a triangle cross at its centroid; taking it directly also gives a
    // sensible point for collinear corners, whose medians do not cross at one point.
    planePoint = (pointA + pointB + pointC) / 3.0f;
}

Quaternion Math3d::QuaternionFromMatrix(const Matrix4x4& m) {
    return Quaternion::LookRotation(m.GetColumn(2), m.GetColumn(1));
}

// Follows where the x axis ends up in the xy plane: a quarter turn about z sends it to (0, 1, 0),
// and atan2(1, 0) is 90 degrees.
float Math3d::TurnAboutZ(const Quaternion& q) {
    Vec3 right = q * Vec3{1, 0, 0};
    if (right.x * right.x + right.y * right.y > 1e-10f) return std::atan2(right.y, right.x) * kRadToDeg;
    // x turned onto the z axis: read the turn from where y went instead.
    Vec3 up = q * Vec3{0, 1, 0};
    // A plain turn by r sends y to (-sin r, cos r), hence the negated x.
    return std::atan2(-up.x, up.y) * kRadToDeg;
}

void Math3d::SetRotation(const char* caller, GameObject& go, const Quaternion& rotation) {
    // Normalised first, so the tilt limits below do not depend on the quaternion's scale. A pure
    // turn about z has x and y of 0.
    Quaternion q = rotation.Normalized();
    if (std::fabs(q.x) > 1e-4f || std::fabs(q.y) > 1e-4f)
        Log::Warningf(
            "Math3d.{}: the rotation of {} tilts out of the xy plane; only its turn about z is kept", caller,
            go.name());
    go.transform().SetRotation(TurnAboutZ(q));
}

void Math3d::LookRotationExtended(GameObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                                  Vec3 customForward, Vec3 customUp) {
    Quaternion target = Quaternion::LookRotation(alignWithVector, alignWithNormal);
    Quaternion own = Quaternion::LookRotation(customForward, customUp);
    // Read from right to left: undoing the custom frame brings customForward to the plain forward
    // axis, then target carries it onto alignWithVector.
    SetRotation("LookRotationExtended", gameObjectInOut, target * Quaternion::Inverse(own));
}

void Math3d::TransformWithParent(Quaternion& childRotation, Vec3& childPosition, Quaternion parentRotation,
                                 Vec3 parentPosition, Quaternion startParentRotation,
                                 Vec3 startParentPosition, Quaternion startChildRotation,
                                 Vec3 startChildPosition) {
    // Carrying the child on the parent's move is applying the parent's change of pose to it.
    // Done with quaternions rather than through the helper transforms, which turn about z only
    // and would silently drop any tilt.
    Quaternion delta = parentRotation * Quaternion::Inverse(startParentRotation);
    childRotation = delta * startChildRotation;
    // If the parent goes from the origin to (5, 0, 0) while turning 90 degrees about z, a child
    // that started at (1, 0, 0) ends at (5, 1, 0).
    childPosition = parentPosition + delta * (startChildPosition - startParentPosition);
}

// The turn must come first: it moves the triangle's world position, which is measured afterwards
// to find the shift onto alignWithPosition. trianglePosition is in the object's local space.
void Math3d::PreciseAlign(GameObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                          Vec3 alignWithPosition, Vec3 triangleForward, Vec3 triangleNormal,
                          Vec3 trianglePosition) {
    LookRotationExtended(gameObjectInOut, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    Transform& t = gameObjectInOut.transform();
    Vec3 triangleWorld = t.TransformPoint(trianglePosition);
    t.SetPosition(t.position() + (alignWithPosition - triangleWorld));
}

void Math3d::VectorsToTransform(GameObject& gameObjectInOut, Vec3 positionVector, Vec3 directionVector,
                                Vec3 normalVector) {
    gameObjectInOut.transform().SetPosition(positionVector);
    SetRotation("VectorsToTransform", gameObjectInOut,
                Quaternion::LookRotation(directionVector, normalVector));
}

float Math3d::MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2) {
    const Camera* cam = Camera::main();
    FG_FAIL_IF_RETURN(!cam, kFarAway, "no main camera to measure the pointer's distance to a line");
    const Vec3 pointer = PointerOnScreen();
    // Both ends are flattened to z = 0 before measuring, so depth adds nothing to the pixel
    // distance.
    const Vec3 nearest = ProjectPointOnLineSegment(OnScreen(*cam, linePoint1), OnScreen(*cam, linePoint2), pointer);
    return Vec3::Distance(nearest, pointer);
}

float Math3d::MouseDistanceToCircle(Vec3 point, float radius) {
    const Camera* cam = Camera::main();
    FG_FAIL_IF_RETURN(!cam, kFarAway, "no main camera to measure the pointer's distance to a circle");
    const Vec3 centre = OnScreen(*cam, point);
    // The radius as the camera shows it: the camera is orthographic, so every direction scales alike.
    const float screenRadius = Vec3::Distance(OnScreen(*cam, point + Vec3{radius, 0, 0}), centre);
    // Negative inside the circle: a pointer 30 pixels from the centre of a 50 pixel circle gives
    // -20.
    return Vec3::Distance(centre, PointerOnScreen()) - screenRadius;
}

bool Math3d::IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC,
                               Vec3 rectD) {
    // The corners come in order around the rectangle, but IsPointInRectangle takes the diagonal
    // pair A, C first. Testing the ends catches a segment wholly inside, which crosses no edge.
    if (IsPointInRectangle(linePoint1, rectA, rectC, rectB, rectD) ||
        IsPointInRectangle(linePoint2, rectA, rectC, rectB, rectD))
        return true;
    return AreLineSegmentsCrossing(linePoint1, linePoint2, rectA, rectB) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectB, rectC) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectC, rectD) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectD, rectA);
}

// Measures the offset from the centre along both sides and compares it with half of each; the
// border counts as inside. Distance off the rectangle's plane is not measured.
bool Math3d::IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    Vec3 middle = (rectA + rectC) * 0.5f;
    Vec3 xVector = rectB - rectA;
    Vec3 yVector = rectD - rectA;
    Vec3 offset = point - middle;
    float x = std::fabs(Vec3::Dot(offset, xVector.Normalized()));
    float y = std::fabs(Vec3::Dot(offset, yVector.Normalized()));
    return x <= xVector.Length() * 0.5f && y <= yVector.Length() * 0.5f;
}

bool Math3d::AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 onA;
    Vec3 onB;
    // Works on the endless lines first; the return below then asks whether each nearest point
    // falls within its own segment. Parallel lines have no single nearest pair and give false.
    if (!ClosestPointsOnTwoLines(onA, onB, pointA1, (pointA2 - pointA1).Normalized(), pointB1,
                                 (pointB2 - pointB1).Normalized()))
        return false;
    return PointOnWhichSideOfLineSegment(pointA1, pointA2, onA) == 0 &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, onB) == 0;
}

// Treats the ray as an endless line, so t0 is negative when the origin is inside the sphere, and
// both are when it is behind. From the origin along x to a sphere of radius 2 at x = 5, b = -5 and
// c = 21 give 3 and 7.
bool Math3d::LineSphereIntersection(const Ray& ray, Vec3 center, float radius, float& t0, float& t1) {
    t0 = 0;
    t1 = 0;
    Vec3 d = ray.direction.Normalized();
    if (d == Vec3{}) return false;
    // |o + t d - c|^2 = r^2 with |d| = 1: t^2 + 2 (d . L) t + |L|^2 - r^2 = 0.
    Vec3 l = ray.origin - center;
    float b = Vec3::Dot(d, l);
    float c = l.SqrLength() - radius * radius;
    float disc = b * b - c;
    if (disc < 0) return false;
    float root = std::sqrt(disc);
    t0 = -b - root;
    t1 = -b + root;
    return true;
}

void Math3d::ClosestPointOnTriangleToPoint(Vec3 vertex1, Vec3 vertex2, Vec3 vertex3, Vec3 point,
                                           Vec3& result) {
    // Find the Voronoi region of the point: a corner, an edge, or the face itself.
    const Vec3 a = vertex1, b = vertex2, c = vertex3;
    Vec3 ab = b - a;
    Vec3 ac = c - a;
    Vec3 ap = point - a;
    float d1 = Vec3::Dot(ab, ap);
    float d2 = Vec3::Dot(ac, ap);
    // The point lies behind a along both edges, so no edge or face point can be nearer than the
    // corner. The tests at b and c work the same way.
    if (d1 <= 0 && d2 <= 0) {
        result = a;
        return;
    }
    Vec3 bp = point - b;
    float d3 = Vec3::Dot(ab, bp);
    float d4 = Vec3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        result = b;
        return;
    }
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        // d1 - d3 is the squared length of ab, so the quotient is the fraction of the way from a
        // to b. The sign of vc has shown that the point lies on the outer side of this edge.
        result = a + ab * (d1 / (d1 - d3));
        return;
    }
    Vec3 cp = point - c;
    float d5 = Vec3::Dot(ab, cp);
    float d6 = Vec3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        result = c;
        return;
    }
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        result = a + ac * (d2 / (d2 - d6));
        return;
    }
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        // The same fraction for the edge from b to c, the last one left to test.
        result = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        return;
    }
    float sum = va + vb + vc;
    if (sum <= 0) {
        // A flat (collinear) triangle has no face: the nearest point is on one of its edges.
        Vec3 best = ProjectPointOnLineSegment(a, b, point);
        for (Vec3 q : {ProjectPointOnLineSegment(b, c, point), ProjectPointOnLineSegment(c, a, point)})
            if ((q - point).SqrLength() < (best - point).SqrLength()) best = q;
        result = best;
        return;
    }
    // The point projects inside the face, and vb and vc over the sum are its weights. For corners
    // (0, 0, 0), (4, 0, 0), (0, 4, 0) and point (1, 1, 3), va = 128 and vb = vc = 64 give (1, 1,
    // 0).
    result = a + ab * (vb / sum) + ac * (vc / sum);
}

}  // namespace fg
