/*
 * Value type for coordinates and vectors whose operators return new values and leave their
 * operands unchanged. Lengths build on the dot product, and a default-constructed value is the
 * origin.
 */
#ifndef ModelData_Point_HeaderFile
#define ModelData_Point_HeaderFile

#include "Base_Export.hxx"

#include <cmath>

namespace tevra {

//! A point or vector in three dimensions, double precision.
struct TEVRA_CORE_EXPORT ModelData_Point
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  ModelData_Point() = default;
  constexpr ModelData_Point(double theX, double theY, double theZ) : x(theX), y(theY), z(theZ) {}

  constexpr double Dot(const ModelData_Point& theOther) const { return x * theOther.x + y * theOther.y + z * theOther.z; }
  // Right-handed and order-dependent: (1,0,0) x (0,1,0) gives (0,0,1), and swapping the operands
  // flips the sign. Parallel vectors give zero.
  constexpr ModelData_Point Cross(const ModelData_Point& theOther) const
  {
    return ModelData_Point(y * theOther.z - z * theOther.y, z * theOther.x - x * theOther.z, x * theOther.y - y * theOther.x);
  }
  // Avoids the square root, so it suits comparing lengths: (3,4,0) gives 25, where Modulus() gives
  // 5.
  constexpr double SquareModulus() const { return Dot(*this); }
  double Modulus() const { return std::sqrt(SquareModulus()); }

  friend constexpr ModelData_Point operator+(const ModelData_Point& a, const ModelData_Point& b) { return ModelData_Point(a.x + b.x, a.y + b.y, a.z + b.z); }
  friend constexpr ModelData_Point operator-(const ModelData_Point& a, const ModelData_Point& b) { return ModelData_Point(a.x - b.x, a.y - b.y, a.z - b.z); }
  friend constexpr ModelData_Point operator-(const ModelData_Point& a) { return ModelData_Point(-a.x, -a.y, -a.z); }
  friend constexpr ModelData_Point operator*(const ModelData_Point& a, double s) { return ModelData_Point(a.x * s, a.y * s, a.z * s); }
  friend constexpr ModelData_Point operator*(double s, const ModelData_Point& a) { return a * s; }

  // Exact comparison without a tolerance: values differing by rounding are unequal, 0.0 equals
  // -0.0, and a NaN coordinate makes a point unequal even to itself.
  friend bool operator==(const ModelData_Point& a, const ModelData_Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend bool operator!=(const ModelData_Point& a, const ModelData_Point& b) { return !(a == b); }
};

} // namespace tevra

#endif
