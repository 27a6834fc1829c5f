/*
 * Supplies the filter's virtual destructor and the default rule that accepts an element.
 */
#include "ModelData_SceneGraphElementFilter.hxx"

namespace tevra {

ModelData_SceneGraphElementFilter::~ModelData_SceneGraphElementFilter() = default;

bool ModelData_SceneGraphElementFilter::Accept(const opencascade::handle<ModelData_SceneGraphElement>&) const
{
  // The handle is never read, so a null one is accepted too.
  return true;
}

} // namespace tevra
