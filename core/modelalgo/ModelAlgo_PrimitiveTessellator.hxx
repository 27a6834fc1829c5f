#ifndef ModelAlgo_PrimitiveTessellator_HeaderFile
#define ModelAlgo_PrimitiveTessellator_HeaderFile

#include "ModelData_IndexedTriangleSet.hxx"

namespace tevra {

//! Triangle sets of the primitive solids, centred at the origin with the axis along y,
//! with outward unit normals and the texture mapping of VRML97: the box gets the whole
//! image on each face; the sides of cones, cylinders and spheres wrap it once,
//! counter-clockwise seen from above, from a seam at the back (-z); caps get a disc cut
//! from it. Points are shared where surfaces meet, so a closed solid has every edge in
//! exactly two triangles; normals and texture coordinates are per corner. Negative
//! dimensions count by their size; segments are clamped to [MinSegments, MaxSegments].
class ModelAlgo_PrimitiveTessellator
{
public:
  static constexpr int MinSegments = 3;
  static constexpr int MaxSegments = 2048;

  static int ClampSegments(int theSegments);

  static opencascade::handle<ModelData_IndexedTriangleSet> Box(const ModelData_Point& theSize);

  static opencascade::handle<ModelData_IndexedTriangleSet> Cone(double theHeight, double theBottomRadius,
                                                                bool theSide, bool theBottom, int theSegments);

  static opencascade::handle<ModelData_IndexedTriangleSet> Cylinder(double theHeight, double theRadius, bool theSide,
                                                                    bool theTop, bool theBottom, int theSegments);

  //! theSegments around; half as many (at least 2) from pole to pole.
  static opencascade::handle<ModelData_IndexedTriangleSet> Sphere(double theRadius, int theSegments);
};

} // namespace tevra

#endif
