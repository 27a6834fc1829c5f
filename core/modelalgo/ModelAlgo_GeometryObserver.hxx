#ifndef ModelAlgo_GeometryObserver_HeaderFile
#define ModelAlgo_GeometryObserver_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>

namespace tevra {

class X3DRendering_X3DGeometryNode;

//! Told by a transfer of the scene geometry it converted, so that a caller who knows
//! where a node came from can say where values were left out; the core itself keeps no
//! such knowledge.
class TEVRA_CORE_EXPORT ModelAlgo_GeometryObserver
{
public:
  virtual ~ModelAlgo_GeometryObserver() = default;

  //! Called once per geometry node converted, on the caller's thread, in the order the
  //! walk met them (whatever the number of cores that built them), with the index values
  //! and points its conversion left out. Returns false to be told no more.
  virtual bool Converted(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t theNbDropped) = 0;

  //! Whether Converted is to be told of theGeometry at all: a transfer that lets the scene
  //! go as it converts it frees at once the geometry that is not asked for, and tells
  //! Converted only of the rest. Called on any of the cores, several at once.
  virtual bool Wants(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t theNbDropped) const
  {
    (void)theGeometry;
    (void)theNbDropped;
    return true;
  }
};

} // namespace tevra

#endif
