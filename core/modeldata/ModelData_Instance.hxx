#ifndef ModelData_Instance_HeaderFile
#define ModelData_Instance_HeaderFile

#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Transformation.hxx"

namespace tevra {

//! One placement of an element (a part or an assembly) inside an assembly. Several
//! instances may place the same element.
class TEVRA_CORE_EXPORT ModelData_Instance : public ModelData_SceneGraphElement
{
  DEFINE_STANDARD_RTTIEXT(ModelData_Instance, ModelData_SceneGraphElement)

public:
  ModelData_Instance() = default;
  ModelData_Instance(const opencascade::handle<ModelData_SceneGraphElement>& theReference,
                     const ModelData_Transformation& theTransformation)
    : myReference(theReference)
  {
    SetTransformation(theTransformation);
  }

  //! The placed element, or null.
  const opencascade::handle<ModelData_SceneGraphElement>& Reference() const { return myReference; }
  void SetReference(const opencascade::handle<ModelData_SceneGraphElement>& theReference) { myReference = theReference; }

  //! From the placed element's coordinates to the assembly's.
  const ModelData_Transformation& Transformation() const { return myTransformation.Get(); }
  //! The identity (exactly) keeps no matrix.
  void SetTransformation(const ModelData_Transformation& theTransformation) { myTransformation.Assign(theTransformation); }

private:
  opencascade::handle<ModelData_SceneGraphElement> myReference;
  Base_Sparse<ModelData_Transformation> myTransformation;
};

} // namespace tevra

#endif
