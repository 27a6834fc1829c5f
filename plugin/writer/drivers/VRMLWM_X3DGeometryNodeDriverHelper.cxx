/*
 * Writes the points of a geometry node as a Coordinate node, or nothing at all if the node has
 * none.
 */
#include <writer/drivers/VRMLWM_X3DGeometryNodeDriverHelper.hxx>

#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

void VRMLWM_X3DGeometryNodeDriverHelper::PasteCoordinates(const X3DRendering_X3DGeometryNode& theGeometry,
                                                          VRMLBase_Formatter* theFormatter)
{
  if (theGeometry.Coord().IsNull()) {
    return;
  }
  // The 1 here and the -1 in the closing call cancel out, so no return may come between them.
  theFormatter->FormatString("coord", "Coordinate", "{", 1);
  VRMLBase_WMDriver::Paste(theGeometry.Coord(), theFormatter, "point");
  theFormatter->FormatString("}", nullptr, nullptr, -1);
}

} // namespace internal
} // namespace tevra
