#include "ModelData_ModelStatistics.hxx"

#include "Base_IdentityMap.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyPointSet.hxx"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace tevra {

namespace {

// Above this many placed points and elements the box is not made from every placed point
// but from the placed boxes of the elements: a small file that shares an element twice at
// each of 40 levels places it 2^40 times (with points or without).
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

//! What is placed below an element, counted once per placement.
struct Placed
{
  std::size_t Triangles = 0;
  std::size_t NormalTriangles = 0;
  std::size_t ColorTriangles = 0;
  std::size_t TexturedTriangles = 0;
  std::size_t Segments = 0;
  std::size_t Points = 0;       //!< points of point sets
  std::size_t PlacedPoints = 0; //!< every shape point, and every element: the cost of the exact box

  void Add(const Placed& theOther)
  {
    Triangles = SaturatingAdd(Triangles, theOther.Triangles);
    NormalTriangles = SaturatingAdd(NormalTriangles, theOther.NormalTriangles);
    ColorTriangles = SaturatingAdd(ColorTriangles, theOther.ColorTriangles);
    TexturedTriangles = SaturatingAdd(TexturedTriangles, theOther.TexturedTriangles);
    Segments = SaturatingAdd(Segments, theOther.Segments);
    Points = SaturatingAdd(Points, theOther.Points);
    PlacedPoints = SaturatingAdd(PlacedPoints, theOther.PlacedPoints);
  }
};

class ShapeCounter : public ModelData_PolyShapeVisitor
{
public:
  explicit ShapeCounter(Placed& theSum) : mySum(theSum) {}

  void Visit(ModelData_IndexedTriangleSet& theSet) override
  {
    const std::size_t aCount = theSet.NbTriangles();
    mySum.Triangles += aCount;
    mySum.NormalTriangles += theSet.HasNormals() ? aCount : 0;
    mySum.ColorTriangles += theSet.HasColors() ? aCount : 0;
    mySum.TexturedTriangles += theSet.HasTexCoords() ? aCount : 0;
  }
  void Visit(ModelData_PolyLineSet& theSet) override { mySum.Segments += theSet.NbSegments(); }
  void Visit(ModelData_PolyPointSet& theSet) override { mySum.Points += theSet.Points().size(); }

private:
  Placed& mySum;
};

enum class ElementKind
{
  Part,
  Assembly,
  Instance,
  Other
};

ElementKind KindOf(const ModelData_SceneGraphElement& theElement)
{
  const Standard_Type* aType = theElement.DynamicType().get();
  if (aType == STANDARD_TYPE(ModelData_Part).get()) {
    return ElementKind::Part;
  }
  if (aType == STANDARD_TYPE(ModelData_Instance).get()) {
    return ElementKind::Instance;
  }
  if (aType == STANDARD_TYPE(ModelData_Assembly).get()) {
    return ElementKind::Assembly;
  }
  if (theElement.IsKind(STANDARD_TYPE(ModelData_Part))) {
    return ElementKind::Part;
  }
  if (theElement.IsKind(STANDARD_TYPE(ModelData_Instance))) {
    return ElementKind::Instance;
  }
  return theElement.IsKind(STANDARD_TYPE(ModelData_Assembly)) ? ElementKind::Assembly : ElementKind::Other;
}

//! One walk down from the roots with the placement of every element: counts each element
//! once where it is first met, reuses what is placed below a shared element wherever it
//! is placed again, and adds the points of each part's first placement to the exact box.
//! The other placements of shared elements are noted, and walked again for the box alone
//! once the walk is done, if the placed points stay within the budget. Only shared
//! elements are recorded: one held by a single handle is met once.
class Walker
{
public:
  explicit Walker(ModelData_ModelStatistics& theResult) : myResult(theResult) {}

  void Run(const ModelData_Model& theModel)
  {
    for (const auto& aRoot : theModel.Roots()) {
      if (!aRoot.IsNull()) {
        Enter(*aRoot, ModelData_Transformation(), false, myTotal);
        Drain();
      }
    }
    myResult.Textures = myTextures.size();
    if (IsBoxExact()) {
      for (const auto& [anElement, aPlacement] : myPlacedAgain) {
        Enter(*anElement, aPlacement, true, myTotal);
        Drain();
      }
    }
    myPlacedAgain.clear();
  }

  const Placed& Total() const { return myTotal; }
  bool IsBoxExact() const { return myTotal.PlacedPoints <= THE_EXACT_BOX_BUDGET; }
  const Box& ExactBox() const { return myBox; }

private:
  struct Frame
  {
    const ModelData_SceneGraphElement* Element;
    ElementKind Kind;
    ModelData_Transformation Placement; //!< of the element in the model
    std::size_t Next;
    bool IsShared;
    bool IsBoxOnly; //!< walked again for the box; counted already
    Placed Sum;
  };

