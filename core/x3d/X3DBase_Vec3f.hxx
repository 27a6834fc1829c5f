/*
 * Holds three floats, zero unless given, that compare by component without a tolerance.
 */
#ifndef X3DBase_Vec3f_HeaderFile
#define X3DBase_Vec3f_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

//! Three single-precision numbers (normals, sizes, bounding boxes).
struct TEVRA_CORE_EXPORT X3DBase_Vec3f
{
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  X3DBase_Vec3f() = default;
  constexpr X3DBase_Vec3f(float theX, float theY, float theZ) : x(theX), y(theY), z(theZ) {}

  // Exact comparison: 0.f equals -0.f, and a NaN component makes a value unequal even to itself.
  friend bool operator==(const X3DBase_Vec3f& a, const X3DBase_Vec3f& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend bool operator!=(const X3DBase_Vec3f& a, const X3DBase_Vec3f& b) { return !(a == b); }
};

} // namespace tevra

#endif
