#include "ModelAlgo_SceneGraphConverter.hxx"

#include "Base_IdentityMap.hxx"
#include "Base_Threads.hxx"
#include "ModelAlgo_GeometryConverter.hxx"
#include "ModelAlgo_PolySceneBuilder.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "X3DGrouping_Billboard.hxx"
#include "X3DGrouping_Switch.hxx"
#include "X3DGrouping_Transform.hxx"
#include "X3DNavigation_LOD.hxx"
#include "X3DShape_Appearance.hxx"
#include "X3DShape_Material.hxx"
#include "X3DShape_Shape.hxx"
#include "X3DShape_TwoSidedMaterial.hxx"
#include "X3DTexturing_ImageTexture.hxx"

#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/parallel_sort.h>

#include <array>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace tevra {

namespace {

ModelData_Transformation FromRotation(const X3DBase_SFRotation& theRotation)
{
  return ModelData_Transformation::FromRotation(ModelData_Point(theRotation.x, theRotation.y, theRotation.z), theRotation.angle);
}

//! T x C x R x SR x S x SR^-1 x C^-1.
ModelData_Transformation TransformOf(const X3DGrouping_Transform& theNode)
{
  const ModelData_Transformation aCentre(theNode.Center());
  const ModelData_Transformation anOrientation = FromRotation(theNode.ScaleOrientation());
  return ModelData_Transformation(theNode.Translation()) * aCentre * FromRotation(theNode.Rotation()) * anOrientation
       * ModelData_Transformation::FromScale(theNode.Scale()) * anOrientation.Inverted() * aCentre.Inverted();
}

ModelData_Color Scaled(const ModelData_Color& theColor, float theFactor)
{
  return ModelData_Color(theColor.r * theFactor, theColor.g * theFactor, theColor.b * theFactor, theColor.a);
}

template <typename Material>
ModelData_Material MaterialOf(const Material& theNode)
{
  ModelData_Material aResult;
  aResult.DiffuseColor = theNode.DiffuseColor();
  aResult.AmbientColor = Scaled(theNode.DiffuseColor(), theNode.AmbientIntensity());
  aResult.SpecularColor = theNode.SpecularColor();
  aResult.EmissiveColor = theNode.EmissiveColor();
  aResult.Shininess = theNode.Shininess();
  aResult.Transparency = theNode.Transparency();
  return aResult;
}

//! The name the model appearance of theNode takes: the appearance's own, else that of its
//! material, else that of its texture (exporters name the material and wrap it anew).
const Base_String& AppearanceNameOf(const X3DShape_Appearance& theNode)
{
  if (!theNode.Name().IsEmpty()) {
    return theNode.Name();
  }
  // (read through const nodes: a node without a name keeps no string)
  if (!theNode.Material().IsNull() && !std::as_const(*theNode.Material()).Name().IsEmpty()) {
    return std::as_const(*theNode.Material()).Name();
  }
  return theNode.Texture().IsNull() ? theNode.Name() : std::as_const(*theNode.Texture()).Name();
}

opencascade::handle<ModelData_Appearance> AppearanceOf(const X3DShape_Appearance& theNode)
{
  opencascade::handle<ModelData_Appearance> aResult = new ModelData_Appearance();
  aResult->SetName(AppearanceNameOf(theNode));
  if (auto aMaterial = opencascade::handle<X3DShape_Material>::DownCast(theNode.Material())) {
    aResult->SetMaterial(MaterialOf(*aMaterial));
  } else if (auto aTwoSided = opencascade::handle<X3DShape_TwoSidedMaterial>::DownCast(theNode.Material())) {
    aResult->SetMaterial(MaterialOf(*aTwoSided)); // the front side
  }
  if (auto aTexture = opencascade::handle<X3DTexturing_ImageTexture>::DownCast(theNode.Texture())) {
    aResult->SetTexturePath(aTexture->Url());
  }
  return aResult;
}

//! One AddPoly run: the walk with its own stack and the maps that keep shared nodes shared.
class SceneWalker
{
public:
  SceneWalker(int theSegments, float theTextTolerance, ModelAlgo_GeometryObserver* theObserver)
    : myGeometry(theSegments, theTextTolerance), myObserver(theObserver)
  {}

