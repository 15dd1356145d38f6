#pragma once
// 3D geometry helpers: lines, planes, segments, rectangles, spheres, triangles and rotations.
// "Point" and "vector" are 3D; a vector of length 1e-5 or less counts as zero. Functions that
// can find nothing (parallel lines, a missed sphere) say so with their bool result and leave
// their out values at zero.
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class GameObject;
class Transform;

class Math3d {
public:
    Math3d() = delete;

    /// A half-line from `origin` along `direction` (any length; parameters are in world units).
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    /// Creates the two helper objects (kept across scene loads) behind tempChild and
    /// tempParent. Main thread, with an engine running; a second call keeps the first pair.
    static void Init();
    /// The helper transforms made by Init; nullptr before it (or once they are destroyed).
    static Transform* tempChild();
    static Transform* tempParent();

    /// The vector made `size` longer, direction kept (a zero vector stays zero).
    static Vec3 AddVectorLength(Vec3 vector, float size);
    /// The vector's direction with length `size` (a zero vector stays zero).
    static Vec3 SetVectorLength(Vec3 vector, float size);
    /// The rotation that takes A to B: inverse(A) * B.
    static Quaternion SubtractRotation(Quaternion B, Quaternion A);

    /// The line where two planes meet; lineVec is the cross product of the normals. False when
    /// the planes are (nearly) parallel.
    static bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                       Vec3 plane2Normal, Vec3 plane2Position);
    /// Where the line through linePoint along lineVec meets the plane. False when parallel.
    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                      Vec3 planePoint);
    /// Where two coplanar lines cross, only when the crossing lies between linePoint1 and
    /// linePoint1 + lineVec1. False otherwise, and for lines that are parallel or skew.
    static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                     Vec3 lineVec2);
    /// The point of each line that is nearest to the other line. False for parallel lines.
    static bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1,
                                        Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);

    /// Foot of the point on the line; lineVec must have length 1.
    static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
    /// Nearest point of the segment between the two points.
    static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    /// 0 when the point is beside the segment, 1 when it is before linePoint1 (or level with
    /// it), 2 when it is beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    /// The point moved along the plane's normal onto the plane.
    static Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    /// The vector less its part along the normal (normal of length 1).
    static Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
    /// Distance of the point from the plane, positive on the normal's side (normal of length 1).
    static float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    /// Positive when vectorB lies counter-clockwise of vectorA seen from the tip of normal.
    static float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);
    /// Angle in degrees from referenceVector to otherVector, negative when clockwise around
    /// normal; 0 when either vector has (almost) no length.
    static float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
    /// Angle in radians between the vector and the plane of `normal` (pi/2 along the normal).
    static float AngleVectorPlane(Vec3 vector, Vec3 normal);
    /// Angle in radians whose cosine is dot(vec1, vec2) (unit vectors); the dot product is held
    /// within -1..1 so rounding never makes it NaN.
    static float DotProductAngle(Vec3 vec1, Vec3 vec2);
    /// Unit normal of the plane through three points (zero when they are collinear) and the
    /// point where its medians cross.
    static void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC);

    static Vec3 GetForwardVector(Quaternion q) { return q * Vec3{0, 0, 1}; }
    static Vec3 GetUpVector(Quaternion q) { return q * Vec3{0, 1, 0}; }
    static Vec3 GetRightVector(Quaternion q) { return q * Vec3{1, 0, 0}; }
    /// The rotation looking along the matrix's third column with its second column as up.
    static Quaternion QuaternionFromMatrix(const Matrix4x4& m);
    /// The matrix's translation column.
    static Vec3 PositionFromMatrix(const Matrix4x4& m) { return m.GetColumn(3); }

    // The engine's transforms turn about z only. The calls below that set an object's rotation
    // give it the turn about z of the rotation they compute (the angle of its x axis in the
    // xy plane) and log a warning when that rotation also tilts out of the plane.

    /// Turns the object so that its own customForward and customUp point along
    /// alignWithVector and alignWithNormal.
    static void LookRotationExtended(GameObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                                     Vec3 customForward, Vec3 customUp);
    /// The child's world rotation and position after its parent moved from the start pose to
    /// the given pose (unit scales). Computed exactly, in 3D, so it needs no Init.
    static void TransformWithParent(Quaternion& childRotation, Vec3& childPosition, Quaternion parentRotation,
                                    Vec3 parentPosition, Quaternion startParentRotation,
                                    Vec3 startParentPosition, Quaternion startChildRotation,
                                    Vec3 startChildPosition);
    /// Turns and moves the object so that a triangle given in its local space (forward, normal,
    /// position) lies along alignWithVector and alignWithNormal at alignWithPosition.
    static void PreciseAlign(GameObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                             Vec3 alignWithPosition, Vec3 triangleForward, Vec3 triangleNormal,
                             Vec3 trianglePosition);
    /// Places the object at positionVector, looking along directionVector with normalVector up.
    static void VectorsToTransform(GameObject& gameObjectInOut, Vec3 positionVector, Vec3 directionVector,
                                   Vec3 normalVector);
    /// The turn about z, in degrees, that an engine transform can hold of a 3D rotation.
    static float TurnAboutZ(const Quaternion& q);

    /// Screen distance in pixels from the pointer to the segment between two world points, as
    /// the main camera shows them. Without a main camera: logged, and infinitely far.
    static float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2);
    /// Screen distance in pixels from the pointer to the circle of `radius` world units around a
    /// world point, as the main camera shows it; negative inside the circle. Without a main
    /// camera: logged, and infinitely far.
    static float MouseDistanceToCircle(Vec3 point, float radius);

    /// Whether the segment touches the rectangle of consecutive corners A, B, C, D: an end
    /// point inside it, or a crossing with one of its edges.
    static bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC,
                                  Vec3 rectD);
    /// Whether the point lies inside the rectangle whose consecutive corners are A, B, C, D
    /// (note the argument order: A and C are opposite corners).
    static bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
    /// Whether two segments cross: the nearest points of their lines lie inside both segments.
    static bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);
    /// Distances along the ray (t0 <= t1) where its line enters and leaves the sphere; both 0
    /// and false when it misses or the ray has no direction.
    static bool LineSphereIntersection(const Ray& ray, Vec3 center, float radius, float& t0, float& t1);
    /// Nearest point of the triangle (surface and edges) to `point`.
    static void ClosestPointOnTriangleToPoint(Vec3 vertex1, Vec3 vertex2, Vec3 vertex3, Vec3 point,
                                              Vec3& result);

private:
    static void SetRotation(const char* caller, GameObject& go, const Quaternion& rotation);
    static inline Ref<GameObject> tempChildObject;
    static inline Ref<GameObject> tempParentObject;
};

}  // namespace fg
