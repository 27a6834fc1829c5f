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

#include <oneapi/tbb/enumerable_thread_specific.h>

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

//! The kind of a poly shape, asked of the shape once (a cast for each kind cost more
//! than the rest of a small shape's step).
class ShapeKind final : public ModelData_PolyShapeVisitor
{
public:
  explicit ShapeKind(ModelData_PolyShape& theShape) { theShape.Accept(*this); }

  void Visit(ModelData_IndexedTriangleSet& theSet) override { Triangles = &theSet; }
  void Visit(ModelData_PolyLineSet& theSet) override { Lines = &theSet; }
  void Visit(ModelData_PolyPointSet& theSet) override { PointSet = &theSet; }

  const ModelData_IndexedTriangleSet* Triangles = nullptr;
  const ModelData_PolyLineSet* Lines = nullptr;
  const ModelData_PolyPointSet* PointSet = nullptr;
};

//! Takes the shapes of parts: what each holds, counted into a sum, and the points of it
//! that something draws: the corners of its triangles, the points of its polylines of two
//! points or more, every point of a point set. A point nothing uses has no place in the
//! box: a written model does not give it back when read (its face set keeps the points
//! its faces use), so the box would change on the way.
class ShapeTaker
{
public:
  //! Adds what theShape holds to theSum (none: not counted) and hands each drawn point to
  //! theAdd.
  template <typename Add>
  void Take(ModelData_PolyShape& theShape, Placed* theSum, Add&& theAdd)
  {
    const ShapeKind aKind(theShape);
    // Through a const reference: the non-const accessor would copy points the scene holds.
    const ModelData_PolyShape::PointList& aPoints = static_cast<const ModelData_PolyShape&>(theShape).Points();
    if (theSum != nullptr) {
      Count(aKind, *theSum);
      theSum->PlacedPoints += aPoints.size();
    }
    if (const ModelData_IndexedTriangleSet* aSet = aKind.Triangles) {
      // (A negative index is taken as a large one: it names no point either.)
      const std::size_t aSize = aPoints.size();
      if (aSet->IsEveryPointACorner()) {
        for (const ModelData_Point& aPoint : aPoints) {
          theAdd(aPoint);
        }
        return;
      }
      myIsUsed.assign(aSize, 0);
      for (const ModelData_IndexedTriangleSet::Triangle& aTriangle : aSet->Triangles()) {
        const std::size_t a = static_cast<uint32_t>(aTriangle[0]);
        const std::size_t b = static_cast<uint32_t>(aTriangle[1]);
        const std::size_t c = static_cast<uint32_t>(aTriangle[2]);
        if (a < aSize && b < aSize && c < aSize) {
          myIsUsed[a] = myIsUsed[b] = myIsUsed[c] = 1;
        }
      }
      for (std::size_t i = 0; i < aPoints.size(); ++i) {
        if (myIsUsed[i] != 0) {
          theAdd(aPoints[i]);
        }
      }
      return;
    }
    if (const ModelData_PolyLineSet* aLines = aKind.Lines) {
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
  static void Count(const ShapeKind& theKind, Placed& theSum)
  {
    if (const ModelData_IndexedTriangleSet* aSet = theKind.Triangles) {
      const std::size_t aCount = aSet->NbTriangles();
      theSum.Triangles += aCount;
      theSum.NormalTriangles += aSet->HasNormals() ? aCount : 0;
      theSum.ColorTriangles += aSet->HasColors() ? aCount : 0;
      theSum.TexturedTriangles += aSet->HasTexCoords() ? aCount : 0;
    } else if (const ModelData_PolyLineSet* aLines = theKind.Lines) {
      theSum.Segments += aLines->NbSegments();
      theSum.ColorSegments += aLines->HasColors() ? aLines->NbSegments() : 0;
    } else if (const ModelData_PolyPointSet* aSet = theKind.PointSet) {
      theSum.Points += aSet->Points().size();
      theSum.ColorPoints += aSet->HasColors() ? aSet->Points().size() : 0;
    }
  }

  std::vector<char> myIsUsed;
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

//! A placement of an element in the model.
using Placement = std::pair<const ModelData_SceneGraphElement*, ModelData_Transformation>;

//! An identity map of the walks of one count: locked when they run on several threads.
template <typename Value>
class WalkMap
{
public:
  explicit WalkMap(bool theIsParallel) : myIsParallel(theIsParallel) {}

  //! Copies the value of theKey into theValue; false when theKey is absent.
  bool Find(const void* theKey, Value& theValue)
  {
    if (myIsParallel) {
      return myShared.Find(theKey, theValue);
    }
    const Value* aValue = myOwn.Find(theKey);
    if (aValue != nullptr) {
      theValue = *aValue;
    }
    return aValue != nullptr;
  }

  void Set(const void* theKey, const Value& theValue)
  {
    if (myIsParallel) {
      myShared.Set(theKey, theValue);
    } else {
      *myOwn.Emplace(theKey).first = theValue;
    }
  }

  //! True when theKey was absent and is now there.
  bool Insert(const void* theKey) { return myIsParallel ? myShared.Insert(theKey) : myOwn.Emplace(theKey).second; }

private:
  const bool myIsParallel;
  Base_IdentityMap<Value> myOwn;
  Base_ConcurrentIdentityMap<Value> myShared;
};

//! What the walks on one thread found.
struct Found
{
  ModelData_ModelStatistics Unique; //!< the counts of the elements met first
  Box PlacedBox;
  std::vector<Placement> PlacedAgain; //!< of shared elements whose sum was known
  std::unordered_set<std::string> Textures;
};

//! How a walk takes what it meets.
enum class WalkMode
{
  Count, //!< counts the elements it meets first, sums what is placed, adds to the box
  Sum,   //!< sums what is placed and adds to the box, counting nothing
  Box    //!< adds every placed point to the box, summing nothing
};

//! What the walks of one count share, on one thread or several.
class SharedCounts
{
public:
  explicit SharedCounts(bool theIsParallel)
  : IsParallel(theIsParallel), myCounted(theIsParallel), myKnown(theIsParallel), myShapes(theIsParallel), myAppearances(theIsParallel)
  {}

  //! Whether a walk in theMode takes the sum below theElement as it is known (into
  //! theSum) instead of walking it. The first counting walk to come walks the element,
  //! even when a walk that does not count has made its sum already: what the element
  //! holds is counted by that walk; another counting walk goes on as theMode Sum. On one
  //! thread the walk that counts an element is the one that makes its sum, so the sum
  //! alone says both.
  bool IsKnown(const void* theElement, WalkMode& theMode, Placed& theSum)
  {
    if (theMode == WalkMode::Box) {
      return false;
    }
    if (IsParallel && theMode == WalkMode::Count && !myCounted.Insert(theElement)) {
      theMode = WalkMode::Sum;
    }
    return (theMode == WalkMode::Sum || !IsParallel) && myKnown.Find(theElement, theSum);
  }

  //! (Two walks may make the same sum: it is the same.)
  void SetKnown(const void* theElement, const Placed& theSum) { myKnown.Set(theElement, theSum); }

  bool FirstShape(const void* theShape) { return myShapes.Insert(theShape); }
  bool FirstAppearance(const void* theAppearance) { return myAppearances.Insert(theAppearance); }

  //! What the walks on this thread found. A walk runs on one thread from its start to its
  //! end, and another walk on that thread runs only while it waits for its pieces.
  Found& Local() { return myFound.local(); }

  //! The placements of all threads left to the box walks, taken from them.
  std::vector<Placement> TakePlacedAgain()
  {
    std::vector<Placement> aResult;
    for (Found& aFound : myFound) {
      aResult.insert(aResult.end(), aFound.PlacedAgain.begin(), aFound.PlacedAgain.end());
      aFound.PlacedAgain.clear();
    }
    return aResult;
  }

  //! The counts of the elements met first and the box of all threads.
  void Gather(ModelData_ModelStatistics& theUnique, Box& theBox)
  {
    std::unordered_set<std::string> aTextures;
    for (const Found& aFound : myFound) {
      theUnique.Parts += aFound.Unique.Parts;
      theUnique.Instances += aFound.Unique.Instances;
      theUnique.Shapes += aFound.Unique.Shapes;
      theUnique.Materials += aFound.Unique.Materials;
      theUnique.UniqueTriangles += aFound.Unique.UniqueTriangles;
      theBox.Unite(aFound.PlacedBox);
      aTextures.insert(aFound.Textures.begin(), aFound.Textures.end());
    }
    theUnique.Textures = aTextures.size();
  }

  //! Whether large assemblies are shared out among the threads.
  const bool IsParallel;

  //! Set by a walk that finds an element inside itself: what such a model counts depends
  //! on where each walk enters its loops, so a parallel count is made again on one thread.
  std::atomic<bool> IsCyclic{false};

private:
  WalkMap<bool> myCounted;
  WalkMap<Placed> myKnown;
  WalkMap<bool> myShapes;
  WalkMap<bool> myAppearances;
  tbb::enumerable_thread_specific<Found> myFound;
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

//! One walk down from an element with the placement of every element, on its own stack.
//! Each element is counted where it is first met; what is placed below a shared element
//! is reused wherever it is placed again, and that placement is left to a box walk once
//! the count is done (if the placed points stay within the budget). The instances of a
//! large assembly may be shared out among the threads, each piece walked by a walk of
//! its own: a walk that needs the sum below a shared element another one is still
//! walking makes that sum itself, without counting. An element met inside itself is not
//! followed again. Only shared elements are recorded: one held by a single handle is met
//! once.
class Walker
{
public:
  Walker(SharedCounts& theShared, const OpenPath* theParentPath, int theLevel)
  : myShared(theShared), myFound(theShared.Local()), myPath{&myOpen, theParentPath}, myLevel(theLevel)
  {}

  //! The sum of theElement placed by thePlacement, taken as theMode says.
  Placed Walk(const ModelData_SceneGraphElement& theElement, const ModelData_Transformation& thePlacement, WalkMode theMode)
  {
    Placed aSum;
    Enter(theElement, thePlacement, theMode, aSum);
    Drain(aSum);
    return aSum;
  }

private:
  struct Frame
  {
    const ModelData_SceneGraphElement* Element;
    ElementKind Kind;
    ModelData_Transformation Placement; //!< of the element in the model
    std::size_t Next;
    bool IsShared;
    WalkMode Mode;
    Placed Sum;
  };

  // Pushes last: theParent may be a frame's.
  void Enter(const ModelData_SceneGraphElement& theElement, const ModelData_Transformation& thePlacement, WalkMode theMode,
             Placed& theParent)
  {
    const bool isShared = theElement.GetRefCount() > 1;
    WalkMode aMode = theMode;
    if (isShared) {
      if (myPath.Contains(&theElement)) {
        myShared.IsCyclic = true;
        return;
      }
      Placed aKnown;
      if (myShared.IsKnown(&theElement, aMode, aKnown)) {
        theParent.Add(aKnown);
        myFound.PlacedAgain.emplace_back(&theElement, thePlacement);
        return;
      }
    }
    const ElementKind aKind = KindOf(theElement);
    if (aMode == WalkMode::Count) {
      NoteAppearance(theElement.Appearance());
      myFound.Unique.Parts += aKind == ElementKind::Part ? 1 : 0;
      myFound.Unique.Instances += aKind == ElementKind::Instance ? 1 : 0;
    }
    if (aKind == ElementKind::Part) {
      Placed aSum;
      aSum.PlacedPoints = 1; // the element itself
      TakePart(static_cast<const ModelData_Part&>(theElement), thePlacement, aMode, aSum);
      if (aMode != WalkMode::Box) {
        if (isShared) {
          myShared.SetKnown(&theElement, aSum);
        }
        theParent.Add(aSum);
      }
      return;
    }
    if (aKind == ElementKind::Other) {
      if (isShared && aMode != WalkMode::Box) {
        myShared.SetKnown(&theElement, Placed()); // holds nothing; met again, it is not counted again
      }
      return;
    }
    if (isShared) {
      myOpen.Insert(&theElement);
    }
    Placed aSum;
    aSum.PlacedPoints = 1; // the element itself
    myStack.push_back(Frame{&theElement, aKind, thePlacement, 0, isShared, aMode, aSum});
  }

  //! Walks what Enter pushed; the sum of the first frame goes to theOuter.
  void Drain(Placed& theOuter)
  {
    while (!myStack.empty()) {
      Frame& aTop = myStack.back();
      const ModelData_SceneGraphElement* aChild = nullptr;
      ModelData_Transformation aPlacement;
      if (aTop.Kind == ElementKind::Assembly) {
        const auto& anInstances = static_cast<const ModelData_Assembly&>(*aTop.Element).Instances();
        if (aTop.Next == 0 && myShared.IsParallel && anInstances.size() >= THE_SPLIT_SIZE && myLevel < THE_SPLIT_LEVELS) {
          aTop.Sum.Add(SplitSum(anInstances, aTop.Placement, aTop.Mode));
          aTop.Next = anInstances.size();
        }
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
        Enter(*aChild, aPlacement, aTop.Mode, aTop.Sum);
        continue;
      }
      if (aTop.IsShared) {
        myOpen.Erase(aTop.Element);
        if (aTop.Mode != WalkMode::Box) {
          myShared.SetKnown(aTop.Element, aTop.Sum);
        }
      }
      const Placed aSum = aTop.Sum;
      const bool isSummed = aTop.Mode != WalkMode::Box;
      myStack.pop_back();
      if (isSummed) {
        (myStack.empty() ? theOuter : myStack.back().Sum).Add(aSum);
      }
    }
  }

  //! The sum of the instances placed by thePlacement, walked in pieces on the threads.
  Placed SplitSum(const ModelData_Assembly::InstanceList& theInstances, const ModelData_Transformation& thePlacement,
                  WalkMode theMode)
  {
    Placed aTotal;
    std::mutex aMutex;
    Base_ForRanges(theInstances.size(), 16, [&](std::size_t theFirst, std::size_t theLast) {
      Walker aPiece(myShared, &myPath, myLevel + 1);
      Placed aSum;
      for (std::size_t i = theFirst; i != theLast; ++i) {
        if (!theInstances[i].IsNull()) {
          aSum.Add(aPiece.Walk(*theInstances[i], thePlacement, theMode));
        }
      }
      const std::lock_guard<std::mutex> aLock(aMutex);
      aTotal.Add(aSum);
    });
    return aTotal;
  }

  //! Adds the points of thePart placed by thePlacement to the box and, unless theMode is
  //! Box, what it holds to theSum. (Kept out of Enter: inlined there, it made the step of
  //! every element, part or not, slower.)
  [[gnu::noinline]] void TakePart(const ModelData_Part& thePart, const ModelData_Transformation& thePlacement, WalkMode theMode, Placed& theSum)
  {
    Box aBox;
    for (const auto& aRepresentation : thePart.Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        if (theMode == WalkMode::Count) {
          if (aShape->GetRefCount() == 1 || myShared.FirstShape(aShape.get())) {
            ++myFound.Unique.Shapes;
          }
          NoteAppearance(aShape->Appearance());
        }
        myTaker.Take(*aShape, theMode != WalkMode::Box ? &theSum : nullptr,
                     [&](const ModelData_Point& thePoint) { aBox.Add(thePlacement.Transform(thePoint)); });
      }
    }
    myFound.PlacedBox.Unite(aBox);
    if (theMode == WalkMode::Count) {
      myFound.Unique.UniqueTriangles += theSum.Triangles;
    }
  }

  void NoteAppearance(const opencascade::handle<ModelData_Appearance>& theAppearance)
  {
    if (theAppearance.IsNull() || (theAppearance->GetRefCount() > 1 && !myShared.FirstAppearance(theAppearance.get()))) {
      return;
    }
    myFound.Unique.Materials += theAppearance->HasMaterial() ? 1 : 0;
    if (theAppearance->HasTexture()) {
      myFound.Textures.insert(theAppearance->TexturePath().ToStdString());
    }
  }

  SharedCounts& myShared;
  Found& myFound;
  Base_IdentitySet myOpen; //!< shared elements being walked here
  const OpenPath myPath;
  const int myLevel;
  std::vector<Frame> myStack;
  ShapeTaker myTaker;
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
            myTaker.Take(*aShape, nullptr, [&](const ModelData_Point& thePoint) { aBox.Add(thePoint); });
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
  ShapeTaker myTaker;
};

//! The statistics of theModel into theResult, the box exact when the placed points stay
//! within the budget; false for a parallel count of a model in which an element holds
//! itself.
bool Count(const ModelData_Model& theModel, bool theIsParallel, ModelData_ModelStatistics& theResult)
{
  SharedCounts aShared(theIsParallel);
  Placed aTotal;
  Walker aWalker(aShared, nullptr, 0);
  for (const auto& aRoot : theModel.Roots()) {
    if (!aRoot.IsNull()) {
      aTotal.Add(aWalker.Walk(*aRoot, ModelData_Transformation(), WalkMode::Count));
    }
  }
  if (theIsParallel && aShared.IsCyclic) {
    return false;
  }
  const bool isBoxExact = aTotal.PlacedPoints <= THE_EXACT_BOX_BUDGET;
  if (isBoxExact) {
    // Each placement is walked on its own: where an element holds itself, its loop is cut
    // where that walk meets it again. Box walks share nothing but what their thread found,
    // so they may run on the cores after a count on one thread too.
    const std::vector<Placement> aPlacedAgain = aShared.TakePlacedAgain();
    Base_ForRanges(aPlacedAgain.size(), 16, [&](std::size_t theFirst, std::size_t theLast) {
      Walker aPiece(aShared, nullptr, 0);
      for (std::size_t i = theFirst; i != theLast; ++i) {
        aPiece.Walk(*aPlacedAgain[i].first, aPlacedAgain[i].second, WalkMode::Box);
      }
    });
  }
  theResult = ModelData_ModelStatistics();
  Box aBox;
  aShared.Gather(theResult, aBox);
  if (!isBoxExact) {
    aBox = BoxOfBoxes().Run(theModel);
  }
  theResult.Triangles = aTotal.Triangles;
  theResult.NormalTriangles = aTotal.NormalTriangles;
  theResult.ColorTriangles = aTotal.ColorTriangles;
  theResult.TexturedTriangles = aTotal.TexturedTriangles;
  theResult.Segments = aTotal.Segments;
  theResult.Points = aTotal.Points;
  theResult.ColorSegments = aTotal.ColorSegments;
  theResult.ColorPoints = aTotal.ColorPoints;
  theResult.HasBox = aBox.IsSet;
  theResult.BoxMin = aBox.Min;
  theResult.BoxMax = aBox.Max;
  theResult.DroppedIndices = theModel.NbDroppedIndices();
  return true;
}

} // namespace

ModelData_ModelStatistics ModelData_ModelStatistics::Compute(const ModelData_Model& theModel)
{
  // A model whose elements hold themselves is counted again on one thread, which says
  // where each loop is cut.
  ModelData_ModelStatistics aResult;
  if (!Count(theModel, Base_MaxThreads() > 1, aResult)) {
    Count(theModel, false, aResult);
  }
  return aResult;
}

} // namespace tevra
