#include <postprocess/VRMLBase_UnitCoefficientApplier.hxx>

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
  Multiply(theTransform.Center(), aFactor);
  Multiply(theTransform.Translation(), aFactor);
}

void VRMLBase_UnitCoefficientApplier::Scale(X3DRendering_X3DGeometryNode& theGeometry)
{
  const float c = myCoefficient;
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
  } else {
    // Face sets may share one coordinate array; it is scaled once.
    const opencascade::handle<X3DBase_MFVec3d>& aPoints = theGeometry.Coord();
    if (!aPoints.IsNull() && myVisited.insert(aPoints.get()).second) {
      const double aFactor = c;
      for (ModelData_Point& aPoint : aPoints->Values()) {
        Multiply(aPoint, aFactor);
      }
    }
  }
}

void VRMLBase_UnitCoefficientApplier::Apply(const opencascade::handle<X3DGrouping_Transform>& theRoot)
{
  if (theRoot.IsNull()) {
    return;
  }
  Scale(*theRoot);
  // Groups still to walk; an explicit stack keeps deep nesting off the call stack.
  std::vector<X3DGrouping_X3DGroupingNode*, Base_Allocator<X3DGrouping_X3DGroupingNode*>> aPending(1, theRoot.get());
  while (!aPending.empty()) {
    X3DGrouping_X3DGroupingNode* aGroup = aPending.back();
    aPending.pop_back();
    for (const opencascade::handle<X3DCore_X3DChildNode>& aChildHandle : aGroup->Children()) {
      X3DCore_X3DChildNode* aChild = aChildHandle.get();
      if (aChild == nullptr || !myVisited.insert(aChild).second) {
        continue;
      }
      if (aChild->IsKind(STANDARD_TYPE(X3DGrouping_Transform))) {
        Scale(*static_cast<X3DGrouping_Transform*>(aChild));
        aPending.push_back(static_cast<X3DGrouping_X3DGroupingNode*>(aChild));
      } else if (aChild->IsKind(STANDARD_TYPE(X3DShape_Shape))) {
        X3DRendering_X3DGeometryNode* aGeometry = static_cast<X3DShape_Shape*>(aChild)->Geometry().get();
        if (aGeometry != nullptr && myVisited.insert(aGeometry).second) {
          Scale(*aGeometry);
        }
      } else if (aChild->IsKind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode))) {
        aPending.push_back(static_cast<X3DGrouping_X3DGroupingNode*>(aChild));
      }
    }
  }
}

} // namespace internal
} // namespace tevra
