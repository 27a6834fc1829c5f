#include <postprocess/VRMLBase_IndexedGeometryModifier.hxx>
#include <postprocess/VRMLBase_SceneWalk.hxx>

#include <Base_PackedRuns.hxx>
#include <Base_Threads.hxx>
#include <ModelAlgo_PolygonTriangulator.hxx>
#include <ModelAlgo_PolylineIndex.hxx>

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tevra {
namespace internal {

namespace {

// Ends a face or polyline in an index list. Other negative numbers do not split a list; they count
// as entries.
const int32_t THE_SEPARATOR = -1;

//! The list as a new shared index array, without copying it.
opencascade::handle<X3DBase_MFInt32> ToArray(VRMLBase_IndexedGeometryModifier::IndexList&& theList)
{
  return new X3DBase_MFInt32(std::move(theList));
}

//! The triangles of a property's corner list: cut like the coordinates where its faces are
//! theirs, fanned otherwise.
VRMLBase_IndexedGeometryModifier::IndexList Triangulate(const VRMLBase_IndexedGeometryModifier::IndexList& theFlat,
                                                        const VRMLBase_IndexedGeometryModifier::IndexList& theSizes,
                                                        const VRMLBase_IndexedGeometryModifier::IndexList& theFaceSizes,
                                                        const ModelAlgo_PolygonTriangulator::Faces& theCutFaces)
{
  if (theCutFaces.IsEmpty() || theSizes != theFaceSizes) {
    return VRMLBase_IndexedGeometryModifier::FanTriangulate(theFlat, theSizes);
  }
  return ModelAlgo_PolygonTriangulator::Triangulate(theFlat, theSizes, theCutFaces);
}

//! The corner index of one property (normals or colours), or null when it is left off.
opencascade::handle<X3DBase_MFInt32> CornerIndex(std::size_t theNbValues,
                                                 const opencascade::handle<X3DBase_MFInt32>& theIndex,
                                                 bool thePerVertex,
                                                 const VRMLBase_IndexedGeometryModifier::IndexList& theTriangles,
                                                 const VRMLBase_IndexedGeometryModifier::IndexList& theFaceSizes,
                                                 const ModelAlgo_PolygonTriangulator::Faces& theCutFaces)
{
  VRMLBase_IndexedGeometryModifier::Binding aBinding;
  if (!VRMLBase_IndexedGeometryModifier::BuildBindingIndex(theNbValues, theIndex, thePerVertex, theTriangles, theFaceSizes, aBinding)) {
    return opencascade::handle<X3DBase_MFInt32>();
  }
  return ToArray(aBinding.Triangulated ? std::move(aBinding.Index) : Triangulate(aBinding.Index, aBinding.Sizes, theFaceSizes, theCutFaces));
}

//! Swaps the last two corners of every triangle of a triangle-corner list.
void TurnRound(const opencascade::handle<X3DBase_MFInt32>& theIndex)
{
  if (theIndex.IsNull()) {
    return;
  }
  VRMLBase_IndexedGeometryModifier::IndexList& aValues = theIndex->Values();
  // The first corner stays in place: 4, 5, 6 becomes 4, 6, 5. The bound is written as i + 2 so
  // that a short or empty list does not underflow the unsigned size.
  for (std::size_t i = 0; i + 2 < aValues.size(); i += 3) {
    std::swap(aValues[i + 1], aValues[i + 2]);
  }
}

//! The corner lists of a triangle list held as triangles, the form the model shares. Lists
//! that shared an array share one; a list that is not whole triangles stays as it is, and
//! then all do, so the transfer reads them as before.
void HoldAsTriangles(X3DGeometry3D_IndexedFaceSet& theFaceSet)
{
  const opencascade::handle<X3DBase_MFInt32> aFlat[4] = {theFaceSet.CoordIndex(), theFaceSet.NormalIndex(), theFaceSet.ColorIndex(),
                                                        theFaceSet.TexCoordIndex()};
  for (const opencascade::handle<X3DBase_MFInt32>& aList : aFlat) {
    if (!aList.IsNull() && aList->Size() % 3 != 0) {
      return;
    }
  }
  opencascade::handle<X3DBase_MFTriangle> aLists[4];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < i && aLists[i].IsNull(); ++j) {
      if (!aFlat[i].IsNull() && aFlat[j] == aFlat[i]) {
        aLists[i] = aLists[j];
      }
    }
    if (aLists[i].IsNull() && !aFlat[i].IsNull()) {
      const VRMLBase_IndexedGeometryModifier::IndexList& aValues = aFlat[i]->Values();
      static_assert(sizeof(X3DBase_Triangle) == 3 * sizeof(int32_t), "triangles are three indices side by side");
      aLists[i] = new X3DBase_MFTriangle();
      {
        const Base_PackedScope aPacked; // kept as long as the scene, and read in walk order
        aLists[i]->Values().resize(aValues.size() / 3);
      }
      if (!aValues.empty()) {
        std::memcpy(aLists[i]->Values().data(), aValues.data(), aValues.size() * sizeof(int32_t));
      }
    }
  }
  theFaceSet.SetCornerTriangles(aLists);
}

template <typename Array>
bool HasValues(const opencascade::handle<Array>& theArray)
{
  return !theArray.IsNull() && !theArray->IsEmpty();
}

} // namespace

