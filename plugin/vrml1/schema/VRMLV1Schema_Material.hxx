#ifndef VRMLV1Schema_Material_HeaderFile
#define VRMLV1Schema_Material_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! Material values; a field with several values colours parts, faces or vertices.
class VRMLV1Schema_Material : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  X3DBase_MFColor AmbientColor;
  X3DBase_MFColor DiffuseColor;
  X3DBase_MFColor SpecularColor;
  X3DBase_MFColor EmissiveColor;
  X3DBase_MFFloat Shininess;
  X3DBase_MFFloat Transparency;
};

} // namespace internal
} // namespace tevra

#endif
