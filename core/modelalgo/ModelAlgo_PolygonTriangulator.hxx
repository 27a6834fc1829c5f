#ifndef ModelAlgo_PolygonTriangulator_HeaderFile
#define ModelAlgo_PolygonTriangulator_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DBase_MFVec3d.hxx"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tevra {

//! Triangles for the faces of a face set that a fan (c0, cj, cj+1) would draw outside
//! their outline. CAD exporters write concave outlines (a plate with a notch, a bracket)
//! as one face; fanned, the triangles cover the notch. Such a face is cut into ears in
//! the plane of its normal; every other face keeps its fan. Either way a face of n
//! corners gives n - 2 triangles in the face's own order, so counts, orientation and the
//! corner lists of normals, colours and texture coordinates keep in step.
class TEVRA_CORE_EXPORT ModelAlgo_PolygonTriangulator
{
public:
  typedef X3DBase_MFInt32::container_type IndexList;
  typedef X3DBase_MFVec3d::container_type PointList;

  //! The faces that are not fanned, in face order, with their triangles as corner
  //! positions within the face (0 .. n-1), three by three.
  struct Faces
  {
    std::vector<std::size_t> Numbers; //!< face numbers, increasing
    std::vector<std::size_t> Offsets; //!< where each face's triangles start in Corners
    IndexList Corners;

    bool IsEmpty() const noexcept { return Numbers.empty(); }
  };

  //! The faces of (theFlat, theSizes) over thePoints that are not convex. A face with a
  //! corner outside thePoints, or with no area, is left to the fan.
  static Faces FindConcaveFaces(const PointList& thePoints, const IndexList& theFlat, const IndexList& theSizes);

  //! The triangle list of (theFlat, theSizes): the faces of theFaces with their own
  //! triangles, the others fanned. With no faces this is the plain fan.
  static IndexList Triangulate(const IndexList& theFlat, const IndexList& theSizes, const Faces& theFaces);

  //! Cuts one face of theNbCorners corners (indices into thePoints, all valid) into
  //! theNbCorners - 2 triangles of corner positions appended to theCorners. Returns false,
  //! appending nothing, when the face is convex or has no area (the fan is right then).
  static bool CutFace(const PointList& thePoints, const int32_t* theCorners, std::size_t theNbCorners, IndexList& theResult);
};

} // namespace tevra

#endif
