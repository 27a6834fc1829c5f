#ifndef Base_LengthUnit_HeaderFile
#define Base_LengthUnit_HeaderFile

namespace tevra {

//! Length units of source and target files. The model itself is in millimetres.
enum Base_LengthUnit : int
{
  Base_LengthUnit_Millimetre = 0,
  Base_LengthUnit_Centimetre = 1,
  Base_LengthUnit_Metre = 2,
  Base_LengthUnit_Inch = 3,
  Base_LengthUnit_Foot = 4
};

//! Millimetres in one theUnit; 1 for a value outside the enumeration.
inline double Base_LengthUnitCoefficient(int theUnit) noexcept
{
  switch (theUnit) {
    case Base_LengthUnit_Millimetre: return 1.0;
    case Base_LengthUnit_Centimetre: return 10.0;
    case Base_LengthUnit_Metre: return 1000.0;
    case Base_LengthUnit_Inch: return 25.4;
    case Base_LengthUnit_Foot: return 304.8;
    default: return 1.0;
  }
}

} // namespace tevra

#endif
