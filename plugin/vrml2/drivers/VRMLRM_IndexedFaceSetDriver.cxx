#include <vrml2/drivers/VRMLRM_IndexedFaceSetDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

namespace {

//! Attaches a new property node to theSlot unless one is there; returns it.
template <typename T>
opencascade::handle<T> Attach(opencascade::handle<T>& theSlot)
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
      AppendArray(theText, theContext, aSet->CoordIndex());
    } else if (aType == "normal" || aType == "Normal") {
      const opencascade::handle<X3DRendering_Normal> aNormal = Attach(aSet->Normal());
      PasteSharedArray(theHeader, theText, theContext, aNormal, aNormal->Vector());
    } else if (aType == "normalIndex") {
      AppendArray(theText, theContext, aSet->NormalIndex());
    } else if (aType == "color" || aType == "Color") {
      const opencascade::handle<X3DRendering_Color> aColor = Attach(aSet->Color());
      PasteSharedArray(theHeader, theText, theContext, aColor, aColor->Color());
    } else if (aType == "colorIndex") {
      AppendArray(theText, theContext, aSet->ColorIndex());
    } else if (aType == "texCoord" || aType == "TextureCoordinate") {
      const opencascade::handle<X3DRendering_TextureCoordinate> aTexCoord = Attach(aSet->TexCoord());
      PasteSharedArray(theHeader, theText, theContext, aTexCoord, aTexCoord->Point());
    } else if (aType == "texCoordIndex") {
      AppendArray(theText, theContext, aSet->TexCoordIndex());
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
