/*
 * Writes a shape node by handing its appearance and then its geometry to the formatter, each under
 * its field name; the driver formats nothing itself.
 */
#include <writer/drivers/VRMLWM_ShapeDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_ShapeDriver, VRMLBase_WMDriver)

VRMLWM_ShapeDriver::VRMLWM_ShapeDriver() = default;

VRMLWM_ShapeDriver::~VRMLWM_ShapeDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_ShapeDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_Shape);
}

const char* VRMLWM_ShapeDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::Shape;
}

void VRMLWM_ShapeDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                               VRMLBase_Formatter* theFormatter,
                               const char*) const
{
  // The cast is unchecked: the node given must be of the type that NodeType returns.
  const X3DShape_Shape& aShape = static_cast<const X3DShape_Shape&>(*theNode);
  theFormatter->Paste(aShape.Appearance(), VRMLBase_FieldName::Appearance);
  theFormatter->Paste(aShape.Geometry(), VRMLBase_FieldName::Geometry);
}

} // namespace internal
} // namespace tevra
