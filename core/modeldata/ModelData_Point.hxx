#ifndef ModelData_Point_HeaderFile
#define ModelData_Point_HeaderFile

namespace tevra {

//! A point or vector in three dimensions, double precision.
struct ModelData_Point
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  ModelData_Point() = default;
  constexpr ModelData_Point(double theX, double theY, double theZ) : x(theX), y(theY), z(theZ) {}

  friend bool operator==(const ModelData_Point& a, const ModelData_Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend bool operator!=(const ModelData_Point& a, const ModelData_Point& b) { return !(a == b); }
};

} // namespace tevra

#endif
