#ifndef VRMLV1Schema_Cylinder_HeaderFile
#define VRMLV1Schema_Cylinder_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Cylinder node as read.
class VRMLV1Schema_Cylinder : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  VRMLV1RM_SFBitMask Parts = VRMLV1RM_SFBitMask("ALL");
  float Radius = 1.f;
  float Height = 2.f;
};

} // namespace internal
} // namespace tevra

#endif
