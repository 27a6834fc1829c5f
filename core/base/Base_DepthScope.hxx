#ifndef Base_DepthScope_HeaderFile
#define Base_DepthScope_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

//! Counts one level of nesting while it lives: recursive walks bound their depth with it.
class TEVRA_CORE_EXPORT Base_DepthScope
{
public:
  explicit Base_DepthScope(int& theDepth) noexcept : myDepth(theDepth) { ++myDepth; }
  ~Base_DepthScope() { --myDepth; }
  Base_DepthScope(const Base_DepthScope&) = delete;
  Base_DepthScope& operator=(const Base_DepthScope&) = delete;

private:
  int& myDepth;
};

} // namespace tevra

#endif
