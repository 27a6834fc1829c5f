/*
 * Turns a scene graph whose elements may be shared into flat lists, each worked out at the first
 * request and then kept. One visitor gathers the distinct parts and skips assemblies it has met;
 * another follows every path and composes transformations on a stack. Sharing can multiply
 * placements far beyond the size of the graph, so they are counted from per-element totals before
 * any is listed. Placements name their part by its index, so the part list comes first and must
 * keep its order.
 */
#include "Python_Model.hxx"

#include <ModelData_Assembly.hxx>
#include <ModelData_ElementVisitor.hxx>
#include <ModelData_Instance.hxx>

#include <pybind11/pybind11.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tevra {
namespace python {

namespace {

//! Each part once: an assembly met again is not walked again.
class PartFinder : public ModelData_ElementVisitor
{
public:
  explicit PartFinder(std::vector<opencascade::handle<ModelData_Part>>& theParts) : myParts(theParts) {}

  bool VisitEnter(const opencascade::handle<ModelData_Assembly>& theAssembly) override
  {
    return myAssemblies.insert(theAssembly.get()).second;
  }
  void Visit(const opencascade::handle<ModelData_Part>& thePart) override
  {
    if (myPartSet.insert(thePart.get()).second) {
      myParts.push_back(thePart);
    }
  }

private:
  std::vector<opencascade::handle<ModelData_Part>>& myParts;
  std::unordered_set<const ModelData_Assembly*> myAssemblies;
  std::unordered_set<const ModelData_Part*> myPartSet;
};

//! Every placement of every part, with the instances' transformations composed.
class PlacementFinder : public ModelData_ElementVisitor
{
public:
  PlacementFinder(const std::vector<opencascade::handle<ModelData_Part>>& theParts, std::vector<Python_Placement>& thePlacements)
    : myPlacements(thePlacements)
  {
    // Visit stores an index rather than a handle; its at() throws for a part that is not in
    // theParts.
    for (std::size_t i = 0; i < theParts.size(); ++i) {
      myIndices.emplace(theParts[i].get(), i);
    }
    // The bottom frame stands for the world, so back() is valid even for a part that is itself a
    // root.
    myStack.push_back(Frame{ModelData_Transformation(), std::string(), std::string()});
  }

  bool VisitEnter(const opencascade::handle<ModelData_Instance>& theInstance) override
  {
    const Frame& aTop = myStack.back();
    std::string anOwn = std::as_const(*theInstance).Name().ToStdString();
    // A nameless instance passes on the name of what it references, and failing that the name from
    // further up. With a nameless instance of an assembly "Wheel" that holds a nameless instance
    // of a nameless part, both frames get "Wheel" as Above and the placement takes that name.
    std::string anAbove = anOwn;
    if (anAbove.empty() && !theInstance->Reference().IsNull()) {
      anAbove = std::as_const(*theInstance->Reference()).Name().ToStdString();
    }
    // The outer transformation stays on the left of the product. aTop refers into myStack, so the
    // new frame is built in full before push_back may move the storage, and aTop must not be used
    // after it.
    myStack.push_back(Frame{aTop.Transformation * theInstance->Transformation(), std::move(anOwn), anAbove.empty() ? aTop.Above : anAbove});
    return true;
  }
  void VisitLeave(const opencascade::handle<ModelData_Instance>&) override { myStack.pop_back(); }

