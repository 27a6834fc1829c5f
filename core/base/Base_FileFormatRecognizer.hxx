#ifndef Base_FileFormatRecognizer_HeaderFile
#define Base_FileFormatRecognizer_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <vector>

namespace tevra {

//! Tells whether a file belongs to a format, by the extensions the format lists.
//! A path matches when its file name (the part after the last '/' or '\') ends with one
//! of the extensions, compared without regard to ASCII case: "a/B.WRL" matches ".wrl",
//! "a.wrl/b" and a bare ".wrl" do not. For reading, a listed extension followed by ".gz"
//! matches as well ("a.wrl.gz"): the input streams inflate gzip data.
class TEVRA_CORE_EXPORT Base_FileFormatRecognizer
{
public:
  virtual bool RecognizeFileToRead(const Base_UTF16String& thePath) const;
  virtual bool RecognizeFileToWrite(const Base_UTF16String& thePath) const;

  //! Extensions of the files the format reads, each with its leading dot (".wrl").
  virtual std::vector<Base_UTF16String> ReadExtensions() const = 0;
  //! Extensions of the files the format writes.
  virtual std::vector<Base_UTF16String> WriteExtensions() const = 0;

  virtual ~Base_FileFormatRecognizer() = default;

  //! True when the file name of thePath ends with theExtension (ASCII case folded) and
  //! has at least one character before it.
  static bool HasExtension(const Base_UTF16String& thePath, const Base_UTF16String& theExtension);
};

} // namespace tevra

#endif
