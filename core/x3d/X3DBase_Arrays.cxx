#include "X3DBase_Document.hxx"
#include "X3DBase_MFColor.hxx"
#include "X3DBase_MFFloat.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DBase_MFTriangle.hxx"
#include "X3DBase_MFRotation.hxx"
#include "X3DBase_MFVec2f.hxx"
#include "X3DBase_MFVec3d.hxx"
#include "X3DBase_MFVec3f.hxx"
#include "X3DBase_SceneGraph.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFInt32, X3DBase_HVector<int32_t>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFTriangle, X3DBase_HVector<X3DBase_Triangle>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFFloat, X3DBase_HVector<float>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFVec2f, X3DBase_HVector<ModelData_Point2d>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFVec3f, X3DBase_HVector<X3DBase_Vec3f>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFVec3d, X3DBase_HVector<ModelData_Point>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFColor, X3DBase_HVector<ModelData_Color>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_MFRotation, X3DBase_HVector<X3DBase_SFRotation>)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_SceneGraph, Standard_Transient)
IMPLEMENT_STANDARD_RTTIEXT(X3DBase_Document, Standard_Transient)

} // namespace tevra
