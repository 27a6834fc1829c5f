#ifndef VRMLV1Schema_Sphere_HeaderFile
#define VRMLV1Schema_Sphere_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Sphere node as read.
class VRMLV1Schema_Sphere : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  float Radius = 1.f;
};

} // namespace internal
} // namespace tevra

#endif
