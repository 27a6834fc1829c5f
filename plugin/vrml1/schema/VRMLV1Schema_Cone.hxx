#ifndef VRMLV1Schema_Cone_HeaderFile
#define VRMLV1Schema_Cone_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Cone node as read.
class VRMLV1Schema_Cone : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  VRMLV1RM_SFBitMask Parts = VRMLV1RM_SFBitMask("ALL");
  float Height = 2.f;
  float BottomRadius = 1.f;
};

} // namespace internal
} // namespace tevra

#endif
