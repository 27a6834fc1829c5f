/*
 * Stores two full sets of surface values, one for the front and one for the back, with a flag
 * telling whether the back set counts. The sets are independent: writing a front value leaves its
 * back twin as it was. The class is a sibling of X3DShape_Material and not derived from it, so
 * code that handles only that class does not cover this one.
 */
#ifndef X3DShape_TwoSidedMaterial_HeaderFile
#define X3DShape_TwoSidedMaterial_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "X3DShape_X3DMaterialNode.hxx"

namespace tevra {
//! A material with separate front and back values.
class TEVRA_CORE_EXPORT X3DShape_TwoSidedMaterial : public X3DShape_X3DMaterialNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_TwoSidedMaterial, X3DShape_X3DMaterialNode)

public:
  X3DShape_TwoSidedMaterial();
  ~X3DShape_TwoSidedMaterial() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  float& AmbientIntensity() { return myAmbientIntensity; }
  float AmbientIntensity() const { return myAmbientIntensity; }
  float& BackAmbientIntensity() { return myBackAmbientIntensity; }
  float BackAmbientIntensity() const { return myBackAmbientIntensity; }
  ModelData_Color& DiffuseColor() { return myDiffuseColor; }
  const ModelData_Color& DiffuseColor() const { return myDiffuseColor; }
  ModelData_Color& BackDiffuseColor() { return myBackDiffuseColor; }
  const ModelData_Color& BackDiffuseColor() const { return myBackDiffuseColor; }
  ModelData_Color& EmissiveColor() { return myEmissiveColor; }
  const ModelData_Color& EmissiveColor() const { return myEmissiveColor; }
  ModelData_Color& BackEmissiveColor() { return myBackEmissiveColor; }
  const ModelData_Color& BackEmissiveColor() const { return myBackEmissiveColor; }
  float& Shininess() { return myShininess; }
  float Shininess() const { return myShininess; }
  float& BackShininess() { return myBackShininess; }
  float BackShininess() const { return myBackShininess; }
  ModelData_Color& SpecularColor() { return mySpecularColor; }
  const ModelData_Color& SpecularColor() const { return mySpecularColor; }
  ModelData_Color& BackSpecularColor() { return myBackSpecularColor; }
  const ModelData_Color& BackSpecularColor() const { return myBackSpecularColor; }
  float& Transparency() { return myTransparency; }
  float Transparency() const { return myTransparency; }
  float& BackTransparency() { return myBackTransparency; }
  float BackTransparency() const { return myBackTransparency; }
  // No accessor here looks at this flag: back values can be read and written while it is false. In
  // X3D false means that the front values serve both sides, so a user must test it before taking a
  // back value.
  bool& SeparateBackColor() { return mySeparateBackColor; }
  bool SeparateBackColor() const { return mySeparateBackColor; }

private:
  float myAmbientIntensity{0.2f};
  float myBackAmbientIntensity{0.2f};
  ModelData_Color myDiffuseColor{0.8f, 0.8f, 0.8f, 1.f};
  // Equal to the front default but not linked to it: with the front set to 1 0 0 and the flag
  // turned on, the back stays at 0.8 0.8 0.8 until it is set too.
  ModelData_Color myBackDiffuseColor{0.8f, 0.8f, 0.8f, 1.f};
  ModelData_Color myEmissiveColor{0.f, 0.f, 0.f, 1.f};
  ModelData_Color myBackEmissiveColor{0.f, 0.f, 0.f, 1.f};
  float myShininess{0.2f};
  float myBackShininess{0.2f};
  ModelData_Color mySpecularColor{0.f, 0.f, 0.f, 1.f};
  ModelData_Color myBackSpecularColor{0.f, 0.f, 0.f, 1.f};
  float myTransparency{0.f};
  float myBackTransparency{0.f};
  bool mySeparateBackColor{false};
};

} // namespace tevra

#endif
