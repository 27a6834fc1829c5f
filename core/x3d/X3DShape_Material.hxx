/*
 * Holds the shading values of a surface as plain numbers and colours. The constants of Default
 * initialise the members, so a field that is never written reads back as the value its omission
 * means. The non-const accessors return the members themselves and keep a value just as it was
 * written, without clamping it.
 */
#ifndef X3DShape_Material_HeaderFile
#define X3DShape_Material_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "X3DShape_X3DMaterialNode.hxx"

namespace tevra {
//! A surface material with the VRML97 defaults.
class TEVRA_CORE_EXPORT X3DShape_Material : public X3DShape_X3DMaterialNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_Material, X3DShape_X3DMaterialNode)

public:
  //! The values a file that leaves a field out means, which a new material starts with.
  struct TEVRA_CORE_LOCAL Default
  {
    static constexpr float AmbientIntensity = 0.2f;
    // The fourth component is 1 here and in the two colours below; transparency is a number of its
    // own, so changing it leaves the colours as they are.
    static constexpr ModelData_Color DiffuseColor{0.8f, 0.8f, 0.8f, 1.f};
    static constexpr ModelData_Color EmissiveColor{0.f, 0.f, 0.f, 1.f};
    static constexpr float Shininess = 0.2f;
    static constexpr ModelData_Color SpecularColor{0.f, 0.f, 0.f, 1.f};
    static constexpr float Transparency = 0.f;
  };

  X3DShape_Material();
  ~X3DShape_Material() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  // Gives the member itself, so that a value can be stored straight into it; a const material
  // returns a copy instead.
  float& AmbientIntensity() { return myAmbientIntensity; }
  float AmbientIntensity() const { return myAmbientIntensity; }
  ModelData_Color& DiffuseColor() { return myDiffuseColor; }
  const ModelData_Color& DiffuseColor() const { return myDiffuseColor; }
  ModelData_Color& EmissiveColor() { return myEmissiveColor; }
  const ModelData_Color& EmissiveColor() const { return myEmissiveColor; }
  float& Shininess() { return myShininess; }
  float Shininess() const { return myShininess; }
  ModelData_Color& SpecularColor() { return mySpecularColor; }
  const ModelData_Color& SpecularColor() const { return mySpecularColor; }
  float& Transparency() { return myTransparency; }
  float Transparency() const { return myTransparency; }

private:
  // the numbers first, so that they pack with the node header
  float myAmbientIntensity{Default::AmbientIntensity};
  float myShininess{Default::Shininess};
  float myTransparency{Default::Transparency};
  // A copy of the shared constant, so an edit through DiffuseColor() affects this material only.
  ModelData_Color myDiffuseColor{Default::DiffuseColor};
  ModelData_Color myEmissiveColor{Default::EmissiveColor};
  ModelData_Color mySpecularColor{Default::SpecularColor};
};

} // namespace tevra

#endif
