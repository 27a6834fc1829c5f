/*
 * Reads an elevation grid body into a new node and checks the result. Plain numbers and heights
 * are read here, while the remaining statements go to the reader shared by composed geometry. The
 * check comes last, and a grid that fails it is still handed back, with a warning.
 */
#include <vrml2/drivers/VRMLRM_ElevationGridDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <ModelAlgo_ElevationGridTessellator.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

namespace tevra {
namespace internal {

void VRMLRM_ElevationGridDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                       boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  // Runs before the position is taken, as theText moves on with reading while aPosition must stay
  // at the body.
  Trash(theText);
  const char* aPosition = theText.data(); // warnings point at the body
  // Paired with ForgetPlace at the end, which must get the same pointer.
  theContext.KeepPlace(VRMLBase_WarningKind::BadGeometrySize, aPosition); // (told once it is read)
  opencascade::handle<X3DGeometry3D_ElevationGrid> aGrid = new X3DGeometry3D_ElevationGrid();
  aGrid->Solid() = X3DGeometry3D_ElevationGrid::Default::Solid; // the scene's own is FALSE
  // Statement by statement, as the property nodes may come as DEF or USE.
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    const std::string& aType = theHeader.type;
    if (aType == "height") {
      AppendArray(theText, theContext, aGrid->Height());
    } else if (aType == "xDimension") {
      ReadInt32(theText, aGrid->XDimension());
    } else if (aType == "zDimension") {
      ReadInt32(theText, aGrid->ZDimension());
    } else if (aType == "xSpacing") {
      ReadFloat(theText, aGrid->XSpacing());
    } else if (aType == "zSpacing") {
      ReadFloat(theText, aGrid->ZSpacing());
    } else if (aType == "creaseAngle") {
      ReadFloat(theText, aGrid->CreaseAngle());
    } else {
      PasteComposedGeometryField(theHeader, theText, theContext, *aGrid);
    }
  });
  // Heights and dimensions may come in any order, so they can be judged together only now; an
  // empty string means no problem.
  const std::string aProblem = ModelAlgo_ElevationGridTessellator::Problem(*aGrid);
  if (!aProblem.empty()) {
    theContext.Warn(VRMLBase_WarningKind::BadGeometrySize, aPosition, aProblem + "; it gives no geometry");
  }
  theContext.ForgetPlace(aPosition);
  theNode = aGrid.get();
}

} // namespace internal
} // namespace tevra
