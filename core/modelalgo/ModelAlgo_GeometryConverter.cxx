#include "ModelAlgo_GeometryConverter.hxx"
#include "Base_Allocator.hxx"

#include "ModelAlgo_AttributeBinding.hxx"
#include "ModelAlgo_ElevationGridTessellator.hxx"
#include "ModelAlgo_ExtrusionTessellator.hxx"
#include "ModelAlgo_PolygonTriangulator.hxx"
#include "ModelAlgo_PolylineIndex.hxx"
#include "ModelAlgo_PrimitiveTessellator.hxx"
#include "ModelAlgo_TextTessellator.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyPointSet.hxx"
#include "X3DGeometry3D_Box.hxx"
#include "X3DGeometry3D_Cone.hxx"
#include "X3DGeometry3D_Cylinder.hxx"
#include "X3DGeometry3D_ElevationGrid.hxx"
#include "X3DGeometry3D_Extrusion.hxx"
#include "X3DGeometry3D_IndexedFaceSet.hxx"
#include "X3DGeometry3D_Sphere.hxx"
#include "X3DRendering_IndexedLineSet.hxx"
#include "X3DRendering_LineSet.hxx"
#include "X3DRendering_PointSet.hxx"

#include <Base_Threads.hxx>

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tevra {
namespace internal {

namespace {

typedef ModelData_IndexedTriangleSet::Triangle Triangle;
typedef ModelData_IndexedTriangleSet::TriangleList TriangleList;

//! A point at infinity or NaN (a value the file wrote so, or one it could not give) is
//! no point: what uses it is left out and counted like an index outside its array.
inline bool IsFinite(const ModelData_Point& thePoint)
{
  return std::isfinite(thePoint.x) && std::isfinite(thePoint.y) && std::isfinite(thePoint.z);
}

bool IsFilled(const opencascade::handle<X3DBase_MFInt32>& theArray)
{
  return !theArray.IsNull() && !theArray->IsEmpty();
}

template <typename Array>
std::size_t SizeOf(const opencascade::handle<Array>& theArray)
{
  return theArray.IsNull() ? 0 : theArray->Size();
}

typedef ModelAlgo_AttributeBinding AttributeBinding;

//! Per-face cache of resolved value indices, so that a corner shared by the triangles of
//! a fan is looked up (and, when bad, counted) once.
class FaceValues
{
public:
  void Reset(std::size_t theSize) { myValues.assign(theSize, THE_UNRESOLVED); }

  template <typename Resolver>
  int32_t Get(std::size_t theCorner, Resolver&& theResolver)
  {
    if (myValues[theCorner] == THE_UNRESOLVED) {
      myValues[theCorner] = theResolver();
    }
    return static_cast<int32_t>(myValues[theCorner]);
  }

private:
  static constexpr int64_t THE_UNRESOLVED = INT64_MIN;
  std::vector<int64_t> myValues;
};

//! Whether theCoord names a point of thePoints.
inline bool IsValidPoint(const X3DBase_MFVec3d& thePoints, int32_t theCoord)
{
  return theCoord >= 0 && static_cast<std::size_t>(theCoord) < thePoints.Size() && IsFinite(thePoints[static_cast<std::size_t>(theCoord)]);
}

const X3DGeometry3D_IndexedFaceSet::Corners THE_ATTRIBUTE_CORNERS[3] = {
  X3DGeometry3D_IndexedFaceSet::Corners_Normal, X3DGeometry3D_IndexedFaceSet::Corners_Color, X3DGeometry3D_IndexedFaceSet::Corners_TexCoord};
const ModelData_IndexedTriangleSet::Attribute THE_ATTRIBUTES[3] = {
  ModelData_IndexedTriangleSet::Attribute_Normals, ModelData_IndexedTriangleSet::Attribute_Colors, ModelData_IndexedTriangleSet::Attribute_TexCoords};

//! The triangle set over the triangles theSet holds (as post-processing leaves them), or
//! null when any of them would be changed or left out (a bad index, clockwise faces, an
//! attribute not in step): the set holds the scene's blocks of corners then, no copies.
opencascade::handle<ModelData_IndexedTriangleSet> ShareCorners(const X3DGeometry3D_IndexedFaceSet& theSet, const std::size_t (&theNbValues)[3])
{
  const opencascade::handle<X3DBase_MFTriangle>& aCorners = theSet.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Coord);
  if (!theSet.Ccw() || aCorners->IsEmpty()) {
    return nullptr;
  }
  const X3DBase_MFVec3d& aPoints = *theSet.Coord();
  for (const X3DBase_Triangle& aTriangle : aCorners->Values()) {
    if (!IsValidPoint(aPoints, aTriangle[0]) || !IsValidPoint(aPoints, aTriangle[1]) || !IsValidPoint(aPoints, aTriangle[2])) {
      return nullptr;
    }
  }
  const bool isPerVertex[3] = {theSet.NormalPerVertex(), theSet.ColorPerVertex(), true};
  for (int a = 0; a < 3; ++a) {
    if (theNbValues[a] == 0) {
      continue;
    }
    const opencascade::handle<X3DBase_MFTriangle>& aValues = theSet.CornerTriangles(THE_ATTRIBUTE_CORNERS[a]);
    if (!isPerVertex[a] || aValues.IsNull() || aValues->Size() != aCorners->Size()) {
      return nullptr;
    }
    const int64_t aLimit = static_cast<int64_t>(theNbValues[a]);
    for (const X3DBase_Triangle& aTriangle : aValues->Values()) {
      for (const int32_t aValue : aTriangle) {
        if (aValue < 0 || aValue >= aLimit) {
          return nullptr;
        }
      }
    }
  }
  opencascade::handle<ModelData_IndexedTriangleSet> aResult = new ModelData_IndexedTriangleSet();
  aResult->TriangleArray().Share(aCorners);
  for (int a = 0; a < 3; ++a) {
    if (theNbValues[a] != 0) {
      aResult->IndexArray(THE_ATTRIBUTES[a]).Share(theSet.CornerTriangles(THE_ATTRIBUTE_CORNERS[a]));
    }
  }
  return aResult;
}

//! The triangle set of theSet's index lists, copied: faces fanned or cut, bad indices left
//! out and counted in theDropped.
opencascade::handle<ModelData_IndexedTriangleSet> CopyCorners(const X3DGeometry3D_IndexedFaceSet& theSet,
                                                              const std::size_t (&theNbValues)[3],
                                                              std::size_t& theDropped)
{
  const opencascade::handle<X3DBase_MFVec3d>& aCoords = theSet.Coord();
  const opencascade::handle<X3DBase_MFInt32> aCoordIndex = theSet.CoordIndex();
  const X3DBase_MFInt32& anIndex = *aCoordIndex;

  // held here: a face set holding triangles gives its lists as copies
  const opencascade::handle<X3DBase_MFInt32> anIndices[3] = {theSet.NormalIndex(), theSet.ColorIndex(), theSet.TexCoordIndex()};
  AttributeBinding aBindings[3] = {
    AttributeBinding(theNbValues[0], anIndices[0], theSet.NormalPerVertex()),
    AttributeBinding(theNbValues[1], anIndices[1], theSet.ColorPerVertex()),
    AttributeBinding(theNbValues[2], anIndices[2], true),
  };
  FaceValues aFaceValues[3];

  opencascade::handle<ModelData_IndexedTriangleSet> aResult = new ModelData_IndexedTriangleSet();
  TriangleList& aTriangles = aResult->TriangleArray().Edit();
  const auto isValid = [&aCoords](int32_t theCoord) { return IsValidPoint(*aCoords, theCoord); };
  // With ccw FALSE the faces are clockwise: swapping two corners turns them round.
  const int aSecond = theSet.Ccw() ? 1 : 2;
  const int aThird = theSet.Ccw() ? 2 : 1;

  // Concave outlines are cut into ears as post-processing cuts them, the rest fanned: the
  // triangles of a face as corner positions within it.
  ModelAlgo_PolygonTriangulator::IndexList aCut;
  const auto addFace = [&](std::size_t theStart, std::size_t theEnd, std::size_t theFace) {
    const std::size_t aSize = theEnd - theStart;
    bool isWhole = true;
    for (std::size_t p = theStart; p < theEnd; ++p) {
      const bool isGood = isValid(anIndex[p]);
      theDropped += isGood ? 0 : 1;
      isWhole = isWhole && isGood;
    }
    if (aSize < 3) {
      return;
    }
    for (int a = 0; a < 3; ++a) {
      aFaceValues[a].Reset(aBindings[a].IsPerVertex() ? aSize : 1);
    }
    aCut.clear();
    if (isWhole && aSize > 3 && !theSet.IsTriangleList()) {
      ModelAlgo_PolygonTriangulator::CutFace(aCoords->Values(), anIndex.Values().data() + theStart, aSize, aCut);
    }
    for (std::size_t j = 1; j + 1 < aSize; ++j) {
      const auto aPosition = [&](std::size_t theFan, std::size_t theCorner) {
        return aCut.empty() ? theFan : static_cast<std::size_t>(aCut[3 * (j - 1) + theCorner]);
      };
      const std::size_t aCorners[3] = {aPosition(0, 0), aPosition(j, 1), aPosition(j + 1, 2)};
      Triangle aTriangle;
      bool aKeep = true;
      for (int c = 0; c < 3; ++c) {
        aTriangle[c] = anIndex[theStart + aCorners[c]];
        aKeep = aKeep && isValid(aTriangle[c]);
      }
      if (!aKeep) {
        continue;
      }
      aTriangles.push_back({aTriangle[0], aTriangle[aSecond], aTriangle[aThird]});
      for (int a = 0; a < 3; ++a) {
        AttributeBinding& aBinding = aBindings[a];
        if (!aBinding.IsActive()) {
          continue;
        }
        Triangle aValues;
        for (int c = 0; c < 3; ++c) {
          const std::size_t aCorner = aBinding.IsPerVertex() ? aCorners[c] : 0;
          const std::size_t aPosition = theStart + aCorners[c];
          aValues[c] = aFaceValues[a].Get(aCorner, [&] { return aBinding.Resolve(aPosition, theFace, anIndex[aPosition], theDropped); });
        }
        aBinding.Corners().push_back({aValues[0], aValues[aSecond], aValues[aThird]});
      }
    }
  };

  // The triangle lists sized once: those of a triangle list are known, a face of n
  // corners gives n - 2.
  std::size_t aNbTriangles = anIndex.Size() / 3;
  if (!theSet.IsTriangleList()) {
    aNbTriangles = 0;
    std::size_t aCorners = 0;
    for (const int32_t aValue : anIndex.Values()) {
      if (aValue == -1) {
        aNbTriangles += aCorners > 2 ? aCorners - 2 : 0;
        aCorners = 0;
      } else {
        ++aCorners;
      }
    }
    aNbTriangles += aCorners > 2 ? aCorners - 2 : 0;
  }
  aTriangles.reserve(aNbTriangles);
  for (AttributeBinding& aBinding : aBindings) {
    if (aBinding.IsActive()) {
      aBinding.Corners().reserve(aNbTriangles);
    }
  }

  // A triangle list (post-processed) is taken three by three, a -1 in it being a bad
  // index; otherwise -1 ends a face (an empty one too) and a last face needs no -1.
  if (theSet.IsTriangleList()) {
    for (std::size_t aFace = 0; aFace < anIndex.Size() / 3; ++aFace) {
      addFace(3 * aFace, 3 * aFace + 3, aFace);
    }
    theDropped += anIndex.Size() % 3; // corners of no whole triangle
  } else {
    std::size_t aStart = 0;
    std::size_t aFace = 0;
    for (std::size_t p = 0; p < anIndex.Size(); ++p) {
      if (anIndex[p] == -1) {
        addFace(aStart, p, aFace++);
        aStart = p + 1;
      }
    }
    if (aStart < anIndex.Size()) {
      addFace(aStart, anIndex.Size(), aFace);
    }
  }
  if (aTriangles.empty()) {
    return nullptr;
  }
  if (aTriangles.capacity() > aTriangles.size() + aTriangles.size() / 8) {
    aTriangles.shrink_to_fit(); // triangles with bad indices were left out
  }
  for (int a = 0; a < 3; ++a) {
    aResult->IndexArray(THE_ATTRIBUTES[a]).Assign(aBindings[a].TakeCorners()); // (none: no block)
  }
  return aResult;
}

opencascade::handle<ModelData_PolyShape> ConvertFaceSet(const X3DGeometry3D_IndexedFaceSet& theSet, std::size_t& theDropped,
                                                        ModelAlgo_IndexRemap& theRemap)
{
  const opencascade::handle<X3DBase_MFVec3d>& aCoords = theSet.Coord();
  if (aCoords.IsNull() || aCoords->IsEmpty()) {
    return nullptr;
  }
  if (theSet.HasCornerTriangles() ? theSet.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Coord)->IsEmpty()
                                  : !IsFilled(theSet.CoordIndex())) {
    return nullptr;
  }
  const opencascade::handle<X3DBase_MFVec3f>& aNormals = theSet.Normals();
  const opencascade::handle<X3DBase_MFColor>& aColors = theSet.Colors();
  const opencascade::handle<X3DBase_MFVec2f>& aTexCoords = theSet.TexCoords();
  const std::size_t aNbValues[3] = {SizeOf(aNormals), SizeOf(aColors), SizeOf(aTexCoords)};
  opencascade::handle<ModelData_IndexedTriangleSet> aResult;
  if (theSet.HasCornerTriangles()) {
    aResult = ShareCorners(theSet, aNbValues);
  }
  if (aResult.IsNull()) {
    aResult = CopyCorners(theSet, aNbValues, theDropped);
  }
  if (aResult.IsNull()) {
    return nullptr;
  }

  // A face set that uses every value of an array holds the scene's array itself; one that
  // uses a part keeps only the values it uses: several face sets often share one large
  // coordinate (or colour) array, and each would otherwise hold all of it.
  theRemap.CompactOrShare(aResult->TriangleArray(), opencascade::handle<Base_ArrayBlock<ModelData_Point>>(aCoords), aResult->PointArray());
  if (aResult->HasNormals()) {
    theRemap.Compact(aResult->IndexArray(ModelData_IndexedTriangleSet::Attribute_Normals), aNormals->Values(), aResult->Normals(),
                     [](const X3DBase_Vec3f& v) { return ModelData_Point(v.x, v.y, v.z); });
  }
  if (aResult->HasColors()) {
    theRemap.CompactOrShare(aResult->IndexArray(ModelData_IndexedTriangleSet::Attribute_Colors),
                            opencascade::handle<Base_ArrayBlock<ModelData_Color>>(aColors), aResult->ColorArray());
  }
  if (aResult->HasTexCoords()) {
    theRemap.CompactOrShare(aResult->IndexArray(ModelData_IndexedTriangleSet::Attribute_TexCoords),
                            opencascade::handle<Base_ArrayBlock<ModelData_Point2d>>(aTexCoords), aResult->TexCoordArray());
  }
  // Attributes indexed like the points (the usual case) keep no corner list of their own.
  for (const auto anAttribute : {ModelData_IndexedTriangleSet::Attribute_Normals, ModelData_IndexedTriangleSet::Attribute_Colors,
                                 ModelData_IndexedTriangleSet::Attribute_TexCoords}) {
    aResult->ShareIndicesWithPoints(anAttribute);
  }
  // Its points are those its corners use (compacted) or all of an array its corners use whole.
  aResult->SetEveryPointACorner();
  return aResult;
}

//! Collects polylines from source point indices, each with the index of its colour (by
//! default its own); a polyline needs two points.
class PolylineCollector
{
public:
  PolylineCollector(const X3DBase_MFVec3d& thePoints, const opencascade::handle<X3DBase_MFColor>& theColors)
    : myPoints(thePoints), myColors(theColors.IsNull() || theColors->IsEmpty() ? nullptr : theColors.get()),
      myResult(new ModelData_PolyLineSet())
  {}

  void Add(std::size_t theSource) { Add(theSource, theSource); }

  void Add(std::size_t theSource, std::size_t theColor) { myCurrent.emplace_back(theSource, theColor); }

  void EndPolyline(std::size_t& theDropped)
  {
    if (myCurrent.size() >= 2) {
      for (const auto& [aSource, aColor] : myCurrent) {
        myResult->Points().push_back(myPoints[aSource]);
        if (myColors != nullptr && !myColorsFailed) {
          if (aColor < myColors->Size()) {
            myResult->Colors().push_back((*myColors)[aColor]);
          } else {
            ++theDropped;
            myColorsFailed = true;
          }
        }
      }
      myResult->VertexCounts().push_back(static_cast<int32_t>(myCurrent.size()));
    }
    myCurrent.clear();
  }

  opencascade::handle<ModelData_PolyShape> Result()
  {
    if (myColorsFailed) {
      myResult->Colors().clear();
    }
    return myResult->NbPolylines() == 0 ? nullptr : myResult;
  }

private:
  const X3DBase_MFVec3d& myPoints;
  const X3DBase_MFColor* myColors;
  bool myColorsFailed = false;
  std::vector<std::pair<std::size_t, std::size_t>> myCurrent;
  opencascade::handle<ModelData_PolyLineSet> myResult;
};

opencascade::handle<ModelData_PolyShape> ConvertLineSet(const X3DRendering_LineSet& theSet, std::size_t& theDropped)
{
  const opencascade::handle<X3DBase_MFVec3d>& aCoords = theSet.Coord();
  if (aCoords.IsNull() || !IsFilled(theSet.VertexCount())) {
    return nullptr;
  }
  PolylineCollector aCollector(*aCoords, theSet.Colors());
  std::size_t aNext = 0;
  for (const int32_t aCount : theSet.VertexCount()->Values()) {
    if (aCount < 0) {
      ++theDropped;
      continue;
    }
    // Points past the end of the array are missing: the polyline keeps what there is.
    const std::size_t aWanted = static_cast<std::size_t>(aCount);
    const std::size_t aPresent = std::min(aWanted, aCoords->Size() - std::min(aNext, aCoords->Size()));
    theDropped += aWanted - aPresent;
    for (std::size_t k = 0; k < aPresent; ++k) {
      if (IsFinite((*aCoords)[aNext + k])) {
        aCollector.Add(aNext + k);
      } else {
        ++theDropped; // no point: the polyline breaks there, as at a bad index
        aCollector.EndPolyline(theDropped);
      }
    }
    aNext += aWanted;
    aCollector.EndPolyline(theDropped);
  }
  return aCollector.Result();
}

opencascade::handle<ModelData_PolyShape> ConvertIndexedLineSet(const X3DRendering_IndexedLineSet& theSet, std::size_t& theDropped)
{
  const opencascade::handle<X3DBase_MFVec3d>& aCoords = theSet.Coord();
  if (aCoords.IsNull() || !IsFilled(theSet.CoordIndex())) {
    return nullptr;
  }
  const X3DBase_MFInt32::container_type& anIndex = theSet.CoordIndex()->Values();
  const ModelAlgo_PolylineIndex::Result aPolylines = ModelAlgo_PolylineIndex::Split(anIndex, aCoords->Values(), !theSet.Colors().IsNull());
  theDropped += aPolylines.NbBad;
  // the colours laid one per point of the polylines, in their order
  const opencascade::handle<X3DBase_MFColor> aColors =
    ModelAlgo_PolylineIndex::Colors(anIndex, aPolylines, theSet.Colors(), theSet.ColorIndex(), theSet.ColorPerVertex(), theDropped);
  PolylineCollector aCollector(*aCoords, aColors);
  std::size_t aNext = 0;
  for (const int32_t aCount : aPolylines.Counts) {
    for (int32_t k = 0; k < aCount; ++k, ++aNext) {
      aCollector.Add(static_cast<std::size_t>(aPolylines.Points[aNext]), aNext);
    }
    aCollector.EndPolyline(theDropped);
  }
  return aCollector.Result();
}

opencascade::handle<ModelData_PolyShape> ConvertPointSet(const X3DRendering_PointSet& theSet, std::size_t& theDropped)
{
  const opencascade::handle<X3DBase_MFVec3d>& aCoords = theSet.Coord();
  if (aCoords.IsNull() || aCoords->IsEmpty()) {
    return nullptr;
  }
  opencascade::handle<ModelData_PolyPointSet> aResult = new ModelData_PolyPointSet();
  const opencascade::handle<X3DBase_MFColor>& aColors = theSet.Colors();
  const bool hasColors = !aColors.IsNull() && !aColors->IsEmpty();
  const bool isColored = hasColors && aColors->Size() >= aCoords->Size();
  if (hasColors && !isColored) {
    theDropped += aCoords->Size() - aColors->Size(); // points whose colour is missing
  }
  for (std::size_t i = 0; i < aCoords->Size(); ++i) {
    if (!IsFinite((*aCoords)[i])) {
      ++theDropped;
      continue;
    }
    aResult->Points().push_back((*aCoords)[i]);
    if (isColored) {
      aResult->Colors().push_back((*aColors)[i]);
    }
  }
  if (aResult->Points().empty()) {
    return nullptr;
  }
  return aResult;
}

//! Null for a triangle set without triangles.
opencascade::handle<ModelData_PolyShape> NonEmpty(const opencascade::handle<ModelData_IndexedTriangleSet>& theSet)
{
  if (theSet->NbTriangles() == 0) {
    return nullptr;
  }
  return opencascade::handle<ModelData_PolyShape>(theSet.get());
}

//! theShape (a triangle set, or null) marked with the surface flags of its geometry.
opencascade::handle<ModelData_PolyShape> WithSurface(opencascade::handle<ModelData_PolyShape> theShape, bool theIsSolid, float theCreaseAngle)
{
  if (auto* aTriangles = dynamic_cast<ModelData_IndexedTriangleSet*>(theShape.get())) {
    aTriangles->IsSolid() = theIsSolid;
    aTriangles->CreaseAngle() = theCreaseAngle;
  }
  return theShape;
}

} // namespace

