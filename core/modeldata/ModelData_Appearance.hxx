#ifndef ModelData_Appearance_HeaderFile
#define ModelData_Appearance_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
#include "Base_String.hxx"
#include "ModelData_Material.hxx"

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace tevra {

//! How an element or shape looks: an optional material and an optional texture image
//! (a file path). Shared by handle between the elements and shapes that use it.
class TEVRA_CORE_EXPORT ModelData_Appearance : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(ModelData_Appearance, Standard_Transient)
  TEVRA_DEFINE_ALLOCATION

public:
  ModelData_Appearance() = default;
  explicit ModelData_Appearance(const ModelData_Material& theMaterial) : myMaterial(theMaterial), myHasMaterial(true) {}

  //! No string is kept for no name (the non-const form makes one, empty).
  Base_String& Name() { return myName.Edit(); }
  const Base_String& Name() const { return myName.Get(); }
  void SetName(const Base_String& theName) { myName.Assign(theName); }

  bool HasMaterial() const { return myHasMaterial; }
  //! The material; the defaults when HasMaterial() is false.
  const ModelData_Material& Material() const { return myMaterial; }
  void SetMaterial(const ModelData_Material& theMaterial)
  {
    myMaterial = theMaterial;
    myHasMaterial = true;
  }
  void RemoveMaterial()
  {
    myMaterial = ModelData_Material();
    myHasMaterial = false;
  }

  bool HasTexture() const { return !myTexturePath.Get().IsEmpty(); }
  //! Path of the texture image (UTF-8), empty for none.
  const Base_String& TexturePath() const { return myTexturePath.Get(); }
  void SetTexturePath(const Base_String& thePath) { myTexturePath.Assign(thePath); }

private:
  Base_Sparse<Base_String> myName;
  Base_Sparse<Base_String> myTexturePath;
  ModelData_Material myMaterial;
  bool myHasMaterial = false;
};

} // namespace tevra

#endif
