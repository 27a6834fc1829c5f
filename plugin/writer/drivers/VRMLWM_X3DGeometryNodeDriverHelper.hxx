#ifndef VRMLWM_X3DGeometryNodeDriverHelper_HeaderFile
#define VRMLWM_X3DGeometryNodeDriverHelper_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

namespace tevra {
namespace internal {

class VRMLBase_Formatter;

//! Writes the coordinates of geometry nodes.
class VRMLWM_X3DGeometryNodeDriverHelper
{
public:
  //! "coord Coordinate {" with the points under "point", then "}"; nothing without points.
  static void PasteCoordinates(const X3DRendering_X3DGeometryNode& theGeometry, VRMLBase_Formatter* theFormatter);
};

} // namespace internal
} // namespace tevra

#endif
