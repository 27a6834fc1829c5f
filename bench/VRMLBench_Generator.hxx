#ifndef VRMLBench_Generator_HeaderFile
#define VRMLBench_Generator_HeaderFile

#include <cstddef>
#include <cstdint>
#include <string>

namespace tevra {
namespace internal {

//! What a generated file holds: the numbers written, and so the arrays a reader builds.
struct VRMLBench_Statistics
{
  std::size_t Bytes = 0;
  std::size_t Shapes = 0;    //!< face sets written out
  std::size_t Uses = 0;      //!< shapes that USE an earlier face set and material
  std::size_t Points = 0;    //!< coordinates (three doubles each once read)
  std::size_t Normals = 0;   //!< three floats each
  std::size_t Colors = 0;    //!< four floats each
  std::size_t TexCoords = 0; //!< two doubles each
  std::size_t Indices = 0;   //!< 32-bit integers of all index lists
  std::size_t Triangles = 0; //!< of all shapes, a USE counting its face set again

  //! The memory of the value arrays a reader builds from the file.
  std::size_t ArrayBytes() const
  {
    return Points * 3 * sizeof(double) + Normals * 3 * sizeof(float) + Colors * 4 * sizeof(float)
         + TexCoords * 2 * sizeof(double) + Indices * sizeof(int32_t);
  }
};

//! Writes a VRML 2.0 file of about theTargetBytes (it stops after the first shape that
//! reaches the size): transforms holding indexed face sets with coordinates, normals,
//! colours, texture coordinates and their indices, materials, DEF/USE of face sets and
//! materials, and comments, also inside the lists. The same seed gives the same file.
//! Throws std::runtime_error when the file cannot be written.
VRMLBench_Statistics VRMLBench_Generate(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed);

//! Writes a VRML 1.0 file of about theTargetBytes in the shape older exporters give:
//! Separators, each with a Translation and a Rotation, a Material of one colour per face
//! bound PER_FACE_INDEXED, Coordinate3, Normal bound PER_VERTEX_INDEXED and an
//! IndexedFaceSet with its three index lists; now and then a Separator that USEs an
//! earlier one, moved elsewhere. Comments as in the VRML 2.0 file.
VRMLBench_Statistics VRMLBench_GenerateVersion1(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed);

//! What a generated file of many small nodes holds.
struct VRMLBench_NodeStatistics
{
  std::size_t Bytes = 0;
  std::size_t Parts = 0; //!< named transforms at the top level
  std::size_t Nodes = 0; //!< nodes written, each USE counting as one
};

//! Writes a VRML 2.0 file of about theTargetBytes made of many small nodes: parts as CAD
//! and EDA exporters write them (a named transform with a few shapes, primitives, small
//! face sets, materials defined and used again), a quarter of them on one line with the
//! braces glued to the node types. The same seed gives the same file.
VRMLBench_NodeStatistics VRMLBench_GenerateNodes(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed);

//! Writes a VRML 2.0 file of two PROTO declarations at the top and theInstances top-level
//! instances of them after those (a named Board instance holding a Part instance, whose
//! values are a position, a colour, eight points and four faces). The same seed gives
//! the same file; Parts counts the instances, Nodes the nodes their expansions make.
VRMLBench_NodeStatistics VRMLBench_GenerateProtos(const std::string& thePath, std::size_t theInstances, uint64_t theSeed);

} // namespace internal
} // namespace tevra

#endif
