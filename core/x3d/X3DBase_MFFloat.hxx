/*
 * Gives the float array a named class with its own run-time type.
 */
#ifndef X3DBase_MFFloat_HeaderFile
#define X3DBase_MFFloat_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_HVector.hxx"

namespace tevra {

//! Shared array of single-precision numbers.
class TEVRA_CORE_EXPORT X3DBase_MFFloat : public X3DBase_HVector<float>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFFloat, X3DBase_HVector<float>)

public:
  // Starts with an empty array, which Append or Values() can fill.
  X3DBase_MFFloat() = default;
  explicit X3DBase_MFFloat(container_type theValues) : X3DBase_HVector<float>(std::move(theValues)) {}
};

} // namespace tevra

#endif
