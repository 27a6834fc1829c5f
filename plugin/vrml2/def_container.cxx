#include <vrml2/def_container.hxx>

#include <unordered_set>

namespace tevra {
namespace internal {

namespace {

//! True when theTarget is theFrom or lies below it in the children lists.
bool Reaches(const X3DCore_X3DChildNode* theFrom, const X3DCore_X3DChildNode* theTarget)
{
  std::vector<const X3DCore_X3DChildNode*> aStack{theFrom};
  std::unordered_set<const X3DCore_X3DChildNode*> aVisited;
  while (!aStack.empty()) {
    const X3DCore_X3DChildNode* aNode = aStack.back();
    aStack.pop_back();
    if (aNode == theTarget) {
      return true;
    }
    const auto* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*>(aNode);
    if (aGroup == nullptr || !aVisited.insert(aNode).second) {
      continue;
    }
    for (const opencascade::handle<X3DCore_X3DChildNode>& aChild : aGroup->Children()) {
      if (!aChild.IsNull()) {
        aStack.push_back(aChild.get());
      }
    }
  }
  return false;
}

} // namespace

void VRMLRM_DEFContainer::ChildApplier::Apply(const opencascade::handle<Standard_Transient>& theValue)
{
  opencascade::handle<X3DCore_X3DChildNode> aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast(theValue);
  if (!aChild.IsNull() && Reaches(aChild.get(), myOwner.get())) {
    aChild.Nullify();
  }
  myOwner->Children()[myIndex] = aChild;
}

void VRMLRM_DEFContainer::Define(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue)
{
  auto anIt = myDefinitions.find(theName);
  if (anIt == myDefinitions.end()) {
    myDefinitions.emplace(theName, theValue);
    return;
  }
  TryPerform(theName, anIt->second);
  anIt->second = theValue;
}

void VRMLRM_DEFContainer::RegisterChildUse(const std::string& theName, const opencascade::handle<X3DGrouping_X3DGroupingNode>& theOwner,
                                           std::size_t theIndex)
{
  AddApplier(theName, std::make_shared<ChildApplier>(theOwner, theIndex));
}

void VRMLRM_DEFContainer::PerformAllConnections()
{
  for (const auto& aDefinition : myDefinitions) {
    TryPerform(aDefinition.first, aDefinition.second);
  }
}

void VRMLRM_DEFContainer::AddApplier(const std::string& theName, std::shared_ptr<BaseApplier> theApplier)
{
  myPendingConnections[theName].push_back(std::move(theApplier));
}

void VRMLRM_DEFContainer::TryPerform(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue)
{
  auto anIt = myPendingConnections.find(theName);
  if (anIt == myPendingConnections.end()) {
    return;
  }
  for (const std::shared_ptr<BaseApplier>& anApplier : anIt->second) {
    anApplier->Apply(theValue);
  }
  myPendingConnections.erase(anIt);
}

} // namespace internal
} // namespace tevra
