#ifndef Base_Reader_HeaderFile
#define Base_Reader_HeaderFile

#include "Base_Export.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_ReadDiagnostics.hxx"
#include "Base_UTF16String.hxx"

#include <memory>

namespace tevra {

class Base_Reader_Private;
class ModelData_Model;

//! The public face of a format reader: ReadFile, then Transfer into a model.
class TEVRA_CORE_EXPORT Base_Reader
{
public:
  virtual ~Base_Reader();
  Base_Reader(const Base_Reader&) = delete;
  Base_Reader& operator=(const Base_Reader&) = delete;

  //! Reads the file; false (with a logged message where there is one) when it fails.
  bool ReadFile(const Base_UTF16String& thePath);
  //! Adds what the last successful ReadFile read to the model.
  bool Transfer(ModelData_Model& theModel);

  //! What the last ReadFile passed over because it could not use it (counts per kind of
  //! warning; the warnings themselves were logged). Empty before a read.
  const Base_ReadDiagnostics& Diagnostics() const noexcept;

  //! Progress and cancellation of the operations; empty by default.
  const Base_ProgressStatus& ProgressStatus() const noexcept;
  void SetProgressStatus(const Base_ProgressStatus& theStatus);

protected:
  //! Takes ownership of theImpl.
  explicit Base_Reader(Base_Reader_Private* theImpl);
  Base_Reader_Private* Impl() const noexcept { return myImpl.get(); }

private:
  std::unique_ptr<Base_Reader_Private> myImpl;
};

} // namespace tevra

#endif
