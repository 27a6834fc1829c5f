/*
 * Writes a transform node: the placement fields that differ from their defaults come first, then
 * the base driver writes the list of children. The fields, their defaults and their order come
 * from VRMLBase_ForTransformFields, which calls the lambda with them.
 */
#include <writer/drivers/VRMLWM_TransformDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

#include <scene/VRMLBase_NodeFields.hxx>

#include <type_traits>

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
  return VRMLBase_NodeName::Transform;
}

void VRMLWM_TransformDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   VRMLBase_Formatter* theFormatter,
                                   const char* theField) const
{
  const X3DGrouping_Transform& aTransform = static_cast<const X3DGrouping_Transform&>(*theNode);
  VRMLBase_ForTransformFields(aTransform, [theFormatter](const char* theField, const auto& theGet, const auto& theDefault, bool theIsLength) {
    const auto& aField = theGet();
    // The lambda is compiled once per field type, so the choice is made at compile time: a
    // rotation never has to pass through the vector helpers.
    if constexpr (std::is_same_v<std::decay_t<decltype(aField)>, X3DBase_SFRotation>) {
      if (!IsSameRotation(aField, theDefault)) {
        PasteRotation(theFormatter, theField, aField);
      }
    } else {
      // Only fields marked as lengths are converted, and before the comparison, so that the value
      // tested is the one written.
      const ModelData_Point aValue = theIsLength ? ToLength(theFormatter, aField) : aField;
      if (!IsSameVector(aValue, theDefault)) {
        PasteVector(theFormatter, theField, aValue);
      }
    }
  });
  VRMLWM_X3DGroupingNodeDriver::Paste(theNode, theFormatter, theField);
}

} // namespace internal
} // namespace tevra
