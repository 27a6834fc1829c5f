#ifndef VRMLBase_DepthScope_HeaderFile
#define VRMLBase_DepthScope_HeaderFile

#include <Base_DepthScope.hxx>
#include <syntax/VRMLBase_InvalidFile.hxx>

namespace tevra {
namespace internal {

//! One more level of statement nesting for its lifetime, in a parse of either version;
//! throws VRMLBase_InvalidFile past THE_MAX_DEPTH, naming thePosition (the body about to be
//! read).
class VRMLBase_DepthScope
{
public:
  //! Statements nested deeper than this end the parse; the limit keeps the recursion of
  //! the statement readers well inside the stack.
  static constexpr int THE_MAX_DEPTH = 1000;

  VRMLBase_DepthScope(int& theDepth, const char* thePosition) : myScope(Checked(theDepth, thePosition)) {}

private:
  static int& Checked(int& theDepth, const char* thePosition)
  {
    if (theDepth >= THE_MAX_DEPTH) {
      throw VRMLBase_InvalidFile::TooDeepAt(thePosition, THE_MAX_DEPTH);
    }
    return theDepth;
  }

  Base_DepthScope myScope;
};

} // namespace internal
} // namespace tevra

#endif