VRMLBase_IndexedGeometryModifier::SplitResult VRMLBase_IndexedGeometryModifier::SplitIndex(const IndexList& theIndex)
{
  const std::size_t aNbSeparators = static_cast<std::size_t>(std::count(theIndex.begin(), theIndex.end(), THE_SEPARATOR));
  SplitResult aResult{IndexList(), IndexList(), true};
  aResult.Flat.reserve(theIndex.size() - aNbSeparators);
  aResult.Sizes.reserve(aNbSeparators + 1);
  int32_t aCorners = 0;
  // For 0 1 2 -1 0 2 3 4 this gives Flat 0 1 2 0 2 3 4 and Sizes 3 4, and AllTriangles turns false
  // at the 4.
  for (const int32_t anEntry : theIndex) {
    if (anEntry == THE_SEPARATOR) {
      aResult.Sizes.push_back(aCorners);
      aResult.AllTriangles = aResult.AllTriangles && aCorners == 3;
      aCorners = 0;
    } else {
      aResult.Flat.push_back(anEntry);
      ++aCorners;
    }
  }
  // A last face may lack its separator. After a closing -1 the count is 0 and no empty face is
  // added.
  if (aCorners > 0) {
    aResult.Sizes.push_back(aCorners);
    aResult.AllTriangles = aResult.AllTriangles && aCorners == 3;
  }
  return aResult;
}

VRMLBase_IndexedGeometryModifier::IndexList VRMLBase_IndexedGeometryModifier::FanTriangulate(const IndexList& theFlat,
                                                                                             const IndexList& theSizes)
{
  return ModelAlgo_PolygonTriangulator::Triangulate(theFlat, theSizes, ModelAlgo_PolygonTriangulator::Faces());
}

