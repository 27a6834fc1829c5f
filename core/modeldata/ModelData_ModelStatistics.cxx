#include "ModelData_ModelStatistics.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyPointSet.hxx"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tevra {

namespace {

// Above this many placed points the box is not made from every placed point but from the
// placed boxes of the elements: a small file that shares an element twice at each of 40
// levels places it 2^40 times.
constexpr std::size_t THE_EXACT_BOX_BUDGET = std::size_t(1) << 26;

std::size_t SaturatingAdd(std::size_t a, std::size_t b)
{
  return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

struct Box
{
  bool IsSet = false;
  ModelData_Point Min;
  ModelData_Point Max;

  void Add(const ModelData_Point& p)
  {
    if (!IsSet) {
      Min = Max = p;
      IsSet = true;
      return;
    }
    Min = ModelData_Point(std::min(Min.x, p.x), std::min(Min.y, p.y), std::min(Min.z, p.z));
    Max = ModelData_Point(std::max(Max.x, p.x), std::max(Max.y, p.y), std::max(Max.z, p.z));
  }

  //! Adds the eight corners of theOther placed by theTransformation.
  void AddPlaced(const Box& theOther, const ModelData_Transformation& theTransformation)
  {
    if (!theOther.IsSet) {
      return;
    }
    for (int aCorner = 0; aCorner < 8; ++aCorner) {
      const ModelData_Point aPoint((aCorner & 1) ? theOther.Max.x : theOther.Min.x,
                                   (aCorner & 2) ? theOther.Max.y : theOther.Min.y,
                                   (aCorner & 4) ? theOther.Max.z : theOther.Min.z);
      Add(theTransformation.Transform(aPoint));
    }
  }
};

//! What an element holds as placed below it, in its own frame: counted once per element
//! and reused wherever it is placed again.
struct Summary
{
  std::size_t Triangles = 0;
  std::size_t NormalTriangles = 0;
  std::size_t ColorTriangles = 0;
  std::size_t TexturedTriangles = 0;
  std::size_t Segments = 0;
  std::size_t Points = 0;       //!< points of point sets
  std::size_t PlacedPoints = 0; //!< every shape point, once per placement: the cost of the exact box
  Box Extent;

  void AddPlaced(const Summary& theChild, const ModelData_Transformation& theTransformation)
  {
    Triangles = SaturatingAdd(Triangles, theChild.Triangles);
    NormalTriangles = SaturatingAdd(NormalTriangles, theChild.NormalTriangles);
    ColorTriangles = SaturatingAdd(ColorTriangles, theChild.ColorTriangles);
    TexturedTriangles = SaturatingAdd(TexturedTriangles, theChild.TexturedTriangles);
    Segments = SaturatingAdd(Segments, theChild.Segments);
    Points = SaturatingAdd(Points, theChild.Points);
    PlacedPoints = SaturatingAdd(PlacedPoints, theChild.PlacedPoints);
    Extent.AddPlaced(theChild.Extent, theTransformation);
  }
};

class ShapeCounter : public ModelData_PolyShapeVisitor
{
public:
  explicit ShapeCounter(Summary& theSummary) : mySummary(theSummary) {}

  void Visit(ModelData_IndexedTriangleSet& theSet) override
  {
    const std::size_t aCount = theSet.NbTriangles();
    mySummary.Triangles += aCount;
    mySummary.NormalTriangles += theSet.HasNormals() ? aCount : 0;
    mySummary.ColorTriangles += theSet.HasColors() ? aCount : 0;
    mySummary.TexturedTriangles += theSet.HasTexCoords() ? aCount : 0;
  }
  void Visit(ModelData_PolyLineSet& theSet) override { mySummary.Segments += theSet.NbSegments(); }
  void Visit(ModelData_PolyPointSet& theSet) override { mySummary.Points += theSet.Points().size(); }

private:
  Summary& mySummary;
};

//! Summarises every element once, children before parents, with an explicit stack so that
//! deep models do not grow the call stack.
class Summarizer
{
public:
  explicit Summarizer(ModelData_ModelStatistics& theResult) : myResult(theResult) {}

  const Summary& Of(const opencascade::handle<ModelData_SceneGraphElement>& theRoot)
  {
    std::vector<std::pair<const ModelData_SceneGraphElement*, bool>> aStack{{theRoot.get(), false}};
    while (!aStack.empty()) {
      const auto [anElement, isExpanded] = aStack.back();
      if (isExpanded) {
        aStack.pop_back();
        Finish(*anElement);
        continue;
      }
      if (mySummaries.count(anElement) != 0 || !myOpen.insert(anElement).second) {
        aStack.pop_back(); // done already, or an element that contains itself
        continue;
      }
      aStack.back().second = true;
      for (const ModelData_SceneGraphElement* aChild : ChildrenOf(*anElement)) {
        aStack.emplace_back(aChild, false);
      }
    }
    return mySummaries[theRoot.get()];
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
  static std::vector<const ModelData_SceneGraphElement*> ChildrenOf(const ModelData_SceneGraphElement& theElement)
  {
    std::vector<const ModelData_SceneGraphElement*> aChildren;
    if (const auto* anAssembly = dynamic_cast<const ModelData_Assembly*>(&theElement)) {
      for (const auto& anInstance : anAssembly->Instances()) {
        if (!anInstance.IsNull()) {
          aChildren.push_back(anInstance.get());
        }
      }
    } else if (const auto* anInstance = dynamic_cast<const ModelData_Instance*>(&theElement)) {
      if (!anInstance->Reference().IsNull()) {
        aChildren.push_back(anInstance->Reference().get());
      }
    }
    return aChildren;
  }

  void Finish(const ModelData_SceneGraphElement& theElement)
  {
    myOpen.erase(&theElement);
    Summary aSummary;
    NoteAppearance(theElement.Appearance());
    if (const auto* anAssembly = dynamic_cast<const ModelData_Assembly*>(&theElement)) {
      for (const auto& anInstance : anAssembly->Instances()) {
        AddChild(aSummary, anInstance.get(), ModelData_Transformation());
      }
    } else if (const auto* anInstance = dynamic_cast<const ModelData_Instance*>(&theElement)) {
      ++myResult.Instances;
      AddChild(aSummary, anInstance->Reference().get(), anInstance->Transformation());
    } else if (const auto* aPart = dynamic_cast<const ModelData_Part*>(&theElement)) {
      SummarizePart(*aPart, aSummary);
    }
    mySummaries.emplace(&theElement, aSummary);
  }

  void AddChild(Summary& theSummary, const ModelData_SceneGraphElement* theChild, const ModelData_Transformation& theTransformation)
  {
    const auto aFound = theChild == nullptr ? mySummaries.end() : mySummaries.find(theChild);
    if (aFound != mySummaries.end()) { // absent: null, or the element that closes a cycle
      theSummary.AddPlaced(aFound->second, theTransformation);
    }
  }

  void SummarizePart(const ModelData_Part& thePart, Summary& theSummary)
  {
    ++myResult.Parts;
    ShapeCounter aCounter(theSummary);
    for (const auto& aRepresentation : thePart.Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        if (myShapes.insert(aShape.get()).second) {
          ++myResult.Shapes;
        }
        NoteAppearance(aShape->Appearance());
        aShape->Accept(aCounter);
        theSummary.PlacedPoints += aShape->Points().size();
        for (const ModelData_Point& aPoint : aShape->Points()) {
          theSummary.Extent.Add(aPoint);
        }
      }
    }
    myResult.UniqueTriangles += theSummary.Triangles;
  }

  void NoteAppearance(const opencascade::handle<ModelData_Appearance>& theAppearance)
  {
    if (!theAppearance.IsNull()) {
      myAppearances.insert(theAppearance.get());
    }
  }

  ModelData_ModelStatistics& myResult;
  std::unordered_map<const ModelData_SceneGraphElement*, Summary> mySummaries;
  std::unordered_set<const ModelData_SceneGraphElement*> myOpen;
  std::unordered_set<const ModelData_PolyShape*> myShapes;
  std::unordered_set<const ModelData_Appearance*> myAppearances;
  std::unordered_set<std::string> myTextures;
};

//! The exact box: every point of every part, placed by the transforms on its path.
class PlacedPointBox : public ModelData_ElementVisitor
{
public:
  PlacedPointBox() { myPlacements.emplace_back(); }

  // An element already on the path closes a cycle: it is not entered again.
  bool VisitEnter(const opencascade::handle<ModelData_Assembly>& theAssembly) override
  {
    return myPath.insert(theAssembly.get()).second;
  }

  void VisitLeave(const opencascade::handle<ModelData_Assembly>& theAssembly) override { myPath.erase(theAssembly.get()); }

  bool VisitEnter(const opencascade::handle<ModelData_Instance>& theInstance) override
  {
    if (!myPath.insert(theInstance.get()).second) {
      return false;
    }
    myPlacements.push_back(myPlacements.back() * theInstance->Transformation());
    return true;
  }

  void VisitLeave(const opencascade::handle<ModelData_Instance>& theInstance) override
  {
    myPath.erase(theInstance.get());
    myPlacements.pop_back();
  }

  void Visit(const opencascade::handle<ModelData_Part>& thePart) override
  {
    const ModelData_Transformation& aPlacement = myPlacements.back();
    for (const auto& aRepresentation : thePart->Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        for (const ModelData_Point& aPoint : aShape->Points()) {
          myBox.Add(aPlacement.Transform(aPoint));
        }
      }
    }
  }

  const Box& Result() const { return myBox; }

private:
  std::vector<ModelData_Transformation> myPlacements;
  std::unordered_set<const ModelData_SceneGraphElement*> myPath;
  Box myBox;
};

} // namespace

