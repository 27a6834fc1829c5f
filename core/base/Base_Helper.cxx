/*
 * Splits the directory off a path and passes a file's units on to the model.
 */
#include "Base_Helper.hxx"

#include "ModelData_Model.hxx"

namespace tevra {

bool Base_Helper::FileDir(const Base_UTF16String& thePath, Base_UTF16String& theDir)
{
  const std::u16string& aPath = thePath.Data();
  if (aPath.empty()) {
    return false;
  }
  const std::size_t aSlash = aPath.find_last_of(u'/');
  // Only '/' separates here, so "a\b.wrl" also gives "./". On an empty path theDir stays
  // untouched.
  theDir = aSlash == std::u16string::npos ? Base_UTF16String(u"./") : Base_UTF16String(aPath.substr(0, aSlash + 1));
  return true;
}

void Base_Helper::SetOriginalFileUnits(ModelData_Model& theModel, double theCoefficient, double theSecond)
{
  theModel.SetOriginalFileUnits(theCoefficient, theSecond);
}

} // namespace tevra
