#ifndef VRMLV1Schema_Translation_HeaderFile
#define VRMLV1Schema_Translation_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Translation node as read.
class VRMLV1Schema_Translation : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  ModelData_Point Translation;
};

} // namespace internal
} // namespace tevra

#endif