ModelData_ModelStatistics ModelData_ModelStatistics::Compute(const ModelData_Model& theModel)
{
  ModelData_ModelStatistics aResult;
  Summarizer aSummarizer(aResult);
  Summary aModel;
  for (const auto& aRoot : theModel.Roots()) {
    if (!aRoot.IsNull()) {
      aModel.AddPlaced(aSummarizer.Of(aRoot), ModelData_Transformation());
    }
  }
  aSummarizer.Finish();
  aResult.Triangles = aModel.Triangles;
  aResult.NormalTriangles = aModel.NormalTriangles;
  aResult.ColorTriangles = aModel.ColorTriangles;
  aResult.TexturedTriangles = aModel.TexturedTriangles;
  aResult.Segments = aModel.Segments;
  aResult.Points = aModel.Points;

  Box aBox = aModel.Extent;
  if (aModel.PlacedPoints <= THE_EXACT_BOX_BUDGET) {
    PlacedPointBox anExact;
    theModel.Accept(anExact);
    aBox = anExact.Result();
  }
  aResult.HasBox = aBox.IsSet;
  aResult.BoxMin = aBox.Min;
  aResult.BoxMax = aBox.Max;
  aResult.DroppedIndices = theModel.NbDroppedIndices();
  return aResult;
}

} // namespace tevra
