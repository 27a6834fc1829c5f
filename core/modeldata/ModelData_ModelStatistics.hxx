#ifndef ModelData_ModelStatistics_HeaderFile
#define ModelData_ModelStatistics_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Point.hxx"

#include <cstddef>

namespace tevra {

class ModelData_Model;

//! Counts and extent of a model. Elements and shapes count once however often they are
//! placed (parts, instances, shapes, materials, textures, unique triangles); triangles,
//! polyline segments and points count as placed, once per placement; the bounding box
//! holds every placed point that a triangle, a polyline segment or a point set uses, with
//! the instance transforms applied, in model units.
struct TEVRA_CORE_EXPORT ModelData_ModelStatistics
{
  std::size_t Parts = 0;
  std::size_t Instances = 0;
  std::size_t Shapes = 0;          //!< poly shapes of the parts
  std::size_t Triangles = 0;
  std::size_t UniqueTriangles = 0; //!< each part's triangles once
  std::size_t NormalTriangles = 0;   //!< placed triangles that carry normals
  std::size_t ColorTriangles = 0;    //!< placed triangles that carry colours
  std::size_t TexturedTriangles = 0; //!< placed triangles that carry texture coordinates
  std::size_t Segments = 0;
  std::size_t Points = 0;          //!< points of point sets
  std::size_t ColorSegments = 0;   //!< placed polyline segments that carry colours
  std::size_t ColorPoints = 0;     //!< placed points of point sets that carry colours
  std::size_t Materials = 0;       //!< appearances with a material
  std::size_t Textures = 0;        //!< distinct texture paths
  std::size_t DroppedIndices = 0;  //!< from the transfer that filled the model
  bool HasBox = false;             //!< false when no point is placed
  ModelData_Point BoxMin;
  ModelData_Point BoxMax;

  static ModelData_ModelStatistics Compute(const ModelData_Model& theModel);
};

} // namespace tevra

#endif
