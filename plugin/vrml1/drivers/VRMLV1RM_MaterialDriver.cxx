/*
 * Reads a material's four colour fields, its shininess and its transparency, each into its own
 * member. The fields do not depend on each other here, and nothing compares how many values each
 * one got.
 */
#include <vrml1/drivers/VRMLV1RM_MaterialDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_MaterialDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Material>(theText, theContext, theEntity, [&](VRMLV1Schema_Material& theEntity, const VRMLBase_View& theName) {
    if (theName == "ambientColor") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.AmbientColor);
    } else if (theName == "diffuseColor") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.DiffuseColor);
    } else if (theName == "specularColor") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.SpecularColor);
    } else if (theName == "emissiveColor") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.EmissiveColor);
    } else if (theName == "shininess") {
      // VRML 1.0 allows a list here, one value per material, so this goes through Parse like the
      // colours and not through ReadFloat.
      VRMLRM_ParserHelper::Parse(theText, theEntity.Shininess);
    } else if (theName == "transparency") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.Transparency);
    }
  });
}

} // namespace internal
} // namespace tevra
