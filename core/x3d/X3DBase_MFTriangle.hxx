#ifndef X3DBase_MFTriangle_HeaderFile
#define X3DBase_MFTriangle_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_HVector.hxx"

#include <array>
#include <cstdint>

namespace tevra {

//! The point (or value) indices of one triangle's corners.
typedef std::array<int32_t, 3> X3DBase_Triangle;

//! Shared array of index triples: the corners of triangles, in the form the model keeps
//! them, so that it can hold the scene's block instead of a copy.
class TEVRA_CORE_EXPORT X3DBase_MFTriangle : public X3DBase_HVector<X3DBase_Triangle>
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_MFTriangle, X3DBase_HVector<X3DBase_Triangle>)

public:
  X3DBase_MFTriangle() = default;
  explicit X3DBase_MFTriangle(container_type theValues) : X3DBase_HVector<X3DBase_Triangle>(std::move(theValues)) {}
};

} // namespace tevra

#endif
