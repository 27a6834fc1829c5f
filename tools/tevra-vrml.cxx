#include <cstdio>

int main()
{
  std::puts("tevra-vrml: not yet built");
  return 1;
}
