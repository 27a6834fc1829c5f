#include "ModelData_ModelStatistics.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyPointSet.hxx"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tevra {

namespace {

//! What one part holds, counted once.
struct PartCounts
{
  std::size_t Triangles = 0;
  std::size_t Segments = 0;
  std::size_t Points = 0;
};

class ShapeCounter : public ModelData_PolyShapeVisitor
{
public:
  PartCounts Counts;

  void Visit(ModelData_IndexedTriangleSet& theSet) override { Counts.Triangles += theSet.NbTriangles(); }
  void Visit(ModelData_PolyLineSet& theSet) override { Counts.Segments += theSet.NbSegments(); }
  void Visit(ModelData_PolyPointSet& theSet) override { Counts.Points += theSet.Points().size(); }
};

class StatisticsCollector : public ModelData_ElementVisitor
{
public:
  explicit StatisticsCollector(ModelData_ModelStatistics& theResult) : myResult(theResult) { myPlacements.emplace_back(); }

  bool VisitEnter(const opencascade::handle<ModelData_Assembly>& theAssembly) override
  {
    NoteAppearance(theAssembly->Appearance());
    return true;
  }

  bool VisitEnter(const opencascade::handle<ModelData_Instance>& theInstance) override
  {
    if (mySeen.insert(theInstance.get()).second) {
      ++myResult.Instances;
    }
    NoteAppearance(theInstance->Appearance());
    myPlacements.push_back(myPlacements.back() * theInstance->Transformation());
    return true;
  }

  void VisitLeave(const opencascade::handle<ModelData_Instance>&) override { myPlacements.pop_back(); }

  void Visit(const opencascade::handle<ModelData_Part>& thePart) override
  {
    const PartCounts& aCounts = CountsOf(thePart);
    myResult.Triangles += aCounts.Triangles;
    myResult.Segments += aCounts.Segments;
    myResult.Points += aCounts.Points;
    const ModelData_Transformation& aPlacement = myPlacements.back();
    for (const auto& aRepresentation : thePart->Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        for (const ModelData_Point& aPoint : aShape->Points()) {
          AddToBox(aPlacement.Transform(aPoint));
        }
      }
    }
  }

  void Finish()
  {
    for (const ModelData_Appearance* anAppearance : myAppearances) {
      myResult.Materials += anAppearance->HasMaterial() ? 1 : 0;
      if (anAppearance->HasTexture()) {
        myTextures.insert(anAppearance->TexturePath().ToStdString());
      }
    }
    myResult.Textures = myTextures.size();
  }

private:
  const PartCounts& CountsOf(const opencascade::handle<ModelData_Part>& thePart)
  {
    const auto aFound = myParts.find(thePart.get());
    if (aFound != myParts.end()) {
      return aFound->second;
    }
    ++myResult.Parts;
    NoteAppearance(thePart->Appearance());
    ShapeCounter aCounter;
    for (const auto& aRepresentation : thePart->Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        if (mySeen.insert(aShape.get()).second) {
          ++myResult.Shapes;
        }
        NoteAppearance(aShape->Appearance());
        aShape->Accept(aCounter);
      }
    }
    myResult.UniqueTriangles += aCounter.Counts.Triangles;
    return myParts.emplace(thePart.get(), aCounter.Counts).first->second;
  }

  void NoteAppearance(const opencascade::handle<ModelData_Appearance>& theAppearance)
  {
    if (!theAppearance.IsNull()) {
      myAppearances.insert(theAppearance.get());
    }
  }

  void AddToBox(const ModelData_Point& p)
  {
    ModelData_Point& aMin = myResult.BoxMin;
    ModelData_Point& aMax = myResult.BoxMax;
    if (!myResult.HasBox) {
      aMin = aMax = p;
      myResult.HasBox = true;
      return;
    }
    aMin = ModelData_Point(std::min(aMin.x, p.x), std::min(aMin.y, p.y), std::min(aMin.z, p.z));
    aMax = ModelData_Point(std::max(aMax.x, p.x), std::max(aMax.y, p.y), std::max(aMax.z, p.z));
  }

private:
  ModelData_ModelStatistics& myResult;
  std::vector<ModelData_Transformation> myPlacements;
  std::unordered_map<const ModelData_Part*, PartCounts> myParts;
  std::unordered_set<const Standard_Transient*> mySeen;
  std::unordered_set<const ModelData_Appearance*> myAppearances;
  std::unordered_set<std::string> myTextures;
};

} // namespace

ModelData_ModelStatistics ModelData_ModelStatistics::Compute(const ModelData_Model& theModel)
{
  ModelData_ModelStatistics aResult;
  StatisticsCollector aCollector(aResult);
  theModel.Accept(aCollector);
  aCollector.Finish();
  aResult.DroppedIndices = theModel.NbDroppedIndices();
  return aResult;
}

} // namespace tevra
