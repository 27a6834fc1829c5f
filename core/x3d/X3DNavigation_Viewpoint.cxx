/*
 * Backs a camera off along +Z from the centre of a model's bounding box. The field of view is
 * read, not changed, so it must be set first.
 */
#include "X3DNavigation_Viewpoint.hxx"

#include "ModelData_ModelStatistics.hxx"

#include <cmath>

namespace tevra {

void X3DNavigation_Viewpoint::SetDefaultSettings(const ModelData_Model& theModel)
{
  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(theModel);
  // Without a box there is nothing to frame, and the viewpoint keeps its earlier values.
  if (!aStatistics.HasBox) {
    return;
  }
  const ModelData_Point& aMin = aStatistics.BoxMin;
  const ModelData_Point& aMax = aStatistics.BoxMax;
  const ModelData_Point aCenter((aMin.x + aMax.x) / 2., (aMin.y + aMax.y) / 2., (aMin.z + aMax.z) / 2.);
  const double dx = aMax.x - aMin.x;
  const double dy = aMax.y - aMin.y;
  const double dz = aMax.z - aMin.z;
  // Half the diagonal: a 2 x 2 x 1 box gives 1.5, and at 45 degrees the distance is 1.5 / sin(22.5
  // degrees), about 3.92.
  const double aRadius = std::sqrt(dx * dx + dy * dy + dz * dz) / 2.;
  // Looking down -Z (no rotation) from where the sphere around the box fills the view.
  const double aDistance = aRadius > 0. ? aRadius / std::sin(myFieldOfView / 2.) : 1.;
  myPosition = ModelData_Point(aCenter.x, aCenter.y, aCenter.z + aDistance);
  myOrientation = X3DBase_SFRotation();
  myCenterOfRotation = X3DBase_Vec3f(float(aCenter.x), float(aCenter.y), float(aCenter.z));
}

} // namespace tevra
