#ifndef Base_Reader_Private_HeaderFile
#define Base_Reader_Private_HeaderFile

#include "Base_ConverterPrivate.hxx"
#include "Base_Export.hxx"
#include "Base_ReadDiagnostics.hxx"
#include "Base_UTF16String.hxx"

namespace tevra {

class ModelData_Model;

//! What a format's reader implements; Base_Reader owns it and forwards to it.
class TEVRA_CORE_EXPORT Base_Reader_Private : public Base_ConverterPrivate
{
public:
  //! Starts an analytics event "read" for this reader.
  Base_Reader_Private() : Base_ConverterPrivate("read") {}

  virtual bool ReadFile(const Base_UTF16String& thePath) = 0;
  virtual bool Transfer(ModelData_Model& theModel) = 0;

  //! What the last ReadFile passed over; a format's reader fills it during the read.
  const Base_ReadDiagnostics& Diagnostics() const noexcept { return myDiagnostics; }
  Base_ReadDiagnostics& Diagnostics() noexcept { return myDiagnostics; }

private:
  Base_ReadDiagnostics myDiagnostics;
};

} // namespace tevra

#endif
