#include <vrml2/drivers/VRMLRM_MaterialDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_MaterialDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                  boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DShape_Material> aMaterial(new X3DShape_Material());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "ambientIntensity") {
      ReadFloat(theText, aMaterial->AmbientIntensity());
    } else if (theName == "diffuseColor") {
      ReadFixed(theText, theContext, theName, aMaterial->DiffuseColor());
    } else if (theName == "emissiveColor") {
      ReadFixed(theText, theContext, theName, aMaterial->EmissiveColor());
    } else if (theName == "shininess") {
      ReadFloat(theText, aMaterial->Shininess());
    } else if (theName == "specularColor") {
      ReadFixed(theText, theContext, theName, aMaterial->SpecularColor());
    } else if (theName == "transparency") {
      ReadFloat(theText, aMaterial->Transparency());
    }
  });
  theNode = aMaterial;
}

} // namespace internal
} // namespace tevra
