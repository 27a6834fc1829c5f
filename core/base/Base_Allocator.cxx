#include "Base_Allocator.hxx"

#include <cstdlib>

extern "C" void* tevra_malloc(std::size_t size)
{
  return std::malloc(size ? size : 1);
}

extern "C" void tevra_free(void* pointer)
{
  std::free(pointer);
}
