#include <writer/drivers/VRMLWM_TransformDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_TransformDriver, VRMLWM_X3DGroupingNodeDriver)

VRMLWM_TransformDriver::VRMLWM_TransformDriver() = default;

VRMLWM_TransformDriver::~VRMLWM_TransformDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_TransformDriver::NodeType() const
{
  return STANDARD_TYPE(X3DGrouping_Transform);
}

const char* VRMLWM_TransformDriver::NodeKeyword() const
{
  return "Transform";
}

void VRMLWM_TransformDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   VRMLBase_Formatter* theFormatter,
                                   const char* theField) const
{
  const X3DGrouping_Transform& aTransform = static_cast<const X3DGrouping_Transform&>(*theNode);
  typedef X3DGrouping_Transform::Default Default;
  const ModelData_Point aCenter = ToLength(theFormatter, aTransform.Center());
  if (!IsSameVector(aCenter, Default::Center)) {
    PasteVector(theFormatter, "center", aCenter);
  }
  if (!IsSameRotation(aTransform.Rotation(), Default::Rotation)) {
    PasteRotation(theFormatter, "rotation", aTransform.Rotation());
  }
  if (!IsSameVector(aTransform.Scale(), Default::Scale)) {
    PasteVector(theFormatter, "scale", aTransform.Scale());
  }
  if (!IsSameRotation(aTransform.ScaleOrientation(), Default::ScaleOrientation)) {
    PasteRotation(theFormatter, "scaleOrientation", aTransform.ScaleOrientation());
  }
  const ModelData_Point aTranslation = ToLength(theFormatter, aTransform.Translation());
  if (!IsSameVector(aTranslation, Default::Translation)) {
    PasteVector(theFormatter, "translation", aTranslation);
  }
  VRMLWM_X3DGroupingNodeDriver::Paste(theNode, theFormatter, theField);
}

} // namespace internal
} // namespace tevra
