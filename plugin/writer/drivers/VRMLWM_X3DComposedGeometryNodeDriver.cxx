/*
 * Writes what face geometry adds to the coordinates and colours of its base driver. Flags that
 * differ from their defaults come first, then the base driver's part, then the normals and texture
 * coordinates as inline nodes. A missing array leaves out its whole node.
 */
#include <writer/drivers/VRMLWM_X3DComposedGeometryNodeDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

#include <scene/VRMLBase_NodeFields.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_X3DComposedGeometryNodeDriver, VRMLWM_X3DGeometryNodeDriver)

VRMLWM_X3DComposedGeometryNodeDriver::VRMLWM_X3DComposedGeometryNodeDriver() = default;

VRMLWM_X3DComposedGeometryNodeDriver::~VRMLWM_X3DComposedGeometryNodeDriver() = default;

void VRMLWM_X3DComposedGeometryNodeDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                 VRMLBase_Formatter* theFormatter,
                                                 const char* theField) const
{
  const X3DRendering_X3DComposedGeometryNode& aGeometry = static_cast<const X3DRendering_X3DComposedGeometryNode&>(*theNode);
  VRMLBase_ForGeometryFlags(aGeometry, [theFormatter](const char* theField, bool theValue, bool theDefault) {
    if (theValue != theDefault) {
      PasteBool(theFormatter, theField, theValue);
    }
  });
  // The inner theField of the lambda ends with it; this is the parameter of the method again.
  VRMLWM_X3DGeometryNodeDriver::Paste(theNode, theFormatter, theField);
  // A normal or texture-coordinate node without its array is left out.
  if (!aGeometry.Normals().IsNull()) {
    const std::size_t aMark = theFormatter->OpenInlineNode(VRMLBase_FieldName::Normal, VRMLBase_NodeName::Normal);
    // The class name is needed: the Paste declared here hides the overloads of VRMLBase_WMDriver,
    // among them the one that takes an array.
    VRMLBase_WMDriver::Paste(aGeometry.Normals(), theFormatter, VRMLBase_FieldName::Vector);
    theFormatter->CloseInlineNode(aMark);
  }
  // Texture coordinates need both an array and a formatter that writes textures.
  if (!aGeometry.TexCoords().IsNull() && theFormatter->WriteTextures()) {
    const std::size_t aMark = theFormatter->OpenInlineNode(VRMLBase_FieldName::TexCoord, VRMLBase_NodeName::TextureCoordinate);
    VRMLBase_WMDriver::Paste(aGeometry.TexCoords(), theFormatter, VRMLBase_FieldName::Point);
    theFormatter->CloseInlineNode(aMark);
  }
}

} // namespace internal
} // namespace tevra
