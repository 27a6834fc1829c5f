/*
 * Plain pair of coordinates that starts at (0,0) and compares by value.
 */
#ifndef ModelData_Point2d_HeaderFile
#define ModelData_Point2d_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

//! A point in two dimensions (texture coordinates), double precision.
struct TEVRA_CORE_EXPORT ModelData_Point2d
{
  double x = 0.0;
  double y = 0.0;

  ModelData_Point2d() = default;
  constexpr ModelData_Point2d(double theX, double theY) : x(theX), y(theY) {}

  // Both coordinates must match exactly, with no tolerance; a NaN in either makes the point differ
  // from itself.
  friend bool operator==(const ModelData_Point2d& a, const ModelData_Point2d& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const ModelData_Point2d& a, const ModelData_Point2d& b) { return !(a == b); }
};

} // namespace tevra

#endif
