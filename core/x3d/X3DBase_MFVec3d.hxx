/*
 * Gives the double-precision point array a named class with its own run-time type.
 */
#ifndef X3DBase_MFVec3d_HeaderFile
#define X3DBase_MFVec3d_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Point.hxx"
#include "X3DBase_HVector.hxx"

namespace tevra {

//! Shared array of three double-precision numbers each (points).
class TEVRA_CORE_EXPORT X3DBase_MFVec3d : public X3DBase_HVector<ModelData_Point>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFVec3d, X3DBase_HVector<ModelData_Point>)

public:
  // Starts empty, with no points, unlike a null handle, which has no array at all.
  X3DBase_MFVec3d() = default;
  explicit X3DBase_MFVec3d(container_type theValues) : X3DBase_HVector<ModelData_Point>(std::move(theValues)) {}
};

} // namespace tevra

#endif
