/*
 * Gives the colour array a named class with its own run-time type.
 */
#ifndef X3DBase_MFColor_HeaderFile
#define X3DBase_MFColor_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "X3DBase_HVector.hxx"

namespace tevra {

//! Shared array of colours.
class TEVRA_CORE_EXPORT X3DBase_MFColor : public X3DBase_HVector<ModelData_Color>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFColor, X3DBase_HVector<ModelData_Color>)

public:
  X3DBase_MFColor() = default;
  // Takes the vector by value and moves it on, so passing a temporary copies no colours.
  explicit X3DBase_MFColor(container_type theValues) : X3DBase_HVector<ModelData_Color>(std::move(theValues)) {}
};

} // namespace tevra

#endif
