/*
 * Visits the children WhichChild selects; VisitEnd is called even when none is.
 */
#include <vrml1/schema/VRMLV1Schema_Switch.hxx>

namespace tevra {
namespace internal {

void VRMLV1Schema_Switch::Accept(VRMLV1RM_EntityVisitor& theVisitor) const
{
  if (theVisitor.VisitBegin(*this)) {
    // With 3 children, 2 visits the last one, while 3 and -1 visit nothing.
    if (WhichChild == THE_ALL) {
      AcceptChildren(theVisitor);
    } else if (WhichChild >= 0 && static_cast<std::size_t>(WhichChild) < Children.size() && Children[WhichChild]) {
      Children[WhichChild]->Accept(theVisitor);
    }
  }
  theVisitor.VisitEnd(*this);
}

} // namespace internal
} // namespace tevra
