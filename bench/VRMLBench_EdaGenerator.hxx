#ifndef VRMLBench_EdaGenerator_HeaderFile
#define VRMLBench_EdaGenerator_HeaderFile

#include <cstddef>
#include <cstdint>
#include <string>

namespace tevra {
namespace internal {

//! What a generated board file holds.
struct VRMLBench_EdaStatistics
{
  std::size_t Bytes = 0;
  std::size_t Parts = 0;     //!< component transforms, a USE of an earlier one included
  std::size_t Shapes = 0;    //!< Shape nodes written out
  std::size_t Uses = 0;      //!< parts that USE the body of an earlier part
  std::size_t Points = 0;    //!< coordinates written
  std::size_t Indices = 0;   //!< entries of the coordIndex lists, -1 included
  std::size_t Triangles = 0; //!< after fanning the faces, a USE counting its shapes again
};

//! Writes a VRML 2.0 file of about theTargetBytes shaped like the exports of board and
//! mechanical design tools: a board transform holding component transforms, each with a
//! few small shapes (boxes, prisms, now and then a mesh of a few hundred points), every
//! shape with its own material, some materials and component bodies used again, comments,
//! and CRLF line ends. The same seed gives the same file. Throws std::runtime_error when
//! the file cannot be written.
VRMLBench_EdaStatistics VRMLBench_GenerateEda(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed);

} // namespace internal
} // namespace tevra

#endif
