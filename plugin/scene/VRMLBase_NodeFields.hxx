#ifndef VRMLBase_NodeFields_HeaderFile
#define VRMLBase_NodeFields_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

// The one list of the fields of each VRML 2.0 node that the reader and the writer both
// handle field by field, in the order the writer writes them: each calls
// theDo(name, value, default, ...) per field, value a reference into the node. The
// readers, the writer drivers and the table of node types go through them.

namespace tevra {
namespace internal {

//! A Material's fields (floats and colours).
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

//! A Transform's placement (vectors and rotations); the last argument tells a length,
//! which the writer gives in the file's unit. The value comes as a function that gives
//! the reference: a non-const transform makes the block of its center, scale and scale
//! orientation when one of them is asked for, so only the field read is asked.
template <typename Transform, typename Do>
void VRMLBase_ForTransformFields(Transform& theTransform, Do&& theDo)
{
  typedef X3DGrouping_Transform::Default Default;
  theDo("center", [&]() -> auto& { return theTransform.Center(); }, Default::Center, true);
  theDo("rotation", [&]() -> auto& { return theTransform.Rotation(); }, Default::Rotation, false);
  theDo("scale", [&]() -> auto& { return theTransform.Scale(); }, Default::Scale, false);
  theDo("scaleOrientation", [&]() -> auto& { return theTransform.ScaleOrientation(); }, Default::ScaleOrientation, false);
  theDo("translation", [&]() -> auto& { return theTransform.Translation(); }, Default::Translation, true);
}

//! The flags of a face set or an elevation grid.
template <typename Geometry, typename Do>
void VRMLBase_ForGeometryFlags(Geometry& theGeometry, Do&& theDo)
{
  typedef X3DRendering_X3DComposedGeometryNode::Default Default;
  theDo("ccw", theGeometry.Ccw(), Default::Ccw);
  theDo("solid", theGeometry.Solid(), Default::Solid);
  theDo("colorPerVertex", theGeometry.ColorPerVertex(), Default::ColorPerVertex);
  theDo("normalPerVertex", theGeometry.NormalPerVertex(), Default::NormalPerVertex);
}

} // namespace internal
} // namespace tevra

#endif
