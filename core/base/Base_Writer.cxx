/*
 * Forwards each public writer call to the implementation object that the writer owns. Without an
 * implementation, the operations return false, setting a progress status does nothing and reading
 * it gives an empty one.
 */
#include "Base_Writer.hxx"

#include "Base_Writer_Private.hxx"

namespace tevra {

Base_Writer::Base_Writer(Base_Writer_Private* theImpl) : myImpl(theImpl)
{}

// Defined here because destroying the unique_ptr needs the complete Base_Writer_Private.
Base_Writer::~Base_Writer() = default;

bool Base_Writer::Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
  return myImpl && myImpl->Transfer(theModel, theFilter);
}

bool Base_Writer::WriteFile(const Base_UTF16String& thePath)
{
  return myImpl && myImpl->WriteFile(thePath);
}

bool Base_Writer::WriteFile(std::ostream& theStream)
{
  return myImpl && myImpl->WriteFile(theStream);
}

const Base_ProgressStatus& Base_Writer::ProgressStatus() const noexcept
{
  // Static, as the returned reference must outlive the call.
  static const Base_ProgressStatus THE_EMPTY;
  return myImpl ? myImpl->ProgressStatus() : THE_EMPTY;
}

void Base_Writer::SetProgressStatus(const Base_ProgressStatus& theStatus)
{
  if (myImpl) {
    myImpl->SetProgressStatus(theStatus);
  }
}

} // namespace tevra
