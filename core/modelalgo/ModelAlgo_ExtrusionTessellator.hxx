#ifndef ModelAlgo_ExtrusionTessellator_HeaderFile
#define ModelAlgo_ExtrusionTessellator_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "X3DGeometry3D_Extrusion.hxx"

#include <cstddef>
#include <string>

namespace tevra {

//! The triangle set of an extrusion as VRML97 builds it: at each spine point the
//! cross-section is scaled, turned by its orientation inside the spine-aligned plane and
//! placed there; neighbouring cross-sections are joined by two triangles per segment, and
//! the caps close the first and the last one. The plane follows the spine's tangent and
//! the normal of its bend; coincident spine points share one plane, a straight spine (or
//! a stretch without bend) keeps the last plane known, and a closed spine joins its ends
//! smoothly. Lists of scale and orientation shorter than the spine repeat their last
//! value. Texture coordinates run along the cross-section (s) and the spine (t) by
//! length; the caps get the cross-section fitted into the unit square. No normals:
//! creaseAngle is not applied, as for face sets.
class TEVRA_CORE_EXPORT ModelAlgo_ExtrusionTessellator
{
public:
  //! More points than this (spine points times cross-section points) give nothing, so a
  //! small file cannot ask for an extrusion that does not fit in memory.
  static constexpr std::size_t MaxPoints = std::size_t(1) << 21;
  //! A concave cap of more points than this is fanned: clipping its ears would cost the
  //! square of its points.
  static constexpr std::size_t MaxClippedCapPoints = 512;

  //! Why theExtrusion gives no geometry although it asks for some (too many points);
  //! empty when it is fine.
  static std::string Problem(const X3DGeometry3D_Extrusion& theExtrusion);

  //! The triangles; an empty set when the extrusion draws nothing (fewer than two spine
  //! or cross-section points, values that are not finite, a Problem).
  static opencascade::handle<ModelData_IndexedTriangleSet> Perform(const X3DGeometry3D_Extrusion& theExtrusion);
};

} // namespace tevra

#endif
