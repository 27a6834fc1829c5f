#include <writer/drivers/VRMLWM_X3DComposedGeometryNodeDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_X3DComposedGeometryNodeDriver, VRMLWM_X3DGeometryNodeDriver)

namespace {

struct Flag
{
  const char* Field;
  bool Value;
  bool Default;
};

} // namespace

VRMLWM_X3DComposedGeometryNodeDriver::VRMLWM_X3DComposedGeometryNodeDriver() = default;

VRMLWM_X3DComposedGeometryNodeDriver::~VRMLWM_X3DComposedGeometryNodeDriver() = default;

void VRMLWM_X3DComposedGeometryNodeDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                 VRMLBase_Formatter* theFormatter,
                                                 const char* theField) const
{
  const X3DRendering_X3DComposedGeometryNode& aGeometry = static_cast<const X3DRendering_X3DComposedGeometryNode&>(*theNode);
  typedef X3DRendering_X3DComposedGeometryNode::Default Default;
  const Flag aFlags[] = {{"ccw", aGeometry.Ccw(), Default::Ccw},
                         {"solid", aGeometry.Solid(), Default::Solid},
                         {"colorPerVertex", aGeometry.ColorPerVertex(), Default::ColorPerVertex},
                         {"normalPerVertex", aGeometry.NormalPerVertex(), Default::NormalPerVertex}};
  for (const Flag& aFlag : aFlags) {
    if (aFlag.Value != aFlag.Default) {
      PasteBool(theFormatter, aFlag.Field, aFlag.Value);
    }
  }
  VRMLWM_X3DGeometryNodeDriver::Paste(theNode, theFormatter, theField);
  // A normal or texture-coordinate node without its array is left out.
  if (!aGeometry.Normals().IsNull()) {
    const std::size_t aMark = theFormatter->OpenInlineNode("normal", "Normal");
    VRMLBase_WMDriver::Paste(aGeometry.Normals(), theFormatter, "vector");
    theFormatter->CloseInlineNode(aMark);
  }
  if (!aGeometry.TexCoords().IsNull() && theFormatter->WriteTextures()) {
    const std::size_t aMark = theFormatter->OpenInlineNode("texCoord", "TextureCoordinate");
    VRMLBase_WMDriver::Paste(aGeometry.TexCoords(), theFormatter, "point");
    theFormatter->CloseInlineNode(aMark);
  }
}

} // namespace internal
} // namespace tevra
