#ifndef VRMLRM_ProgressStatusHelper_HeaderFile
#define VRMLRM_ProgressStatusHelper_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <cstddef>

namespace tevra {
namespace internal {

//! Reports the characters of a text consumed so far, once every theInterval statements:
//! a report per statement would cost more than a small statement takes to read.
class VRMLRM_ProgressStatusHelper
{
public:
  VRMLRM_ProgressStatusHelper(const Base_ProgressStatus& theStatus, const VRMLBase_View& theSource, std::size_t theInterval)
    : mySource(&theSource), myScope(theStatus, -1.0), myLastLength(theSource.size()), myInterval(theInterval == 0 ? 1 : theInterval)
  {
    myScope.SetRange(0.0, static_cast<double>(theSource.size()));
  }

  //! Counts one statement.
  void Update()
  {
    if (++myCounter % myInterval != 0) {
      return;
    }
    const std::size_t aLength = mySource->size();
    {
      Base_ProgressScope aStep(myScope, static_cast<double>(myLastLength - aLength));
    }
    myLastLength = aLength;
  }

private:
  const VRMLBase_View* mySource;
  Base_ProgressScope myScope;
  std::size_t myLastLength;
  std::size_t myInterval;
  std::size_t myCounter = 0;
};

} // namespace internal
} // namespace tevra

#endif