  //! Where a finished frame adds its sum: the frame below it, or the model.
  Placed& Parent() { return myStack.size() > 1 ? myStack[myStack.size() - 2].Sum : myTotal; }

  void Enter(const ModelData_SceneGraphElement& theElement, const ModelData_Transformation& thePlacement, bool theIsBoxOnly,
             Placed& theParent)
  {
    const bool isShared = theElement.GetRefCount() > 1;
    bool isBoxOnly = theIsBoxOnly;
    if (isShared) {
      if (myOpen.Contains(&theElement)) {
        return; // an element that contains itself: not followed again
      }
      if (const Placed* aKnown = myKnown.Find(&theElement)) {
        if (!isBoxOnly) {
          // placed again: counted from what it holds; its points are for the box later
          theParent.Add(*aKnown);
          myPlacedAgain.emplace_back(&theElement, thePlacement);
          return;
        }
      }
    }
    const ElementKind aKind = KindOf(theElement);
    if (!isBoxOnly) {
      NoteAppearance(theElement.Appearance());
      myResult.Parts += aKind == ElementKind::Part ? 1 : 0;
      myResult.Instances += aKind == ElementKind::Instance ? 1 : 0;
    }
    if (aKind == ElementKind::Part) {
      const ModelData_Part& aPart = static_cast<const ModelData_Part&>(theElement);
      if (isBoxOnly) {
        AddToBox(aPart, thePlacement);
        return;
      }
      Placed aSum;
      aSum.PlacedPoints = 1; // the element itself
      CountPart(aPart, aSum);
      AddToBox(aPart, thePlacement);
      if (isShared) {
        *myKnown.Emplace(&theElement).first = aSum;
      }
      theParent.Add(aSum);
      return;
    }
    if (aKind == ElementKind::Other) {
      return;
    }
    if (isShared) {
      myOpen.Insert(&theElement);
    }
    Placed aSum;
    aSum.PlacedPoints = 1; // the element itself
    myStack.push_back(Frame{&theElement, aKind, thePlacement, 0, isShared, isBoxOnly, aSum});
  }

  void Drain()
  {
    while (!myStack.empty()) {
      Frame& aTop = myStack.back();
      const ModelData_SceneGraphElement* aChild = nullptr;
      ModelData_Transformation aPlacement;
      if (aTop.Kind == ElementKind::Assembly) {
        const auto& anInstances = static_cast<const ModelData_Assembly&>(*aTop.Element).Instances();
        while (aTop.Next < anInstances.size() && aChild == nullptr) {
          aChild = anInstances[aTop.Next++].get();
        }
        aPlacement = aTop.Placement;
      } else if (aTop.Next++ == 0) {
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&>(*aTop.Element);
        aChild = anInstance.Reference().get();
        aPlacement = aTop.Placement * anInstance.Transformation();
      }
      if (aChild != nullptr) {
        // Enter may push: the frame is not used after it.
        const bool isBoxOnly = aTop.IsBoxOnly;
        Enter(*aChild, aPlacement, isBoxOnly, aTop.Sum);
        continue;
      }
      Leave();
    }
  }

  void Leave()
  {
    Frame& aTop = myStack.back();
    if (aTop.IsShared) {
      myOpen.Erase(aTop.Element);
      if (!aTop.IsBoxOnly) {
        *myKnown.Emplace(aTop.Element).first = aTop.Sum;
      }
    }
    if (!aTop.IsBoxOnly) {
      Parent().Add(aTop.Sum);
    }
    myStack.pop_back();
  }

  void CountPart(const ModelData_Part& thePart, Placed& theSum)
  {
    ShapeCounter aCounter(theSum);
    for (const auto& aRepresentation : thePart.Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        if (aShape->GetRefCount() == 1 || myShapes.Insert(aShape.get())) {
          ++myResult.Shapes;
        }
        NoteAppearance(aShape->Appearance());
        aShape->Accept(aCounter);
        theSum.PlacedPoints += aShape->Points().size();
      }
    }
    myResult.UniqueTriangles += theSum.Triangles;
  }

  void AddToBox(const ModelData_Part& thePart, const ModelData_Transformation& thePlacement)
  {
    for (const auto& aRepresentation : thePart.Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        for (const ModelData_Point& aPoint : aShape->Points()) {
          myBox.Add(thePlacement.Transform(aPoint));
        }
      }
    }
  }

  void NoteAppearance(const opencascade::handle<ModelData_Appearance>& theAppearance)
  {
    if (theAppearance.IsNull() || !Base_IsFirstVisit(myAppearances, theAppearance.get())) {
      return;
    }
    myResult.Materials += theAppearance->HasMaterial() ? 1 : 0;
    if (theAppearance->HasTexture()) {
      myTextures.insert(theAppearance->TexturePath().ToStdString());
    }
  }

  ModelData_ModelStatistics& myResult;
  std::vector<Frame> myStack;
  Placed myTotal;
  Box myBox;
  std::vector<std::pair<const ModelData_SceneGraphElement*, ModelData_Transformation>> myPlacedAgain; //!< of shared elements
  Base_IdentityMap<Placed> myKnown; //!< what is placed below each shared element met
  Base_IdentitySet myOpen;          //!< shared elements being walked
  Base_IdentitySet myShapes;        //!< shared poly shapes counted
  Base_IdentitySet myAppearances;   //!< shared appearances counted
  std::unordered_set<std::string> myTextures;
};

