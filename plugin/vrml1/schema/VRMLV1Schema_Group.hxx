#ifndef VRMLV1Schema_Group_HeaderFile
#define VRMLV1Schema_Group_HeaderFile

#include <Base_Allocator.hxx>
#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

#include <deque>

namespace tevra {
namespace internal {

//! Entries in file order. A deque: appending never moves the entries already there.
typedef std::deque<VRMLV1Schema_EntityHandle, Base_Allocator<VRMLV1Schema_EntityHandle>> VRMLV1Schema_Children;

//! A node with children. An entry is null while it waits for the DEF of its USE, and
//! stays null when the name is never defined.
class VRMLV1Schema_Group : public VRMLV1Schema_BaseEntity
{
public:
  //! Begin, every non-null child, end.
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override;

  VRMLV1Schema_Children Children;

protected:
  //! Accepts every non-null child in order.
  void AcceptChildren(VRMLV1RM_EntityVisitor& theVisitor) const;
};

} // namespace internal
} // namespace tevra

#endif
