#include <writer/drivers/VRMLWM_ViewpointDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

#include <string>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_ViewpointDriver, VRMLBase_WMDriver)

VRMLWM_ViewpointDriver::VRMLWM_ViewpointDriver() = default;

VRMLWM_ViewpointDriver::~VRMLWM_ViewpointDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_ViewpointDriver::NodeType() const
{
  return STANDARD_TYPE(X3DNavigation_Viewpoint);
}

const char* VRMLWM_ViewpointDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::Viewpoint;
}

void VRMLWM_ViewpointDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   VRMLBase_Formatter* theFormatter,
                                   const char*) const
{
  const X3DNavigation_Viewpoint& aViewpoint = static_cast<const X3DNavigation_Viewpoint&>(*theNode);
  if (!aViewpoint.Description().IsEmpty()) {
    std::string aLine(VRMLBase_FieldName::Description);
    aLine.push_back(' ');
    VRMLBase_Formatter::AppendString(aLine, aViewpoint.Description().View());
    theFormatter->WriteLine(aLine);
  }
  const ModelData_Point aPosition = ToLength(theFormatter, aViewpoint.Position());
  if (!IsSameVector(aPosition, ModelData_Point())) {
    PasteVector(theFormatter, VRMLBase_FieldName::Position, aPosition);
  }
  // VRML 2.0's Viewpoint has no centre of rotation: the compact layout, meant for other
  // readers too, leaves it out; the reference layout keeps it as it always wrote it. (Not
  // a field of the table of node types, which would then take it in files read.)
  const X3DBase_Vec3f& aCenter = aViewpoint.CenterOfRotation();
  const ModelData_Point aCenterLength = ToLength(theFormatter, ModelData_Point(aCenter.x, aCenter.y, aCenter.z));
  if (!theFormatter->IsCompact() && !IsSameVector(aCenterLength, ModelData_Point())) {
    PasteVector(theFormatter, "centerOfRotation", aCenterLength);
  }
  if (!IsSameRotation(aViewpoint.Orientation(), X3DNavigation_Viewpoint::Default::Orientation)) {
    PasteRotation(theFormatter, VRMLBase_FieldName::Orientation, aViewpoint.Orientation());
  }
  if (aViewpoint.FieldOfView() != X3DNavigation_Viewpoint::Default::FieldOfView) {
    PasteNumber(theFormatter, VRMLBase_FieldName::FieldOfView, aViewpoint.FieldOfView());
  }
}

} // namespace internal
} // namespace tevra
