#ifndef ModelData_SceneGraphElement_HeaderFile
#define ModelData_SceneGraphElement_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_ElementVisitor.hxx"

namespace tevra {

//! An element of the model's structure: an assembly, an instance or a part.
class TEVRA_CORE_EXPORT ModelData_SceneGraphElement : public ModelData_BaseObject
{
  DEFINE_STANDARD_RTTIEXT(ModelData_SceneGraphElement, ModelData_BaseObject)

public:
  //! Walks the element and everything below it with the visitor.
  void Accept(ModelData_ElementVisitor& theVisitor);

protected:
  ModelData_SceneGraphElement() = default;
};

} // namespace tevra

#endif
