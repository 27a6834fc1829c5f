#ifndef ModelData_Material_HeaderFile
#define ModelData_Material_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"

namespace tevra {

//! Surface material of an appearance. The defaults are those of a scene-graph material
//! (diffuse 0.8 grey, ambient 0.2 of the diffuse colour, shininess 0.2, opaque).
struct TEVRA_CORE_EXPORT ModelData_Material
{
  ModelData_Color AmbientColor{0.16f, 0.16f, 0.16f, 1.f};
  ModelData_Color DiffuseColor{0.8f, 0.8f, 0.8f, 1.f};
  ModelData_Color SpecularColor{0.f, 0.f, 0.f, 1.f};
  ModelData_Color EmissiveColor{0.f, 0.f, 0.f, 1.f};
  float Shininess = 0.2f;     //!< in [0, 1]
  float Transparency = 0.f;   //!< 0 opaque, 1 clear

  friend bool operator==(const ModelData_Material& a, const ModelData_Material& b)
  {
    return a.AmbientColor == b.AmbientColor && a.DiffuseColor == b.DiffuseColor && a.SpecularColor == b.SpecularColor
        && a.EmissiveColor == b.EmissiveColor && a.Shininess == b.Shininess && a.Transparency == b.Transparency;
  }
  friend bool operator!=(const ModelData_Material& a, const ModelData_Material& b) { return !(a == b); }
};

} // namespace tevra

#endif
