#include <postprocess/VRMLBase_UnitCoefficientApplier.hxx>

#include <postprocess/VRMLBase_SceneWalk.hxx>

#include <Base_Threads.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/parallel_for.h>

#include <cmath>
#include <vector>

namespace tevra {
namespace internal {

namespace {

void Multiply(ModelData_Point& thePoint, double theFactor)
{
  thePoint.x *= theFactor;
  thePoint.y *= theFactor;
  thePoint.z *= theFactor;
}

} // namespace

void VRMLBase_UnitCoefficientApplier::Scale(X3DGrouping_Transform& theTransform) const
{
  const double aFactor = myCoefficient;
  // A center left at its default (0 0 0, kept nowhere) stays +0 under a finite factor that
  // is not negative, as unit coefficients are: no center is made for each transform.
  if (theTransform.HasScalingStorage() || !(aFactor >= 0.0 && std::isfinite(aFactor))) {
    Multiply(theTransform.Center(), aFactor);
  }
  Multiply(theTransform.Translation(), aFactor);
}

void VRMLBase_UnitCoefficientApplier::Scale(X3DRendering_X3DGeometryNode& theGeometry, Met& theMet)
{
  const double c = myCoefficient;
  if (theGeometry.IsKind(STANDARD_TYPE(X3DGeometry3D_Box))) {
    X3DBase_Vec3f& aSize = static_cast<X3DGeometry3D_Box&>(theGeometry).Size();
    aSize.x *= c;
    aSize.y *= c;
    aSize.z *= c;
  } else if (theGeometry.IsKind(STANDARD_TYPE(X3DGeometry3D_Cone))) {
    X3DGeometry3D_Cone& aCone = static_cast<X3DGeometry3D_Cone&>(theGeometry);
    aCone.Height() *= c;
    aCone.BottomRadius() *= c;
  } else if (theGeometry.IsKind(STANDARD_TYPE(X3DGeometry3D_Cylinder))) {
    X3DGeometry3D_Cylinder& aCylinder = static_cast<X3DGeometry3D_Cylinder&>(theGeometry);
    aCylinder.Height() *= c;
    aCylinder.Radius() *= c;
  } else if (theGeometry.IsKind(STANDARD_TYPE(X3DGeometry3D_Sphere))) {
    static_cast<X3DGeometry3D_Sphere&>(theGeometry).Radius() *= c;
  } else if (theGeometry.IsKind(STANDARD_TYPE(X3DGeometry3D_Extrusion))) {
    // The cross-section and the spine are lengths; the scale factors are not.
    X3DGeometry3D_Extrusion& anExtrusion = static_cast<X3DGeometry3D_Extrusion&>(theGeometry);
    const double aFactor = c;
    if (!anExtrusion.CrossSection().IsNull()) {
      for (ModelData_Point2d& aPoint : anExtrusion.CrossSection()->Values()) {
        aPoint.x *= aFactor;
        aPoint.y *= aFactor;
      }
    }
    if (!anExtrusion.Spine().IsNull()) {
      for (ModelData_Point& aPoint : anExtrusion.Spine()->Values()) {
        Multiply(aPoint, aFactor);
      }
    }
  } else if (theGeometry.IsKind(STANDARD_TYPE(X3DGeometry3D_ElevationGrid))) {
    X3DGeometry3D_ElevationGrid& aGrid = static_cast<X3DGeometry3D_ElevationGrid&>(theGeometry);
    aGrid.XSpacing() *= c;
    aGrid.ZSpacing() *= c;
    if (!aGrid.Height().IsNull()) {
      for (float& aHeight : aGrid.Height()->Values()) {
        aHeight *= c;
      }
    }
  } else if (theGeometry.IsKind(STANDARD_TYPE(X3DText_Text))) {
    // The size (of the style, which texts may share), the line lengths and the bound on
    // them; a text without a style gets one, as its default size of 1 is a length too.
    X3DText_Text& aText = static_cast<X3DText_Text&>(theGeometry);
    if (aText.FontStyle().IsNull()) {
      aText.FontStyle() = new X3DText_FontStyle();
    }
    if (myVisited.IsFirstVisit(aText.FontStyle().get())) {
      aText.FontStyle()->Size() *= c;
    }
    aText.MaxExtent() *= c;
    if (!aText.Length().IsNull()) {
      for (float& aLength : aText.Length()->Values()) {
        aLength *= c;
      }
    }
  } else {
    // Face sets may share one coordinate array; it is scaled once.
    opencascade::handle<X3DBase_MFVec3d>& aPoints = theGeometry.Coord();
    if (aPoints.IsNull()) {
      return;
    }
    if (myMayBeShared) {
      theMet.PointSlots.push_back(&aPoints); // each geometry is met once
    } else if (myVisited.IsFirstVisit(aPoints.get())) {
      theMet.Points.push_back(aPoints.get()); // scaled once the walk is done
    }
  }
}

void VRMLBase_UnitCoefficientApplier::Apply(const opencascade::handle<X3DGrouping_Transform>& theRoot)
{
  if (theRoot.IsNull()) {
    return;
  }
  Scale(*theRoot);
  tbb::enumerable_thread_specific<Met> aPoints; // by each thread
  const auto aVisit = [this, &aPoints](X3DCore_X3DChildNode& theChild) -> X3DGrouping_X3DGroupingNode* {
    if (theChild.IsKind(STANDARD_TYPE(X3DGrouping_Transform))) {
      Scale(static_cast<X3DGrouping_Transform&>(theChild));
      return &static_cast<X3DGrouping_X3DGroupingNode&>(theChild);
    }
    if (theChild.IsKind(STANDARD_TYPE(X3DShape_Shape))) {
      X3DRendering_X3DGeometryNode* aGeometry = static_cast<X3DShape_Shape&>(theChild).Geometry().get();
      if (aGeometry != nullptr && myVisited.IsFirstVisit(aGeometry)) {
        Scale(*aGeometry, aPoints.local());
      }
      return nullptr;
    }
    return theChild.IsKind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode)) ? &static_cast<X3DGrouping_X3DGroupingNode&>(theChild) : nullptr;
  };
  VRMLBase_SceneWalk<decltype(aVisit)>(myVisited, aVisit).Run(*theRoot);
  for (const Met& aMet : aPoints) {
    myPoints.insert(myPoints.end(), aMet.Points.begin(), aMet.Points.end());
    CopyPoints(aMet.PointSlots);
  }
  ScalePoints();
}

