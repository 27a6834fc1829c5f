#ifndef tests_support_SmallParallelParts_HeaderFile
#define tests_support_SmallParallelParts_HeaderFile

// Texts read in parts on the cores, down to small ones, while a scope lives.

#include <syntax/rules.hxx>

#include <cstddef>

namespace tevra {
namespace test {

//! Every text is read in parts of at least 64 bytes while it lives.
class SmallParallelParts
{
public:
  SmallParallelParts()
  : mySizes(internal::VRMLRM_ParallelSizes::Active()), myText(mySizes.Text.exchange(1)), myLeastPart(mySizes.LeastPart.exchange(64))
  {}
  ~SmallParallelParts()
  {
    mySizes.Text = myText;
    mySizes.LeastPart = myLeastPart;
  }
  SmallParallelParts(const SmallParallelParts&) = delete;
  SmallParallelParts& operator=(const SmallParallelParts&) = delete;

private:
  internal::VRMLRM_ParallelSizes& mySizes;
  const std::size_t myText;
  const std::size_t myLeastPart;
};

} // namespace test
} // namespace tevra

#endif
