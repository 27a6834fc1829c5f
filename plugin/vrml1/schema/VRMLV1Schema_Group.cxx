/*
 * Walks a group depth first: VisitBegin decides whether the children are entered, while VisitEnd
 * is called either way, so a visitor can pair the two.
 */
#include <vrml1/schema/VRMLV1Schema_Group.hxx>

namespace tevra {
namespace internal {

void VRMLV1Schema_Group::Accept(VRMLV1RM_EntityVisitor& theVisitor) const
{
  if (theVisitor.VisitBegin(*this)) {
    AcceptChildren(theVisitor);
  }
  theVisitor.VisitEnd(*this);
}

void VRMLV1Schema_Group::AcceptChildren(VRMLV1RM_EntityVisitor& theVisitor) const
{
  for (const VRMLV1Schema_EntityHandle& aChild : Children) {
    if (aChild) {
      aChild->Accept(theVisitor);
    }
  }
}

} // namespace internal
} // namespace tevra
