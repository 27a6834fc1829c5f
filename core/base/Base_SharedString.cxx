#include "Base_SharedString.hxx"

namespace tevra {

const Base_String& Base_SharedString::Empty() noexcept
{
  static const Base_String anEmpty; // (made on first use: an object may be read while others are made)
  return anEmpty;
}

} // namespace tevra
