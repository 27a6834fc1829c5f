#ifndef ModelData_SceneGraphElementFilter_HeaderFile
#define ModelData_SceneGraphElementFilter_HeaderFile

#include "Base_Export.hxx"

#include <Standard_Handle.hxx>

namespace tevra {

class ModelData_SceneGraphElement;

//! Chooses the elements of a model that a writer takes. The default takes every element;
//! derived filters leave some out (an element left out takes what lies below it along).
class TEVRA_CORE_EXPORT ModelData_SceneGraphElementFilter
{
public:
  ModelData_SceneGraphElementFilter() = default;
  virtual ~ModelData_SceneGraphElementFilter();

  //! True when theElement is taken.
  virtual bool Accept(const opencascade::handle<ModelData_SceneGraphElement>& theElement) const;
};

} // namespace tevra

#endif
