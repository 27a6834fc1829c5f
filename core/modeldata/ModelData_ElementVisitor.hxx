#ifndef ModelData_ElementVisitor_HeaderFile
#define ModelData_ElementVisitor_HeaderFile

#include "Base_Export.hxx"

#include <Standard_Handle.hxx>

namespace tevra {

class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;

//! Visitor over the elements of a model, depth first in instance order. A shared element
//! is visited once per placement. VisitLeave follows a VisitEnter that returned true;
//! returning false skips what lies below. The walk keeps its own stack, so a deep model
//! does not deepen the call stack.
class TEVRA_CORE_EXPORT ModelData_ElementVisitor
{
public:
  virtual ~ModelData_ElementVisitor() = default;

  virtual bool VisitEnter(const opencascade::handle<ModelData_Assembly>&) { return true; }
  virtual void VisitLeave(const opencascade::handle<ModelData_Assembly>&) {}
  virtual bool VisitEnter(const opencascade::handle<ModelData_Instance>&) { return true; }
  virtual void VisitLeave(const opencascade::handle<ModelData_Instance>&) {}
  virtual void Visit(const opencascade::handle<ModelData_Part>&) {}
};

} // namespace tevra

#endif
