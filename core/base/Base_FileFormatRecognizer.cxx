/*
 * Decides by file name alone whether a path fits the extensions that a derived class lists. Both
 * public questions end in HasExtension, run over each listed extension until one matches. Reading
 * makes a second pass with ".gz" appended; writing has no such pass.
 */
#include "Base_FileFormatRecognizer.hxx"

#include <algorithm>

namespace tevra {

namespace {

// Folds only A to Z, independent of locale; other characters must match exactly.
char16_t FoldAscii(char16_t theChar) noexcept
{
  return (theChar >= u'A' && theChar <= u'Z') ? static_cast<char16_t>(theChar - u'A' + u'a') : theChar;
}

bool MatchesAny(const Base_UTF16String& thePath, const std::vector<Base_UTF16String>& theExtensions)
{
  return std::any_of(theExtensions.begin(), theExtensions.end(),
                     [&thePath](const Base_UTF16String& theExt) { return Base_FileFormatRecognizer::HasExtension(thePath, theExt); });
}

} // namespace

bool Base_FileFormatRecognizer::HasExtension(const Base_UTF16String& thePath, const Base_UTF16String& theExtension)
{
  const std::u16string& aPath = thePath.Data();
  const std::u16string& anExt = theExtension.Data();
  const std::size_t aSlash = aPath.find_last_of(u"/\\");
  const std::size_t aNameStart = aSlash == std::u16string::npos ? 0 : aSlash + 1;
  const std::size_t aNameLength = aPath.size() - aNameStart;
  // Besides refusing a bare extension, this keeps the subtraction below inside the file name: for
  // "a/b.wrl" the name has 5 characters, the extension 4, and the comparison starts at the dot.
  if (anExt.empty() || aNameLength <= anExt.size()) {
    return false;
  }
  return std::equal(anExt.begin(), anExt.end(), aPath.end() - static_cast<std::ptrdiff_t>(anExt.size()),
                    [](char16_t a, char16_t b) { return FoldAscii(a) == FoldAscii(b); });
}

bool Base_FileFormatRecognizer::RecognizeFileToRead(const Base_UTF16String& thePath) const
{
  // Fetched once, since both passes below use the list.
  const std::vector<Base_UTF16String> anExtensions = ReadExtensions();
  if (MatchesAny(thePath, anExtensions)) {
    return true;
  }
  // Readers inflate gzip data whatever the name, so "x.wrl.gz" is read like "x.wrl".
  static const Base_UTF16String THE_GZIP(u".gz");
  return std::any_of(anExtensions.begin(), anExtensions.end(),
                     [&thePath](const Base_UTF16String& theExt) { return HasExtension(thePath, theExt + THE_GZIP); });
}

bool Base_FileFormatRecognizer::RecognizeFileToWrite(const Base_UTF16String& thePath) const
{
  return MatchesAny(thePath, WriteExtensions());
}

} // namespace tevra