  //! Named by the instance that places it, else by itself, else by what lies above.
  void Visit(const opencascade::handle<ModelData_Part>& thePart) override
  {
    const Frame& aTop = myStack.back();
    std::string aName = aTop.Own;
    if (aName.empty()) {
      aName = std::as_const(*thePart).Name().ToStdString();
    }
    myPlacements.push_back(Python_Placement{myIndices.at(thePart.get()), aTop.Transformation, aName.empty() ? aTop.Above : aName});
  }

private:
  struct Frame
  {
    ModelData_Transformation Transformation;
    std::string Own;   //!< the instance's name
    std::string Above; //!< the nearest name of an instance or assembly above, this one's included
  };
  std::vector<Python_Placement>& myPlacements;
  std::unordered_map<const ModelData_Part*, std::size_t> myIndices;
  std::vector<Frame> myStack;
};

//! How many times theModel places its parts, up to theLimit, without walking every
//! placement: each element's count once, from those of what it places.
std::size_t CountPlacements(const ModelData_Model& theModel, std::size_t theLimit)
{
  // One count per element, however many paths lead to it. A part counts 1, an assembly placing it
  // twice 2, one placing that assembly twice 4: 23 such levels pass 2^22 placements, yet each
  // element is expanded once.
  std::unordered_map<const ModelData_SceneGraphElement*, std::size_t> aCounts;
  const auto aCountOf = [&](const ModelData_SceneGraphElement* theElement) -> std::size_t {
    const auto aFound = aCounts.find(theElement);
    return aFound != aCounts.end() ? aFound->second : 0;
  };
  const auto anElementOf = [](const opencascade::handle<ModelData_Instance>& theInstance) -> const ModelData_SceneGraphElement* {
    return theInstance.IsNull() ? nullptr : theInstance->Reference().get();
  };
  // Depth first without recursion: an assembly is counted once all it places are.
  std::vector<std::pair<const ModelData_SceneGraphElement*, bool>> aStack;
  for (const opencascade::handle<ModelData_SceneGraphElement>& aRoot : theModel.Roots()) {
    aStack.emplace_back(aRoot.get(), false);
  }
  while (!aStack.empty()) {
    // A copy of the entry, since pop_back destroys the original.
    auto [anElement, isExpanded] = aStack.back();
    aStack.pop_back();
    // A shared element is pushed once for every reference to it. The later unexpanded entries are
    // dropped here, while the expanded one must pass although its count already exists.
    if (anElement == nullptr || (!isExpanded && aCounts.count(anElement) != 0)) {
      continue;
    }
    const ModelData_Assembly* anAssembly = dynamic_cast<const ModelData_Assembly*>(anElement);
    const ModelData_Instance* anInstance = dynamic_cast<const ModelData_Instance*>(anElement);
    if (!isExpanded) {
      aCounts.emplace(anElement, 0); // (a cycle counts nothing more)
      // Pushed below the children, so it comes up again only after their counts are final.
      aStack.emplace_back(anElement, true);
      if (anAssembly != nullptr) {
        for (const opencascade::handle<ModelData_Instance>& aChild : anAssembly->Instances()) {
          aStack.emplace_back(anElementOf(aChild), false);
        }
      } else if (anInstance != nullptr) {
        aStack.emplace_back(anInstance->Reference().get(), false);
      }
      continue;
    }
    std::size_t aCount = 0;
    if (anAssembly != nullptr) {
      for (const opencascade::handle<ModelData_Instance>& aChild : anAssembly->Instances()) {
        // Capping at each addition keeps both terms small, so the sum cannot overflow however deep
        // the sharing goes.
        aCount = std::min(theLimit, aCount + aCountOf(anElementOf(aChild)));
      }
    } else if (anInstance != nullptr) {
      aCount = aCountOf(anInstance->Reference().get());
    } else {
      aCount = dynamic_cast<const ModelData_Part*>(anElement) != nullptr ? 1 : 0;
    }
    aCounts[anElement] = aCount;
  }
  std::size_t aTotal = 0;
  for (const opencascade::handle<ModelData_SceneGraphElement>& aRoot : theModel.Roots()) {
    aTotal = std::min(theLimit, aTotal + aCountOf(aRoot.get()));
  }
  return aTotal;
}

} // namespace

const ModelData_PolyRepresentation::ShapeList& Python_Model::ShapesOf(const ModelData_Part& thePart)
{
  // Static, so that the reference returned for a part without representations stays valid after
  // the call.
  static const ModelData_PolyRepresentation::ShapeList THE_NONE;
  const ModelData_Part::RepresentationList& aList = thePart.Representations();
  return aList.empty() ? THE_NONE : aList.front()->Shapes();
}

const opencascade::handle<ModelData_Appearance>& Python_Model::AppearanceOf(const ModelData_PolyShape& theShape, const ModelData_Part& thePart)
{
  return theShape.Appearance().IsNull() ? thePart.Appearance() : theShape.Appearance();
}

void Python_Model::FindParts()
{
  if (myHasParts) {
    return;
  }
  PartFinder aFinder(myParts);
  myModel.Accept(aFinder);
  std::unordered_set<const ModelData_Appearance*> aSeen;
  const auto anAdd = [&](const opencascade::handle<ModelData_Appearance>& theAppearance) {
    if (!theAppearance.IsNull() && aSeen.insert(theAppearance.get()).second) {
      myAppearances.push_back(theAppearance);
    }
  };
  // Two passes put the appearances of all parts before those found only on shapes; a single loop
  // would mix them.
  for (const opencascade::handle<ModelData_Part>& aPart : myParts) {
    anAdd(aPart->Appearance());
  }
  for (const opencascade::handle<ModelData_Part>& aPart : myParts) {
    for (const opencascade::handle<ModelData_PolyShape>& aShape : ShapesOf(*aPart)) {
      anAdd(aShape->Appearance());
    }
  }
  myHasParts = true;
}

const std::vector<opencascade::handle<ModelData_Part>>& Python_Model::Parts()
{
  FindParts();
  return myParts;
}

const std::vector<opencascade::handle<ModelData_Appearance>>& Python_Model::Appearances()
{
  FindParts();
  return myAppearances;
}

const std::vector<Python_Placement>& Python_Model::Placements()
{
  if (!myPlacements) {
    // Counting to one past the limit is enough to tell a model that just fits from one that does
    // not: 4194304 passes, 4194305 or more throws.
    const std::size_t aCount = CountPlacements(myModel, THE_PLACEMENT_LIMIT + 1);
    if (aCount > THE_PLACEMENT_LIMIT) {
      throw pybind11::value_error("the model places its parts more than " + std::to_string(THE_PLACEMENT_LIMIT)
                                  + " times (a shared part is placed once for every path to it)");
    }
    // Filled aside and stored only when complete, so an exception during the walk leaves no
    // partial list behind as the cached one.
    auto aPlacements = std::make_unique<std::vector<Python_Placement>>();
    aPlacements->reserve(aCount);
    PlacementFinder aFinder(Parts(), *aPlacements);
    myModel.Accept(aFinder);
    myPlacements = std::move(aPlacements);
  }
  return *myPlacements;
}

const ModelData_ModelStatistics& Python_Model::Statistics()
{
  if (!myStatistics) {
    myStatistics = std::make_unique<ModelData_ModelStatistics>(ModelData_ModelStatistics::Compute(myModel));
  }
  return *myStatistics;
}

} // namespace python
} // namespace tevra
