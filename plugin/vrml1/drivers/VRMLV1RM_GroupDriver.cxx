/*
 * Reads a plain group, whose body is taken as children alone.
 */
#include <vrml1/drivers/VRMLV1RM_GroupDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_GroupDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  // Returning false claims no statement as a field, so ReadGroupStatements hands each one to
  // ParseChildNode.
  PasteGroup<VRMLV1Schema_Group>(theText, theContext, theEntity, [](VRMLV1Schema_Group&, const StatementHeader&) { return false; });
}

} // namespace internal
} // namespace tevra
