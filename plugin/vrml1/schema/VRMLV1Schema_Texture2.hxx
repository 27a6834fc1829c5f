#ifndef VRMLV1Schema_Texture2_HeaderFile
#define VRMLV1Schema_Texture2_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! An image for the shapes that follow. Filename is the resolved path of the image
//! file (empty when the file was not found), not the text of the file.
class VRMLV1Schema_Texture2 : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  Base_String Filename;
  VRMLV1RM_SFImage Image;
  bool WrapS = true;
  bool WrapT = true;
};

} // namespace internal
} // namespace tevra

#endif
