#ifndef Base_Writer_Private_HeaderFile
#define Base_Writer_Private_HeaderFile

#include "Base_ConverterPrivate.hxx"
#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <ostream>

namespace tevra {

class ModelData_Model;
class ModelData_SceneGraphElementFilter;

//! What a format's writer implements; Base_Writer owns it and forwards to it.
class TEVRA_CORE_EXPORT Base_Writer_Private : public Base_ConverterPrivate
{
public:
  //! Starts an analytics event "write" for this writer.
  Base_Writer_Private() : Base_ConverterPrivate("write") {}

  virtual bool Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) = 0;
  virtual bool WriteFile(std::ostream& theStream) = 0;
  virtual bool WriteFile(const Base_UTF16String& thePath) = 0;
};

} // namespace tevra

#endif
