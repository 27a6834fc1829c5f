/*
 * Gives the single-precision vector array a named class with its own run-time type.
 */
#ifndef X3DBase_MFVec3f_HeaderFile
#define X3DBase_MFVec3f_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_HVector.hxx"
#include "X3DBase_Vec3f.hxx"

namespace tevra {

//! Shared array of three single-precision numbers each (normals).
class TEVRA_CORE_EXPORT X3DBase_MFVec3f : public X3DBase_HVector<X3DBase_Vec3f>
{
  // Its parent differs from that of X3DBase_MFVec3d, so neither array can be downcast to the
  // other.
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFVec3f, X3DBase_HVector<X3DBase_Vec3f>)

public:
  X3DBase_MFVec3f() = default;
  explicit X3DBase_MFVec3f(container_type theValues) : X3DBase_HVector<X3DBase_Vec3f>(std::move(theValues)) {}
};

} // namespace tevra

#endif