  //! The model element of theRoot. With theIsReleasing the scene is let go as it is
  //! converted: theRoot is null when this returns.
  opencascade::handle<ModelData_SceneGraphElement> Run(opencascade::handle<X3DCore_X3DNode>& theRoot, bool theIsReleasing)
  {
    opencascade::handle<ModelData_Assembly> aTop = new ModelData_Assembly();
    Place(theRoot.get(), aTop);
    Walk();
    const bool isPlainRoot = !theRoot.IsNull() && std::as_const(*theRoot).Name().IsEmpty() && theRoot->IsKind(STANDARD_TYPE(X3DGrouping_Transform));
    FinishModel(theIsReleasing ? &theRoot : nullptr);
    if (aTop->NbInstances() == 0) {
      return nullptr;
    }
    // The root alone, unless its transform moves it: then the top assembly places it.
    const opencascade::handle<ModelData_Instance>& aRoot = aTop->Instances().front();
    if (!aRoot->Transformation().IsIdentity(0.)) {
      return aTop;
    }
    // The unnamed root transform that a reader wraps around a file gives way to the file's
    // one top-level group when that is placed as it is: a written model (always a single
    // top-level node) then reads back with the structure it was written from.
    const auto aWrapper = opencascade::handle<ModelData_Assembly>::DownCast(aRoot->Reference());
    if (!aWrapper.IsNull() && isPlainRoot && aWrapper->NbInstances() == 1) {
      const opencascade::handle<ModelData_Instance>& anOnly = aWrapper->Instances().front();
      if (anOnly->Transformation().IsIdentity(0.) && anOnly->Reference()->IsKind(STANDARD_TYPE(ModelData_Assembly))) {
        return anOnly->Reference();
      }
    }
    return aRoot->Reference();
  }

  std::size_t NbDroppedIndices() const { return myGeometry.NbDroppedIndices(); }

private:
  struct Frame
  {
    const X3DGrouping_X3DGroupingNode* Node;
    opencascade::handle<ModelData_Assembly> Assembly;
    std::size_t Next;
    std::size_t End;
    bool IsOnPath; //!< recorded in myPath while its children are placed
  };

