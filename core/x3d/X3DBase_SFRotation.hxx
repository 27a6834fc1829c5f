#ifndef X3DBase_SFRotation_HeaderFile
#define X3DBase_SFRotation_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

//! A rotation as axis and angle (radians), double precision; the axis is kept as given,
//! not normalised.
struct TEVRA_CORE_EXPORT X3DBase_SFRotation
{
  double x = 0.0;
  double y = 0.0;
  double z = 1.0;
  double angle = 0.0;

  X3DBase_SFRotation() = default;
  constexpr X3DBase_SFRotation(double theX, double theY, double theZ, double theAngle)
    : x(theX), y(theY), z(theZ), angle(theAngle)
  {}
};

} // namespace tevra

#endif
