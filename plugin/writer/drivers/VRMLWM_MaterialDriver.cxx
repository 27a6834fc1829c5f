/*
 * Writes a material by visiting its fields through VRMLBase_ForMaterialFields, which supplies each
 * field's name, value and default to one generic callback.
 */
#include <writer/drivers/VRMLWM_MaterialDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

#include <scene/VRMLBase_NodeFields.hxx>

#include <type_traits>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_MaterialDriver, VRMLBase_WMDriver)

VRMLWM_MaterialDriver::VRMLWM_MaterialDriver() = default;

VRMLWM_MaterialDriver::~VRMLWM_MaterialDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_MaterialDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_Material);
}

const char* VRMLWM_MaterialDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::Material;
}

void VRMLWM_MaterialDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                  VRMLBase_Formatter* theFormatter,
                                  const char*) const
{
  const X3DShape_Material& aMaterial = static_cast<const X3DShape_Material&>(*theNode);
  VRMLBase_ForMaterialFields(aMaterial, [theFormatter](const char* theField, const auto& theValue, const auto& theDefault) {
    // Chosen at compile time for each value type, because PasteNumber and PasteColor take
    // different arguments and only the matching branch may be compiled. Floats are compared
    // exactly, whereas colours within 0.0001 per component count as the default and are left out.
    if constexpr (std::is_same_v<std::decay_t<decltype(theValue)>, float>) {
      if (theValue != theDefault) {
        PasteNumber(theFormatter, theField, theValue);
      }
    } else if (!IsSameColor(theValue, theDefault)) {
      PasteColor(theFormatter, theField, theValue);
    }
  });
}

} // namespace internal
} // namespace tevra
