/*
 * Writes a face set in a fixed order: the fields of the base driver, the crease angle if it is not
 * the default, then the index arrays. Coordinate and texture indices are always grouped by
 * triangle, while colour and normal indices are grouped only when they are given per vertex.
 */
#include <writer/drivers/VRMLWM_IndexedFaceSetDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_IndexedFaceSetDriver, VRMLWM_X3DComposedGeometryNodeDriver)

VRMLWM_IndexedFaceSetDriver::VRMLWM_IndexedFaceSetDriver() = default;

VRMLWM_IndexedFaceSetDriver::~VRMLWM_IndexedFaceSetDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_IndexedFaceSetDriver::NodeType() const
{
  return STANDARD_TYPE(X3DGeometry3D_IndexedFaceSet);
}

const char* VRMLWM_IndexedFaceSetDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::IndexedFaceSet;
}

void VRMLWM_IndexedFaceSetDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                        VRMLBase_Formatter* theFormatter,
                                        const char* theField) const
{
  VRMLWM_X3DComposedGeometryNodeDriver::Paste(theNode, theFormatter, theField);
  const X3DGeometry3D_IndexedFaceSet& aFaceSet = static_cast<const X3DGeometry3D_IndexedFaceSet&>(*theNode);
  // An exact comparison, so even a tiny departure from the default is written.
  if (aFaceSet.CreaseAngle() != X3DGeometry3D_IndexedFaceSet::Default::CreaseAngle) {
    PasteNumber(theFormatter, VRMLBase_FieldName::CreaseAngle, aFaceSet.CreaseAngle());
  }
  PasteWithSeparator(aFaceSet.CoordIndex(), theFormatter, VRMLBase_FieldName::CoordIndex);
  if (aFaceSet.ColorPerVertex()) {
    PasteWithSeparator(aFaceSet.ColorIndex(), theFormatter, VRMLBase_FieldName::ColorIndex);
  } else {
    // Per-face indices hold one value for a whole face, so grouping them by three would be wrong.
    // The class name is needed because this class's own Paste hides the static overloads of
    // VRMLBase_WMDriver.
    VRMLBase_WMDriver::Paste(aFaceSet.ColorIndex(), theFormatter, VRMLBase_FieldName::ColorIndex);
  }
  if (aFaceSet.NormalPerVertex()) {
    PasteWithSeparator(aFaceSet.NormalIndex(), theFormatter, VRMLBase_FieldName::NormalIndex);
  } else {
    VRMLBase_WMDriver::Paste(aFaceSet.NormalIndex(), theFormatter, VRMLBase_FieldName::NormalIndex);
  }
  if (theFormatter->WriteTextures()) {
    PasteWithSeparator(aFaceSet.TexCoordIndex(), theFormatter, VRMLBase_FieldName::TexCoordIndex);
  }
}

} // namespace internal
} // namespace tevra
