#ifndef ModelData_Part_HeaderFile
#define ModelData_Part_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_SceneGraphElement.hxx"

#include <vector>

namespace tevra {

//! A leaf element: geometry as polygonal representations. A part placed by several
//! instances is one object.
class TEVRA_CORE_EXPORT ModelData_Part : public ModelData_SceneGraphElement
{
  DEFINE_STANDARD_RTTIEXT(ModelData_Part, ModelData_SceneGraphElement)

public:
  typedef std::vector<opencascade::handle<ModelData_PolyRepresentation>> RepresentationList;

  ModelData_Part() = default;
  explicit ModelData_Part(const Base_String& theName) { SetName(theName); }

  const RepresentationList& Representations() const { return myRepresentations; }
  //! Appends a representation (null is ignored).
  void AddRepresentation(const opencascade::handle<ModelData_PolyRepresentation>& theRepresentation)
  {
    if (!theRepresentation.IsNull()) {
      myRepresentations.push_back(theRepresentation);
    }
  }

  //! The first representation, created empty when there is none.
  const opencascade::handle<ModelData_PolyRepresentation>& PolyRepresentation();

private:
  RepresentationList myRepresentations;
};

} // namespace tevra

#endif
