/*
 * Walks a structure depth first with an explicit stack, so nesting depth does not consume the call
 * stack. Each frame is handled first on entry, then again whenever a child has finished, until it
 * is left. A part reached through several instances is visited once per placement.
 */
#include "ModelData_SceneGraphElement.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_Part.hxx"

#include <vector>

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_SceneGraphElement, ModelData_BaseObject)

namespace {

struct WalkFrame
{
  // This handle keeps the element alive while its frame is on the stack.
  opencascade::handle<ModelData_SceneGraphElement> Element;
  opencascade::handle<ModelData_Assembly> Assembly; // set when Element is an entered assembly
  opencascade::handle<ModelData_Instance> Instance; // set when Element is an entered instance
  // For an assembly, the index of the next child; for an instance, non-zero once its reference has
  // been taken.
  std::size_t Next = 0;
  bool Started = false;
};

} // namespace

void ModelData_SceneGraphElement::Accept(ModelData_ElementVisitor& theVisitor)
{
  std::vector<WalkFrame> aStack;
  aStack.emplace_back();
  aStack.back().Element = this;
  while (!aStack.empty()) {
    WalkFrame& aFrame = aStack.back();
    if (!aFrame.Started) {
      aFrame.Started = true;
      if (auto aPart = opencascade::handle<ModelData_Part>::DownCast(aFrame.Element)) {
        theVisitor.Visit(aPart);
        aStack.pop_back();
      } else if (auto anAssembly = opencascade::handle<ModelData_Assembly>::DownCast(aFrame.Element)) {
        // A false return skips the children and also the matching VisitLeave.
        if (theVisitor.VisitEnter(anAssembly)) {
          aFrame.Assembly = anAssembly;
        } else {
          aStack.pop_back();
        }
      } else if (auto anInstance = opencascade::handle<ModelData_Instance>::DownCast(aFrame.Element)) {
        if (theVisitor.VisitEnter(anInstance)) {
          aFrame.Instance = anInstance;
        } else {
          aStack.pop_back();
        }
      } else {
        // A null element fails every cast and ends here, without a visitor call.
        aStack.pop_back();
      }
      continue;
    }
    if (!aFrame.Assembly.IsNull()) {
      if (aFrame.Next < aFrame.Assembly->NbInstances()) {
        // Next advances before the push, because emplace_back may reallocate the stack and
        // invalidate aFrame.
        const opencascade::handle<ModelData_Instance>& aChild = aFrame.Assembly->Instances()[aFrame.Next++];
        aStack.emplace_back();
        aStack.back().Element = aChild;
      } else {
        // Copied out first, since popping destroys the frame that holds the handle.
        const opencascade::handle<ModelData_Assembly> anAssembly = aFrame.Assembly;
        aStack.pop_back();
        theVisitor.VisitLeave(anAssembly);
      }
    } else {
      opencascade::handle<ModelData_SceneGraphElement> aChild;
      // The first pass fetches the reference; the second leaves aChild null, which leads to
      // VisitLeave. An instance without a reference is left on the first pass.
      if (aFrame.Next++ == 0) {
        aChild = aFrame.Instance->Reference();
      }
      if (!aChild.IsNull()) {
        aStack.emplace_back();
        aStack.back().Element = aChild;
      } else {
        const opencascade::handle<ModelData_Instance> anInstance = aFrame.Instance;
        aStack.pop_back();
        theVisitor.VisitLeave(anInstance);
      }
    }
  }
}

} // namespace tevra
