#ifndef VRMLBase_MaterialFields_HeaderFile
#define VRMLBase_MaterialFields_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

namespace tevra {
namespace internal {

//! The one list of a VRML 2.0 Material's fields, in the order the writer writes them:
//! calls theDo(name, value, default) for each, value a reference into theMaterial (a
//! float or a colour). The reader, the writer and the table of node types read it.
template <typename Material, typename Do>
void VRMLBase_ForMaterialFields(Material& theMaterial, Do&& theDo)
{
  typedef X3DShape_Material::Default Default;
  theDo("ambientIntensity", theMaterial.AmbientIntensity(), Default::AmbientIntensity);
  theDo("diffuseColor", theMaterial.DiffuseColor(), Default::DiffuseColor);
  theDo("emissiveColor", theMaterial.EmissiveColor(), Default::EmissiveColor);
  theDo("shininess", theMaterial.Shininess(), Default::Shininess);
  theDo("specularColor", theMaterial.SpecularColor(), Default::SpecularColor);
  theDo("transparency", theMaterial.Transparency(), Default::Transparency);
}

} // namespace internal
} // namespace tevra

#endif
