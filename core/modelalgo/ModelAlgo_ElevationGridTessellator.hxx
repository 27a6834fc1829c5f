#ifndef ModelAlgo_ElevationGridTessellator_HeaderFile
#define ModelAlgo_ElevationGridTessellator_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "X3DGeometry3D_ElevationGrid.hxx"

#include <cstddef>
#include <string>

namespace tevra {

//! The triangle set of an elevation grid as VRML97 builds it: one point per grid point,
//! two triangles per cell, counter-clockwise seen from above (+y) unless ccw is FALSE.
//! Colours and normals come one per grid point or, with their per-vertex flag FALSE, one
//! per cell, in the grid's row order; texture coordinates one per grid point, or by
//! default spread over the grid from (0, 0) at the first point to (1, 1) at the last.
//! An attribute with fewer values than the grid needs is left off (texture coordinates
//! then take the default spread), and the values missing are counted as dropped. A
//! triangle on a height at infinity or NaN is left out and counted too, as in a face set.
//! No normals are made up: creaseAngle is not applied.
class TEVRA_CORE_EXPORT ModelAlgo_ElevationGridTessellator
{
public:
  //! Why theGrid gives no geometry although it asks for some (a negative dimension,
  //! fewer heights than grid points); empty when it is fine.
  static std::string Problem(const X3DGeometry3D_ElevationGrid& theGrid);

  //! The triangles; an empty set when the grid draws nothing (a dimension below 2, a
  //! spacing that is not finite, a Problem). Values missing from the attributes and
  //! triangles left out are added to theDropped.
  static opencascade::handle<ModelData_IndexedTriangleSet> Perform(const X3DGeometry3D_ElevationGrid& theGrid, std::size_t& theDropped);
};

} // namespace tevra

#endif
