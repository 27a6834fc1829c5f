#ifndef VRMLV1Schema_MaterialBinding_HeaderFile
#define VRMLV1Schema_MaterialBinding_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 MaterialBinding node as read.
class VRMLV1Schema_MaterialBinding : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  VRMLV1RM_Binding Value = VRMLV1RM_Binding_OVERALL;
};

} // namespace internal
} // namespace tevra

#endif
