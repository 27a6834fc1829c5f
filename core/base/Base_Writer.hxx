#ifndef Base_Writer_HeaderFile
#define Base_Writer_HeaderFile

#include "Base_Export.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_UTF16String.hxx"

#include <memory>
#include <ostream>

namespace tevra {

class Base_Writer_Private;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

//! The public face of a format writer: Transfer a model, then WriteFile.
class TEVRA_CORE_EXPORT Base_Writer
{
public:
  virtual ~Base_Writer();
  Base_Writer(const Base_Writer&) = delete;
  Base_Writer& operator=(const Base_Writer&) = delete;

  //! Takes the elements of the model that the filter lets through.
  bool Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter);
  bool WriteFile(const Base_UTF16String& thePath);
  bool WriteFile(std::ostream& theStream);

  //! Progress and cancellation of the operations; empty by default.
  const Base_ProgressStatus& ProgressStatus() const noexcept;
  void SetProgressStatus(const Base_ProgressStatus& theStatus);

protected:
  //! Takes ownership of theImpl.
  explicit Base_Writer(Base_Writer_Private* theImpl);
  Base_Writer_Private* Impl() const noexcept { return myImpl.get(); }

private:
  std::unique_ptr<Base_Writer_Private> myImpl;
};

} // namespace tevra

#endif
