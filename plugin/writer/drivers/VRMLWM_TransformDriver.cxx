/*
 * Writes a transform by comparing each placement field with its neutral value and writing only
 * those that differ, then leaves the children to the base class. The two fields that are lengths,
 * center and translation, pass through ToLength before they are tested and written.
 */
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
  const X3DBase_SFRotation aNoRotation;
  const ModelData_Point aCenter = ToLength(theFormatter, aTransform.Center());
  if (!IsSameVector(aCenter, ModelData_Point())) {
    PasteVector(theFormatter, "center", aCenter);
  }
  if (!IsSameRotation(aTransform.Rotation(), aNoRotation)) {
    PasteRotation(theFormatter, "rotation", aTransform.Rotation());
  }
  // The neutral scale is one, not zero: (1, 1, 1) is left out and (1, 1, 2) is written. A scale is
  // a plain factor, so it does not go through ToLength.
  if (!IsSameVector(aTransform.Scale(), ModelData_Point(1., 1., 1.))) {
    PasteVector(theFormatter, "scale", aTransform.Scale());
  }
  if (!IsSameRotation(aTransform.ScaleOrientation(), aNoRotation)) {
    PasteRotation(theFormatter, "scaleOrientation", aTransform.ScaleOrientation());
  }
  const ModelData_Point aTranslation = ToLength(theFormatter, aTransform.Translation());
  if (!IsSameVector(aTranslation, ModelData_Point())) {
    PasteVector(theFormatter, "translation", aTranslation);
  }
  // This call has no condition, so the children follow even when no placement field was written.
  VRMLWM_X3DGroupingNodeDriver::Paste(theNode, theFormatter, theField);
}

} // namespace internal
} // namespace tevra
