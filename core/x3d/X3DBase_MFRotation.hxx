/*
 * Gives the rotation array a named class with its own run-time type.
 */
#ifndef X3DBase_MFRotation_HeaderFile
#define X3DBase_MFRotation_HeaderFile

#include "X3DBase_HVector.hxx"
#include "X3DBase_SFRotation.hxx"

namespace tevra {

//! Shared array of rotations (axis and angle).
class TEVRA_CORE_EXPORT X3DBase_MFRotation : public X3DBase_HVector<X3DBase_SFRotation>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFRotation, X3DBase_HVector<X3DBase_SFRotation>)

public:
  // Starts empty; a default-constructed element added later is angle 0 about +z.
  X3DBase_MFRotation() = default;
  explicit X3DBase_MFRotation(container_type theValues) : X3DBase_HVector<X3DBase_SFRotation>(std::move(theValues)) {}
};

} // namespace tevra

#endif
