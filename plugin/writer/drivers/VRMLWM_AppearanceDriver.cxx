/*
 * Writes an appearance by handing its child nodes back to the formatter, which writes them under
 * their field names; no text is produced here directly.
 */
#include <writer/drivers/VRMLWM_AppearanceDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_AppearanceDriver, VRMLBase_WMDriver)

VRMLWM_AppearanceDriver::VRMLWM_AppearanceDriver() = default;

VRMLWM_AppearanceDriver::~VRMLWM_AppearanceDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_AppearanceDriver::NodeType() const
{
  return STANDARD_TYPE(X3DShape_Appearance);
}

const char* VRMLWM_AppearanceDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::Appearance;
}

void VRMLWM_AppearanceDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                    VRMLBase_Formatter* theFormatter,
                                    const char*) const
{
  // The cast is unchecked, so the node must be of the class that NodeType returns.
  const X3DShape_Appearance& anAppearance = static_cast<const X3DShape_Appearance&>(*theNode);
  theFormatter->Paste(anAppearance.Material(), VRMLBase_FieldName::Material);
  // With textures switched off the texture child is never handed over, so nothing below it is
  // visited from here.
  if (theFormatter->WriteTextures()) {
    theFormatter->Paste(anAppearance.Texture(), VRMLBase_FieldName::Texture);
  }
}

} // namespace internal
} // namespace tevra
