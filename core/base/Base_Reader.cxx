/*
 * Forwards reader calls to the owned implementation and gives a neutral answer when there is none:
 * false, an empty result or no action.
 */
#include "Base_Reader.hxx"

#include "Base_Reader_Private.hxx"

namespace tevra {

Base_Reader::Base_Reader(Base_Reader_Private* theImpl) : myImpl(theImpl)
{}

Base_Reader::~Base_Reader() = default;

bool Base_Reader::ReadFile(const Base_UTF16String& thePath)
{
  return myImpl && myImpl->ReadFile(thePath);
}

bool Base_Reader::Transfer(ModelData_Model& theModel)
{
  return myImpl && myImpl->Transfer(theModel);
}

const Base_ReadDiagnostics& Base_Reader::Diagnostics() const noexcept
{
  // The accessor returns a reference, so the fallback must outlive the call; one static object
  // serves all readers without an implementation.
  static const Base_ReadDiagnostics THE_EMPTY;
  return myImpl ? myImpl->Diagnostics() : THE_EMPTY;
}

const Base_ProgressStatus& Base_Reader::ProgressStatus() const noexcept
{
  static const Base_ProgressStatus THE_EMPTY;
  return myImpl ? myImpl->ProgressStatus() : THE_EMPTY;
}

void Base_Reader::SetProgressStatus(const Base_ProgressStatus& theStatus)
{
  if (myImpl) {
    myImpl->SetProgressStatus(theStatus);
  }
}

} // namespace tevra
