/*
 * Reads a line set body into one new node, with coordinates as a shared array and indices as plain
 * lists. Statements not matched here fall through to PasteColorField.
 */
#include <vrml2/drivers/VRMLRM_IndexedLineSetDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_IndexedLineSetDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                        boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DRendering_IndexedLineSet> aSet = new X3DRendering_IndexedLineSet();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    if (theHeader.type == "coord" || theHeader.type == "Coordinate") {
      PasteSharedArray(theHeader, theText, theContext, aSet, aSet->Coord());
    } else if (theHeader.type == "coordIndex") {
      AppendArray(theText, theContext, aSet->CoordIndex());
    } else if (theHeader.type == "colorIndex") {
      AppendArray(theText, theContext, aSet->ColorIndex());
    } else if (theHeader.field == "colorPerVertex") {
      aSet->ColorPerVertex() = theHeader.type == "TRUE";
    } else {
      PasteColorField(theHeader, theText, theContext, *aSet);
    }
  });
  theNode = aSet.get();
}

} // namespace internal
} // namespace tevra
