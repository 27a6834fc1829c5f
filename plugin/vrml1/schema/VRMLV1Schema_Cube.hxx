#ifndef VRMLV1Schema_Cube_HeaderFile
#define VRMLV1Schema_Cube_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Cube node as read.
class VRMLV1Schema_Cube : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  float Width = 2.f;
  float Height = 2.f;
  float Depth = 2.f;
};

} // namespace internal
} // namespace tevra

#endif
