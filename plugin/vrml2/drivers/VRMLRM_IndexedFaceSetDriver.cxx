#include <vrml2/drivers/VRMLRM_IndexedFaceSetDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

namespace {

//! Attaches a new property node to theSlot unless one is there; returns it.
template <typename T>
const opencascade::handle<T>& Attach(opencascade::handle<T>& theSlot)
{
  if (theSlot.IsNull()) {
    theSlot = new T();
  }
  return theSlot;
}

} // namespace

void VRMLRM_IndexedFaceSetDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                        boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    const std::string& aType = theHeader.type;
    if (aType == "coord" || aType == "Coordinate") {
      PasteSharedArray(theHeader, theText, theContext, aSet, aSet->Coord());
    } else if (aType == "coordIndex") {
      AppendArray(theText, aSet->CoordIndex());
    } else if (aType == "normal" || aType == "Normal") {
      PasteSharedArray(theHeader, theText, theContext, Attach(aSet->Normal()), aSet->GetNormals());
    } else if (aType == "normalIndex") {
      AppendArray(theText, aSet->NormalIndex());
    } else if (aType == "color" || aType == "Color") {
      PasteSharedArray(theHeader, theText, theContext, Attach(aSet->Color()), aSet->GetColors());
    } else if (aType == "colorIndex") {
      AppendArray(theText, aSet->ColorIndex());
    } else if (aType == "texCoord" || aType == "TextureCoordinate") {
      PasteSharedArray(theHeader, theText, theContext, Attach(aSet->TexCoord()), aSet->GetTexCoords());
    } else if (aType == "texCoordIndex") {
      AppendArray(theText, aSet->TexCoordIndex());
    } else if (theHeader.field == "ccw") {
      aSet->Ccw() = aType == "TRUE";
    } else if (theHeader.field == "colorPerVertex") {
      aSet->ColorPerVertex() = aType == "TRUE";
    } else if (theHeader.field == "normalPerVertex") {
      aSet->NormalPerVertex() = aType == "TRUE";
    }
  });
  theNode = aSet.get();
}

} // namespace internal
} // namespace tevra
