/*
 * Reads a point set body into one new node: coordinates go through PasteSharedArray, so DEF and
 * USE name the array itself, and other statements go to PasteColorField.
 */
#include <vrml2/drivers/VRMLRM_PointSetDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_PointSetDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                  boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DRendering_PointSet> aSet = new X3DRendering_PointSet();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    if (theHeader.type == "coord" || theHeader.type == "Coordinate") {
      PasteSharedArray(theHeader, theText, theContext, aSet, aSet->Coord());
    } else {
      PasteColorField(theHeader, theText, theContext, *aSet);
    }
  });
  theNode = aSet.get();
}

} // namespace internal
} // namespace tevra
