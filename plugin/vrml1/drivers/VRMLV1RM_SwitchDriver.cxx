/*
 * Reads a switch: its whichChild number and its children share one body.
 */
#include <vrml1/drivers/VRMLV1RM_SwitchDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_SwitchDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteGroup<VRMLV1Schema_Switch>(theText, theContext, theEntity, [&](VRMLV1Schema_Switch& theSwitch, const StatementHeader& theHeader) {
    // In `whichChild 0` no second word follows, so the name stands in type and the number is still
    // unread.
    if (theHeader.type != "whichChild") {
      return false;
    }
    ReadInt32(theText, theSwitch.WhichChild);
    return true;
  });
}

} // namespace internal
} // namespace tevra