std::size_t ModelAlgo_GeometryConverter::Request(const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
{
  if (theGeometry.IsNull()) {
    return THE_NO_REQUEST;
  }
  // A geometry held by one shape only is asked for once: it needs no entry.
  if (theGeometry->GetRefCount() > 1) {
    const auto anEntry = myRequests.Emplace(theGeometry.get());
    if (!anEntry.second) {
      return *anEntry.first;
    }
    *anEntry.first = myJobs.size();
  }
  myJobs.push_back(Job{theGeometry.get(), nullptr, nullptr, 0});
  return myJobs.size() - 1;
}

void ModelAlgo_GeometryConverter::HoldGeometry()
{
  for (std::size_t i = myNbPerformed; i < myJobs.size(); ++i) {
    myJobs[i].Held = const_cast<X3DRendering_X3DGeometryNode*>(myJobs[i].Geometry);
  }
}

namespace {

//! Batches of held geometry, each given back before the next is built.
constexpr std::size_t THE_BATCHES = 16;

} // namespace

void ModelAlgo_GeometryConverter::Perform(ModelAlgo_GeometryObserver* theObserver)
{
  // The renumbering table of each thread is kept from shape to shape, as it is worth
  // keeping (see ModelAlgo_IndexRemap).
  tbb::enumerable_thread_specific<ModelAlgo_IndexRemap> aRemaps;
  const std::size_t aFrom = myNbPerformed;
  std::size_t aBatchStart = aFrom;
  const auto aBuild = [&](std::size_t theFirst, std::size_t theLast) {
    ModelAlgo_IndexRemap& aRemap = aRemaps.local();
    for (std::size_t i = aBatchStart + theFirst; i < aBatchStart + theLast; ++i) {
      Job& aJob = myJobs[i];
      aJob.Shape = Build(*aJob.Geometry, aJob.NbDropped, aRemap);
      if (!aJob.Shape.IsNull()) {
        aJob.Shape->SetName(aJob.Geometry->Name());
      }
      if (!aJob.Held.IsNull() && (theObserver == nullptr || !theObserver->Wants(*aJob.Geometry, aJob.NbDropped))) {
        // Nothing reads it again: it goes now, while the other shapes are built.
        aJob.Geometry = nullptr;
        aJob.Held.Nullify();
      }
    }
  };
  const bool isHeld = aFrom < myJobs.size() && !myJobs[aFrom].Held.IsNull();
  if (!isHeld) {
    Base_ForRanges(myJobs.size() - aFrom, 1, aBuild);
  } else {
    // The geometry freed by one batch is given back to the system before the next is
    // built: the allocator that held the scene's arrays does not hold the model's.
    const std::size_t aBatch = std::max<std::size_t>(1, (myJobs.size() - aFrom + THE_BATCHES - 1) / THE_BATCHES);
    for (; aBatchStart < myJobs.size(); aBatchStart += aBatch) {
      Base_ForRanges(std::min(aBatch, myJobs.size() - aBatchStart), 1, aBuild);
      Base_ReleaseFreedMemory();
    }
  }
  for (std::size_t i = myNbPerformed; i < myJobs.size(); ++i) {
    myNbDropped += myJobs[i].NbDropped;
  }
  // Told after the build, in request order: the same order on any number of cores.
  for (std::size_t i = myNbPerformed; theObserver != nullptr && i < myJobs.size(); ++i) {
    if (myJobs[i].Geometry != nullptr && !theObserver->Converted(*myJobs[i].Geometry, myJobs[i].NbDropped)) {
      break;
    }
  }
  for (std::size_t i = myNbPerformed; i < myJobs.size(); ++i) {
    if (!myJobs[i].Held.IsNull()) {
      myJobs[i].Geometry = nullptr;
      myJobs[i].Held.Nullify();
    }
  }
  myNbPerformed = myJobs.size();
}

const opencascade::handle<ModelData_PolyShape>& ModelAlgo_GeometryConverter::Shape(std::size_t theRequest) const
{
  static const opencascade::handle<ModelData_PolyShape> THE_NONE;
  return theRequest < myNbPerformed ? myJobs[theRequest].Shape : THE_NONE;
}

// The geometry is not held by a handle here: the jobs keep plain pointers, so that the
// reference counts the walk reads still tell what the scene shares.
opencascade::handle<ModelData_PolyShape> ModelAlgo_GeometryConverter::Build(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t& theDropped,
                                                                            ModelAlgo_IndexRemap& theRemap) const
{
  typedef ModelAlgo_PrimitiveTessellator Tessellator;
  if (const auto* aFaceSet = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*>(&theGeometry)) {
    return WithSurface(ConvertFaceSet(*aFaceSet, theDropped, theRemap), aFaceSet->Solid(), aFaceSet->CreaseAngle());
  }
  if (const auto* aLineSet = dynamic_cast<const X3DRendering_LineSet*>(&theGeometry)) {
    return ConvertLineSet(*aLineSet, theDropped);
  }
  if (const auto* anIndexedLineSet = dynamic_cast<const X3DRendering_IndexedLineSet*>(&theGeometry)) {
    return ConvertIndexedLineSet(*anIndexedLineSet, theDropped);
  }
  if (const auto* aPointSet = dynamic_cast<const X3DRendering_PointSet*>(&theGeometry)) {
    return ConvertPointSet(*aPointSet, theDropped);
  }
  if (const auto* aBox = dynamic_cast<const X3DGeometry3D_Box*>(&theGeometry)) {
    return NonEmpty(Tessellator::Box(ModelData_Point(aBox->Size().x, aBox->Size().y, aBox->Size().z)));
  }
  if (const auto* aCone = dynamic_cast<const X3DGeometry3D_Cone*>(&theGeometry)) {
    return WithSurface(NonEmpty(Tessellator::Cone(aCone->Height(), aCone->BottomRadius(), aCone->Side(), aCone->Bottom(), mySegments)),
                       aCone->Solid(), 0.f);
  }
  if (const auto* aCylinder = dynamic_cast<const X3DGeometry3D_Cylinder*>(&theGeometry)) {
    return WithSurface(NonEmpty(Tessellator::Cylinder(aCylinder->Height(), aCylinder->Radius(), aCylinder->Side(), aCylinder->Top(),
                                                      aCylinder->Bottom(), mySegments)),
                       aCylinder->Solid(), 0.f);
  }
  if (const auto* aSphere = dynamic_cast<const X3DGeometry3D_Sphere*>(&theGeometry)) {
    return WithSurface(NonEmpty(Tessellator::Sphere(aSphere->Radius(), mySegments)), aSphere->Solid(), 0.f);
  }
  if (const auto* anExtrusion = dynamic_cast<const X3DGeometry3D_Extrusion*>(&theGeometry)) {
    return WithSurface(NonEmpty(ModelAlgo_ExtrusionTessellator::Perform(*anExtrusion)), anExtrusion->Solid(), anExtrusion->CreaseAngle());
  }
  if (const auto* aGrid = dynamic_cast<const X3DGeometry3D_ElevationGrid*>(&theGeometry)) {
    return WithSurface(NonEmpty(ModelAlgo_ElevationGridTessellator::Perform(*aGrid, theDropped)), aGrid->Solid(), aGrid->CreaseAngle());
  }
  if (const auto* aText = dynamic_cast<const X3DText_Text*>(&theGeometry)) {
    return NonEmpty(ModelAlgo_TextTessellator::Perform(*aText, myTextTolerance));
  }
  return nullptr;
}

} // namespace internal
} // namespace tevra