  //! Places theNode in theParent, creating its element on first sight; a grouping node's
  //! children are taken up by Walk. What is shared is what the walk meets again: a node
  //! held by one handle has one parent, is met once and closes no cycle, so only nodes
  //! held more than once are looked up and recorded. A handle held outside the scene (an
  //! application's) only adds a look-up that finds nothing the first time: the node is
  //! converted as one held once. (Handles of the scene must stay while the walk runs.)
  void Place(const X3DCore_X3DNode* theNode, const opencascade::handle<ModelData_Assembly>& theParent)
  {
    if (theNode == nullptr) {
      return;
    }
    const bool isShape = theNode->DynamicType() == STANDARD_TYPE(X3DShape_Shape);
    const bool isGroup = !isShape && theNode->IsKind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode));
    if (!isShape && !isGroup) {
      return; // not part of the model
    }
    if (isGroup && theNode->IsKind(STANDARD_TYPE(X3DGrouping_Billboard))
        && static_cast<const X3DGrouping_Billboard&>(*theNode).Children().empty()) {
      return; // only a text label: the model holds no text
    }
    const bool isShared = theNode->GetRefCount() > 1;
    if (isShared && myPath.Contains(theNode)) {
      return; // a cycle back to a node being converted
    }
    const X3DGrouping_Transform* aTransform =
      theNode->IsKind(STANDARD_TYPE(X3DGrouping_Transform)) ? static_cast<const X3DGrouping_Transform*>(theNode) : nullptr;
    opencascade::handle<ModelData_SceneGraphElement>* aSlot = nullptr;
    if (isShared) {
      const auto anEntry = myElements.Emplace(theNode);
      if (!anEntry.second) {
        Instantiate(theParent, *anEntry.first, aTransform);
        return;
      }
      aSlot = anEntry.first;
    }
    opencascade::handle<ModelData_SceneGraphElement> anElement;
    if (isShape) {
      anElement = PartOf(static_cast<const X3DShape_Shape&>(*theNode));
    } else {
      opencascade::handle<ModelData_Assembly> anAssembly = new ModelData_Assembly();
      anAssembly->SetName(theNode->Name());
      anElement = anAssembly;
      Push(static_cast<const X3DGrouping_X3DGroupingNode&>(*theNode), anAssembly, isShared);
    }
    if (aSlot != nullptr) {
      *aSlot = anElement; // (Push may not grow the map: the slot is still where it was)
    }
    Instantiate(theParent, std::move(anElement), aTransform);
  }

  //! Gives theParent its next instance, of theElement placed by theTransform (null: as it
  //! is). The instance itself is made once the walk is done (FinishModel).
  void Instantiate(const opencascade::handle<ModelData_Assembly>& theParent, opencascade::handle<ModelData_SceneGraphElement> theElement,
                   const X3DGrouping_Transform* theTransform)
  {
    myInstances.emplace_back(theParent.get(), theParent->AddInstancePlace(), std::move(theElement), theTransform);
  }

  void Push(const X3DGrouping_X3DGroupingNode& theGroup, const opencascade::handle<ModelData_Assembly>& theAssembly, bool theIsShared)
  {
    const std::size_t aSize = theGroup.Children().size();
    std::size_t aFirst = 0;
    std::size_t anEnd = aSize;
    if (theGroup.IsKind(STANDARD_TYPE(X3DGrouping_Switch))) {
      const int32_t aChoice = static_cast<const X3DGrouping_Switch&>(theGroup).WhichChoice();
      const bool aValid = aChoice >= 0 && static_cast<std::size_t>(aChoice) < aSize;
      aFirst = aValid ? static_cast<std::size_t>(aChoice) : 0;
      anEnd = aValid ? aFirst + 1 : 0;
    } else if (theGroup.IsKind(STANDARD_TYPE(X3DNavigation_LOD))) {
      anEnd = aSize > 0 ? 1 : 0;
    }
    theAssembly->ReserveInstances(anEnd - aFirst);
    if (theIsShared) {
      myPath.Insert(&theGroup);
    }
    myStack.push_back(Frame{&theGroup, theAssembly, aFirst, anEnd, theIsShared});
  }

  void Walk()
  {
    while (!myStack.empty()) {
      Frame& aTop = myStack.back();
      if (aTop.Next == aTop.End) {
        if (aTop.IsOnPath) {
          myPath.Erase(aTop.Node);
        }
        myStack.pop_back();
        continue;
      }
      // Place may push: take what it needs before the frame can move. The child is not
      // held here, so that its reference count tells whether it is shared.
      const X3DCore_X3DNode* aChild = aTop.Node->Children()[aTop.Next++].get();
      const opencascade::handle<ModelData_Assembly> aParent = aTop.Assembly;
      Place(aChild, aParent);
    }
  }

  //! The part of a shape; its poly shape and its appearance are made once the walk is
  //! done (FinishModel).
  opencascade::handle<ModelData_Part> PartOf(const X3DShape_Shape& theShape)
  {
    opencascade::handle<ModelData_Part> aPart = new ModelData_Part(theShape.Name());
    const X3DShape_X3DAppearanceNode* aNode = theShape.Appearance().get();
    const X3DShape_Appearance* anAppearance =
      aNode != nullptr && aNode->DynamicType() == STANDARD_TYPE(X3DShape_Appearance) ? static_cast<const X3DShape_Appearance*>(aNode) : nullptr;
    const std::size_t aRequest = myGeometry.Request(theShape.Geometry());
    if (aRequest != internal::ModelAlgo_GeometryConverter::THE_NO_REQUEST || anAppearance != nullptr) {
      myParts.push_back(PendingPart{aPart.get(), aRequest, anAppearance});
    }
    return aPart;
  }

  //! Gives the parts their appearances, on the cores. An own one (IsOwnAppearance) is
  //! made where it is met. The shared ones are gathered by key and part index and sorted:
  //! the first of each key is then the first part in the walk's order that holds it,
  //! whose appearance node makes the one model appearance (and so names it) that the
  //! others of the key take.
  void MakeAppearances()
  {
    tbb::enumerable_thread_specific<std::vector<SharedPart>> aGathered;
    Base_ForRanges(myParts.size(), 256, [this, &aGathered](std::size_t theFirst, std::size_t theLast) {
      std::vector<SharedPart>& aShared = aGathered.local();
      for (std::size_t i = theFirst; i < theLast; ++i) {
        const PendingPart& aPending = myParts[i];
        if (aPending.Appearance == nullptr) {
          continue;
        }
        if (IsOwnAppearance(*aPending.Appearance)) {
          aPending.Part->SetAppearance(AppearanceOf(*aPending.Appearance));
        } else {
          const X3DShape_Appearance& aNode = *aPending.Appearance;
          aShared.push_back(SharedPart{{aNode.Material().get(), aNode.Texture().get(), aNode.TextureTransform().get()}, i});
        }
      }
    });
    std::vector<SharedPart> aShared;
    aShared.reserve(std::accumulate(aGathered.begin(), aGathered.end(), std::size_t(0),
                                    [](std::size_t theSum, const std::vector<SharedPart>& theOne) { return theSum + theOne.size(); }));
    for (const std::vector<SharedPart>& aOne : aGathered) {
      aShared.insert(aShared.end(), aOne.begin(), aOne.end());
    }
    aGathered.clear();
    tbb::parallel_sort(aShared.begin(), aShared.end());
    // Each range takes the keys that begin in it, to their end.
    Base_ForRanges(aShared.size(), 256, [this, &aShared](std::size_t theFirst, std::size_t theLast) {
      const auto isSameKey = [&aShared](std::size_t theIndex) { return theIndex > 0 && aShared[theIndex].Key == aShared[theIndex - 1].Key; };
      std::size_t i = theFirst;
      while (i < theLast && isSameKey(i)) {
        ++i;
      }
      if (i == theLast) {
        return; // inside a key begun before
      }
      opencascade::handle<ModelData_Appearance> anAppearance;
      for (; i < aShared.size() && (i < theLast || isSameKey(i)); ++i) {
        const PendingPart& aPending = myParts[aShared[i].Part];
        if (!isSameKey(i)) {
          anAppearance = AppearanceOf(*aPending.Appearance);
        }
        aPending.Part->SetAppearance(anAppearance);
      }
    });
  }

  //! Makes the instances the walk placed and the parts' own appearances, builds the poly
  //! shapes it asked for and gives them to their parts, on the cores given. Each instance
  //! has a place of its own and each part is its own: they are made in any order.
  //! theRoot (null: the scene is kept) is let go once nothing but the geometry is read
  //! again, and the geometry as its shapes are built.
  void FinishModel(opencascade::handle<X3DCore_X3DNode>* theRoot)
  {
    const auto aMake = [this](std::size_t theFirst, std::size_t theLast) {
      for (std::size_t i = theFirst; i < theLast; ++i) {
        const PendingInstance& aPending = myInstances[i];
        const ModelData_Transformation aPlacement = aPending.Transform != nullptr ? TransformOf(*aPending.Transform) : ModelData_Transformation();
        aPending.Parent->SetInstance(aPending.Place, new ModelData_Instance(aPending.Element, aPlacement));
      }
    };
    Base_ForRanges(myInstances.size(), 256, aMake);
    std::vector<PendingInstance>().swap(myInstances); // its memory is for the poly shapes now
    MakeAppearances();
    if (theRoot != nullptr) {
      ReleaseScene(*theRoot);
    }
    myGeometry.Perform(myObserver);
    const auto aFinish = [this](std::size_t theFirst, std::size_t theLast) {
      for (std::size_t i = theFirst; i < theLast; ++i) {
        const PendingPart& aPending = myParts[i];
        if (aPending.Request != internal::ModelAlgo_GeometryConverter::THE_NO_REQUEST) {
          const opencascade::handle<ModelData_PolyShape>& aPolyShape = myGeometry.Shape(aPending.Request);
          if (!aPolyShape.IsNull()) {
            aPending.Part->PolyRepresentation()->AddShape(aPolyShape);
          }
        }
      }
    };
    Base_ForRanges(myParts.size(), 256, aFinish);
    myParts.clear();
  }

  //! Lets go of the scene below theRoot but its geometry, which the converter holds until
  //! its shape is built. The walk's pointers into the scene go with it.
  void ReleaseScene(opencascade::handle<X3DCore_X3DNode>& theRoot)
  {
    myGeometry.HoldGeometry();
    for (PendingPart& aPending : myParts) {
      aPending.Appearance = nullptr;
    }
    myElements.Clear();
    FreeOnTheCores(theRoot);
  }

  //! Lets go of theRoot, freeing the children of its first group that has several on the
  //! cores: a scene of many small nodes takes as long to free as to read. Only groups held
  //! by their parent alone give their children up, so no node another holder still sees
  //! is changed.
  static void FreeOnTheCores(opencascade::handle<X3DCore_X3DNode>& theRoot)
  {
    X3DCore_X3DNode* aNode = theRoot.get();
    while (aNode != nullptr && aNode->GetRefCount() == 1 && aNode->IsKind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode))) {
      X3DBase_ChildList& aChildren = static_cast<X3DGrouping_X3DGroupingNode*>(aNode)->Children();
      if (aChildren.size() == 1) {
        aNode = aChildren.front().get();
        continue;
      }
      X3DBase_ChildList aLoose;
      aLoose.swap(aChildren);
      Base_ForRanges(aLoose.size(), 64, [&aLoose](std::size_t theFirst, std::size_t theLast) {
        for (std::size_t i = theFirst; i < theLast; ++i) {
          aLoose[i].Nullify();
        }
      });
      break;
    }
    theRoot.Nullify();
  }

  //! Whether theNode and all it holds belong to it alone: its model appearance is then
  //! its own, made once the walk is done. One held elsewhere as well goes by its parts'
  //! key instead, which gives the same appearance when no other shape has those parts.
  static bool IsOwnAppearance(const X3DShape_Appearance& theNode)
  {
    const auto isOwn = [](const Standard_Transient* theChild) { return theChild == nullptr || theChild->GetRefCount() == 1; };
    const bool isEmpty = theNode.Material().IsNull() && theNode.Texture().IsNull() && theNode.TextureTransform().IsNull();
    return theNode.GetRefCount() == 1 && !isEmpty && isOwn(theNode.Material().get()) && isOwn(theNode.Texture().get())
        && isOwn(theNode.TextureTransform().get());
  }

