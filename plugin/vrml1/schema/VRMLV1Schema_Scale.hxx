#ifndef VRMLV1Schema_Scale_HeaderFile
#define VRMLV1Schema_Scale_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Scale node as read.
class VRMLV1Schema_Scale : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  ModelData_Point ScaleFactor{1., 1., 1.};
};

} // namespace internal
} // namespace tevra

#endif
