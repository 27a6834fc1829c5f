/*
 * Writes the part common to geometry nodes: the coordinates through the helper, then the colours
 * as an inline node. Derived drivers call this Paste between or after their own fields.
 */
#include <writer/drivers/VRMLWM_X3DGeometryNodeDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

#include <writer/drivers/VRMLWM_X3DGeometryNodeDriverHelper.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_X3DGeometryNodeDriver, VRMLBase_WMDriver)

VRMLWM_X3DGeometryNodeDriver::VRMLWM_X3DGeometryNodeDriver() = default;

VRMLWM_X3DGeometryNodeDriver::~VRMLWM_X3DGeometryNodeDriver() = default;

void VRMLWM_X3DGeometryNodeDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                         VRMLBase_Formatter* theFormatter,
                                         const char*) const
{
  const X3DRendering_X3DGeometryNode& aGeometry = static_cast<const X3DRendering_X3DGeometryNode&>(*theNode);
  VRMLWM_X3DGeometryNodeDriverHelper::PasteCoordinates(aGeometry, theFormatter);
  // A colour node without its array is left out.
  if (!aGeometry.Colors().IsNull()) {
    // The mark returned on opening has to go back to CloseInlineNode, which ends this same node.
    const std::size_t aMark = theFormatter->OpenInlineNode(VRMLBase_FieldName::Color, VRMLBase_NodeName::Color);
    // The array has the same field name inside the node as the node has in its geometry, so Color
    // appears twice.
    VRMLBase_WMDriver::Paste(aGeometry.Colors(), theFormatter, VRMLBase_FieldName::Color);
    theFormatter->CloseInlineNode(aMark);
  }
}

} // namespace internal
} // namespace tevra
