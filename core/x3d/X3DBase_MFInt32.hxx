#ifndef X3DBase_MFInt32_HeaderFile
#define X3DBase_MFInt32_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_HVector.hxx"
#include <cstdint>

namespace tevra {

//! Shared array of signed 32-bit integers (indices, counts).
class TEVRA_CORE_EXPORT X3DBase_MFInt32 : public X3DBase_HVector<int32_t>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFInt32, X3DBase_HVector<int32_t>)

public:
  X3DBase_MFInt32() = default;
  explicit X3DBase_MFInt32(container_type theValues) : X3DBase_HVector<int32_t>(std::move(theValues)) {}
};

} // namespace tevra

#endif
