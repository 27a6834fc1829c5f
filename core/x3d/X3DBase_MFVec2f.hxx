#ifndef X3DBase_MFVec2f_HeaderFile
#define X3DBase_MFVec2f_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Point2d.hxx"
#include "X3DBase_HVector.hxx"

namespace tevra {

//! Shared array of two double-precision numbers each (texture coordinates).
class TEVRA_CORE_EXPORT X3DBase_MFVec2f : public X3DBase_HVector<ModelData_Point2d>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFVec2f, X3DBase_HVector<ModelData_Point2d>)

public:
  X3DBase_MFVec2f() = default;
  explicit X3DBase_MFVec2f(container_type theValues) : X3DBase_HVector<ModelData_Point2d>(std::move(theValues)) {}
};

} // namespace tevra

#endif
