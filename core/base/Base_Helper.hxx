#ifndef Base_Helper_HeaderFile
#define Base_Helper_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

namespace tevra {

class ModelData_Model;

//! Small helpers that readers and writers share.
class TEVRA_CORE_EXPORT Base_Helper
{
public:
  //! The directory part of thePath with its trailing '/' ("a/b/c.wrl" -> "a/b/", a bare
  //! name -> "./", a path that ends with '/' is itself). False for an empty path.
  static bool FileDir(const Base_UTF16String& thePath, Base_UTF16String& theDir);

  //! Records in the model the units of the file it was read from: theCoefficient
  //! (millimetres per file length unit) and theSecond (the reader's second unit value).
  static void SetOriginalFileUnits(ModelData_Model& theModel, double theCoefficient, double theSecond);
};

} // namespace tevra

#endif