//! The box of the placed boxes of the elements, each element's box made once in its own
//! frame: for models that place more points than the exact box may visit.
class BoxOfBoxes
{
public:
  Box Run(const ModelData_Model& theModel)
  {
    Box aResult;
    for (const auto& aRoot : theModel.Roots()) {
      if (!aRoot.IsNull()) {
        aResult.AddPlaced(Of(*aRoot), ModelData_Transformation());
      }
    }
    return aResult;
  }

private:
  const Box& Of(const ModelData_SceneGraphElement& theRoot)
  {
    std::vector<std::pair<const ModelData_SceneGraphElement*, bool>> aStack{{&theRoot, false}};
    while (!aStack.empty()) {
      const auto [anElement, isExpanded] = aStack.back();
      if (isExpanded) {
        aStack.pop_back();
        Finish(*anElement);
        continue;
      }
      if (myBoxes.Contains(anElement) || !myOpen.Insert(anElement)) {
        aStack.pop_back(); // done already, or an element that contains itself
        continue;
      }
      aStack.back().second = true;
      const ElementKind aKind = KindOf(*anElement);
      if (aKind == ElementKind::Assembly) {
        for (const auto& anInstance : static_cast<const ModelData_Assembly&>(*anElement).Instances()) {
          if (!anInstance.IsNull()) {
            aStack.emplace_back(anInstance.get(), false);
          }
        }
      } else if (aKind == ElementKind::Instance) {
        const auto& aReference = static_cast<const ModelData_Instance&>(*anElement).Reference();
        if (!aReference.IsNull()) {
          aStack.emplace_back(aReference.get(), false);
        }
      }
    }
    return *myBoxes.Emplace(&theRoot).first;
  }

  void Finish(const ModelData_SceneGraphElement& theElement)
  {
    myOpen.Erase(&theElement);
    Box aBox;
    switch (KindOf(theElement)) {
      case ElementKind::Assembly:
        for (const auto& anInstance : static_cast<const ModelData_Assembly&>(theElement).Instances()) {
          if (const Box* aChild = anInstance.IsNull() ? nullptr : myBoxes.Find(anInstance.get())) {
            aBox.AddPlaced(*aChild, ModelData_Transformation());
          }
        }
        break;
      case ElementKind::Instance: {
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&>(theElement);
        if (const Box* aChild = anInstance.Reference().IsNull() ? nullptr : myBoxes.Find(anInstance.Reference().get())) {
          aBox.AddPlaced(*aChild, anInstance.Transformation());
        }
        break;
      }
      case ElementKind::Part:
        for (const auto& aRepresentation : static_cast<const ModelData_Part&>(theElement).Representations()) {
          for (const auto& aShape : aRepresentation->Shapes()) {
            for (const ModelData_Point& aPoint : aShape->Points()) {
              aBox.Add(aPoint);
            }
          }
        }
        break;
      case ElementKind::Other:
        break;
    }
    *myBoxes.Emplace(&theElement).first = aBox;
  }

  Base_IdentityMap<Box> myBoxes;
  Base_IdentitySet myOpen;
};

} // namespace

ModelData_ModelStatistics ModelData_ModelStatistics::Compute(const ModelData_Model& theModel)
{
  ModelData_ModelStatistics aResult;
  Walker aWalker(aResult);
  aWalker.Run(theModel);
  const Placed& aTotal = aWalker.Total();
  aResult.Triangles = aTotal.Triangles;
  aResult.NormalTriangles = aTotal.NormalTriangles;
  aResult.ColorTriangles = aTotal.ColorTriangles;
  aResult.TexturedTriangles = aTotal.TexturedTriangles;
  aResult.Segments = aTotal.Segments;
  aResult.Points = aTotal.Points;

  const Box aBox = aWalker.IsBoxExact() ? aWalker.ExactBox() : BoxOfBoxes().Run(theModel);
  aResult.HasBox = aBox.IsSet;
  aResult.BoxMin = aBox.Min;
  aResult.BoxMax = aBox.Max;
  aResult.DroppedIndices = theModel.NbDroppedIndices();
  return aResult;
}

} // namespace tevra
