#include <vrml2/drivers/VRMLRM_ExtrusionDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <ModelAlgo_ExtrusionTessellator.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

namespace tevra {
namespace internal {

namespace {

//! The node starts with VRML97's default lists: the first occurrence of a field
//! replaces the default, later ones extend what was read, as for any list.
template <typename Array>
Array& ListToRead(opencascade::handle<Array>& theSlot, bool& theIsRead)
{
  if (!theIsRead) {
    theSlot = new Array();
    theIsRead = true;
  }
  return *theSlot;
}

} // namespace

void VRMLRM_ExtrusionDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                   boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  Trash(theText);
  const char* aPosition = theText.data(); // warnings point at the body
  theContext.KeepPlace(VRMLBase_WarningKind::BadGeometrySize, aPosition); // (told once it is read)
  opencascade::handle<X3DGeometry3D_Extrusion> anExtrusion = new X3DGeometry3D_Extrusion();
  bool isRead[4] = {false, false, false, false};
  VRMLBase_ListWarnings<VRMLRM_ParserContext> aWarnings(theContext);
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "crossSection") {
      VRMLRM_ParserHelper::Parse(theText, ListToRead(anExtrusion->CrossSection(), isRead[0]), &aWarnings);
    } else if (theName == "spine") {
      VRMLRM_ParserHelper::Parse(theText, ListToRead(anExtrusion->Spine(), isRead[1]), &aWarnings);
    } else if (theName == "scale") {
      VRMLRM_ParserHelper::Parse(theText, ListToRead(anExtrusion->Scale(), isRead[2]), &aWarnings);
    } else if (theName == "orientation") {
      // Rotations are read as the numbers they are made of, four by four; an incomplete
      // last one is dropped, as for any tuple list.
      X3DBase_MFFloat aNumbers;
      VRMLRM_ParserHelper::Parse(theText, aNumbers, &aWarnings);
      X3DBase_MFRotation& aRotations = ListToRead(anExtrusion->Orientation(), isRead[3]);
      for (std::size_t i = 0; i + 3 < aNumbers.Size(); i += 4) {
        aRotations.Append(X3DBase_SFRotation(aNumbers[i], aNumbers[i + 1], aNumbers[i + 2], aNumbers[i + 3]));
      }
    } else if (theName == "beginCap") {
      ReadBool(theText, anExtrusion->BeginCap());
    } else if (theName == "endCap") {
      ReadBool(theText, anExtrusion->EndCap());
    } else if (theName == "ccw") {
      ReadBool(theText, anExtrusion->Ccw());
    } else if (theName == "convex") {
      ReadBool(theText, anExtrusion->Convex());
    } else if (theName == "solid") {
      ReadBool(theText, anExtrusion->Solid());
    } else if (theName == "creaseAngle") {
      ReadFloat(theText, anExtrusion->CreaseAngle());
    }
  });
  const std::string aProblem = ModelAlgo_ExtrusionTessellator::Problem(*anExtrusion);
  if (!aProblem.empty()) {
    theContext.Warn(VRMLBase_WarningKind::BadGeometrySize, aPosition, aProblem + "; it gives no geometry");
  }
  theContext.ForgetPlace(aPosition);
  theNode = anExtrusion.get();
}

} // namespace internal
} // namespace tevra
