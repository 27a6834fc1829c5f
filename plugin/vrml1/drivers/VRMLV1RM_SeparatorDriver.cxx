/*
 * Reads Separator bodies: ReadOwnField takes `renderCulling`, and other statements become children
 * of the new entity, whether the node is nested (Paste) or stands at the top of the file
 * (PasteTopLevel).
 */
#include <vrml1/drivers/VRMLV1RM_SeparatorDriver.hxx>

#include <scene/VRMLBase_NodeTypes.hxx>
#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

namespace {

bool ReadOwnField(VRMLV1Schema_Separator& theSeparator, const StatementHeader& theHeader)
{
  if (theHeader.field != "renderCulling") {
    return false;
  }
  // The field counts as taken even when its word is not recognized; returning false would have the
  // word parsed as a child node.
  VRMLV1RM_SFEnumRecognizer::Recognize(theHeader.type, theSeparator.RenderCulling);
  return true;
}

} // namespace

void VRMLV1RM_SeparatorDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteGroup<VRMLV1Schema_Separator>(theText, theContext, theEntity, ReadOwnField);
}

VRMLV1Schema_EntityHandle VRMLV1RM_SeparatorDriver::PasteTopLevel(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext)
{
  // ParseNode opens these two scopes for a nested node; this path does not go through it.
  const VRMLBase_DepthScope aDepth = theContext.Deeper(theText.data());
  const VRMLBase_NodeScope aBody(theContext.BodyNode(), VRMLBase_FindNodeType(1, "Separator"));
  boost::intrusive_ptr<VRMLV1Schema_Separator> aSeparator(new VRMLV1Schema_Separator());
  ReadGroupStatements(theText, theContext, *aSeparator, ReadOwnField, true);
  return aSeparator;
}

} // namespace internal
} // namespace tevra
