/*
 * Turns the accumulated VRML 1.0 state into X3D appearance data. Build always makes a new
 * appearance, fills in a material only when IsSupportedMaterial accepts the state, and adds an
 * image texture when the state has one with a file name. A material it refuses is not lost: the
 * geometry builder asks the same IsSupportedMaterial and takes the colours from BuildColors, so
 * both sides must keep using that one test.
 */
#include <vrml1/builders/VRMLV1RM_X3DAppearanceBuilder.hxx>

namespace tevra {
namespace internal {

bool VRMLV1RM_X3DAppearanceBuilder::IsSupportedMaterial(const VRMLV1RM_AccumulatorData& theState)
{
  // Build dereferences the material right after a true answer, so a state without one has to fail
  // here.
  if (!theState.Material) {
    return false;
  }
  const VRMLV1Schema_Material& aMaterial = *theState.Material;
  return aMaterial.AmbientColor.Size() <= 1 && aMaterial.DiffuseColor.Size() <= 1 && aMaterial.SpecularColor.Size() <= 1
         && aMaterial.EmissiveColor.Size() <= 1 && aMaterial.Shininess.Size() <= 1 && aMaterial.Transparency.Size() <= 1;
}

opencascade::handle<X3DShape_Appearance> VRMLV1RM_X3DAppearanceBuilder::Build(const VRMLV1RM_AccumulatorData& theState)
{
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  if (IsSupportedMaterial(theState)) {
    const VRMLV1Schema_Material& anEntity = *theState.Material;
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetName(anEntity.Name);
    if (!anEntity.AmbientColor.IsEmpty()) {
      const ModelData_Color& anAmbient = anEntity.AmbientColor[0];
      // X3D keeps one ambient number, so the channels are averaged and scaled by alpha: (0.2, 0.4,
      // 0.6) with alpha 1 gives 0.4.
      aMaterial->AmbientIntensity() = (anAmbient.r + anAmbient.g + anAmbient.b) / 3.f * anAmbient.a;
    }
    if (!anEntity.DiffuseColor.IsEmpty()) {
      aMaterial->DiffuseColor() = anEntity.DiffuseColor[0];
    }
    if (!anEntity.EmissiveColor.IsEmpty()) {
      aMaterial->EmissiveColor() = anEntity.EmissiveColor[0];
    }
    if (!anEntity.Shininess.IsEmpty()) {
      aMaterial->Shininess() = anEntity.Shininess[0];
    }
    if (!anEntity.SpecularColor.IsEmpty()) {
      aMaterial->SpecularColor() = anEntity.SpecularColor[0];
    }
    if (!anEntity.Transparency.IsEmpty()) {
      aMaterial->Transparency() = anEntity.Transparency[0];
    }
    anAppearance->Material() = aMaterial;
  }
  if (theState.Texture && !theState.Texture->Filename.IsEmpty()) {
    const VRMLV1Schema_Texture2& anEntity = *theState.Texture;
    opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
    aTexture->SetName(anEntity.Name);
    aTexture->RepeatS() = anEntity.WrapS;
    aTexture->RepeatT() = anEntity.WrapT;
    aTexture->Url() = anEntity.Filename;
    anAppearance->Texture() = aTexture;
    // X3D draws a shape without a material unlit, so a textured one gets a default material.
    if (anAppearance->Material().IsNull()) {
      anAppearance->Material() = new X3DShape_Material();
    }
  }
  return anAppearance;
}

opencascade::handle<X3DBase_MFColor> VRMLV1RM_X3DAppearanceBuilder::BuildColors(const VRMLV1Schema_Material& theMaterial)
{
  opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor(theMaterial.DiffuseColor.Values());
  const std::size_t aTransparencies = theMaterial.Transparency.Size();
  // Returning here also keeps aTransparencies - 1 below from wrapping around at zero.
  if (aTransparencies == 0) {
    return aColors;
  }
  // Alpha is the complement of transparency: three colours with transparencies {0, 0.5} get alphas
  // 1, 0.5 and 0.5.
  for (std::size_t i = 0; i < aColors->Size(); ++i) {
    (*aColors)[i].a = 1.f - theMaterial.Transparency[i < aTransparencies ? i : aTransparencies - 1];
  }
  return aColors;
}

} // namespace internal
} // namespace tevra
