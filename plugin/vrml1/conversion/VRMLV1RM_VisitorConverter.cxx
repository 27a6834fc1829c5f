/*
 * Walks a VRML 1.0 tree as its visitor and builds the X3D scene. Properties and transformations
 * change the state on top of myStates; geometry is built from that state and placed under the top
 * of myParents. A group either opens a level, pushing on both stacks, or is walked in place on the
 * state around it. VisitBegin leaves an entry in myOpenGroups that the matching VisitEnd must take
 * off, also after a VisitBegin that returned false. Nodes made from the same entity under the same
 * properties are shared through myShared, and Step bounds the walk.
 */
#include <vrml1/conversion/VRMLV1RM_VisitorConverter.hxx>

#include <scene/VRMLBase_ReadReport.hxx>
#include <syntax/VRMLBase_DepthScope.hxx>
#include <syntax/VRMLBase_InvalidFile.hxx>
#include <vrml1/builders/VRMLV1RM_X3DShapeBuilder.hxx>

#include <type_traits>
#include <typeinfo>
#include <unordered_set>

namespace tevra {
namespace internal {

namespace {

//! The entries of a tree, each group counted once however often it is used.
std::size_t CountEntries(const VRMLV1Schema_Group& theRoot)
{
  // Every use of a group counts as an entry, its children only once. A root that uses one group of
  // three cubes twice gives 1 + 2 + 3 = 6.
  std::size_t aCount = 1;
  std::unordered_set<const VRMLV1Schema_Group*> aSeen{&theRoot};
  // A stack of its own instead of recursion, so that deep nesting does not use up the call stack.
  std::vector<const VRMLV1Schema_Group*> aStack{&theRoot};
  while (!aStack.empty()) {
    const VRMLV1Schema_Group* aGroup = aStack.back();
    aStack.pop_back();
    aCount += aGroup->Children.size();
    for (const VRMLV1Schema_EntityHandle& aChild : aGroup->Children) {
      const auto* aChildGroup = dynamic_cast<const VRMLV1Schema_Group*>(aChild.get());
      if (aChildGroup != nullptr && aSeen.insert(aChildGroup).second) {
        aStack.push_back(aChildGroup);
      }
    }
  }
  return aCount;
}

//! A Separator and a WWWAnchor keep the state changes of their children; a Group does not.
bool IsSeparating(const VRMLV1Schema_Group& theEntity)
{
  return dynamic_cast<const VRMLV1Schema_Separator*>(&theEntity) != nullptr
         || dynamic_cast<const VRMLV1Schema_WWWAnchor*>(&theEntity) != nullptr;
}

//! Geometry and text change nothing of the state; properties (a font style too) and
//! transformations do.
bool IsStateless(const VRMLV1Schema_BaseEntity& theEntity)
{
  // Compares the exact class, so a class derived from one of these does not match. A type missing
  // from the list counts as changing the state, which only costs its group the sharing; a property
  // wrongly listed would be lost to the shapes after the group.
  const std::type_info& aType = typeid(theEntity);
  return aType == typeid(VRMLV1Schema_Cube) || aType == typeid(VRMLV1Schema_Sphere) || aType == typeid(VRMLV1Schema_Cone)
         || aType == typeid(VRMLV1Schema_Cylinder) || aType == typeid(VRMLV1Schema_IndexedFaceSet)
         || aType == typeid(VRMLV1Schema_IndexedLineSet) || aType == typeid(VRMLV1Schema_PointSet)
         || aType == typeid(VRMLV1Schema_AsciiText) || aType == typeid(VRMLV1Schema_WWWInline)
         || aType == typeid(VRMLV1Schema_BaseEntity);
}

// Far more than any file visits through its USE entries, far less than a file that uses
// groups inside groups to double its size level by level reaches.
const std::size_t THE_VISITS_PER_ENTRY = 64;
const std::size_t THE_MIN_BUDGET = 1000000;

} // namespace

VRMLV1RM_VisitorConverter::VRMLV1RM_VisitorConverter(VRMLBase_ReadReport* theReport) : myReport(theReport) {}

VRMLV1RM_VisitorConverter::~VRMLV1RM_VisitorConverter() = default;

opencascade::handle<X3DGrouping_Transform> VRMLV1RM_VisitorConverter::Convert(const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot)
{
  opencascade::handle<X3DGrouping_Transform> aResult = new X3DGrouping_Transform();
  myStates.clear();
  myParents.clear();
  myOpenGroups.clear();
  myShared.clear();
  // The bottom frame is the result itself. It must be there before BeginLevel, which adds the
  // root's group to the frame on top.
  myParents.push_back({aResult, nullptr});
  mySteps = 0;
  // The two parts add up: a tree of 6 entries may take 1000000 + 64 * 6 = 1000384 steps.
  myBudget = THE_MIN_BUDGET + THE_VISITS_PER_ENTRY * CountEntries(*theRoot);
  // The root is the file: it is a level of its own whatever its class.
  BeginLevel(*theRoot);
  for (const VRMLV1Schema_EntityHandle& aChild : theRoot->Children) {
    if (aChild) {
      aChild->Accept(*this);
    }
  }
  EndLevel();
  return aResult;
}

void VRMLV1RM_VisitorConverter::Step()
{
  // Groups walked in place are not shared, so their visits can double per level: twenty of them,
  // each using the next twice, take 2^20 - 1 = 1048575 visits from a few dozen entries, and the
  // walk ends here with an exception.
  if (++mySteps > myBudget) {
    throw VRMLBase_InvalidFile();
  }
}

void VRMLV1RM_VisitorConverter::AddChild(const opencascade::handle<X3DCore_X3DChildNode>& theNode)
{
  ParentFrame& aFrame = myParents.back();
  if (!myStates.empty() && State().Transform.IsPending()) {
    VRMLV1RM_AccumulatorTransform& aTransform = State().Transform;
    // When Attach is the chain's Last, the chain already hangs in this frame and its newer nodes
    // are nested in it; adding the root again would show its content twice.
    if (aFrame.Attach.IsNull() || aFrame.Attach != aTransform.Last()) {
      aFrame.Group->AddChildren(aTransform.Root()); // the chain enters this level
    }
    // Has to follow the test above, since Current makes the tip the new Last and clears the
    // pending mark. A transformation met later is then nested under the tip and does not move this
    // node.
    aFrame.Attach = aTransform.Current();
  }
  if (!aFrame.Attach.IsNull()) {
    aFrame.Attach->AddChildren(theNode);
  } else {
    aFrame.Group->AddChildren(theNode);
  }
}

VRMLV1RM_VisitorConverter::SharingKey VRMLV1RM_VisitorConverter::KeyOf(const VRMLV1Schema_BaseEntity& theEntity)
{
  const VRMLV1RM_AccumulatorData& aState = State();
  // Properties are compared by address, so two Material nodes with equal values give two keys. The
  // transformation is left out because it decides where a node is placed, not what is built.
  return {&theEntity,
          aState.Coordinates.get(),
          aState.Normals.get(),
          aState.Material.get(),
          aState.Texture.get(),
          aState.TextureTransform.get(),
          aState.TextureCoordinates.get(),
          aState.ShapeHints.get(),
          aState.MaterialBinding.get(),
          aState.NormalBinding.get(),
          aState.FontStyle.get()};
}

template <typename Entity>
void VRMLV1RM_VisitorConverter::AddShape(const Entity& theEntity)
{
  Step();
  // A reference into the map: a new key starts with a null handle, which the assignment below
  // fills for later uses.
  opencascade::handle<X3DCore_X3DChildNode>& aShape = myShared[KeyOf(theEntity)];
  if (aShape.IsNull()) {
    const opencascade::handle<X3DShape_Shape> aBuilt = VRMLV1RM_X3DShapeBuilder::Build(State(), theEntity);
    // Resolved at compile time, because Position is asked only of entities derived from the placed
    // one. A shared shape is noted once, when it is built.
    if constexpr (std::is_base_of_v<VRMLV1Schema_PlacedEntity, Entity>) {
      if (myReport != nullptr && theEntity.Position != nullptr && !aBuilt->Geometry().IsNull()) {
        myReport->NoteGeometry(*aBuilt->Geometry(), theEntity.Position);
      }
    }
    aShape = aBuilt;
  }
  AddChild(aShape);
}

void VRMLV1RM_VisitorConverter::BeginLevel(const VRMLV1Schema_Group& theEntity)
{
  if (myStates.size() >= static_cast<std::size_t>(VRMLBase_DepthScope::THE_MAX_DEPTH)) {
    throw VRMLBase_InvalidFile();
  }
  // The group is added while the parent's frame and state are still on top, so it lands under the
  // parent's transform chain. That is why the new state inherits the properties but starts without
  // a transformation: nesting already applies the parent's.
  opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
  aGroup->SetName(theEntity.Name);
  AddChild(aGroup);
  myParents.push_back({aGroup, nullptr});
  myStates.push_back(myStates.empty() ? VRMLV1RM_AccumulatorData() : State().Inherited());
}

void VRMLV1RM_VisitorConverter::EndLevel()
{
  // Brings back the parent's state, so properties and transformations met inside the level end
  // with it.
  myStates.pop_back();
  myParents.pop_back();
}

bool VRMLV1RM_VisitorConverter::BeginInPlace()
{
  if (myOpenGroups.size() >= static_cast<std::size_t>(VRMLBase_DepthScope::THE_MAX_DEPTH)) {
    throw VRMLBase_InvalidFile();
  }
  // No frame and no state is pushed: the children write into the enclosing level, and their
  // changes last beyond the group. The key stays empty, as EndGroup reads it only for a level.
  myOpenGroups.push_back({Opened::InPlace, {}});
  return true;
}

// Tells whether walking the group would leave a change for the siblings after it. A Group with
// just a Cube gives false and can be a shared level; with a Material it gives true and must be
// walked in place.
bool VRMLV1RM_VisitorConverter::ChangesState(const VRMLV1Schema_Group& theEntity, int theDepth)
{
  if (IsSeparating(theEntity)) {
    return false;
  }
  if (dynamic_cast<const VRMLV1Schema_LOD*>(&theEntity) != nullptr) {
    return true; // a LOD is always converted in its place
  }
  const auto aKnown = myChangesState.find(&theEntity);
  // Remembered per group, so that a group used in many places is searched once.
  if (aKnown != myChangesState.end()) {
    return aKnown->second;
  }
  if (theDepth >= VRMLBase_DepthScope::THE_MAX_DEPTH) {
    return true; // too deep to tell: in place, where the walk's own limit applies
  }
  std::vector<const VRMLV1Schema_BaseEntity*> aVisited;
  // Only the children a Switch shows count. With three children, WhichChild 2 looks at the last
  // one alone, while 3 is out of range and leaves nothing to look at, so the answer is false.
  const auto* aSwitch = dynamic_cast<const VRMLV1Schema_Switch*>(&theEntity);
  if (aSwitch == nullptr || aSwitch->WhichChild == VRMLV1Schema_Switch::THE_ALL) {
    for (const VRMLV1Schema_EntityHandle& aChild : theEntity.Children) {
      aVisited.push_back(aChild.get());
    }
  } else if (aSwitch->WhichChild >= 0 && static_cast<std::size_t>(aSwitch->WhichChild) < aSwitch->Children.size()) {
    aVisited.push_back(aSwitch->Children[static_cast<std::size_t>(aSwitch->WhichChild)].get());
  }
  bool isChanging = false;
  for (const VRMLV1Schema_BaseEntity* aChild : aVisited) {
    if (aChild == nullptr) {
      continue;
    }
    if (const auto* aGroup = dynamic_cast<const VRMLV1Schema_Group*>(aChild)) {
      isChanging = ChangesState(*aGroup, theDepth + 1);
    } else {
      isChanging = !IsStateless(*aChild);
    }
    if (isChanging) {
      break;
    }
  }
  myChangesState.emplace(&theEntity, isChanging);
  return isChanging;
}

bool VRMLV1RM_VisitorConverter::VisitBegin(const VRMLV1Schema_Group& theEntity)
{
  Step();
  // In place, a Group holding a Material passes it on to a Cube that follows the Group; a level of
  // its own would drop it at its end.
  return IsSeparating(theEntity) || !ChangesState(theEntity) ? BeginSeparated(theEntity) : BeginInPlace();
}

bool VRMLV1RM_VisitorConverter::BeginSeparated(const VRMLV1Schema_Group& theEntity)
{
  // The key is taken on entry, before the children can change anything, and kept for EndGroup to
  // store the finished group under.
  const SharingKey aKey = KeyOf(theEntity);
  const auto aShared = myShared.find(aKey);
  if (aShared != myShared.end()) {
    // The finished group is placed again under the current transform chain. False means that its
    // children are not to be walked, and the entry pushed here keeps VisitEnd in balance.
    AddChild(aShared->second);
    myOpenGroups.push_back({Opened::Shared, aKey});
    return false;
  }
  if (myOpenGroups.size() >= static_cast<std::size_t>(VRMLBase_DepthScope::THE_MAX_DEPTH)) {
    throw VRMLBase_InvalidFile();
  }
  BeginLevel(theEntity);
  myOpenGroups.push_back({Opened::Level, aKey});
  return true;
}

bool VRMLV1RM_VisitorConverter::VisitBegin(const VRMLV1Schema_Switch& theEntity)
{
  Step();
  return ChangesState(theEntity) ? BeginInPlace() : BeginSeparated(theEntity);
}

bool VRMLV1RM_VisitorConverter::VisitBegin(const VRMLV1Schema_LOD&)
{
  Step();
  // Agrees with ChangesState, which answers true for a LOD, so that a Group around one is walked
  // in place too.
  return BeginInPlace();
}

void VRMLV1RM_VisitorConverter::EndGroup()
{
  const OpenGroup anOpen = myOpenGroups.back();
  myOpenGroups.pop_back();
  if (anOpen.Kind == Opened::Level) {
    // Shared only now that its content is complete, and before EndLevel, which takes the frame
    // holding the group off the stack.
    myShared.emplace(anOpen.Key, myParents.back().Group);
    EndLevel();
  }
}

void VRMLV1RM_VisitorConverter::VisitEnd(const VRMLV1Schema_Group&)
{
  EndGroup();
}

void VRMLV1RM_VisitorConverter::VisitEnd(const VRMLV1Schema_Switch&)
{
  EndGroup();
}

void VRMLV1RM_VisitorConverter::VisitEnd(const VRMLV1Schema_LOD&)
{
  EndGroup();
}

// Properties: the last one met of each kind is the one the shapes after it see.

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Coordinate3& theEntity)
{
  Step();
  // Only the top state changes; outer levels keep their own pointer. The state refers to the
  // entity itself, and its address becomes part of the sharing key.
  State().Coordinates.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Normal& theEntity)
{
  Step();
  State().Normals.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Material& theEntity)
{
  Step();
  State().Material.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Texture2& theEntity)
{
  Step();
  State().Texture.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Texture2Transform& theEntity)
{
  Step();
  // No builder reads it, yet it is part of the key: the same Cube after another Texture2Transform
  // is built anew.
  State().TextureTransform.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_TextureCoordinate2& theEntity)
{
  Step();
  State().TextureCoordinates.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_ShapeHints& theEntity)
{
  Step();
  State().ShapeHints.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_MaterialBinding& theEntity)
{
  Step();
  State().MaterialBinding.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_NormalBinding& theEntity)
{
  Step();
  State().NormalBinding.reset(&theEntity);
}

// Transformations

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Translation& theEntity)
{
  Step();
  // Goes to the chain of the innermost open level. Inside a group walked in place that is the
  // enclosing level's chain, so the move also holds for the nodes after the group.
  State().Transform.AddTransform(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Rotation& theEntity)
{
  Step();
  State().Transform.AddTransform(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Scale& theEntity)
{
  Step();
  State().Transform.AddTransform(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Transform& theEntity)
{
  Step();
  State().Transform.AddTransform(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_MatrixTransform& theEntity)
{
  Step();
  State().Transform.AddTransform(theEntity);
}

// Geometry

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Cone& theEntity)
{
  // Each geometry class has its own Visit so that AddShape is instantiated with the concrete type,
  // which selects the builder.
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Cube& theEntity)
{
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Cylinder& theEntity)
{
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_Sphere& theEntity)
{
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_IndexedFaceSet& theEntity)
{
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_IndexedLineSet& theEntity)
{
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_PointSet& theEntity)
{
  AddShape(theEntity);
}

// An inlined file: the scene its own read made, shared by every WWWInline of the file
// (read once per read). A DEF names that scene, as it does for an Inline.

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_WWWInline& theEntity)
{
  Step();
  // Without content there is nothing to place, and the walk goes on.
  if (theEntity.Content.IsNull()) {
    return;
  }
  if (!theEntity.Name.IsEmpty()) {
    theEntity.Content->SetName(theEntity.Name);
  }
  // The current properties do not reach the inlined scene, which is already built; only the
  // transform chain applies, so no sharing key is needed.
  AddChild(theEntity.Content);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_FontStyle& theEntity)
{
  Step();
  State().FontStyle.reset(&theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_AsciiText& theEntity)
{
  AddShape(theEntity);
}

void VRMLV1RM_VisitorConverter::Visit(const VRMLV1Schema_BaseEntity&)
{
  // An entity without a Visit of its own counts as a step and leaves state and scene as they are.
  Step();
}

} // namespace internal
} // namespace tevra
