#include "ModelData_ModelStatistics.hxx"

#include "Base_ConcurrentIdentityMap.hxx"
#include "Base_IdentityMap.hxx"
#include "Base_Threads.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyPointSet.hxx"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_reduce.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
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
    if (p.x != p.x || p.y != p.y || p.z != p.z) {
      return; // no box holds a point that is not a number; leaving it out keeps any order of points giving one box
    }
    if (!IsSet) {
      Min = Max = p;
      IsSet = true;
      return;
    }
    Min = ModelData_Point(std::min(Min.x, p.x), std::min(Min.y, p.y), std::min(Min.z, p.z));
    Max = ModelData_Point(std::max(Max.x, p.x), std::max(Max.y, p.y), std::max(Max.z, p.z));
  }

  //! Adds theOther as it is.
  void Unite(const Box& theOther)
  {
    if (theOther.IsSet) {
      Add(theOther.Min);
      Add(theOther.Max);
    }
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

//! The points of a shape that something draws: the corners of its triangles, the points
//! of its polylines of two points or more, every point of a point set. A point nothing
//! uses has no place in the box: a written model does not give it back when read (its
//! face set keeps the points its faces use), so the box would change on the way.
class DrawnPoints
{
public:
  template <typename Add>
  void ForEach(const ModelData_PolyShape& theShape, Add&& theAdd)
  {
    const ModelData_PolyShape::PointList& aPoints = theShape.Points();
    if (const auto* aSet = dynamic_cast<const ModelData_IndexedTriangleSet*>(&theShape)) {
      myIsUsed.assign(aPoints.size(), 0);
      for (const ModelData_IndexedTriangleSet::Triangle& aTriangle : aSet->Triangles()) {
        if (IsPoint(aTriangle[0], aPoints) && IsPoint(aTriangle[1], aPoints) && IsPoint(aTriangle[2], aPoints)) {
          for (const int32_t aCorner : aTriangle) {
            myIsUsed[static_cast<std::size_t>(aCorner)] = 1;
          }
        }
      }
      for (std::size_t i = 0; i < aPoints.size(); ++i) {
        if (myIsUsed[i] != 0) {
          theAdd(aPoints[i]);
        }
      }
      return;
    }
    if (const auto* aLines = dynamic_cast<const ModelData_PolyLineSet*>(&theShape)) {
      std::size_t aNext = 0;
      for (const int32_t aCount : aLines->VertexCounts()) {
        if (aCount < 0) {
          continue; // holds no points
        }
        const std::size_t anEnd = std::min(aPoints.size(), aNext + static_cast<std::size_t>(aCount));
        for (std::size_t i = aNext; aCount > 1 && i < anEnd; ++i) {
          theAdd(aPoints[i]);
        }
        aNext = anEnd;
      }
      return;
    }
    for (const ModelData_Point& aPoint : aPoints) {
      theAdd(aPoint);
    }
  }

private:
  static bool IsPoint(int32_t theIndex, const ModelData_PolyShape::PointList& thePoints)
  {
    return theIndex >= 0 && static_cast<std::size_t>(theIndex) < thePoints.size();
  }

  std::vector<char> myIsUsed;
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
  std::size_t ColorSegments = 0;
  std::size_t ColorPoints = 0;
  std::size_t PlacedPoints = 0; //!< every shape point, and every element: the cost of the exact box

  void Add(const Placed& theOther)
  {
    Triangles = SaturatingAdd(Triangles, theOther.Triangles);
    NormalTriangles = SaturatingAdd(NormalTriangles, theOther.NormalTriangles);
    ColorTriangles = SaturatingAdd(ColorTriangles, theOther.ColorTriangles);
    TexturedTriangles = SaturatingAdd(TexturedTriangles, theOther.TexturedTriangles);
    Segments = SaturatingAdd(Segments, theOther.Segments);
    Points = SaturatingAdd(Points, theOther.Points);
    ColorSegments = SaturatingAdd(ColorSegments, theOther.ColorSegments);
    ColorPoints = SaturatingAdd(ColorPoints, theOther.ColorPoints);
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
  void Visit(ModelData_PolyLineSet& theSet) override
  {
    mySum.Segments += theSet.NbSegments();
    mySum.ColorSegments += theSet.HasColors() ? theSet.NbSegments() : 0;
  }
  void Visit(ModelData_PolyPointSet& theSet) override
  {
    mySum.Points += theSet.Points().size();
    mySum.ColorPoints += theSet.HasColors() ? theSet.Points().size() : 0;
  }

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
        myDrawn.ForEach(*aShape, [&](const ModelData_Point& thePoint) { myBox.Add(thePlacement.Transform(thePoint)); });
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
  DrawnPoints myDrawn;
  std::vector<std::pair<const ModelData_SceneGraphElement*, ModelData_Transformation>> myPlacedAgain; //!< of shared elements
  Base_IdentityMap<Placed> myKnown; //!< what is placed below each shared element met
  Base_IdentitySet myOpen;          //!< shared elements being walked
  Base_IdentitySet myShapes;        //!< shared poly shapes counted
  Base_IdentitySet myAppearances;   //!< shared appearances counted
  std::unordered_set<std::string> myTextures;
};

//! What the threads of a parallel count share.
class SharedCounts
{
public:
  //! True for the thread that meets theElement first: it counts what the element holds.
  bool FirstCount(const void* theElement) { return myCounted.Insert(theElement); }

  //! The sum below theElement, if a thread has made it.
  bool FindKnown(const void* theElement, Placed& theSum) { return myKnown.Find(theElement, theSum); }

  //! (Two threads may make the same sum: it is the same.)
  void SetKnown(const void* theElement, const Placed& theSum) { myKnown.Set(theElement, theSum); }

  bool FirstShape(const void* theShape) { return myShapes.Insert(theShape); }
  bool FirstAppearance(const void* theAppearance) { return myAppearances.Insert(theAppearance); }

  void AddTexture(std::string thePath)
  {
    const std::lock_guard<std::mutex> aLock(myMutex);
    myTextures.insert(std::move(thePath));
  }

  std::size_t NbTextures() const { return myTextures.size(); }

  //! Counts of the elements met first, added by each walk when it ends.
  void AddUnique(const ModelData_ModelStatistics& theCounts)
  {
    const std::lock_guard<std::mutex> aLock(myMutex);
    myUnique.Parts += theCounts.Parts;
    myUnique.Instances += theCounts.Instances;
    myUnique.Shapes += theCounts.Shapes;
    myUnique.Materials += theCounts.Materials;
    myUnique.UniqueTriangles += theCounts.UniqueTriangles;
  }

  const ModelData_ModelStatistics& Unique() const { return myUnique; }

  //! Set by a walk that finds an element inside itself: what such a model counts depends
  //! on where each walk enters its loops, so it is counted again on one thread.
  std::atomic<bool> IsCyclic{false};

private:
  Base_ConcurrentIdentitySet myCounted;
  Base_ConcurrentIdentityMap<Placed> myKnown;
  Base_ConcurrentIdentitySet myShapes;
  Base_ConcurrentIdentitySet myAppearances;
  std::mutex myMutex; //!< of the textures and the counts
  std::unordered_set<std::string> myTextures;
  ModelData_ModelStatistics myUnique;
};

//! Assemblies of this many instances are shared out among the threads, down to this
//! many levels of such splits (so that deep nesting never stacks up parallel loops).
constexpr std::size_t THE_SPLIT_SIZE = 64;
constexpr int THE_SPLIT_LEVELS = 4;

//! The shared elements open on the way to a walk, through the walks that split it off.
struct OpenPath
{
  const Base_IdentitySet* Own;
  const OpenPath* Parent;

  bool Contains(const void* theElement) const
  {
    for (const OpenPath* aPath = this; aPath != nullptr; aPath = aPath->Parent) {
      if (aPath->Own->Contains(theElement)) {
        return true;
      }
    }
    return false;
  }
};

//! The counts and placed sums of Walker, made on several threads: the instances of a
//! large assembly are shared out, each piece walked on its own stack. Every element is
//! counted by the thread that meets it first; a thread that needs the sum below a shared
//! element another one is still walking makes that sum itself, without counting. The box
//! is left to PlacedBox.
class ParallelCounter
{
public:
  ParallelCounter(SharedCounts& theShared, const OpenPath* theParentPath, int theLevel)
  : myShared(theShared), myPath{&myOpen, theParentPath}, myLevel(theLevel)
  {}

  ~ParallelCounter() { myShared.AddUnique(myUnique); }

  //! The sum of one placement of theElement, counting what it holds when theIsCounted.
  Placed Walk(const ModelData_SceneGraphElement& theElement, bool theIsCounted)
  {
    Placed aSum;
    Enter(theElement, theIsCounted, aSum);
    Drain(aSum);
    return aSum;
  }

private:
  struct Frame
  {
    const ModelData_SceneGraphElement* Element;
    ElementKind Kind;
    std::size_t Next;
    bool IsShared;
    bool IsCounted;
    Placed Sum;
  };

  void Enter(const ModelData_SceneGraphElement& theElement, bool theIsCounted, Placed& theParent)
  {
    const bool isShared = theElement.GetRefCount() > 1;
    bool isCounted = theIsCounted;
    if (isShared) {
      if (myPath.Contains(&theElement)) {
        myShared.IsCyclic = true;
        return;
      }
      // The first counting walk to come walks the element, even when a walk that does not
      // count has made its sum already: what the element holds is counted by that walk.
      isCounted = isCounted && myShared.FirstCount(&theElement);
      Placed aKnown;
      if (!isCounted && myShared.FindKnown(&theElement, aKnown)) {
        theParent.Add(aKnown);
        return;
      }
    }
    const ElementKind aKind = KindOf(theElement);
    if (isCounted) {
      NoteAppearance(theElement.Appearance());
      myUnique.Parts += aKind == ElementKind::Part ? 1 : 0;
      myUnique.Instances += aKind == ElementKind::Instance ? 1 : 0;
    }
    if (aKind == ElementKind::Part) {
      Placed aSum;
      aSum.PlacedPoints = 1; // the element itself
      CountPart(static_cast<const ModelData_Part&>(theElement), isCounted, aSum);
      if (isShared) {
        myShared.SetKnown(&theElement, aSum);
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
    myStack.push_back(Frame{&theElement, aKind, 0, isShared, isCounted, aSum});
  }

  //! Walks what Enter pushed; the sum of the first frame goes to theOuter.
  void Drain(Placed& theOuter)
  {
    while (!myStack.empty()) {
      Frame& aTop = myStack.back();
      const ModelData_SceneGraphElement* aChild = nullptr;
      if (aTop.Kind == ElementKind::Assembly) {
        const auto& anInstances = static_cast<const ModelData_Assembly&>(*aTop.Element).Instances();
        if (aTop.Next == 0 && anInstances.size() >= THE_SPLIT_SIZE && myLevel < THE_SPLIT_LEVELS) {
          aTop.Sum.Add(SplitSum(anInstances, aTop.IsCounted));
          aTop.Next = anInstances.size();
        }
        while (aTop.Next < anInstances.size() && aChild == nullptr) {
          aChild = anInstances[aTop.Next++].get();
        }
      } else if (aTop.Next++ == 0) {
        aChild = static_cast<const ModelData_Instance&>(*aTop.Element).Reference().get();
      }
      if (aChild != nullptr) {
        // Enter may push: the frame is not used after it.
        Enter(*aChild, aTop.IsCounted, aTop.Sum);
        continue;
      }
      if (aTop.IsShared) {
        myOpen.Erase(aTop.Element);
        myShared.SetKnown(aTop.Element, aTop.Sum);
      }
      const Placed aSum = aTop.Sum;
      myStack.pop_back();
      (myStack.empty() ? theOuter : myStack.back().Sum).Add(aSum);
    }
  }

  //! The sum of the instances, walked in pieces on the threads given.
  Placed SplitSum(const ModelData_Assembly::InstanceList& theInstances, bool theIsCounted)
  {
    return tbb::parallel_reduce(
      tbb::blocked_range<std::size_t>(0, theInstances.size(), 16), Placed(),
      [&](const tbb::blocked_range<std::size_t>& theRange, Placed theSum) {
        ParallelCounter aPiece(myShared, &myPath, myLevel + 1);
        for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
          if (!theInstances[i].IsNull()) {
            theSum.Add(aPiece.Walk(*theInstances[i], theIsCounted));
          }
        }
        return theSum;
      },
      [](Placed theLeft, const Placed& theRight) {
        theLeft.Add(theRight);
        return theLeft;
      });
  }

  void CountPart(const ModelData_Part& thePart, bool theIsCounted, Placed& theSum)
  {
    ShapeCounter aCounter(theSum);
    for (const auto& aRepresentation : thePart.Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        if (theIsCounted) {
          if (aShape->GetRefCount() == 1 || myShared.FirstShape(aShape.get())) {
            ++myUnique.Shapes;
          }
          NoteAppearance(aShape->Appearance());
        }
        aShape->Accept(aCounter);
        theSum.PlacedPoints += aShape->Points().size();
      }
    }
    if (theIsCounted) {
      myUnique.UniqueTriangles += theSum.Triangles;
    }
  }

  void NoteAppearance(const opencascade::handle<ModelData_Appearance>& theAppearance)
  {
    if (theAppearance.IsNull() || (theAppearance->GetRefCount() > 1 && !myShared.FirstAppearance(theAppearance.get()))) {
      return;
    }
    myUnique.Materials += theAppearance->HasMaterial() ? 1 : 0;
    if (theAppearance->HasTexture()) {
      myShared.AddTexture(theAppearance->TexturePath().ToStdString());
    }
  }

  SharedCounts& myShared;
  Base_IdentitySet myOpen; //!< shared elements being walked here
  const OpenPath myPath;
  const int myLevel;
  std::vector<Frame> myStack;
  ModelData_ModelStatistics myUnique;
};

//! The box of every placed point, on several threads: every placement is walked (the
//! count has checked that they are within the budget, and that no element holds itself).
class PlacedBox
{
public:
  explicit PlacedBox(int theLevel) : myLevel(theLevel) {}

  Box Walk(const ModelData_SceneGraphElement& theElement, const ModelData_Transformation& thePlacement)
  {
    Box aBox;
    std::vector<std::pair<const ModelData_SceneGraphElement*, ModelData_Transformation>> aStack{{&theElement, thePlacement}};
    while (!aStack.empty()) {
      const ModelData_SceneGraphElement* anElement = aStack.back().first;
      const ModelData_Transformation aPlacement = aStack.back().second;
      aStack.pop_back();
      switch (KindOf(*anElement)) {
        case ElementKind::Part:
          for (const auto& aRepresentation : static_cast<const ModelData_Part&>(*anElement).Representations()) {
            for (const auto& aShape : aRepresentation->Shapes()) {
              myDrawn.ForEach(*aShape, [&](const ModelData_Point& thePoint) { aBox.Add(aPlacement.Transform(thePoint)); });
            }
          }
          break;
        case ElementKind::Assembly: {
          const auto& anInstances = static_cast<const ModelData_Assembly&>(*anElement).Instances();
          if (anInstances.size() >= THE_SPLIT_SIZE && myLevel < THE_SPLIT_LEVELS) {
            aBox.Unite(SplitBox(anInstances, aPlacement));
            break;
          }
          for (auto anInstance = anInstances.rbegin(); anInstance != anInstances.rend(); ++anInstance) {
            if (!anInstance->IsNull()) {
              aStack.emplace_back(anInstance->get(), aPlacement);
            }
          }
          break;
        }
        case ElementKind::Instance: {
          const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&>(*anElement);
          if (!anInstance.Reference().IsNull()) {
            aStack.emplace_back(anInstance.Reference().get(), aPlacement * anInstance.Transformation());
          }
          break;
        }
        case ElementKind::Other:
          break;
      }
    }
    return aBox;
  }

private:
  Box SplitBox(const ModelData_Assembly::InstanceList& theInstances, const ModelData_Transformation& thePlacement) const
  {
    return tbb::parallel_reduce(
      tbb::blocked_range<std::size_t>(0, theInstances.size(), 16), Box(),
      [&](const tbb::blocked_range<std::size_t>& theRange, Box theBox) {
        PlacedBox aPiece(myLevel + 1);
        for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
          if (!theInstances[i].IsNull()) {
            theBox.Unite(aPiece.Walk(*theInstances[i], thePlacement));
          }
        }
        return theBox;
      },
      [](Box theLeft, const Box& theRight) {
        theLeft.Unite(theRight);
        return theLeft;
      });
  }

  const int myLevel;
  DrawnPoints myDrawn;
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
            myDrawn.ForEach(*aShape, [&](const ModelData_Point& thePoint) { aBox.Add(thePoint); });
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
  DrawnPoints myDrawn;
};


//! Counts on the threads given into theResult and theTotal; false (with nothing given)
//! for a model in which an element holds itself.
bool CountInParallel(const ModelData_Model& theModel, ModelData_ModelStatistics& theResult, Placed& theTotal)
{
  SharedCounts aShared;
  Placed aTotal;
  {
    ParallelCounter aCounter(aShared, nullptr, 0);
    for (const auto& aRoot : theModel.Roots()) {
      if (!aRoot.IsNull()) {
        aTotal.Add(aCounter.Walk(*aRoot, true));
      }
    }
  }
  if (aShared.IsCyclic) {
    return false;
  }
  const ModelData_ModelStatistics& aUnique = aShared.Unique();
  theResult.Parts = aUnique.Parts;
  theResult.Instances = aUnique.Instances;
  theResult.Shapes = aUnique.Shapes;
  theResult.Materials = aUnique.Materials;
  theResult.UniqueTriangles = aUnique.UniqueTriangles;
  theResult.Textures = aShared.NbTextures();
  theTotal = aTotal;
  return true;
}

} // namespace

