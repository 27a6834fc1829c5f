/*
 * Visits at most one level: with the children null, A, B only A is entered. Range and Center play
 * no part in the choice.
 */
#include <vrml1/schema/VRMLV1Schema_LOD.hxx>

namespace tevra {
namespace internal {

void VRMLV1Schema_LOD::Accept(VRMLV1RM_EntityVisitor& theVisitor) const
{
  if (theVisitor.VisitBegin(*this)) {
    for (const VRMLV1Schema_EntityHandle& aChild : Children) {
      if (aChild) {
        aChild->Accept(theVisitor);
        break;
      }
    }
  }
  theVisitor.VisitEnd(*this);
}

} // namespace internal
} // namespace tevra
