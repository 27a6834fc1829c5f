#ifndef ModelAlgo_GeometryConverter_HeaderFile
#define ModelAlgo_GeometryConverter_HeaderFile

#include "Base_IdentityMap.hxx"
#include "ModelAlgo_GeometryObserver.hxx"
#include "ModelAlgo_IndexRemap.hxx"
#include "ModelData_PolyShape.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

#include <cstddef>
#include <vector>

namespace tevra {
namespace internal {

//! Turns scene geometry into poly shapes for one transfer: face sets into triangle sets
//! (a face set marked as a triangle list is taken three by three, with corner indices in
//! step; otherwise faces end at -1 and are fanned; normals and colours per vertex or per
//! face, with or without their index), line sets into polylines (their colours by the same
//! rule, a polyline being a face), point sets into points,
//! primitives, extrusions, elevation grids and text into tessellated triangle sets. A geometry
//! node met again gives the same shape. Index values outside their arrays are never
//! read: the triangle, the polyline point or the attribute goes, and the values are
//! counted.
class ModelAlgo_GeometryConverter
{
public:
  //! theTextTolerance: how far a glyph's flattened curves may lie from the curves, in sizes.
  ModelAlgo_GeometryConverter(int thePrimitiveSegments, float theTextTolerance)
    : mySegments(thePrimitiveSegments), myTextTolerance(theTextTolerance)
  {}

  //! Asks for the shape of theGeometry (null: nothing is asked) and returns the number of
  //! the request; a geometry asked for again gives the number it had.
  std::size_t Request(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry);

  //! Holds the geometry of every request made so far, so that it outlives the scene it
  //! was asked from: the next Perform then lets go of each geometry once its shape is
  //! built. Called once the walk that reads reference counts is done.
  void HoldGeometry();

  //! Builds the shapes of the requests not built yet, on as many cores as the caller's
  //! arena and the application's limits give. Each shape is built from its geometry
  //! alone, so the shapes are those one thread builds, in any order. theObserver
  //! (optional) is then told of each geometry built, in the order of the requests; of
  //! held geometry, only of that it Wants (the rest is freed as soon as it is built, and
  //! its memory given back to the system batch by batch).
  void Perform(ModelAlgo_GeometryObserver* theObserver = nullptr);

  //! The shape of request theRequest (once performed), or null when the geometry gives
  //! nothing to draw or no geometry was asked for.
  const opencascade::handle<ModelData_PolyShape>& Shape(std::size_t theRequest) const;

  //! Index values left out by the shapes built so far.
  std::size_t NbDroppedIndices() const { return myNbDropped; }

  static constexpr std::size_t THE_NO_REQUEST = static_cast<std::size_t>(-1);

private:
  struct Job
  {
    const X3DRendering_X3DGeometryNode* Geometry;
    opencascade::handle<X3DRendering_X3DGeometryNode> Held; //!< see HoldGeometry
    opencascade::handle<ModelData_PolyShape> Shape;
    std::size_t NbDropped = 0;
  };

  opencascade::handle<ModelData_PolyShape> Build(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t& theDropped,
                                                 ModelAlgo_IndexRemap& theRemap) const;

private:
  int mySegments;
  float myTextTolerance;
  std::size_t myNbDropped = 0;
  std::size_t myNbPerformed = 0;
  std::vector<Job> myJobs;
  Base_IdentityMap<std::size_t> myRequests; //!< of geometry shared by several shapes
};

} // namespace internal
} // namespace tevra

#endif
