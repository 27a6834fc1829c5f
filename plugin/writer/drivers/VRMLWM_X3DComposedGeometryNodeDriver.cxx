#include <writer/drivers/VRMLWM_X3DComposedGeometryNodeDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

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
  if (!aGeometry.Ccw()) {
    PasteBool(theFormatter, "ccw", false);
  }
  if (!aGeometry.Solid()) {
    PasteBool(theFormatter, "solid", false);
  }
  if (!aGeometry.ColorPerVertex()) {
    PasteBool(theFormatter, "colorPerVertex", false);
  }
  if (!aGeometry.NormalPerVertex()) {
    PasteBool(theFormatter, "normalPerVertex", false);
  }
  VRMLWM_X3DGeometryNodeDriver::Paste(theNode, theFormatter, theField);
  // A normal or texture-coordinate node without its array is left out.
  if (!aGeometry.Normals().IsNull()) {
    theFormatter->FormatString("normal", "Normal", "{", 1);
    VRMLBase_WMDriver::Paste(aGeometry.Normals(), theFormatter, "vector");
    theFormatter->FormatString("}", nullptr, nullptr, -1);
  }
  if (!aGeometry.TexCoords().IsNull() && theFormatter->WriteTextures()) {
    theFormatter->FormatString("texCoord", "TextureCoordinate", "{", 1);
    VRMLBase_WMDriver::Paste(aGeometry.TexCoords(), theFormatter, "point");
    theFormatter->FormatString("}", nullptr, nullptr, -1);
  }
}

} // namespace internal
} // namespace tevra
