#ifndef X3DGeometry3D_ElevationGrid_HeaderFile
#define X3DGeometry3D_ElevationGrid_HeaderFile

#include "X3DRendering_X3DComposedGeometryNode.hxx"
#include "X3DBase_MFFloat.hxx"

#include <cstdint>

namespace tevra {
//! A height field over a regular grid in the y = 0 plane: point (i, j) lies at
//! (i * xSpacing, height[i + j * xDimension], j * zSpacing). Colours, normals and texture
//! coordinates and their flags are those of composed geometry; the colour and normal
//! flags choose one value per grid point or one per cell.
class TEVRA_CORE_EXPORT X3DGeometry3D_ElevationGrid : public X3DRendering_X3DComposedGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGeometry3D_ElevationGrid, X3DRendering_X3DComposedGeometryNode)

public:
  X3DGeometry3D_ElevationGrid();
  ~X3DGeometry3D_ElevationGrid() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  //! row by row, x fastest
  opencascade::handle<X3DBase_MFFloat>& Height() { return myHeight; }
  const opencascade::handle<X3DBase_MFFloat>& Height() const { return myHeight; }
  int32_t& XDimension() { return myXDimension; }
  int32_t XDimension() const { return myXDimension; }
  int32_t& ZDimension() { return myZDimension; }
  int32_t ZDimension() const { return myZDimension; }
  float& XSpacing() { return myXSpacing; }
  float XSpacing() const { return myXSpacing; }
  float& ZSpacing() { return myZSpacing; }
  float ZSpacing() const { return myZSpacing; }
  float& CreaseAngle() { return myCreaseAngle; }
  float CreaseAngle() const { return myCreaseAngle; }

private:
  opencascade::handle<X3DBase_MFFloat> myHeight;
  int32_t myXDimension{0};
  int32_t myZDimension{0};
  float myXSpacing{1.f};
  float myZSpacing{1.f};
  float myCreaseAngle{0.f};
};

} // namespace tevra

#endif