void VRMLBase_UnitCoefficientApplier::CopyPoints(const std::vector<opencascade::handle<X3DBase_MFVec3d>*>& theSlots)
{
  for (opencascade::handle<X3DBase_MFVec3d>* aSlot : theSlots) {
    const std::pair<opencascade::handle<X3DBase_MFVec3d>*, bool> aCopy = myCopies.Emplace(aSlot->get());
    if (aCopy.second) {
      *aCopy.first = new X3DBase_MFVec3d((*aSlot)->Values());
      myPoints.push_back(aCopy.first->get());
    }
    *aSlot = *aCopy.first;
  }
}

void VRMLBase_UnitCoefficientApplier::ScalePoints()
{
  // The point arrays are the bulk of the work: they are shared out among the cores, each
  // array in pieces, every point multiplied as one thread would.
  const double aFactor = myCoefficient;
  const auto aScale = [aFactor](ModelData_Point* theFirst, ModelData_Point* theLast) {
    for (ModelData_Point* p = theFirst; p != theLast; ++p) {
      Multiply(*p, aFactor);
    }
  };
  if (Base_MaxThreads() < 2) {
    for (X3DBase_MFVec3d* anArray : myPoints) {
      aScale(anArray->Values().data(), anArray->Values().data() + anArray->Size());
    }
  } else {
    // Arrays are written without locks, which relies on each being listed once: a duplicate would
    // be scaled twice, possibly by two threads at the same time.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, myPoints.size()), [&](const tbb::blocked_range<std::size_t>& theArrays) {
      for (std::size_t i = theArrays.begin(); i != theArrays.end(); ++i) {
        ModelData_Point* aData = myPoints[i]->Values().data();
        // The inner loop lets several threads work on one big array. A range of 4096 points or
        // fewer is not split further: 10000 points can become pieces of 5000 and then 2500, no
        // smaller.
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, myPoints[i]->Size(), 4096), [&](const tbb::blocked_range<std::size_t>& thePoints) {
          aScale(aData + thePoints.begin(), aData + thePoints.end());
        });
      }
    });
  }
  myPoints.clear();
}

} // namespace internal
} // namespace tevra
