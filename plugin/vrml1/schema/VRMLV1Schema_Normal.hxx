#ifndef VRMLV1Schema_Normal_HeaderFile
#define VRMLV1Schema_Normal_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Normal node as read.
class VRMLV1Schema_Normal : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  opencascade::handle<X3DBase_MFVec3f> Vector;
};

} // namespace internal
} // namespace tevra

#endif