private:
  internal::ModelAlgo_GeometryConverter myGeometry;
  ModelAlgo_GeometryObserver* myObserver;
  struct PendingPart
  {
    ModelData_Part* Part;
    std::size_t Request;                    //!< of its poly shape, or THE_NO_REQUEST
    const X3DShape_Appearance* Appearance; //!< its appearance node, or null
  };

  std::vector<PendingPart> myParts; //!< parts waiting for their shape or appearance

  //! An instance the walk placed, to be made in its place.
  struct PendingInstance
  {
    PendingInstance(ModelData_Assembly* theParent, std::size_t thePlace, opencascade::handle<ModelData_SceneGraphElement>&& theElement,
                    const X3DGrouping_Transform* theTransform) noexcept
      : Parent(theParent), Place(thePlace), Element(std::move(theElement)), Transform(theTransform)
    {}
    //! Said not to throw, as the handle's own move does not say: the vector then moves
    //! the instances as it grows instead of copying them, two reference counts each.
    PendingInstance(PendingInstance&& theOther) noexcept
      : Parent(theOther.Parent), Place(theOther.Place), Element(std::move(theOther.Element)), Transform(theOther.Transform)
    {}

    ModelData_Assembly* Parent;
    std::size_t Place;
    opencascade::handle<ModelData_SceneGraphElement> Element;
    const X3DGrouping_Transform* Transform; //!< null: placed as it is
  };

  std::vector<PendingInstance> myInstances;
  std::vector<Frame> myStack;
  Base_IdentitySet myPath;                                               //!< shared groups being converted
  Base_IdentityMap<opencascade::handle<ModelData_SceneGraphElement>> myElements; //!< of shared nodes
  typedef std::array<const void*, 3> AppearanceKey; //!< material, texture, texture transform
  //! A part whose appearance is shared by key: the model appearance of a combination of
  //! material, texture and texture transform nodes is one, so that appearance nodes of
  //! their own around one shared material give one appearance.
  struct SharedPart
  {
    AppearanceKey Key;
    std::size_t Part; //!< in myParts, the walk's order
    bool operator<(const SharedPart& theOther) const noexcept
    {
      for (std::size_t i = 0; i < Key.size(); ++i) {
        if (Key[i] != theOther.Key[i]) {
          return std::less<const void*>()(Key[i], theOther.Key[i]); // (a total order, as < is not for unrelated pointers)
        }
      }
      return Part < theOther.Part;
    }
  };
};

} // namespace

