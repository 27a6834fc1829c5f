/*
 * A plain colour value that stores its channels as given, without clamping them to the nominal
 * range.
 */
#ifndef ModelData_Color_HeaderFile
#define ModelData_Color_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

//! A colour: red, green, blue and alpha, single precision, nominally in [0, 1].
struct TEVRA_CORE_EXPORT ModelData_Color
{
  // The default is opaque black.
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;

  ModelData_Color() = default;
  constexpr ModelData_Color(float theR, float theG, float theB, float theA = 1.f) : r(theR), g(theG), b(theB), a(theA) {}

  void SetValue(float theR, float theG, float theB, float theA = 1.f)
  {
    r = theR;
    g = theG;
    b = theB;
    a = theA;
  }

  // Exact comparison without tolerance: 0.1f and the next float differ, and a NaN channel makes a
  // colour unequal even to itself.
  friend bool operator==(const ModelData_Color& x, const ModelData_Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
  friend bool operator!=(const ModelData_Color& x, const ModelData_Color& y) { return !(x == y); }
};

} // namespace tevra

#endif
