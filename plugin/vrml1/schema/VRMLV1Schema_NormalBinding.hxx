#ifndef VRMLV1Schema_NormalBinding_HeaderFile
#define VRMLV1Schema_NormalBinding_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 NormalBinding node as read.
class VRMLV1Schema_NormalBinding : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  VRMLV1RM_Binding Value = VRMLV1RM_Binding_DEFAULT;
};

} // namespace internal
} // namespace tevra

#endif