bool ModelAlgo_SceneGraphConverter::AddPoly(const opencascade::handle<X3DBase_SceneGraph>& theSceneGraph,
                                            ModelData_Model& theModel,
                                            int thePrimitiveSegments,
                                            float theTextTolerance,
                                            ModelAlgo_GeometryObserver* theObserver,
                                            bool theIsReleasing)
{
  if (theSceneGraph.IsNull()) {
    return false;
  }
  SceneWalker aWalker(thePrimitiveSegments, theTextTolerance, theObserver);
  if (theIsReleasing) {
    theModel.AddRoot(aWalker.Run(theSceneGraph->Root(), true));
  } else {
    opencascade::handle<X3DCore_X3DNode> aRoot = theSceneGraph->Root();
    theModel.AddRoot(aWalker.Run(aRoot, false));
  }
  theModel.AddDroppedIndices(aWalker.NbDroppedIndices());
  return true;
}

opencascade::handle<X3DBase_SceneGraph> ModelAlgo_SceneGraphConverter::ConvertToPoly(const ModelData_Model& theModel,
                                                                                     const ModelData_SceneGraphElementFilter& theFilter,
                                                                                     const Base_ProgressStatus& theProgress,
                                                                                     bool theKeepSharing,
                                                                                     Base_RepresentationSelector theRepresentation,
                                                                                     ModelData_FileTextureRepository* theTextures)
{
  ModelAlgo_PolySceneBuilder aBuilder(theFilter, theProgress, theKeepSharing, theRepresentation, theTextures);
  return aBuilder.Perform(theModel);
}

} // namespace tevra
