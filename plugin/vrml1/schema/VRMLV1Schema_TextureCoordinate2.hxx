#ifndef VRMLV1Schema_TextureCoordinate2_HeaderFile
#define VRMLV1Schema_TextureCoordinate2_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 TextureCoordinate2 node as read.
class VRMLV1Schema_TextureCoordinate2 : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  opencascade::handle<X3DBase_MFVec2f> Point;
};

} // namespace internal
} // namespace tevra

#endif
