#ifndef ModelData_Model_HeaderFile
#define ModelData_Model_HeaderFile

namespace tevra {

//! What a reader's Transfer fills. (Placeholder until the model lands.)
class ModelData_Model
{
public:
  ModelData_Model() = default;

  //! The units of the file the model came from: the unit coefficient used on import
  //! (millimetres per file unit) and the reader's second unit value.
  void SetOriginalFileUnits(double theCoefficient, double theSecond)
  {
    myOriginalUnitCoefficient = theCoefficient;
    myOriginalSecondUnit = theSecond;
  }
  double OriginalUnitCoefficient() const { return myOriginalUnitCoefficient; }
  double OriginalSecondUnit() const { return myOriginalSecondUnit; }

private:
  double myOriginalUnitCoefficient = 1.0;
  double myOriginalSecondUnit = 1.0;
};

} // namespace tevra

#endif
