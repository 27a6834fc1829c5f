#ifndef VRMLV1Schema_Rotation_HeaderFile
#define VRMLV1Schema_Rotation_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Rotation node as read.
class VRMLV1Schema_Rotation : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  X3DBase_SFRotation Rotation;
};

} // namespace internal
} // namespace tevra

#endif