ModelData_ModelStatistics ModelData_ModelStatistics::Compute(const ModelData_Model& theModel)
{
  ModelData_ModelStatistics aResult;
  Placed aTotal;
  Box aBox;
  // On one thread a single walk counts and makes the box. On more, the count and the box
  // are walks of their own, each shared out among the threads; a model whose elements
  // hold themselves is left to the single walk, which says where each loop is cut.
  if (Base_MaxThreads() > 1 && CountInParallel(theModel, aResult, aTotal)) {
    if (aTotal.PlacedPoints <= THE_EXACT_BOX_BUDGET) {
      for (const auto& aRoot : theModel.Roots()) {
        if (!aRoot.IsNull()) {
          aBox.Unite(PlacedBox(0).Walk(*aRoot, ModelData_Transformation()));
        }
      }
    } else {
      aBox = BoxOfBoxes().Run(theModel);
    }
  } else {
    Walker aWalker(aResult);
    aWalker.Run(theModel);
    aTotal = aWalker.Total();
    aBox = aWalker.IsBoxExact() ? aWalker.ExactBox() : BoxOfBoxes().Run(theModel);
  }
  aResult.Triangles = aTotal.Triangles;
  aResult.NormalTriangles = aTotal.NormalTriangles;
  aResult.ColorTriangles = aTotal.ColorTriangles;
  aResult.TexturedTriangles = aTotal.TexturedTriangles;
  aResult.Segments = aTotal.Segments;
  aResult.Points = aTotal.Points;
  aResult.ColorSegments = aTotal.ColorSegments;
  aResult.ColorPoints = aTotal.ColorPoints;
  aResult.HasBox = aBox.IsSet;
  aResult.BoxMin = aBox.Min;
  aResult.BoxMax = aBox.Max;
  aResult.DroppedIndices = theModel.NbDroppedIndices();
  return aResult;
}

} // namespace tevra