bool VRMLBase_IndexedGeometryModifier::BuildBindingIndex(std::size_t theNbValues,
                                                         const opencascade::handle<X3DBase_MFInt32>& theIndex,
                                                         bool thePerVertex,
                                                         const IndexList& theTriangles,
                                                         const IndexList& theFaceSizes,
                                                         Binding& theResult)
{
  theResult.Index.clear();
  theResult.Sizes.clear();
  theResult.Triangulated = true;

  if (!HasValues(theIndex)) {
    // A single value serves all corners, whatever the binding flag, so this test comes before the
    // one on thePerVertex.
    if (theNbValues == 1) {
      theResult.Index.assign(theTriangles.size(), 0);
    } else if (thePerVertex) {
      theResult.Index = theTriangles;
    } else {
      theResult.Index.reserve(theTriangles.size());
      for (std::size_t aFace = 0; aFace < theFaceSizes.size(); ++aFace) {
        // A face of n corners gives n - 2 triangles whether cut or fanned, so sizes 3 and 4 give 0
        // three times, then 1 six times. Smaller faces give no triangle but still use up their
        // number.
        if (theFaceSizes[aFace] >= 3) {
          theResult.Index.insert(theResult.Index.end(), 3 * static_cast<std::size_t>(theFaceSizes[aFace] - 2), static_cast<int32_t>(aFace));
        }
      }
    }
    return true;
  }

  // The property's own separators set its faces here, not theFaceSizes; Triangulate compares the
  // two afterwards if the index still has to be cut.
  if (thePerVertex) {
    SplitResult aSplit = SplitIndex(theIndex->Values());
    theResult.Index = std::move(aSplit.Flat);
    theResult.Sizes = std::move(aSplit.Sizes);
    theResult.Triangulated = aSplit.AllTriangles;
    return true;
  }

  // One value per face of coordIndex, repeated for each of its corners.
  const IndexList& aValues = theIndex->Values();
  std::size_t aTotal = 0;
  for (const int32_t aSize : theFaceSizes) {
    aTotal += static_cast<std::size_t>(aSize);
  }
  theResult.Index.reserve(aTotal);
  // With sizes 3 4 and values 7 2 the index becomes 7 7 7 2 2 2 2, ready to be cut with the same
  // faces as the coordinates.
  for (std::size_t aFace = 0; aFace < theFaceSizes.size(); ++aFace) {
    const int32_t aSize = theFaceSizes[aFace];
    int32_t aValue = 0; // a face of fewer than 3 corners gives no triangle to carry it
    if (aFace < aValues.size()) {
      aValue = aValues[aFace];
    } else if (aSize >= 3) {
      theResult.Index.clear();
      return false;
    }
    theResult.Index.insert(theResult.Index.end(), static_cast<std::size_t>(aSize), aValue);
    theResult.Triangulated = theResult.Triangulated && aSize == 3;
  }
  theResult.Sizes = theFaceSizes;
  return true;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLBase_IndexedGeometryModifier::Apply(
  const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theSource)
{
  const X3DGeometry3D_IndexedFaceSet& aSource = *theSource;
  if (!HasValues(aSource.Coord()) || !HasValues(aSource.CoordIndex())) {
    return opencascade::handle<X3DRendering_X3DGeometryNode>();
  }

  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = new X3DGeometry3D_IndexedFaceSet();
  aResult->Coord() = aSource.Coord();
  aResult->Solid() = aSource.Solid();
  aResult->CreaseAngle() = aSource.CreaseAngle();

  SplitResult aSplit = SplitIndex(aSource.CoordIndex()->Values());
  // Concave faces are cut into ears; the rest are fanned.
  const ModelAlgo_PolygonTriangulator::Faces aCutFaces =
    aSplit.AllTriangles ? ModelAlgo_PolygonTriangulator::Faces()
                        : ModelAlgo_PolygonTriangulator::FindConcaveFaces(aSource.Coord()->Values(), aSplit.Flat, aSplit.Sizes);
  IndexList aTriangles = aSplit.AllTriangles ? std::move(aSplit.Flat) : ModelAlgo_PolygonTriangulator::Triangulate(aSplit.Flat, aSplit.Sizes, aCutFaces);

  // A property bound per vertex without an index of its own is indexed by the triangles
  // themselves: it shares their array instead of a copy.
  const opencascade::handle<X3DBase_MFInt32> aCoordIndex = ToArray(std::move(aTriangles));
  const IndexList& aCorners = aCoordIndex->Values();
  const auto aBinding = [&](std::size_t theNbValues, const opencascade::handle<X3DBase_MFInt32>& theIndex, bool thePerVertex) {
    return !HasValues(theIndex) && thePerVertex && theNbValues != 1
             ? aCoordIndex
             : CornerIndex(theNbValues, theIndex, thePerVertex, aCorners, aSplit.Sizes, aCutFaces);
  };
  if (HasValues(aSource.Normals())) {
    aResult->NormalIndex() = aBinding(aSource.Normals()->Size(), aSource.NormalIndex(), aSource.NormalPerVertex());
    if (!aResult->NormalIndex().IsNull()) {
      aResult->Normal() = aSource.Normal();
    }
  }
  if (HasValues(aSource.Colors())) {
    aResult->ColorIndex() = aBinding(aSource.Colors()->Size(), aSource.ColorIndex(), aSource.ColorPerVertex());
    if (!aResult->ColorIndex().IsNull()) {
      aResult->Color() = aSource.Color();
    }
  }
  if (HasValues(aSource.TexCoords())) {
    aResult->TexCoord() = aSource.TexCoord();
    if (HasValues(aSource.TexCoordIndex())) {
      SplitResult aTexSplit = SplitIndex(aSource.TexCoordIndex()->Values());
      aResult->TexCoordIndex() =
        ToArray(aTexSplit.AllTriangles ? std::move(aTexSplit.Flat) : Triangulate(aTexSplit.Flat, aTexSplit.Sizes, aSplit.Sizes, aCutFaces));
    } else {
      aResult->TexCoordIndex() = aCoordIndex; // no texCoordIndex: coordIndex picks them
    }
  }

  aResult->CoordIndex() = aCoordIndex;
  if (!aSource.Ccw()) {
    // Clockwise faces: the triangles are turned round here, so the result (ccw TRUE)
    // faces the way the source did; an array shared by several indices once.
    std::vector<const X3DBase_MFInt32*> aTurned;
    for (const opencascade::handle<X3DBase_MFInt32>& anIndex :
         {aResult->CoordIndex(), aResult->NormalIndex(), aResult->ColorIndex(), aResult->TexCoordIndex()}) {
      if (std::find(aTurned.begin(), aTurned.end(), anIndex.get()) == aTurned.end()) {
        aTurned.push_back(anIndex.get());
        TurnRound(anIndex);
      }
    }
  }
  aResult->IsTriangleList() = true;
  HoldAsTriangles(*aResult);
  return aResult;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLBase_IndexedGeometryModifier::Apply(
  const opencascade::handle<X3DRendering_IndexedLineSet>& theSource, std::size_t& theSkipped)
{
  const X3DRendering_IndexedLineSet& aSource = *theSource;
  if (!HasValues(aSource.Coord()) || !HasValues(aSource.CoordIndex())) {
    return opencascade::handle<X3DRendering_X3DGeometryNode>();
  }
  // The transfer reads an IndexedLineSet by the same rule: both roads give one model.
  const X3DBase_MFVec3d::container_type& aPoints = aSource.Coord()->Values();
  const IndexList& anIndex = aSource.CoordIndex()->Values();
  ModelAlgo_PolylineIndex::Result aPolylines = ModelAlgo_PolylineIndex::Split(anIndex, aPoints, !aSource.Colors().IsNull());
  theSkipped += aPolylines.NbBad;
  const opencascade::handle<X3DBase_MFColor> aColors =
    ModelAlgo_PolylineIndex::Colors(anIndex, aPolylines, aSource.Colors(), aSource.ColorIndex(), aSource.ColorPerVertex(), theSkipped);
  X3DBase_MFVec3d::container_type aLinePoints;
  aLinePoints.reserve(aPolylines.Points.size());
  for (const int32_t aPoint : aPolylines.Points) {
    aLinePoints.push_back(aPoints[static_cast<std::size_t>(aPoint)]);
  }

  opencascade::handle<X3DRendering_LineSet> aResult = new X3DRendering_LineSet();
  aResult->Coord() = new X3DBase_MFVec3d(std::move(aLinePoints));
  aResult->VertexCount() = ToArray(std::move(aPolylines.Counts));
  if (!aColors.IsNull()) {
    aResult->Color() = new X3DRendering_Color();
    aResult->Color()->Color() = aColors;
  }
  return aResult;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLBase_IndexedGeometryModifier::Convert(
  const opencascade::handle<X3DRendering_X3DGeometryNode>& theSource, bool theIsFaceSet, std::size_t& theSkipped)
{
  return theIsFaceSet ? Apply(opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(theSource))
                      : Apply(opencascade::handle<X3DRendering_IndexedLineSet>::DownCast(theSource), theSkipped);
}

void VRMLBase_IndexedGeometryModifier::Replace(X3DShape_Shape& theShape, Met& theMet)
{
  const opencascade::handle<X3DRendering_X3DGeometryNode>& aGeometry = theShape.Geometry();
  if (aGeometry.IsNull()) {
    return;
  }
  const bool isFaceSet = aGeometry->IsKind(STANDARD_TYPE(X3DGeometry3D_IndexedFaceSet));
  if (!isFaceSet && !aGeometry->IsKind(STANDARD_TYPE(X3DRendering_IndexedLineSet))) {
    return;
  }
  if (aGeometry->GetRefCount() == 1) {
    // held by this shape alone, met once: no other shape waits for it
    theMet.OwnJobs.push_back(OwnJob{&theShape, isFaceSet, 0, aGeometry.get()});
    return;
  }
  theMet.SharedShapes.emplace_back(&theShape, isFaceSet);
}

// Runs after the walk, on one thread. The map finds a source by its address and yields the number
// of its job; a number, unlike a pointer, stays valid when mySharedJobs grows.
void VRMLBase_IndexedGeometryModifier::AddShared(X3DShape_Shape& theShape, bool theIsFaceSet)
{
  // A null result is kept as well: converting the same source again gives null again.
  const opencascade::handle<X3DRendering_X3DGeometryNode>& aGeometry = theShape.Geometry();
  const std::pair<std::size_t*, bool> anEntry = myReplacements.Emplace(aGeometry.get());
  if (anEntry.second) {
    *anEntry.first = mySharedJobs.size();
    mySharedJobs.push_back(SharedJob{Replacement{aGeometry, nullptr}, theIsFaceSet, 0});
  }
  mySharedUses.push_back(SharedUse{&theShape, *anEntry.first});
}

void VRMLBase_IndexedGeometryModifier::Convert()
{
  const std::size_t aNbOwn = myOwnJobs.size();
  // The replacements are told in the order of the jobs, each by the core that made it,
  // which has the shape at hand.
  Replaced* aTold = nullptr;
  if (myReplaced != nullptr) {
    const std::size_t aFrom = myReplaced->size();
    myReplaced->resize(aFrom + aNbOwn + mySharedJobs.size());
    aTold = myReplaced->data() + aFrom;
  }
  const auto aConvert = [this, aNbOwn, aTold](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t i = theFirst; i < theLast; ++i) {
      if (i < aNbOwn) {
        // The shape's own geometry: replaced right away, so the source goes as soon as
        // its conversion is made.
        OwnJob& aJob = myOwnJobs[i];
        aJob.Shape->Geometry() = Convert(aJob.Shape->Geometry(), aJob.IsFaceSet, aJob.Skipped);
        if (aTold != nullptr) {
          aTold[i] = Replaced{aJob.Source, aJob.Shape->Geometry().get(), aJob.Skipped};
        }
      } else {
        SharedJob& aJob = mySharedJobs[i - aNbOwn];
        aJob.Conversion.Result = Convert(aJob.Conversion.Source, aJob.IsFaceSet, aJob.Skipped);
        if (aTold != nullptr) {
          aTold[i] = Replaced{aJob.Conversion.Source.get(), aJob.Conversion.Result.get(), aJob.Skipped};
        }
      }
    }
  };
  Base_ForRanges(aNbOwn + mySharedJobs.size(), 1, aConvert);
  for (const OwnJob& aJob : myOwnJobs) {
    mySkippedLineIndices += aJob.Skipped;
  }
  for (const SharedJob& aJob : mySharedJobs) {
    mySkippedLineIndices += aJob.Skipped;
  }
  for (const SharedUse& aUse : mySharedUses) {
    aUse.Shape->Geometry() = mySharedJobs[aUse.Replacement].Conversion.Result;
  }
  myOwnJobs.clear();
  mySharedUses.clear();
}

void VRMLBase_IndexedGeometryModifier::Apply(const opencascade::handle<X3DGrouping_Transform>& theRoot)
{
  if (theRoot.IsNull()) {
    return;
  }
  tbb::enumerable_thread_specific<Met> aMet; // by each thread
  const auto aVisit = [this, &aMet](X3DCore_X3DChildNode& theChild) -> X3DGrouping_X3DGroupingNode* {
    if (theChild.IsKind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode))) {
      return &static_cast<X3DGrouping_X3DGroupingNode&>(theChild);
    }
    if (theChild.IsKind(STANDARD_TYPE(X3DShape_Shape))) {
      Replace(static_cast<X3DShape_Shape&>(theChild), aMet.local());
    }
    return nullptr;
  };
  VRMLBase_SceneWalk<decltype(aVisit)>(myVisited, aVisit).Run(*theRoot);
  // A geometry held more than once is shared when the walk met it in more than one shape:
  // a handle held outside the scene (an application's) makes it no shared one.
  Base_IdentityMap<std::size_t> aShapesOf;
  for (Met& aThread : aMet) {
    for (const auto& aShared : aThread.SharedShapes) {
      const auto anEntry = aShapesOf.Emplace(aShared.first->Geometry().get());
      *anEntry.first = anEntry.second ? 1 : *anEntry.first + 1;
    }
  }
  for (Met& aThread : aMet) {
    myOwnJobs.insert(myOwnJobs.end(), aThread.OwnJobs.begin(), aThread.OwnJobs.end());
    for (const auto& [aShape, isFaceSet] : aThread.SharedShapes) {
      const void* aSource = aShape->Geometry().get();
      if (*aShapesOf.Find(aSource) == 1) {
        myOwnJobs.push_back(OwnJob{aShape, isFaceSet, 0, aSource});
      } else {
        AddShared(*aShape, isFaceSet);
      }
    }
  }
  Convert();
}

} // namespace internal
} // namespace tevra
