#include "X3DNavigation_Viewpoint.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tevra {

namespace {

//! The box around every point of the model as placed by its instances.
class BoundingBoxVisitor : public ModelData_ElementVisitor
{
public:
  BoundingBoxVisitor() { myPlacements.emplace_back(); }

  bool VisitEnter(const opencascade::handle<ModelData_Instance>& theInstance) override
  {
    myPlacements.push_back(myPlacements.back() * theInstance->Transformation());
    return true;
  }
  void VisitLeave(const opencascade::handle<ModelData_Instance>&) override { myPlacements.pop_back(); }

  void Visit(const opencascade::handle<ModelData_Part>& thePart) override
  {
    for (const auto& aRepresentation : thePart->Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        for (const ModelData_Point& aPoint : aShape->Points()) {
          Add(myPlacements.back().Transform(aPoint));
        }
      }
    }
  }

  bool IsEmpty() const { return myMin.x > myMax.x; }
  const ModelData_Point& Min() const { return myMin; }
  const ModelData_Point& Max() const { return myMax; }

private:
  void Add(const ModelData_Point& thePoint)
  {
    myMin = ModelData_Point(std::min(myMin.x, thePoint.x), std::min(myMin.y, thePoint.y), std::min(myMin.z, thePoint.z));
    myMax = ModelData_Point(std::max(myMax.x, thePoint.x), std::max(myMax.y, thePoint.y), std::max(myMax.z, thePoint.z));
  }

  std::vector<ModelData_Transformation> myPlacements;
  ModelData_Point myMin{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  ModelData_Point myMax{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
};

} // namespace

void X3DNavigation_Viewpoint::SetDefaultSettings(const ModelData_Model& theModel)
{
  BoundingBoxVisitor aBox;
  theModel.Accept(aBox);
  if (aBox.IsEmpty()) {
    return;
  }
  const ModelData_Point aCenter((aBox.Min().x + aBox.Max().x) / 2., (aBox.Min().y + aBox.Max().y) / 2., (aBox.Min().z + aBox.Max().z) / 2.);
  const double dx = aBox.Max().x - aBox.Min().x;
  const double dy = aBox.Max().y - aBox.Min().y;
  const double dz = aBox.Max().z - aBox.Min().z;
  const double aRadius = std::sqrt(dx * dx + dy * dy + dz * dz) / 2.;
  // Looking down -Z (no rotation) from where the sphere around the box fills the view.
  const double aDistance = aRadius > 0. ? aRadius / std::sin(myFieldOfView / 2.) : 1.;
  myPosition = ModelData_Point(aCenter.x, aCenter.y, aCenter.z + aDistance);
  myOrientation = X3DBase_SFRotation();
  myCenterOfRotation = X3DBase_Vec3f(float(aCenter.x), float(aCenter.y), float(aCenter.z));
}

} // namespace tevra
