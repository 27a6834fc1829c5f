/*
 * Reads a face set body statement by statement into one new node. Coordinates and index lists are
 * taken here, and what is left goes to PasteComposedGeometryField, which the other composed
 * geometries can share. Arrays brought in by USE are only registered during the read, with the set
 * as their owner, so they may still be unfilled when theNode is handed back.
 */
#include <vrml2/drivers/VRMLRM_IndexedFaceSetDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_IndexedFaceSetDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                        boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
  aSet->Solid() = X3DGeometry3D_IndexedFaceSet::Default::Solid; // the scene's own is FALSE
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    const std::string& aType = theHeader.type;
    // A USE leaves the field name as the type, while a written node gives its own: `coord USE C`
    // arrives as "coord", `coord Coordinate { ... }` as "Coordinate".
    if (aType == "coord" || aType == "Coordinate") {
      PasteSharedArray(theHeader, theText, theContext, aSet, aSet->Coord());
    } else if (aType == "coordIndex") {
      AppendArray(theText, theContext, aSet->CoordIndex());
    } else if (aType == "normalIndex") {
      AppendArray(theText, theContext, aSet->NormalIndex());
    } else if (aType == "colorIndex") {
      AppendArray(theText, theContext, aSet->ColorIndex());
    } else if (aType == "texCoordIndex") {
      AppendArray(theText, theContext, aSet->TexCoordIndex());
    } else if (aType == "creaseAngle") {
      ReadFloat(theText, aSet->CreaseAngle());
    } else {
      PasteComposedGeometryField(theHeader, theText, theContext, *aSet);
    }
  });
  theNode = aSet.get();
}

} // namespace internal
} // namespace tevra
