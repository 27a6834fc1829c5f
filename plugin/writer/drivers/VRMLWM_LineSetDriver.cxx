/*
 * Writes the base driver's fields, then turns the point count of each polyline into an explicit
 * coordIndex list, since the node goes out as an IndexedLineSet.
 */
#include <writer/drivers/VRMLWM_LineSetDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLWM_LineSetDriver, VRMLWM_X3DGeometryNodeDriver)

VRMLWM_LineSetDriver::VRMLWM_LineSetDriver() = default;

VRMLWM_LineSetDriver::~VRMLWM_LineSetDriver() = default;

const opencascade::handle<Standard_Type>& VRMLWM_LineSetDriver::NodeType() const
{
  return STANDARD_TYPE(X3DRendering_LineSet);
}

const char* VRMLWM_LineSetDriver::NodeKeyword() const
{
  return VRMLBase_NodeName::IndexedLineSet;
}

void VRMLWM_LineSetDriver::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode,
                                 VRMLBase_Formatter* theFormatter,
                                 const char* theField) const
{
  VRMLWM_X3DGeometryNodeDriver::Paste(theNode, theFormatter, theField);
  const X3DRendering_LineSet& aLineSet = static_cast<const X3DRendering_LineSet&>(*theNode);
  // Without counts the base fields are still written, but no coordIndex.
  if (aLineSet.VertexCount().IsNull()) {
    return;
  }
  opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
  // Runs on across polylines and is not reset: counts of 3 and 2 give 0 1 2 -1 3 4 -1. A count of
  // zero adds only its -1.
  std::int32_t aPoint = 0;
  for (const std::int32_t aCount : aLineSet.VertexCount()->Values()) {
    for (std::int32_t i = 0; i < aCount; ++i) {
      anIndices->Append(aPoint++);
    }
    anIndices->Append(-1);
  }
  VRMLBase_WMDriver::Paste(anIndices, theFormatter, VRMLBase_FieldName::CoordIndex);
}

} // namespace internal
} // namespace tevra
