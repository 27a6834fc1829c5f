#ifndef ModelData_Model_HeaderFile
#define ModelData_Model_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_SceneGraphElement.hxx"

#include <cstddef>
#include <vector>

namespace tevra {

//! What a reader's Transfer fills: root elements (assemblies or parts) in millimetres,
//! the units of the file they came from, and the diagnostics of the transfer. Copying a
//! model shares its elements.
class TEVRA_CORE_EXPORT ModelData_Model
{
public:
  typedef std::vector<opencascade::handle<ModelData_SceneGraphElement>> ElementList;

  ModelData_Model() = default;

  const ElementList& Roots() const { return myRoots; }
  //! Appends a root element (null is ignored).
  void AddRoot(const opencascade::handle<ModelData_SceneGraphElement>& theElement);
  bool IsEmpty() const { return myRoots.empty(); }
  //! Drops the roots and the diagnostics; the units stay.
  void Clear();

  //! Walks every root with the visitor.
  void Accept(ModelData_ElementVisitor& theVisitor) const;

  //! The units of the file the model came from: the unit coefficient used on import
  //! (millimetres per file unit) and the reader's second unit value.
  void SetOriginalFileUnits(double theCoefficient, double theSecond)
  {
    myOriginalUnitCoefficient = theCoefficient;
    myOriginalSecondUnit = theSecond;
  }
  double OriginalUnitCoefficient() const { return myOriginalUnitCoefficient; }
  double OriginalSecondUnit() const { return myOriginalSecondUnit; }

  //! Index values that pointed outside their arrays, or at points at infinity or NaN, and
  //! were left out by the transfer (with the triangle, point or attribute they belonged to).
  std::size_t NbDroppedIndices() const { return myNbDroppedIndices; }
  void AddDroppedIndices(std::size_t theCount) { myNbDroppedIndices += theCount; }

private:
  ElementList myRoots;
  double myOriginalUnitCoefficient = 1.0;
  double myOriginalSecondUnit = 1.0;
  std::size_t myNbDroppedIndices = 0;
};

} // namespace tevra

#endif
