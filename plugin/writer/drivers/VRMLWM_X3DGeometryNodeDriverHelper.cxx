/*
 * Writes the coordinate node of a geometry as an inline node around its point array.
 */
#include <writer/drivers/VRMLWM_X3DGeometryNodeDriverHelper.hxx>

#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_WMDriver.hxx>

namespace tevra {
namespace internal {

void VRMLWM_X3DGeometryNodeDriverHelper::PasteCoordinates(const X3DRendering_X3DGeometryNode& theGeometry,
                                                          VRMLBase_Formatter* theFormatter)
{
  // Tested before the node is opened, so that missing coordinates leave no empty node behind.
  if (theGeometry.Coord().IsNull()) {
    return;
  }
  const std::size_t aMark = theFormatter->OpenInlineNode(VRMLBase_FieldName::Coord, VRMLBase_NodeName::Coordinate);
  VRMLBase_WMDriver::Paste(theGeometry.Coord(), theFormatter, VRMLBase_FieldName::Point);
  // Closes the node that aMark stands for.
  theFormatter->CloseInlineNode(aMark);
}

} // namespace internal
} // namespace tevra
