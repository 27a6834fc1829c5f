#ifndef VRMLV1Schema_Coordinate3_HeaderFile
#define VRMLV1Schema_Coordinate3_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Coordinate3 node as read.
class VRMLV1Schema_Coordinate3 : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  opencascade::handle<X3DBase_MFVec3d> Point;
};

} // namespace internal
} // namespace tevra

#endif
