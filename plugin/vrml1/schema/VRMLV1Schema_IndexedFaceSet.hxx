/*
 * Holds four separate index lists for a set of faces; each handle is null until a list is assigned
 * to it.
 */
#ifndef VRMLV1Schema_IndexedFaceSet_HeaderFile
#define VRMLV1Schema_IndexedFaceSet_HeaderFile

#include <vrml1/schema/VRMLV1Schema_PlacedEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 IndexedFaceSet node as read.
class VRMLV1Schema_IndexedFaceSet : public VRMLV1Schema_PlacedEntity
{
public:
  // Repeated in each class because the static type of *this selects the visitor's overload.
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  opencascade::handle<X3DBase_MFInt32> CoordIndex;
  opencascade::handle<X3DBase_MFInt32> MaterialIndex;
  opencascade::handle<X3DBase_MFInt32> NormalIndex;
  opencascade::handle<X3DBase_MFInt32> TextureCoordIndex;
};

} // namespace internal
} // namespace tevra

#endif
