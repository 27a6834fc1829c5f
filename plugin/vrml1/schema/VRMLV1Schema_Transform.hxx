/*
 * Carries the values of one 3D transform to a visitor; Accept passes the concrete type, which
 * picks the Visit overload.
 */
#ifndef VRMLV1Schema_Transform_HeaderFile
#define VRMLV1Schema_Transform_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Transform node as read.
class VRMLV1Schema_Transform : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  ModelData_Point Translation;
  X3DBase_SFRotation Rotation;
  // Unit factors, as 0 would flatten the shapes when the file gives no scale.
  ModelData_Point ScaleFactor{1., 1., 1.};
  X3DBase_SFRotation ScaleOrientation;
  ModelData_Point Center;
};

} // namespace internal
} // namespace tevra

#endif
